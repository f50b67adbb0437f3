// The display list's node: a clip with a timeline of frames and labels, frame scripts, placed and code-added
// children, a transform and touch handlers.
#pragma once

#include "runtime/ClipError.h"
#include "runtime/Geometry.h"
#include "runtime/Symbol.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kb {

class Clip;
class Stage;

enum class TouchKind { Press, Release, Tap };

struct TouchEvent {
    TouchKind kind = TouchKind::Tap;
    double stageX = 0;
    double stageY = 0;
    Clip* target = nullptr;        ///< The clip hit-testing found.
    Clip* currentTarget = nullptr; ///< The clip whose handler runs (the target or an ancestor).
};

using TouchHandler = std::function<void(const TouchEvent&)>;

/// The identity of a registered handler: arming the same key for the same event on the same clip twice keeps
/// one registration. Use `HandlerKey::of(this, &Class::method)` or `HandlerKey::named(this, "tag")`.
struct HandlerKey {
    const void* owner = nullptr;
    std::string tag;

    template <typename Owner, typename Member>
    static HandlerKey of(const Owner* owner, Member member)
    {
        std::string bytes(sizeof(Member), '\0');
        std::memcpy(bytes.data(), &member, sizeof(Member));
        return {owner, "m:" + bytes};
    }
    static HandlerKey named(const void* owner, std::string name) { return {owner, "n:" + std::move(name)}; }
    bool operator==(const HandlerKey& other) const { return owner == other.owner && tag == other.tag; }
};

