// The item animation clip `KelvitAnimation` (`kelvitani_<key>`): runs that end, repeat or loop by their own
// frame scripts, moved from outside only through their labels.
#pragma once

#include "runtime/Clip.h"

#include <array>

/// The scripted frames of one template (frame numbers from 1; 0 leaves a slot unused). Frames 1 and 2 are
/// scripted in every template.
struct KelvitAnimationScripts {
    /// Each of these ends a run: stop, then move to "none" and stop there.
    std::array<int, 3> endFrames{};
    /// The frame where the counted "active" run counts its passes; 0 for none.
    int countFrame = 0;
    /// The last frame of an endless loop, and the frame it plays on from; 0 for none.
    int loopEndFrame = 0;
    int loopStartFrame = 0;
};

/// Template A (88 items): runs end at frame 45, the "active" run counts at frame 57.
inline constexpr KelvitAnimationScripts KELVIT_ANIMATION_TEMPLATE_A{{45, 0, 0}, 57, 0, 0};
/// Template A one frame later (`kelvitani_quisuk`): frames 46 and 58.
inline constexpr KelvitAnimationScripts KELVIT_ANIMATION_TEMPLATE_A_LATE{{46, 0, 0}, 58, 0, 0};
/// Template B (the opening items): runs end at 32, 377 and 470; frames 389 to 418 loop without end.
inline constexpr KelvitAnimationScripts KELVIT_ANIMATION_TEMPLATE_B{{32, 377, 470}, 0, 418, 389};

/// An item animation clip on one template. Frame scripts:
///   - frame 1: stop, `numberStop` := 0 (a new clip rests there until a request comes);
///   - frame 2: `numberStop` := 0, the clip plays on;
///   - each end frame: stop, then to "none";
///   - the counting frame: `numberStop` += 1; above REPLAY_LIMIT it goes back to 0 and the clip rests on
///     "ready", else it plays again from "active" (an uninterrupted "active" run thus shows 31 passes);
///   - the loop's last frame: play on from the loop's first frame.
/// A request for a label the art lacks throws kb::ClipError (NoSuchLabel) at the sender, as on any clip; the
/// scripts' own moves throw the same when the art lacks "none", "ready" or "active", ending that script.
///
/// The art (assets/clips/items.json, where the whole frame layout is written out) puts "indriver" on frame 2,
/// so that run starts the count afresh, "active" right after the end frame, and "ready" past the counting
/// frame, so that a move to "ready" (the flip's end) keeps the count of an unfinished "active" run.
///
/// `isAnimationFromBelt` is a mark the drivers set on a clip they play; the clip never reads it.
class KelvitAnimation : public kb::Clip {
  public:
    static constexpr int REPLAY_LIMIT = 30;

    explicit KelvitAnimation(const KelvitAnimationScripts& scripts);

    int numberStop() const { return m_numberStop; }
    bool isAnimationFromBelt() const { return m_animationFromBelt; }
    void setAnimationFromBelt(bool fromBelt) { m_animationFromBelt = fromBelt; }

  private:
    void endRun();
    void countPass();

    int m_numberStop = 0;
    bool m_animationFromBelt = false;
};
