// Press-and-hold on a hit area: display frames counted from a press, the owner's test at each frame, the end
// step and the owner's release action.
#pragma once

#include "runtime/Clip.h"

#include <functional>

/// Counts display frames while a press on a hit area is held. A press starts counting (`frameCounter` goes
/// up by one at each display frame, in the stage's per-frame callbacks); a press while counting changes
/// nothing (no press action, the count goes on). A release on the hit area, also one whose press began
/// elsewhere or was never counted, runs the end step (count back to 0, counting stopped) and then the owner's
/// release action. A finger lifted elsewhere is not seen: counting goes on until the next release on the hit
/// area.
///
/// Owners differ only by data (Options): a cap ends the count as a release would, once the count reaches it
/// (the later real release then runs the end step and the release action a second time). The owner tests the
/// count against its own thresholds in `onHoldFrame`.
///
/// The counting runs only while the owner clip is on the display list. An owner that is no longer shown (it
/// or an ancestor hidden, as an over-belt holder hides the item it has handed over to the driver) stops
/// counting at the next display frame: the end step runs, without the release action, and the owner's test
/// does not run. The trigger lives inside its owner.
class HoldTrigger {
  public:
    struct Options {
        /// Frames after which the count ends by itself as a release would; 0 for no cap.
        int cap = 0;
    };

    /// `owner` is the clip the trigger belongs to (it must be shared-owned by the time of the first press).
    HoldTrigger(kb::Clip& owner, Options options);
    ~HoldTrigger();
    HoldTrigger(const HoldTrigger&) = delete;
    HoldTrigger& operator=(const HoldTrigger&) = delete;

    /// The owner's press action: runs on a press while not counting, before counting starts.
    std::function<void()> onPress;
    /// The owner's test, each counted display frame, after the count went up; it gets the new count.
    std::function<void(int frameCounter)> onHoldFrame;
    /// The owner's release action, after the end step.
    std::function<void()> onRelease;

    /// Arms the press and release handlers on `hitArea` (arming twice keeps one registration).
    void arm(kb::Clip& hitArea);

    /// What a press on the hit area does: nothing while counting.
    void press();
    /// What a release on the hit area does: the end step, then the release action.
    void release();
    /// The end step alone: the count back to 0, counting stopped.
    void end();

    int frameCounter() const { return m_frameCounter; }
    void resetCount() { m_frameCounter = 0; } ///< The count back to 0 while counting goes on.
    bool isCounting() const { return m_counting; }

  private:
    void holdStep();
    void onPressEvent(const kb::TouchEvent& event);
    void onReleaseEvent(const kb::TouchEvent& event);
    kb::HandlerKey frameKey() const;

    kb::Clip& m_owner;
    Options m_options;
    int m_frameCounter = 0;
    bool m_counting = false;
};