/// A clip. Frames count from 1. A new clip plays from frame 1 unless a script stops it; its frame-1 script runs
/// at the first-frame set-up of the next display frame (see Stage). Moves by code run synchronously: the
/// target frame's placed children are brought up to date, then its script runs, before the call returns; a
/// move to the frame already shown is not an entry (no script, children stay).
///
/// Clips are shared-owned. A clip removed from the display list stays valid for whoever holds it, but no longer
/// advances, runs frame scripts or per-frame callbacks, or takes touches; a move by code leaves it as it is (a
/// bad frame or label still throws). A clip not yet added is not frozen: a move prepares it.
///
/// Scripted classes derive from Clip, attach their scripts in the constructor with addFrameScript, and are
/// bound to their asset symbol by ClassRegistry::create. Operations that other clips call "by name" are C++
/// interfaces the class also implements; callers reach them with `operationsOf<Interface>(clip)`.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Ptr = std::shared_ptr<Clip>;

    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- Identity ---------------------------------------------------------------------------------------
    const std::string& className() const { return m_className; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    Clip* parent() const { return m_parent; }
    /// The topmost ancestor: AppRoot for a clip on the stage, the clip itself when it has no parent.
    Clip* root();
    /// True while the clip is part of the stage's display list.
    bool isOnStage() const;
    /// Instance names from the root (excluded) down to this clip, joined by "/"; "" for the root. A clip
    /// without a name stands as "[<index>]", its index among its parent's children (no instance name holds
    /// "[" or "]"), so that every step of the path names one clip.
    std::string path() const;

    // --- Timeline ---------------------------------------------------------------------------------------
    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const;
    /// The label of the current frame, or "" when the frame carries none.
    std::string currentLabel() const;
    bool hasLabel(const std::string& label) const;
    /// Throws ClipError (NoSuchLabel) if this clip has no such label.
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return m_playing; }

    /// Throws ClipError (NoSuchFrame) for a frame outside 1..totalFrames().
    void gotoAndStop(int frame);
    /// Throws ClipError (NoSuchLabel) if this clip has no such label.
    void gotoAndStop(const std::string& label);
    /// Throws ClipError (NoSuchFrame) for a frame outside 1..totalFrames().
    void gotoAndPlay(int frame);
    /// Throws ClipError (NoSuchLabel) if this clip has no such label.
    void gotoAndPlay(const std::string& label);
    void play() { m_playing = true; }
    void stop() { m_playing = false; }

    /// The asset symbol this clip shows, or nullptr for a clip made by code with no symbol.
    const Symbol* symbol() const { return m_symbol; }

    // --- Children ---------------------------------------------------------------------------------------
    int numChildren() const { return static_cast<int>(m_children.size()); }
    /// How many children at the top of the list take no touches (hidden or touch-disabled), so that a hit test
    /// skips a pile of them (the ripples of fast taps) at once. Kept as children come and go on top; any other
    /// change recounts on the next ask.
    int touchlessChildrenOnTop() const;

    const std::vector<Ptr>& children() const { return m_children; }
    /// Throws ClipError (EmptyContainer) when there is no child, (NoSuchChild) when the index is out of range.
    Ptr childAt(int index) const;
    /// The first child with this instance name. Throws ClipError (NoSuchChild) when there is none.
    Ptr child(const std::string& name) const;
    /// As child(), but nullptr when there is none.
    Ptr findChild(const std::string& name) const;
    /// Instance names joined by "/", from this clip down. Throws ClipError (NoSuchChild) naming the missing step.
    Ptr childByPath(const std::string& path) const;
    /// As childByPath(), but nullptr when a step is missing.
    Ptr findByPath(const std::string& path) const;
    /// The index of `child` among this clip's children, or -1.
    int childIndex(const Clip& child) const;

    /// Adds on top. A clip that has a parent is first removed from it. Throws ClipError (InvalidChild) for no
    /// clip, or for this clip or one of its ancestors, changing nothing.
    void addChild(Ptr child);
    /// Inserts at `index` (0 is the bottom); an index past the end adds on top. Throws as addChild does.
    void addChildAt(Ptr child, int index);
    /// Throws ClipError (NoSuchChild) if `child` is not a child of this clip.
    void removeChild(const Ptr& child);
    /// Throws ClipError (EmptyContainer) or (NoSuchChild) as childAt does.
    Ptr removeChildAt(int index);
    /// Swaps the depths of two children. Throws ClipError (NoSuchChild) if either is not a child.
    void swapChildren(const Ptr& first, const Ptr& second);

    // --- Display properties -----------------------------------------------------------------------------
    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform);
    double x() const { return m_transform.x; }
    double y() const { return m_transform.y; }
    double scaleX() const { return m_transform.scaleX; }
    double scaleY() const { return m_transform.scaleY; }
    double rotation() const { return m_transform.rotation; }
    double alpha() const { return m_transform.alpha; }
    void setX(double value) { setTransformField(&Transform::x, value); }
    void setY(double value) { setTransformField(&Transform::y, value); }
    void setScaleX(double value) { setTransformField(&Transform::scaleX, value); }
    void setScaleY(double value) { setTransformField(&Transform::scaleY, value); }
    void setRotation(double degrees) { setTransformField(&Transform::rotation, degrees); }
    void setAlpha(double value) { setTransformField(&Transform::alpha, value); }
    /// Visibility covers the whole subtree; a hidden subtree is not drawn and takes no touches.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// Touch enabling covers the whole subtree; a disabled subtree lets touches through to what lies under it.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled)
    {
        m_touchEnabled = enabled;
        forgetTouchlessCount();
    }

    /// The shapes of this clip's own symbol shown on the current frame, in drawing order.
    std::vector<const Shape*> currentShapes() const;

    // --- Geometry ---------------------------------------------------------------------------------------
    /// This clip's own transform as a matrix (translate * rotate * scale).
    Matrix localMatrix() const { return Matrix::fromTransform(m_transform); }
    /// From this clip's coordinates to its root's (the stage's, for a clip on the stage).
    Matrix stageMatrix() const;
    /// The union of the visible content of this subtree in stage coordinates: own current shapes (text
    /// approximated, hit areas included) and children's, through their transforms. Hidden clips of the
    /// subtree, this one included, are left out; ancestors' visibility is not looked at. Nothing when there
    /// is no content.
    std::optional<Rect> boundsOnStage() const;
    /// True when one of this clip's own current shapes takes a touch at the point, in this clip's coordinates
    /// (children, visibility and touch enabling are the stage's concern).
    bool hitTestLocal(double localX, double localY) const;

    // --- Touch ------------------------------------------------------------------------------------------
    /// Registers `handler` for `kind` under `key`; a key already armed for that kind keeps its first handler.
    void addTouchHandler(TouchKind kind, const HandlerKey& key, TouchHandler handler);
    template <typename Owner>
    void addTouchHandler(TouchKind kind, Owner* owner, void (Owner::*method)(const TouchEvent&))
    {
        addTouchHandler(kind, HandlerKey::of(owner, method), [owner, method](const TouchEvent& event) { (owner->*method)(event); });
    }
    void removeTouchHandler(TouchKind kind, const HandlerKey& key);
    template <typename Owner>
    void removeTouchHandler(TouchKind kind, Owner* owner, void (Owner::*method)(const TouchEvent&))
    {
        removeTouchHandler(kind, HandlerKey::of(owner, method));
    }
    bool hasTouchHandler(TouchKind kind, const HandlerKey& key) const;
    /// Runs the handlers for `event.kind`, each inside the handler boundary. Used by the stage's dispatch.
    void dispatchTouch(const TouchEvent& event);

