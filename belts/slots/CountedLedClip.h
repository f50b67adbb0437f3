// The LED clips with a counted replay: a segment shown a fixed number of times, then a rest on a stop frame.
#pragma once

#include "runtime/Clip.h"

#include <span>

/// One counted LED clip: its class name and its run.
struct CountedLedRun {
    const char* className;
    int segmentFirst; ///< The frame the replay jumps back to.
    int segmentLast;  ///< The frame whose arrivals are counted.
    int replays;      ///< N: the segment is shown N times in all.
    int stopFrame;    ///< Where the clip rests after the N-th arrival.
};

/// An LED clip with scripts. Frame 1 sets the replay counter to 0 and plays on; each arrival at the segment's
/// last frame adds 1 and, while the counter is below N, jumps back to the segment's first frame and plays on;
/// the N-th arrival sets the counter back to 0 and plays on to the stop frame, where the clip rests.
class CountedLedClip : public kb::Clip {
public:
    explicit CountedLedClip(const CountedLedRun& run);

    /// The fifteen counted LED clips: the "ability_" clips of five items, "belt_start" (strip only),
    /// "kelvit_rotate" and "henshin_tidrath", each on the panels the run names.
    static std::span<const CountedLedRun> runs();

    const CountedLedRun& run() const { return m_run; }
    int replayCount() const { return m_replayCount; }

private:
    void countArrival();

    CountedLedRun m_run;
    int m_replayCount = 0;
};
