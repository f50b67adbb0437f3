// Touch on the stage: hit testing from the top of the display list, bubbling, taps and screen-wide listeners.
#include "runtime/Stage.h"

#include "runtime/HandlerGuard.h"
#include "runtime/Trace.h"

#include <algorithm>

namespace kb {

// The topmost clip of this subtree hit at the stage point. A hidden or touch-disabled clip is skipped with
// its whole subtree; a clip's children lie above its own shapes.
static Clip* hitInSubtree(const Clip& clip, const Matrix& parentToStage, double x, double y)
{
    if (!clip.isVisible() || !clip.isTouchEnabled())
        return nullptr;
    Matrix toStage = parentToStage * clip.localMatrix();
    const auto& children = clip.children();
    for (auto child = children.rbegin() + clip.touchlessChildrenOnTop(); child != children.rend(); ++child) {
        if (Clip* hit = hitInSubtree(**child, toStage, x, y))
            return hit;
    }
    auto toLocal = toStage.inverted();
    if (!toLocal)
        return nullptr;
    Point local = toLocal->map(x, y);
    return clip.hitTestLocal(local.x, local.y) ? const_cast<Clip*>(&clip) : nullptr;
}

Clip* Stage::hitTest(double x, double y) const
{
    if (!m_root)
        return nullptr;
    return hitInSubtree(*m_root, Matrix{}, x, y);
}

void Stage::dispatchAlongPath(Clip& target, TouchKind kind, double x, double y)
{
    // The path is fixed before any handler runs; holding it keeps every clip on it alive to the end.
    std::vector<Clip::Ptr> path;
    for (Clip* clip = &target; clip; clip = clip->parent())
        path.push_back(clip->shared_from_this());
    TouchEvent event{kind, x, y, &target, nullptr};
    for (const auto& clip : path) {
        event.currentTarget = clip.get();
        clip->dispatchTouch(event);
    }
}

void Stage::notifyScreenTap(Clip* target, double x, double y)
{
    TouchEvent event{TouchKind::Tap, x, y, target, m_root.get()};
    std::vector<ScreenListener> listeners = m_screenTapListeners;
    for (const auto& listener : listeners)
        guardHandler([&] { listener.handler(event); });
}

void Stage::pressAt(double x, double y)
{
    Clip* target = hitTest(x, y);
    m_pressTarget.reset();
    m_pressedNothing = !target;
    if (!target)
        return;
    m_pressTarget = target->weak_from_this();
    dispatchAlongPath(*target, TouchKind::Press, x, y);
}

void Stage::releaseAt(double x, double y)
{
    Clip::Ptr pressed = m_pressTarget.lock();
    bool pressedNothing = m_pressedNothing;
    m_pressTarget.reset();
    m_pressedNothing = false;

    Clip* hit = hitTest(x, y);
    if (!hit) {
        if (pressedNothing)
            notifyScreenTap(nullptr, x, y);
        return;
    }
    Clip::Ptr target = hit->shared_from_this(); // Release handlers may take it off the stage.
    dispatchAlongPath(*target, TouchKind::Release, x, y);
    if (pressed != target)
        return;
    Trace::tap(target->path());
    dispatchAlongPath(*target, TouchKind::Tap, x, y);
    notifyScreenTap(target.get(), x, y);
}

void Stage::addScreenTapListener(const HandlerKey& key, TouchHandler handler)
{
    bool armed = std::any_of(m_screenTapListeners.begin(), m_screenTapListeners.end(),
                             [&](const ScreenListener& listener) { return listener.key == key; });
    if (!armed)
        m_screenTapListeners.push_back({key, std::move(handler)});
}

void Stage::removeScreenTapListener(const HandlerKey& key)
{
    std::erase_if(m_screenTapListeners, [&](const ScreenListener& listener) { return listener.key == key; });
}

} // namespace kb