protected:
    /// Attaches `script` to `frame` (from 1), replacing any earlier script of that frame. Call from the
    /// constructor; the script runs each time the clip enters the frame.
    void addFrameScript(int frame, std::function<void()> script);

private:
    friend class ClassRegistry;
    friend class Stage;
    friend class StageDamage;

    struct TouchRegistration {
        TouchKind kind;
        HandlerKey key;
        TouchHandler handler;
    };
    /// The live instance of one placement while the playhead is inside its span.
    struct PlacedSlot {
        std::weak_ptr<Clip> instance;
        bool active = false;
    };

    // Timeline (ClipTimeline.cpp).
    void bindSymbol(const std::string& className, const Symbol* symbol);
    /// A move by code to `frame`, playing or stopped; nothing for a removed clip.
    void moveByCode(int frame, bool play);
    /// Shows `frame`: a move by code (runScript) or the advance of a display frame (the stage runs the rest).
    void enterFrame(int frame, bool runScript);
    void applyStopMarker();
    void updatePlacedChildren();
    void createPlacedChild(std::size_t placementIndex);
    int placedInsertionIndex(std::size_t placementIndex) const;
    void runFrameScript();
    void checkFrame(int frame, const char* operation) const;
    void traceMove(int frame, const std::string& label) const;

    // Children (Clip.cpp).
    void detachFromParent();
    void forgetTouchlessCount()
    {
        if (m_parent)
            m_parent->m_touchlessOnTop = -1;
    }
    /// Before any change to what this clip draws: tells the stage's damage record, if the clip is on a stage.
    void noteDrawChange();
    void setTransformField(double Transform::*field, double value);
    void noteAttached();
    bool isPlacedHere(const Clip& child) const { return child.m_parent == this && child.m_placedBy == this; }
    void collectBounds(const Matrix& toStage, std::optional<Rect>& bounds) const;

    /// The creation number of the clip made last; each new clip takes the next one.
    static std::uint64_t& creationCounter();

    std::string m_className = "Clip";
    std::string m_name;
    Clip* m_parent = nullptr;
    Stage* m_stage = nullptr; ///< Set on the stage's root clip only.
    const Symbol* m_symbol = nullptr;
    int m_currentFrame = 1;
    bool m_playing = true;
    bool m_setUpDone = false;
    bool m_queuedForSetUp = false;
    bool m_inSetUpBatch = false;
    /// The script of the frame shown is still to run: frame 1 until the first-frame set-up, or the frame the
    /// advance entered until phase 2 reaches the clip. A move by code clears it.
    bool m_scriptPending = true;
    Transform m_transform;
    bool m_visible = true;
    bool m_touchEnabled = true;
    std::vector<Ptr> m_children;
    mutable int m_touchlessOnTop = 0; ///< See touchlessChildrenOnTop(); -1 until recounted.
    /// Index frame - 1; null for no script. Shared, so a running script survives its clip replacing it.
    std::vector<std::shared_ptr<const std::function<void()>>> m_frameScripts;
    std::vector<PlacedSlot> m_placed;                  ///< One per placement of the symbol.
    Clip* m_placedBy = nullptr;                        ///< The clip whose timeline made this one.
    std::size_t m_placementIndex = 0;                  ///< Its placement there, when m_placedBy is set.
    std::vector<TouchRegistration> m_touchHandlers;
    std::uint64_t m_creationOrder = 0;
    std::uint64_t m_damageRound = 0; ///< The stage damage round that last recorded this clip (StageDamage).
};

/// The interface `Interface` of `clip`: the operations other clips call on it by name. Throws ClipError
/// (NoSuchOperation, naming `operation`) when the clip does not implement it.
template <typename Interface>
Interface& operationsOf(Clip& clip, const char* operation)
{
    if (auto* found = dynamic_cast<Interface*>(&clip))
        return *found;
    throw ClipError::noSuchOperation(operation, clip.className());
}

} // namespace kb
