// The stage: the display list's root, the display frame with its phases, per-frame callbacks and touch dispatch.
#pragma once

#include "runtime/Clip.h"
#include "runtime/StageDamage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kb {

enum class StageQuality { Low, Medium, High };

const char* toString(StageQuality quality);
/// "low", "medium", "high"; anything else gives false and leaves `quality` alone.
bool parseStageQuality(const std::string& text, StageQuality& quality);

/// The display list and its clock of display frames. One display frame (runDisplayFrame) runs, in order:
///  1. Advance: every playing clip on the display list whose first-frame set-up is done moves one frame;
///     past the last frame it wraps to 1; a clip of one frame never re-enters its frame.
///  2. For each clip that entered a frame, parents before children: its placed children are brought up to
///     date, then the frame's script runs. A clip that code moved before its turn drops its pending script.
///  3. First-frame set-up of every clip created since the last display frame and now on the display list:
///     children before parents within a new subtree (siblings in order of creation), then subtrees in order
///     of creation. A clip created during this display frame (by the timeline in phase 2, or by any script
///     of phases 2 and 3) waits for the next display frame. A clip that code
///     moved before its set-up has already run the script of the frame it shows: its set-up then runs no
///     script (the rule of phase 2).
///  4. Per-frame callbacks, in order of registration; one with an owner clip runs only while that clip is on
///     the display list.
/// Drawing (phase 5) belongs to the renderer, which the caller runs after this.
///
/// The stage made last is current (`Stage::current()`); clips reach it through their root.
class Stage {
public:
    static constexpr int FRAMES_PER_SECOND = 30;
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 800;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& current();
    static bool hasCurrent();

    /// The root clip (AppRoot in the app). Setting it puts the clip on the display list.
    void setRoot(Clip::Ptr root);
    const Clip::Ptr& root() const { return m_root; }

    /// Display frames run so far.
    std::uint64_t frameCount() const { return m_frameCount; }
    /// The virtual or wall-clock time at which display frame `frameIndex` is due: frameIndex * 1000 / 30 ms.
    static std::int64_t frameDueMs(std::uint64_t frameIndex);

    void runDisplayFrame();

    /// Per-frame callbacks (phase 4). Adding a key twice keeps one; additions and removals during phase 4
    /// take effect after it.
    void addFrameCallback(const HandlerKey& key, std::function<void()> callback);
    /// As above, for a callback that belongs to `owner`: skipped while the owner is off the display list.
    void addFrameCallback(Clip& owner, const HandlerKey& key, std::function<void()> callback);
    void removeFrameCallback(const HandlerKey& key);
    bool hasFrameCallback(const HandlerKey& key) const;

    /// Touch input in stage coordinates. A press and a release go to the topmost visible, touch-enabled clip
    /// under the point and bubble to its ancestors, target first; a release on the clip that took the press
    /// is followed by a tap on it. Screen-wide listeners see every tap after the bubbling, a tap on no clip
    /// at all too (its event has no target and AppRoot as current target).
    void pressAt(double x, double y);
    void releaseAt(double x, double y);
    /// The clip a touch at this point would target, or nullptr.
    Clip* hitTest(double x, double y) const;
    void addScreenTapListener(const HandlerKey& key, TouchHandler handler);
    void removeScreenTapListener(const HandlerKey& key);

    StageQuality quality() const { return m_quality; }
    /// A new quality changes every antialiased edge: the whole stage is damaged.
    void setQuality(StageQuality quality);

    /// What changed on the picture since the window last drew it (off unless the window tracks it).
    StageDamage& damage() { return m_damage; }

    /// Bookkeeping the clips report: `clip` awaits its first-frame set-up. Not for app code.
    void noteCreated(Clip& clip);

private:
    struct FrameCallback {
        HandlerKey key;
        std::function<void()> callback;
        std::weak_ptr<Clip> owner;
        bool hasOwner = false;
    };
    struct ScreenListener {
        HandlerKey key;
        TouchHandler handler;
    };
    struct CallbackChange {
        bool isAddition = false;
        FrameCallback entry;
    };

    void advance(const Clip::Ptr& clip);
    void runEnteredFrames();
    void runFirstFrameSetUps();
    void setUpSubtree(Clip& clip);
    static bool isMadeEarlier(const Clip::Ptr& first, const Clip::Ptr& second);
    void queueAwaitingSetUp(Clip& clip);
    void runFrameCallbacks();
    void changeFrameCallbacks(CallbackChange change);
    void dispatchAlongPath(Clip& target, TouchKind kind, double x, double y);
    void notifyScreenTap(Clip* target, double x, double y);

    Clip::Ptr m_root;
    std::uint64_t m_frameCount = 0;
    StageQuality m_quality = StageQuality::Medium;
    StageDamage m_damage;
    std::vector<FrameCallback> m_frameCallbacks;
    bool m_runningFrameCallbacks = false;
    std::vector<CallbackChange> m_deferredCallbackChanges;
    std::vector<ScreenListener> m_screenTapListeners;
    std::vector<Clip::Ptr> m_entered; ///< Clips the advance moved, parents first; kept to reuse its storage.
    std::vector<std::weak_ptr<Clip>> m_created; ///< Awaiting first-frame set-up; sorted by creation when run.
    std::vector<std::weak_ptr<Clip>> m_createdScratch; ///< The queue being worked through in phase 3.
    std::weak_ptr<Clip> m_pressTarget;
    bool m_pressedNothing = false; ///< The last press hit no clip (a tap there still reaches the listeners).
};

} // namespace kb
