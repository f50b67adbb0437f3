// The clip's timeline: frames and labels, moves by code, stop markers, frame scripts, and the children the
// timeline places, with their keyframes and tweens.
#include "runtime/Clip.h"

#include "runtime/ClassRegistry.h"
#include "runtime/HandlerGuard.h"
#include "runtime/Trace.h"

#include <algorithm>
#include <cassert>

namespace kb {

int Clip::totalFrames() const
{
    return m_symbol ? m_symbol->frameCount : 1;
}

std::string Clip::currentLabel() const
{
    if (!m_symbol)
        return {};
    for (const auto& [label, frame] : m_symbol->labels) {
        if (frame == m_currentFrame)
            return label;
    }
    return {};
}

bool Clip::hasLabel(const std::string& label) const
{
    return m_symbol && m_symbol->labels.contains(label);
}

static int labelFrame(const Clip& clip, const std::string& label, const char* operation)
{
    if (const Symbol* symbol = clip.symbol()) {
        auto found = symbol->labels.find(label);
        if (found != symbol->labels.end())
            return found->second;
    }
    throw ClipError(ClipErrorKind::NoSuchLabel,
                    std::string(operation) + ": no label '" + label + "' in " + clip.className());
}

int Clip::frameOfLabel(const std::string& label) const
{
    return labelFrame(*this, label, "frameOfLabel");
}

void Clip::checkFrame(int frame, const char* operation) const
{
    if (frame >= 1 && frame <= totalFrames())
        return;
    throw ClipError(ClipErrorKind::NoSuchFrame, std::string(operation) + ": no frame " +
                                                    std::to_string(frame) + " in " + m_className + " (1.." +
                                                    std::to_string(totalFrames()) + ")");
}

void Clip::traceMove(int frame, const std::string& label) const
{
    if (Trace::isEnabled())
        Trace::gotoFrame(path(), frame, label);
}

void Clip::gotoAndStop(int frame)
{
    checkFrame(frame, "gotoAndStop");
    traceMove(frame, "");
    moveByCode(frame, false);
}

void Clip::gotoAndStop(const std::string& label)
{
    int frame = labelFrame(*this, label, "gotoAndStop");
    traceMove(frame, label);
    moveByCode(frame, false);
}

void Clip::gotoAndPlay(int frame)
{
    checkFrame(frame, "gotoAndPlay");
    traceMove(frame, "");
    moveByCode(frame, true);
}

void Clip::gotoAndPlay(const std::string& label)
{
    int frame = labelFrame(*this, label, "gotoAndPlay");
    traceMove(frame, label);
    moveByCode(frame, true);
}

// A clip not yet on the display list may be prepared by a move (its frame's script runs). One that was set up
// on the display list and then removed stays frozen as it was, also when code moves it; its first-frame set-up
// having run is what tells it from one not yet added.
void Clip::moveByCode(int frame, bool play)
{
    if (m_setUpDone && !isOnStage())
        return;
    m_playing = play;
    enterFrame(frame, true);
}

// True when the symbol shows the same pictures on both frames (a held frame): moving between them changes
// nothing on screen by itself.
static bool showsSameShapes(const Symbol* symbol, int first, int second)
{
    if (!symbol)
        return true;
    return std::all_of(symbol->shapes.begin(), symbol->shapes.end(), [&](const Shape& shape) {
        bool onFirst = shape.firstFrame <= first && first <= shape.lastFrame;
        bool onSecond = shape.firstFrame <= second && second <= shape.lastFrame;
        return onFirst == onSecond;
    });
}

void Clip::enterFrame(int frame, bool runScript)
{
    if (frame == m_currentFrame)
        return; // Showing the frame already shown is not an entry.
    if (!showsSameShapes(m_symbol, m_currentFrame, frame))
        noteDrawChange();
    m_currentFrame = frame;
    applyStopMarker();
    if (!runScript) {
        m_scriptPending = true;
        return;
    }
    m_scriptPending = false;
    updatePlacedChildren();
    runFrameScript();
}

void Clip::applyStopMarker()
{
    if (m_symbol &&
        std::binary_search(m_symbol->stopFrames.begin(), m_symbol->stopFrames.end(), m_currentFrame))
        m_playing = false;
}

void Clip::addFrameScript(int frame, std::function<void()> script)
{
    assert(frame >= 1 && "frames count from 1");
    auto index = static_cast<std::size_t>(frame - 1);
    if (m_frameScripts.size() <= index)
        m_frameScripts.resize(index + 1);
    m_frameScripts[index] =
        script ? std::make_shared<const std::function<void()>>(std::move(script)) : nullptr;
}

void Clip::runFrameScript()
{
    auto index = static_cast<std::size_t>(m_currentFrame - 1);
    if (index >= m_frameScripts.size() || !m_frameScripts[index])
        return;
    auto script = m_frameScripts[index]; // Held: the script may replace the scripts of its own clip.
    guardHandler(*script);
}

void Clip::bindSymbol(const std::string& className, const Symbol* symbol)
{
    m_className = className;
    m_symbol = symbol;
    m_currentFrame = 1;
    m_placed.assign(symbol ? symbol->placements.size() : 0, PlacedSlot{});
    applyStopMarker();
    updatePlacedChildren();
}

// --- Placed children --------------------------------------------------------------------------------------

static bool spans(const Placement& placement, int frame)
{
    return placement.firstFrame <= frame && frame <= placement.lastFrame;
}

static double interpolate(double from, double to, double t)
{
    return from + (to - from) * t;
}

// The placement's state at `frame`, held from the last keyframe or tweened towards the next. Returns true
// when the timeline sets the state on this frame (a keyframe, or inside a tween); elsewhere code changes
// persist.
static bool placedStateAt(const Placement& placement, int frame, Transform& transform, bool& visible)
{
    const auto& keys = placement.keyframes;
    transform = {};
    visible = true;
    if (keys.empty())
        return false;
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int value, const Keyframe& key) { return value < key.frame; });
    const Keyframe& key = after == keys.begin() ? keys.front() : *(after - 1);
    transform = key.transform;
    visible = key.visible;
    if (key.frame == frame)
        return true;
    if (after == keys.begin() || !key.tweenToNext || after == keys.end())
        return false;
    double t = static_cast<double>(frame - key.frame) / static_cast<double>(after->frame - key.frame);
    const Transform& to = after->transform;
    transform.x = interpolate(key.transform.x, to.x, t);
    transform.y = interpolate(key.transform.y, to.y, t);
    transform.scaleX = interpolate(key.transform.scaleX, to.scaleX, t);
    transform.scaleY = interpolate(key.transform.scaleY, to.scaleY, t);
    transform.rotation = interpolate(key.transform.rotation, to.rotation, t);
    transform.alpha = interpolate(key.transform.alpha, to.alpha, t);
    return true;
}

