// The item rotors whose turning run counts its own passes: the generic rotor `kelvitrotate_107` and the two
// rotors of the wind-up item.
#pragma once

#include "runtime/Clip.h"

/// The scripted frames of one counted rotor (frame numbers from 1).
struct CountedRotorScripts {
    /// The frame where a pass is counted.
    int countFrame = 0;
    /// Passes replayed after the first; one more and the rotor rests on "none".
    int replayLimit = 0;
    /// Where a counted pass plays on from: a frame number, or 0 for the label "active".
    int replayFrame = 0;
    /// The last frame of the wind-up twist ("ready"), which rests on "none"; 0 for none.
    int twistEndFrame = 0;
};

/// `kelvitrotate_107`: counted at frame 21, 60 replays from "active" (61 passes), `numberStop`.
inline constexpr CountedRotorScripts KELVIT_ROTATE_107{21, 60, 0, 0};
/// `gobenrotate1_381`, the wind-up item's rotor: counted at 12, 16 replays from frame 2; the twist ends at 23.
inline constexpr CountedRotorScripts GOBEN_ROTATE_381{12, 16, 2, 23};
/// `goben_shadowrotate1_379`, the wind-up item's second rotor: counted at 12, 16 replays from frame 2.
inline constexpr CountedRotorScripts GOBEN_SHADOW_ROTATE_379{12, 16, 2, 0};

/// A rotor moved from outside through its labels ("active" turning run, "ready" twist where it has one).
/// Frame scripts:
///   - frame 1: stop; the count (`numberStop`, `numberRotate` in the rotors' own words) := 0;
///   - the counting frame: count += 1; above the replay limit it goes back to 0 and the rotor moves to "none"
///     and stops there, else it plays on from the replay frame. A run started again while one goes on keeps
///     the count, since "active" lies past frame 1;
///   - the twist's end frame: stop, then to "none".
/// The art lacking "none" or "active" makes the script's move throw kb::ClipError (NoSuchLabel).
class CountedRotor : public kb::Clip {
  public:
    explicit CountedRotor(const CountedRotorScripts& scripts);

    /// The passes of the current run.
    int count() const { return m_count; }

  private:
    void countPass();

    CountedRotorScripts m_scripts;
    int m_count = 0;
};
