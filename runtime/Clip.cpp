// The clip as a node of the display list: identity, children, touch handlers and geometry. The timeline part
// of Clip lives in ClipTimeline.cpp.
#include "runtime/Clip.h"

#include "runtime/HandlerGuard.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <cassert>

namespace kb {

std::uint64_t& Clip::creationCounter()
{
    static std::uint64_t s_creationCounter = 0;
    return s_creationCounter;
}

Clip::Clip() : m_creationOrder(++creationCounter()) {}

Clip::~Clip()
{
    // Children may outlive us through other owners; they must not point back at a dead parent.
    for (auto& child : m_children) {
        child->m_parent = nullptr;
        if (child->m_placedBy == this)
            child->m_placedBy = nullptr;
    }
}

// --- Identity ---------------------------------------------------------------------------------------------

Clip* Clip::root()
{
    Clip* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top;
}

bool Clip::isOnStage() const
{
    const Clip* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top->m_stage != nullptr;
}

std::string Clip::path() const
{
    if (!m_parent)
        return {};
    std::string parentPath = m_parent->path();
    std::string step = m_name.empty() ? "[" + std::to_string(m_parent->childIndex(*this)) + "]" : m_name;
    return parentPath.empty() ? step : parentPath + "/" + step;
}

// --- Children ---------------------------------------------------------------------------------------------

Clip::Ptr Clip::childAt(int index) const
{
    if (m_children.empty())
        throw ClipError(ClipErrorKind::EmptyContainer, "childAt: " + m_className + " has no children");
    if (index < 0 || index >= numChildren())
        throw ClipError(ClipErrorKind::NoSuchChild,
                        "childAt: no child at " + std::to_string(index) + " in " + m_className);
    return m_children[static_cast<std::size_t>(index)];
}

Clip::Ptr Clip::findChild(const std::string& name) const
{
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child;
    }
    return nullptr;
}

Clip::Ptr Clip::child(const std::string& name) const
{
    if (auto found = findChild(name))
        return found;
    throw ClipError(ClipErrorKind::NoSuchChild, "child: no child '" + name + "' in " + m_className);
}

// Walks `path` down from `from`. On a missing step returns nullptr and leaves that step in `missingStep`, and
// the clip it was looked for in in `missingIn`. An empty step never matches, even a child with no name.
static Clip::Ptr walkPath(Clip::Ptr from, const std::string& path, std::string& missingStep, Clip*& missingIn)
{
    if (path.empty())
        return from;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Clip::Ptr next = step.empty() ? nullptr : from->findChild(step);
        if (!next) {
            missingStep = std::move(step);
            missingIn = from.get();
            return nullptr;
        }
        if (end == std::string::npos)
            return next;
        from = std::move(next);
        start = end + 1;
    }
}

Clip::Ptr Clip::findByPath(const std::string& path) const
{
    std::string missingStep;
    Clip* missingIn = nullptr;
    return walkPath(std::const_pointer_cast<Clip>(shared_from_this()), path, missingStep, missingIn);
}

Clip::Ptr Clip::childByPath(const std::string& path) const
{
    std::string missingStep;
    Clip* missingIn = nullptr;
    if (auto found =
            walkPath(std::const_pointer_cast<Clip>(shared_from_this()), path, missingStep, missingIn))
        return found;
    throw ClipError(ClipErrorKind::NoSuchChild, "childByPath: no child '" + missingStep + "' in " +
                                                    missingIn->className() + " (path '" + path + "')");
}

int Clip::childIndex(const Clip& child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == &child)
            return static_cast<int>(i);
    }
    return -1;
}

void Clip::noteDrawChange()
{
    Clip* top = root();
    if (top->m_stage)
        top->m_stage->damage().noteChange(*this);
}

void Clip::detachFromParent()
{
    if (!m_parent)
        return;
    noteDrawChange();
    auto& siblings = m_parent->m_children;
    // Searched from the top, where clips added last (and so often removed first) lie.
    auto onTop = std::find_if(siblings.rbegin(), siblings.rend(),
                              [this](const Ptr& sibling) { return sibling.get() == this; });
    assert(onTop != siblings.rend() && "a clip is among its parent's children");
    auto found = std::prev(onTop.base());
    int& touchless = m_parent->m_touchlessOnTop;
    int fromTop = static_cast<int>(siblings.end() - found) - 1;
    if (fromTop < touchless)
        --touchless;
    else if (fromTop == touchless)
        touchless = -1; // The clip that ended the run goes: the run may now reach further down.
    m_parent = nullptr;
    siblings.erase(
        found); // May drop the last owner other than the caller's: nothing of `this` is used after.
}

int Clip::touchlessChildrenOnTop() const
{
    if (m_touchlessOnTop < 0) {
        auto child = m_children.rbegin();
        while (child != m_children.rend() && (!(*child)->isVisible() || !(*child)->isTouchEnabled()))
            ++child;
        m_touchlessOnTop = static_cast<int>(child - m_children.rbegin());
    }
    return m_touchlessOnTop;
}

// A clip made by code with make_shared (not through the registry) still needs its first-frame set-up.
void Clip::noteAttached()
{
    if (!m_setUpDone && !m_queuedForSetUp && Stage::hasCurrent())
        Stage::current().noteCreated(*this);
}

void Clip::addChild(Ptr child)
{
    addChildAt(std::move(child), numChildren());
}

