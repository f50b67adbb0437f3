// The counted rotors' frame scripts.
#include "items/CountedRotor.h"

#include "items/KelvitParts.h"

CountedRotor::CountedRotor(const CountedRotorScripts& scripts) : m_scripts(scripts)
{
    addFrameScript(1, [this] {
        stop();
        m_count = 0;
    });
    addFrameScript(m_scripts.countFrame, [this] { countPass(); });
    if (m_scripts.twistEndFrame > 0) {
        addFrameScript(m_scripts.twistEndFrame, [this] {
            stop();
            gotoAndStop(KELVIT_LABEL_NONE);
        });
    }
}

void CountedRotor::countPass()
{
    stop();
    ++m_count;
    // With a limit of 16, passes 1 to 16 play again and the 17th ends the run.
    if (m_count > m_scripts.replayLimit) {
        // A run started at "active" skips the reset on frame 1, so a count left at 17 would end it
        // after one pass.
        m_count = 0;
        gotoAndStop(KELVIT_LABEL_NONE);
        return;
    }
    if (m_scripts.replayFrame > 0)
        gotoAndPlay(m_scripts.replayFrame);
    else
        gotoAndPlay(KELVIT_LABEL_ACTIVE);
}
