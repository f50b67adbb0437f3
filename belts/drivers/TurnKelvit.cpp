// The item turn: the button, the flip and the animation run, or the rotor turn when one of them fails.
#include "belts/drivers/TurnKelvit.h"

#include "items/KelvitOperations.h"
#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

#include "runtime/ClipError.h"

void turnKelvit(AppRoot& root, kb::Clip& item) {
    try {
        kb::Clip::Ptr activeButton = item.child(ACTIVE_BUTTON_PART);
        activeButton->gotoAndPlay(KELVIT_LABEL_ACTIVE);
        root.startKelvitFlip(item.findChild(MIRROR_BUTTON_PART), item.findChild(KELVIT_ANIMATION_PART),
                             activeButton);
        item.child(KELVIT_ANIMATION_PART)->gotoAndPlay(KELVIT_LABEL_ACTIVE);
        return;
    } catch (const kb::ClipError&) {
        // The item lacks a part or a label of the turn: it turns its rotors instead.
    }
    kb::operationsOf<KelvitOperations>(item, "rotateKelvit").rotateKelvit();
}
