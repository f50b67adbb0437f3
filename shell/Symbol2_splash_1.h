// The splash of the start screen, placed as `playButton`: an intro, then a ready loop in which a tap plays.
#pragma once

#include "runtime/Clip.h"

/// 123 frames: the intro (1 to 83, not ready), then the ready loop: frame 84 sets `isReady`, frame 123 goes
/// back to 84 and plays on, for as long as the start screen shows. AppRoot reads `isReady` on a tap.
class Symbol2_splash_1 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol2_splash_1";
    static constexpr int READY_FRAME = 84;
    static constexpr int LAST_FRAME = 123;

    Symbol2_splash_1();

    bool isReady() const { return m_isReady; }

private:
    bool m_isReady = false;
};
