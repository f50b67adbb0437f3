// Registration of the slot and form-display classes.
#include "belts/slots/SlotClasses.h"

#include "belts/slots/CountedLedClip.h"
#include "belts/form/FormLineLoop.h"
#include "belts/form/FormPicture.h"
#include "belts/slots/KelvitAnimationSlot.h"
#include "belts/slots/LedName.h"
#include "belts/slots/LedSlot.h"
#include "belts/slots/Symbol11_68.h"
#include "belts/slots/UnitClip.h"
#include "belts/form/animation_dubreth.h"
#include "belts/form/areaAnimation_98.h"
#include "belts/form/areaFormBase_43.h"
#include "belts/form/vortanFormAreaMid_46.h"
#include "belts/form/vortanFormArea_50.h"

#include "runtime/ClassRegistry.h"

#include <memory>

void registerSlotClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<KelvitAnimationSlot>("Symbol24_76");
    registry.registerClass<KelvitAnimationSlot>("Symbol24_sivra_620");
    // A factory is used because the constructor needs the prefix, which is all that sets the two
    // panels apart in code.
    registry.registerClass("vortandriverled_64", [] { return std::make_shared<LedSlot>(LED_PANEL_PREFIX); });
    registry.registerClass("vortandriverbeltled_57", [] { return std::make_shared<LedSlot>(LED_BELT_PANEL_PREFIX); });
    registry.registerClass<Symbol11_68>(Symbol11_68::CLASS_NAME);
    registry.registerClass<UnitClip>("unit_zovrun");
    registry.registerClass<UnitClip>("unit_brinol");
    // The capture refers to a row of the static table behind `runs()`, not to the loop variable,
    // so it stays valid after the loop. The class names are what the panels ask for: "belt_start"
    // on the strip becomes "led_" + "belt_start", the row `led_belt_start`.
    for (const CountedLedRun& run : CountedLedClip::runs())
        registry.registerClass(run.className, [&run] { return std::make_shared<CountedLedClip>(run); });

    registry.registerClass<vortanFormArea_50>(vortanFormArea_50::CLASS_NAME);
    registry.registerClass<vortanFormAreaMid_46>(vortanFormAreaMid_46::CLASS_NAME);
    registry.registerClass<areaFormBase_43>(areaFormBase_43::CLASS_NAME);
    registry.registerClass<areaAnimation_98>(areaAnimation_98::CLASS_NAME);
    // Each factory keeps a reference to its row and reads it whenever a clip is made, so the rows
    // behind `pictures()` must outlive the registration.
    for (const FormPictureStops& stops : FormPicture::pictures()) {
        registry.registerClass(std::string(FormPicture::CLASS_PREFIX) + stops.key,
                               [&stops] { return std::make_shared<FormPicture>(stops); });
    }
    // The same lifetime rule holds for the rows of the line loops.
    for (const FormLineLoopRun& run : FormLineLoop::runs())
        registry.registerClass(run.className, [&run] { return std::make_shared<FormLineLoop>(run); });
    registry.registerClass<animation_dubreth>(animation_dubreth::CLASS_NAME);
}
