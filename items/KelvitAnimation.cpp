// The frame scripts of the item animation clips.
#include "items/KelvitAnimation.h"

#include "items/KelvitParts.h"

KelvitAnimation::KelvitAnimation(const KelvitAnimationScripts& scripts)
{
    addFrameScript(1, [this] {
        stop();
        m_numberStop = 0;
    });
    addFrameScript(2, [this] { m_numberStop = 0; });
    for (int frame : scripts.endFrames) {
        // Unused slots hold 0 and are skipped: {45, 0, 0} adds one end script, at frame 45.
        if (frame > 0)
            addFrameScript(frame, [this] { endRun(); });
    }
    if (scripts.countFrame > 0)
        addFrameScript(scripts.countFrame, [this] { countPass(); });
    // `from` is copied because the script runs long after the `scripts` reference may have gone.
    if (scripts.loopEndFrame > 0)
        addFrameScript(scripts.loopEndFrame, [this, from = scripts.loopStartFrame] { gotoAndPlay(from); });
}

void KelvitAnimation::endRun()
{
    stop();
    gotoAndStop(KELVIT_LABEL_NONE);
}

void KelvitAnimation::countPass()
{
    ++m_numberStop;
    // With a limit of 30, passes 1 to 30 replay and pass 31 rests on "ready".
    if (m_numberStop > REPLAY_LIMIT) {
        m_numberStop = 0;
        gotoAndStop(KELVIT_LABEL_READY);
        return;
    }
    gotoAndPlay(KELVIT_LABEL_ACTIVE);
}
