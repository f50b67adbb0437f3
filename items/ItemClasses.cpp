// The item clips' classes by name, made from the catalogue's keys and the variant and template tables.
#include "items/ItemClasses.h"

#include "items/CountedRotor.h"
#include "items/KelvitAnimationTable.h"
#include "items/KelvitDarkPart.h"
#include "items/KelvitParts.h"
#include "items/KelvitVariant.h"
#include "items/OpenableKelvitClip.h"
#include "items/RotatingKelvitClip.h"
#include "items/StandardKelvitClip.h"
#include "items/fiorio.h"
#include "items/goben.h"
#include "items/goben_shadowbutton_374.h"

#include "shell/KORDEX.h"

#include "runtime/ClassRegistry.h"

#include <memory>
#include <string>

// The factory keeps a reference to `scripts`, not a copy, so pass only an object that outlives the
// registry; a temporary would leave the factory dangling.
static kb::ClassRegistry::Factory rotorFactory(const CountedRotorScripts& scripts)
{
    return [&scripts] { return std::make_shared<CountedRotor>(scripts); };
}

// The items' parts with scripts: the rotors, the wind-up item's opening part and the dark opening parts.
static void registerItemParts(kb::ClassRegistry& registry)
{
    registry.registerClass("kelvitrotate_107", rotorFactory(KELVIT_ROTATE_107));
    registry.registerClass("gobenrotate1_381", rotorFactory(GOBEN_ROTATE_381));
    registry.registerClass("goben_shadowrotate1_379", rotorFactory(GOBEN_SHADOW_ROTATE_379));
    registry.registerClass<goben_shadowbutton_374>(goben_shadowbutton_374::CLASS_NAME);
    // Capturing `row` by reference is sound because it names an element of the namespace-scope
    // table, which outlives the loop and the registry's factories.
    for (const KelvitDarkRow& row : KELVIT_DARK_ROWS)
        registry.registerClass(row.className, [&row] { return std::make_shared<KelvitDarkPart>(row); });
}

static kb::ClassRegistry::Factory itemFactory(const KelvitVariant& variant)
{
    // There is no default case: a kind that matches none of these falls out of the switch to the
    // empty factory at the end, so a new kind needs its own case here.
    switch (variant.kind) {
    case KelvitVariantKind::Standard:
        return [] { return std::make_shared<StandardKelvitClip>(); };
    case KelvitVariantKind::Openable:
        return [] { return std::make_shared<OpenableKelvitClip>(); };
    case KelvitVariantKind::Rotating:
        // The capture copies `rotorParts`, so the factory no longer refers to `variant` once this
        // function has returned.
        return [rotors = variant.rotorParts] { return std::make_shared<RotatingKelvitClip>(rotors); };
    case KelvitVariantKind::TwoMode:
        return [] { return std::make_shared<fiorio>(); };
    case KelvitVariantKind::WindUp:
        return [] { return std::make_shared<goben>(); };
    }
    return {};
}

void registerItemClasses(kb::ClassRegistry& registry)
{
    // The empty item clip has no behaviour; the library may give it a picture.
    registry.registerClass<kb::Clip>(EMPTY_KELVIT_CLASS);
    registerItemParts(registry);
    for (const KelvitRecord& record : KORDEX()) {
        // The item class is registered before the animation test, so "goben", which has no
        // scripts, still gets its item class; "quisuk" gets both that and "kelvitani_quisuk".
        registry.registerClass(record.name, itemFactory(kelvitVariantOf(record.name)));
        const KelvitAnimationScripts* scripts = kelvitAnimationScriptsOf(record.name);
        if (!scripts)
            continue;
        // The pointer is captured by value and leads to one of the shared template constants, so
        // many keys' factories read the same scripts.
        registry.registerClass(std::string(KELVIT_ANIMATION_PREFIX) + record.name,
                               [scripts] { return std::make_shared<KelvitAnimation>(*scripts); });
    }
}
