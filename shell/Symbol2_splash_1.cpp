// The splash's three frame scripts.
#include "shell/Symbol2_splash_1.h"

Symbol2_splash_1::Symbol2_splash_1()
{
    addFrameScript(1, [this] { m_isReady = false; });
    addFrameScript(READY_FRAME, [this] { m_isReady = true; });
    // Returning to frame 84 instead of 1 keeps `m_isReady` true throughout the loop.
    addFrameScript(LAST_FRAME, [this] { gotoAndPlay(READY_FRAME); });
}