void Clip::addChildAt(Ptr child, int index)
{
    if (!child)
        throw ClipError(ClipErrorKind::InvalidChild, "addChild: no clip to add to " + m_className);
    for (const Clip* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child.get())
            throw ClipError(ClipErrorKind::InvalidChild, "addChild: " + child->m_className + (ancestor == this ? " is " : " contains ") +
                                                             m_className + ": a clip cannot become its own descendant");
    }
    child->detachFromParent();
    index = std::clamp(index, 0, numChildren());
    child->m_parent = this;
    Clip* added = child.get();
    bool isOnTop = index == numChildren();
    m_children.insert(m_children.begin() + index, std::move(child));
    if (!isOnTop)
        m_touchlessOnTop = -1;
    else if (m_touchlessOnTop >= 0)
        m_touchlessOnTop = added->isVisible() && added->isTouchEnabled() ? 0 : m_touchlessOnTop + 1;
    added->noteDrawChange();
    added->noteAttached();
}

void Clip::removeChild(const Ptr& child)
{
    if (!child || child->m_parent != this)
        throw ClipError(ClipErrorKind::NoSuchChild, "removeChild: not a child of " + m_className);
    Ptr keep = child;
    keep->detachFromParent();
}

Clip::Ptr Clip::removeChildAt(int index)
{
    Ptr removed = childAt(index);
    removed->detachFromParent();
    return removed;
}

void Clip::swapChildren(const Ptr& first, const Ptr& second)
{
    int firstIndex = first ? childIndex(*first) : -1;
    int secondIndex = second ? childIndex(*second) : -1;
    if (firstIndex < 0 || secondIndex < 0)
        throw ClipError(ClipErrorKind::NoSuchChild, "swapChildren: not a child of " + m_className);
    if (firstIndex != secondIndex) {
        first->noteDrawChange();
        second->noteDrawChange();
    }
    std::swap(m_children[static_cast<std::size_t>(firstIndex)],
              m_children[static_cast<std::size_t>(secondIndex)]);
    m_touchlessOnTop = -1;
}

// --- Display properties -----------------------------------------------------------------------------------

void Clip::setTransformField(double Transform::*field, double value)
{
    if (m_transform.*field == value)
        return;
    noteDrawChange();
    m_transform.*field = value;
}

void Clip::setTransform(const Transform& transform)
{
    const Transform& now = m_transform;
    if (now.x == transform.x && now.y == transform.y && now.scaleX == transform.scaleX && now.scaleY == transform.scaleY
        && now.rotation == transform.rotation && now.alpha == transform.alpha)
        return;
    noteDrawChange();
    m_transform = transform;
}

void Clip::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    noteDrawChange();
    m_visible = visible;
    forgetTouchlessCount();
}

// --- Touch ------------------------------------------------------------------------------------------------

void Clip::addTouchHandler(TouchKind kind, const HandlerKey& key, TouchHandler handler)
{
    if (hasTouchHandler(kind, key))
        return;
    m_touchHandlers.push_back({kind, key, std::move(handler)});
}

void Clip::removeTouchHandler(TouchKind kind, const HandlerKey& key)
{
    std::erase_if(m_touchHandlers, [&](const TouchRegistration& registration) {
        return registration.kind == kind && registration.key == key;
    });
}

bool Clip::hasTouchHandler(TouchKind kind, const HandlerKey& key) const
{
    return std::any_of(m_touchHandlers.begin(), m_touchHandlers.end(),
                       [&](const TouchRegistration& registration) {
                           return registration.kind == kind && registration.key == key;
                       });
}

void Clip::dispatchTouch(const TouchEvent& event)
{
    // Handlers may arm or disarm others while they run: the ones armed when dispatch starts are the ones
    // called.
    std::vector<TouchHandler> handlers;
    for (const auto& registration : m_touchHandlers) {
        if (registration.kind == event.kind)
            handlers.push_back(registration.handler);
    }
    for (const auto& handler : handlers)
        guardHandler([&] { handler(event); });
}

// --- Geometry ---------------------------------------------------------------------------------------------

std::vector<const Shape*> Clip::currentShapes() const
{
    std::vector<const Shape*> shapes;
    if (!m_symbol)
        return shapes;
    for (const auto& shape : m_symbol->shapes) {
        if (shape.firstFrame <= m_currentFrame && m_currentFrame <= shape.lastFrame)
            shapes.push_back(&shape);
    }
    return shapes;
}

Matrix Clip::stageMatrix() const
{
    Matrix matrix = localMatrix();
    for (const Clip* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        matrix = ancestor->localMatrix() * matrix;
    return matrix;
}

void Clip::collectBounds(const Matrix& toStage, std::optional<Rect>& bounds) const
{
    if (!m_visible)
        return;
    if (m_symbol) {
        for (const auto& shape : m_symbol->shapes) {
            if (shape.firstFrame > m_currentFrame || m_currentFrame > shape.lastFrame)
                continue;
            Rect mapped = toStage.mapRect(shapeBounds(shape));
            bounds = bounds ? bounds->united(mapped) : mapped;
        }
    }
    for (const auto& child : m_children)
        child->collectBounds(toStage * child->localMatrix(), bounds);
}

std::optional<Rect> Clip::boundsOnStage() const
{
    std::optional<Rect> bounds;
    collectBounds(stageMatrix(), bounds);
    return bounds;
}

bool Clip::hitTestLocal(double localX, double localY) const
{
    if (!m_symbol)
        return false;
    for (const auto& shape : m_symbol->shapes) {
        if (shape.firstFrame <= m_currentFrame && m_currentFrame <= shape.lastFrame &&
            shapeContains(shape, localX, localY))
            return true;
    }
    return false;
}

} // namespace kb
