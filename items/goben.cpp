// The wind-up item's first frame, its taps and its rotor turns.
#include "items/goben.h"

#include "items/GobenTable.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

#include <algorithm>

// Counts wind-up taps while the item is outside the driver and asks the belt host to insert it
// once they pass GOBEN_WINDUP_TAPS. In the driver the same handler first opens the shadow part on
// the belts that have one, then passes later taps on to AppRoot. The frame 1 script resets the
// state and attaches that handler, and m_isShadowOn decides whether the opening is still due.
goben::goben()
{
    addFrameScript(1, [this] { setUp(); });
}

AppRoot& goben::appRoot() { return appRootOf(*this); }

kb::Clip::Ptr goben::itemRotor() const { return child(GOBEN_ACTIVE_BUTTON_PART)->child(GOBEN_ROTOR_PART); }

// Reads the belt afresh at each call, so a tap follows a belt change, while the visibility of the
// shadow button is set only at the first frame.
bool goben::isShadowBelt()
{
    const std::string& belt = appRoot().pilgoMember.henshinBelt;
    return std::find(GOBEN_SHADOW_BELTS.begin(), GOBEN_SHADOW_BELTS.end(), belt) != GOBEN_SHADOW_BELTS.end();
}

void goben::setUp()
{
    child(GOBEN_SHADOW_ROTATE_PART)->setVisible(false);
    m_gobenWindupSound = commonSoundNeo(GOBEN_WINDUP_SOUND);
    m_gobenInsertShadowSound = commonSoundNeo(GOBEN_INSERT_SHADOW_SOUND);
    m_numberButton = 0;
    m_isShadowOn = false;
    child(GOBEN_SHADOW_BUTTON_PART)->setVisible(isShadowBelt());
    child(GOBEN_ACTIVE_BUTTON_PART)->addTouchHandler(kb::TouchKind::Tap, this, &goben::onActiveButtonTap);
}

void goben::onActiveButtonTap(const kb::TouchEvent&)
{
    AppRoot& root = appRoot();
    if (!root.pilgoMember.itemSelect.indriver) {
        ++m_numberButton;
        itemRotor()->gotoAndPlay(GOBEN_LABEL_READY);
        if (m_numberButton > GOBEN_WINDUP_TAPS) {
            // The welm and sivrapendrow belts insert it; the host ignores the call on the other belts.
            kb::operationsOf<BeltHostOperations>(*root.child("areaHenshinBelt"), "playInsertGobenKelvit")
                .playInsertGobenKelvit();
            // On this same clip, a later tap in the driver then skips the opening branch.
            m_isShadowOn = true;
            return;
        }
        if (m_gobenWindupSound)
            m_gobenWindupSound->play();
        return;
    }
    // The opening uses up the tap: on a shadow belt with the flag clear, tap 1 only opens the part
    // and tap 2 twists the rotor and calls playHenshinKelvit.
    if (!m_isShadowOn && isShadowBelt()) {
        m_isShadowOn = true;
        child(GOBEN_SHADOW_BUTTON_PART)->gotoAndPlay(GOBEN_LABEL_ACTIVE);
        return;
    }
    itemRotor()->gotoAndPlay(GOBEN_LABEL_READY);
    root.playHenshinKelvit();
}

void goben::rotateKelvit() { itemRotor()->gotoAndPlay(GOBEN_LABEL_ACTIVE); }

void goben::rotateBoth()
{
    child(GOBEN_SHADOW_ROTATE_PART)->child(GOBEN_ROTOR_PART)->gotoAndPlay(GOBEN_LABEL_ACTIVE);
    rotateKelvit();
}
