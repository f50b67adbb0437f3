// Registration of the slot and form-display classes.
#include "belts/SlotClasses.h"

#include "belts/CountedLedClip.h"
#include "belts/FormLineLoop.h"
#include "belts/FormPicture.h"
#include "belts/KelvitAnimationSlot.h"
#include "belts/LedName.h"
#include "belts/LedSlot.h"
#include "belts/Symbol11_68.h"
#include "belts/UnitClip.h"
#include "belts/animation_dubreth.h"
#include "belts/areaAnimation_98.h"
#include "belts/areaFormBase_43.h"
#include "belts/vortanFormAreaMid_46.h"
#include "belts/vortanFormArea_50.h"

#include "runtime/ClassRegistry.h"

#include <memory>

void registerSlotClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<KelvitAnimationSlot>("Symbol24_76");
    registry.registerClass<KelvitAnimationSlot>("Symbol24_sivra_620");
    registry.registerClass("vortandriverled_64", [] { return std::make_shared<LedSlot>(LED_PANEL_PREFIX); });
    registry.registerClass("vortandriverbeltled_57", [] { return std::make_shared<LedSlot>(LED_BELT_PANEL_PREFIX); });
    registry.registerClass<Symbol11_68>(Symbol11_68::CLASS_NAME);
    registry.registerClass<UnitClip>("unit_zovrun");
    registry.registerClass<UnitClip>("unit_brinol");
    for (const CountedLedRun& run : CountedLedClip::runs())
        registry.registerClass(run.className, [&run] { return std::make_shared<CountedLedClip>(run); });

    registry.registerClass<vortanFormArea_50>(vortanFormArea_50::CLASS_NAME);
    registry.registerClass<vortanFormAreaMid_46>(vortanFormAreaMid_46::CLASS_NAME);
    registry.registerClass<areaFormBase_43>(areaFormBase_43::CLASS_NAME);
    registry.registerClass<areaAnimation_98>(areaAnimation_98::CLASS_NAME);
    for (const FormPictureStops& stops : FormPicture::pictures()) {
        registry.registerClass(std::string(FormPicture::CLASS_PREFIX) + stops.key,
                               [&stops] { return std::make_shared<FormPicture>(stops); });
    }
    for (const FormLineLoopRun& run : FormLineLoop::runs())
        registry.registerClass(run.className, [&run] { return std::make_shared<FormLineLoop>(run); });
    registry.registerClass<animation_dubreth>(animation_dubreth::CLASS_NAME);
}