void Clip::updatePlacedChildren()
{
    if (!m_symbol || m_placed.empty())
        return;
    const auto& placements = m_symbol->placements;
    // Leave spans first, so that the depth of a new instance is found among the children that stay.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (!m_placed[i].active || spans(placements[i], m_currentFrame))
            continue;
        Ptr instance = m_placed[i].instance.lock();
        m_placed[i] = {};
        if (instance && isPlacedHere(*instance)) {
            instance->m_placedBy = nullptr;
            removeChild(instance);
        }
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (!spans(placements[i], m_currentFrame))
            continue;
        if (!m_placed[i].active) {
            createPlacedChild(i);
            continue;
        }
        // The same instance for the whole span; one that code took away stays away until the span is left.
        Ptr instance = m_placed[i].instance.lock();
        if (!instance || !isPlacedHere(*instance))
            continue;
        Transform transform;
        bool visible = true;
        if (placedStateAt(placements[i], m_currentFrame, transform, visible)) {
            instance->setTransform(transform);
            instance->setVisible(visible);
        }
    }
}

void Clip::createPlacedChild(std::size_t placementIndex)
{
    const Placement& placement = m_symbol->placements[placementIndex];
    Ptr instance = ClassRegistry::current().create(placement.className);
    instance->setName(placement.instanceName);
    bool visible = true;
    placedStateAt(placement, m_currentFrame, instance->m_transform, visible);
    instance->m_visible = visible;
    instance->m_placedBy = this;
    instance->m_placementIndex = placementIndex;
    m_placed[placementIndex] = {instance, true};
    addChildAt(std::move(instance), placedInsertionIndex(placementIndex));
}

// Just above the topmost placed child of lower depth; else just below the lowest of higher depth; else at the
// bottom, under any children code added.
int Clip::placedInsertionIndex(std::size_t placementIndex) const
{
    int above = -1;
    int below = -1;
    for (std::size_t k = 0; k < m_children.size(); ++k) {
        const Clip& sibling = *m_children[k];
        if (!isPlacedHere(sibling))
            continue;
        if (sibling.m_placementIndex < placementIndex)
            above = static_cast<int>(k) + 1;
        else if (below < 0)
            below = static_cast<int>(k);
    }
    if (above >= 0)
        return above;
    return below >= 0 ? below : 0;
}

} // namespace kb
