// The test symbol builder. Frames given as 0 for "to the end" are resolved in build(), once the count is
// known.
#include "tests/support/SymbolBuilder.h"

#include <algorithm>
#include <cassert>

namespace kb::test {

// Collects one Symbol step by step: each fluent call writes straight into m_symbol and returns the
// builder, so that calls chain. Order matters for key() and tween(), which need a place() before
// them, while frames() may follow the shapes and children because open ranges stay 0 until
// build(). build() finishes a copy, so the same builder can be extended and built again.
SymbolBuilder& SymbolBuilder::frames(int frameCount)
{
    m_symbol.frameCount = frameCount;
    return *this;
}

SymbolBuilder& SymbolBuilder::label(const std::string& label, int frame)
{
    // A label given twice keeps the later frame.
    m_symbol.labels[label] = frame;
    return *this;
}

SymbolBuilder& SymbolBuilder::stopAt(int frame)
{
    m_symbol.stopFrames.push_back(frame);
    return *this;
}

// The reference points into the shapes vector and may dangle once another shape is added, so
// callers fill it in at once.
Shape& SymbolBuilder::addShape(ShapeKind kind, int firstFrame, int lastFrame)
{
    Shape& shape = m_symbol.shapes.emplace_back();
    shape.kind = kind;
    shape.firstFrame = firstFrame;
    shape.lastFrame = lastFrame;
    return shape;
}

static void setBox(Shape& shape, double x, double y, double width, double height)
{
    shape.x = x;
    shape.y = y;
    shape.width = width;
    shape.height = height;
}

SymbolBuilder& SymbolBuilder::rect(double x, double y, double width, double height, int firstFrame,
                                   int lastFrame)
{
    setBox(addShape(ShapeKind::Rect, firstFrame, lastFrame), x, y, width, height);
    return *this;
}

SymbolBuilder& SymbolBuilder::ellipse(double x, double y, double width, double height, int firstFrame,
                                      int lastFrame)
{
    setBox(addShape(ShapeKind::Ellipse, firstFrame, lastFrame), x, y, width, height);
    return *this;
}

SymbolBuilder& SymbolBuilder::hitArea(double x, double y, double width, double height, int firstFrame,
                                      int lastFrame)
{
    Shape& shape = addShape(ShapeKind::HitArea, firstFrame, lastFrame);
    setBox(shape, x, y, width, height);
    // The other shapes built here leave hasFill at its default.
    shape.hasFill = false;
    return *this;
}

SymbolBuilder& SymbolBuilder::text(const std::string& text, double x, double y, double fontSize,
                                   int firstFrame, int lastFrame)
{
    Shape& shape = addShape(ShapeKind::Text, firstFrame, lastFrame);
    shape.text = text;
    shape.x = x;
    shape.y = y;
    shape.fontSize = fontSize;
    return *this;
}

SymbolBuilder& SymbolBuilder::polygon(std::initializer_list<double> coordinates, int firstFrame,
                                      int lastFrame)
{
    // The loop reads the values in pairs, so an even count is a precondition; six numbers are the
    // smallest polygon, a triangle.
    assert(coordinates.size() >= 6 && coordinates.size() % 2 == 0 && "a polygon has three points or more");
    Shape& shape = addShape(ShapeKind::Path, firstFrame, lastFrame);
    const double* values = coordinates.begin();
    for (std::size_t i = 0; i < coordinates.size(); i += 2) {
        PathCommand command;
        // For {0, 0, 10, 0, 0, 10} this gives MoveTo (0, 0), LineTo (10, 0) and LineTo (0, 10);
        // the Close after the loop draws the last edge.
        command.kind = i == 0 ? PathCommand::Kind::MoveTo : PathCommand::Kind::LineTo;
        command.points[0] = values[i];
        command.points[1] = values[i + 1];
        shape.pathCommands.push_back(command);
    }
    shape.pathCommands.push_back({PathCommand::Kind::Close, {}});
    return *this;
}

SymbolBuilder& SymbolBuilder::place(const std::string& instanceName, const std::string& className, int depth,
                                    int firstFrame, int lastFrame, Transform transform, bool visible)
{
    Placement& placement = m_symbol.placements.emplace_back();
    placement.instanceName = instanceName;
    placement.className = className;
    placement.depth = depth;
    placement.firstFrame = firstFrame;
    placement.lastFrame = lastFrame;
    // This first keyframe starts without a tween; tween() right after place() turns it on.
    placement.keyframes.push_back({firstFrame, transform, visible, false});
    return *this;
}

SymbolBuilder& SymbolBuilder::key(int frame, Transform transform, bool visible, bool tweenToNext)
{
    assert(!m_symbol.placements.empty() && "key() follows place()");
    auto& keys = m_symbol.placements.back().keyframes;
    // Keying the frame of the newest keyframe replaces it, so place() at frame 1 followed by
    // key(1, ...) leaves one keyframe, not two. Earlier keyframes are not compared.
    if (!keys.empty() && keys.back().frame == frame)
        keys.back() = {frame, transform, visible, tweenToNext};
    else
        keys.push_back({frame, transform, visible, tweenToNext});
    return *this;
}

SymbolBuilder& SymbolBuilder::tween()
{
    assert(!m_symbol.placements.empty() && !m_symbol.placements.back().keyframes.empty() &&
           "tween() follows key()");
    // This is the keyframe added last, which need not be the one with the highest frame. A later
    // key() on the same frame overwrites the flag with its own argument.
    m_symbol.placements.back().keyframes.back().tweenToNext = true;
    return *this;
}

Symbol SymbolBuilder::build() const
{
    Symbol symbol = m_symbol;
    // With frames(10), a lastFrame of 0 becomes 10 and an explicit 4 stays 4. m_symbol keeps its
    // 0, so frames(20) and a second build() give 20.
    auto toEnd = [&](int& lastFrame) {
        if (lastFrame == 0)
            lastFrame = symbol.frameCount;
    };
    for (auto& shape : symbol.shapes)
        toEnd(shape.lastFrame);
    for (auto& placement : symbol.placements) {
        toEnd(placement.lastFrame);
        // Sorting here lets key() be called with frames out of order.
        std::sort(placement.keyframes.begin(), placement.keyframes.end(),
                  [](const Keyframe& first, const Keyframe& second) { return first.frame < second.frame; });
    }
    // Depths 2, 1, 2 come out as 1, then both 2s in the order they were placed.
    std::stable_sort(
        symbol.placements.begin(), symbol.placements.end(),
        [](const Placement& first, const Placement& second) { return first.depth < second.depth; });
    // A frame passed to stopAt() twice stays in the list twice.
    std::sort(symbol.stopFrames.begin(), symbol.stopFrames.end());
    return symbol;
}

} // namespace kb::test
