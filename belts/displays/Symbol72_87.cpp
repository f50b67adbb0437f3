// The unit display's removal of the unit, which ejects the item too.
#include "belts/displays/Symbol72_87.h"

#include "belts/BeltParts.h"
#include "belts/form/FormDisplayOperations.h"
#include "belts/slots/SlotOperations.h"

#include "shell/AppRoot.h"

#include "sound/SoundManager.h"

// Takes the unit off the belt, then ejects the item through the belt's item display. The steps run
// from the stored unit name over the form and the driver's unit slot to the eject, and nothing is
// caught, so a failure leaves the earlier ones done.
Symbol72_87::Symbol72_87() : SelectionDisplay({"areaMenuOther", "unit"}) {}

void Symbol72_87::clearUnitMaedrak() {
    AppRoot& root = appRootOf(*this);
    root.pilgoMember.unitName = NO_UNIT;

    kb::Clip::Ptr form = root.child("areaForm");
    kb::operationsOf<FormBodyOperations>(*form->child("formBody"), "formBodyReload").formBodyReload("none");
    kb::operationsOf<FormBaseOperations>(*form->child("areaFormbase"), "formbaseReload")
        .formbaseReload("normal");

    kb::Clip& beltClip = belt();
    kb::Clip::Ptr unitSlot = BeltParts::driverOfBelt(beltClip)->child(BeltParts::UNIT_SLOT);
    kb::operationsOf<UnitSlotOperations>(*unitSlot, "unitReload").unitReload(NO_UNIT);

    kb::Clip::Ptr itemDisplay = beltClip.child(BeltParts::ITEM_DISPLAY);
    // If the eject throws, this display is not moved to "none" and stays on its current frame.
    kb::operationsOf<SelectionDisplayOperations>(*itemDisplay, "clearSemwickKey").clearSemwickKey();

    SoundManager::stopAll();
    gotoAndStop(NONE_LABEL);
}
