// The item display's eject, step by step as its table says.
#include "belts/displays/ItemSelectionDisplay.h"

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"
#include "belts/form/FormDisplayOperations.h"

#include "shell/AppRoot.h"

#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

#include <string>

// Ejects the selected item of a belt, following the table row copied in at construction. The base
// class takes the belt and arms the buttons, then has setUpOnFirstShowing fetch the sounds once. A
// remove tap or a call from outside later runs clearSemwickKey, which works through the belt, its
// driver and AppRoot. It reads `itemSelect` before asking AppRoot to clear its member data, so
// that order must stay.
ItemSelectionDisplay::ItemSelectionDisplay(const ItemDisplayTable& table)
    : SelectionDisplay({"areaMenuList", "active"}), m_table(table) {}

void ItemSelectionDisplay::setUpOnFirstShowing() {
    m_outSound = commonSoundNeo(std::string(m_table.outSound));
    if (!m_table.fiorioOutSound.empty())
        m_fiorioOutSound = commonSoundNeo(std::string(m_table.fiorioOutSound));
}

PlayableSoundPtr ItemSelectionDisplay::outSoundFor(const std::optional<std::string>& itemName) const {
    // An item without a name never equals FIORIO, because an empty optional compares unequal to a
    // value; it gets the general sound.
    if (m_fiorioOutSound && itemName == FIORIO)
        return m_fiorioOutSound;
    return m_outSound;
}

static kb::Clip::Ptr partToStop(kb::Clip& belt, const DisplayPart& part) {
    kb::Clip::Ptr owner =
        part.owner == DisplayPartOwner::Belt ? belt.shared_from_this() : BeltParts::driverOfBelt(belt);
    return owner->childByPath(std::string(part.path));
}

static void emptyFormBody(AppRoot& root, const char* slotName) {
    kb::Clip::Ptr slot = root.child("areaForm")->child(slotName);
    kb::operationsOf<FormBodyOperations>(*slot, "formBodyReload").formBodyReload("none");
}

void ItemSelectionDisplay::clearSemwickKey() {
    AppRoot& root = appRootOf(*this);
    // This has to come before the play below, or it would cut off the out sound too.
    SoundManager::stopAll();
    if (root.pilgoMember.itemSelect.indriver) {
        // A play that gives no channel is simply not heard; nothing is chained to it.
        if (PlayableSoundPtr sound = outSoundFor(root.pilgoMember.itemSelect.name))
            sound->play();
    }
    // Throws when the display has not been shown yet or the belt is gone; by then the sounds are
    // already stopped, but no part has moved.
    kb::Clip& beltClip = belt();
    for (const DisplayPart& part : m_table.partsToNone) {
        if (!part.path.empty())
            partToStop(beltClip, part)->gotoAndStop(NONE_LABEL);
    }
    kb::operationsOf<DriverClip>(*BeltParts::driverOfBelt(beltClip), "clearBeltData").clearBeltData();
    if (m_table.emptiesFormBodies) {
        emptyFormBody(root, "formBodyMid");
        emptyFormBody(root, "formBody");
    }
    root.clearMemberData();
    root.resetKelvitFlip();
    gotoAndStop(NONE_LABEL);
}
