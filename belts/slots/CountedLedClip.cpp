// The counted LED clips and their table.
#include "belts/slots/CountedLedClip.h"

#include <array>

// Each row reads: class name, segment first, segment last, replays, stop frame.
static constexpr std::array<CountedLedRun, 15> COUNTED_LED_RUNS = {{
    {"led_ability_plotiosk", 8, 31, 4, 116},
    {"ledbelt_ability_plotiosk", 8, 31, 4, 116},
    {"led_ability_diobu", 8, 31, 4, 116},
    {"ledbelt_ability_diobu", 8, 31, 4, 116},
    {"led_ability_daskaen", 8, 31, 4, 116},
    {"ledbelt_ability_daskaen", 8, 31, 4, 116},
    {"led_ability_tidrath", 8, 31, 4, 116},
    {"ledbelt_ability_tidrath", 8, 31, 4, 116},
    {"led_ability_hastand", 8, 31, 4, 116},
    {"ledbelt_ability_hastand", 8, 31, 4, 116},
    {"led_belt_start", 17, 29, 8, 34},
    {"led_kelvit_rotate", 31, 62, 3, 68},
    {"ledbelt_kelvit_rotate", 31, 62, 3, 68},
    {"led_henshin_tidrath", 253, 263, 6, 270},
    {"ledbelt_henshin_tidrath", 253, 263, 6, 270},
}};

std::span<const CountedLedRun> CountedLedClip::runs()
{
    return COUNTED_LED_RUNS;
}

CountedLedClip::CountedLedClip(const CountedLedRun& run) : m_run(run)
{
    // A clip sent back to frame 1 in mid-run counts from zero again.
    addFrameScript(1, [this] { m_replayCount = 0; });
    addFrameScript(m_run.segmentLast, [this] { countArrival(); });
    addFrameScript(m_run.stopFrame, [this] { stop(); });
}

void CountedLedClip::countArrival()
{
    ++m_replayCount;
    // With the row 8, 31, 4, 116, arrivals 1 to 3 at frame 31 jump back to 8; the fourth falls
    // through and plays on to 116.
    if (m_replayCount < m_run.replays) {
        gotoAndPlay(m_run.segmentFirst);
        return;
    }
    // Cleared so that a later pass entering the segment without frame 1 still gets its full number
    // of replays.
    m_replayCount = 0;
}
