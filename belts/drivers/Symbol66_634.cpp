// The frame scripts of the welm drivers' two-step clip.
#include "belts/drivers/Symbol66_634.h"

#include "belts/BeltOperations.h"

#include "shell/AppRoot.h"

// The constructor ties scripts to frames of the clip's timeline, and through them the clip hands
// control back to the driver that contains it. Frame 1 keeps a weak reference to the parent, and
// the later frames call the driver through it, so frame 1 must run with a parent first.
Symbol66_634::Symbol66_634() {
    addFrameScript(1, [this] {
        stop();
        if (parent())
            m_vortanDriver = parent()->shared_from_this();
    });
    addFrameScript(READY_STOP_FRAME, [this] { stop(); });
    addFrameScript(ROTATE_FINISH_FRAME, [this] { onRotateFinishFrame(); });
    addFrameScript(HENSHIN_FRAME, [this] { onHenshinFrame(); });
}

kb::Clip& Symbol66_634::driver() const {
    kb::Clip::Ptr driver = m_vortanDriver.lock();
    if (!driver)
        throw kb::ClipError(kb::ClipErrorKind::NoSuchChild, "vortanDriver: " + className() + " has no driver");
    return *driver;
}

void Symbol66_634::onRotateFinishFrame() {
    if (appRootOf(*this).pilgoMember.isHenshin)
        kb::operationsOf<DriverClip>(driver(), "playKelvitAnimation").playKelvitAnimation("rotateFinish");
}

void Symbol66_634::onHenshinFrame() {
    DriverClip& vortanDriver = kb::operationsOf<DriverClip>(driver(), "playHenshinKelvit");
    // Checked before playHenshinKelvit(), which can itself set isHenshin: the run that transforms
    // therefore plays no "finish".
    if (appRootOf(*this).pilgoMember.isHenshin)
        vortanDriver.playKelvitAnimation(std::string("finish"));
    vortanDriver.playHenshinKelvit();
}
