// The item clips' classes by name, made from the catalogue's keys and the variant and template tables.
#include "items/ItemClasses.h"

#include "items/KelvitAnimationTable.h"
#include "items/KelvitParts.h"
#include "items/KelvitVariant.h"
#include "items/OpenableKelvitClip.h"
#include "items/RotatingKelvitClip.h"
#include "items/StandardKelvitClip.h"

#include "shell/KORDEX.h"

#include "runtime/ClassRegistry.h"

#include <memory>
#include <string>

static kb::ClassRegistry::Factory itemFactory(const KelvitVariant& variant)
{
    switch (variant.kind) {
    case KelvitVariantKind::Standard:
        return [] { return std::make_shared<StandardKelvitClip>(); };
    case KelvitVariantKind::Openable:
        return [] { return std::make_shared<OpenableKelvitClip>(); };
    case KelvitVariantKind::Rotating:
        return [rotors = variant.rotorParts] { return std::make_shared<RotatingKelvitClip>(rotors); };
    }
    return {};
}

void registerItemClasses(kb::ClassRegistry& registry)
{
    // The empty item clip has no behaviour; the library may give it a picture.
    registry.registerClass<kb::Clip>(EMPTY_KELVIT_CLASS);
    for (const KelvitRecord& record : KORDEX()) {
        registry.registerClass(record.name, itemFactory(kelvitVariantOf(record.name)));
        const KelvitAnimationScripts* scripts = kelvitAnimationScriptsOf(record.name);
        if (!scripts)
            continue;
        registry.registerClass(std::string(KELVIT_ANIMATION_PREFIX) + record.name,
                               [scripts] { return std::make_shared<KelvitAnimation>(*scripts); });
    }
}
