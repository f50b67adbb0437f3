// Which clips draw, and conservative boxes of what a subtree draws.
#include "runtime/DrawnExtent.h"

#include <algorithm>
#include <cmath>

namespace kb {

// Upper bounds of a sans glyph's advance and extent, in units of the font size.
static constexpr double GLYPH_ADVANCE_BOUND = 1.2;
static constexpr double ASCENT_BOUND = 1.2;
static constexpr double DESCENT_BOUND = 0.5;
// A miter join reaches at most half the miter limit (cairo's default, 10) times the line width.
static constexpr double STROKE_REACH = 5;

namespace {

// A box grown point by point; empty until the first point.
struct Extent {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty = true;

    void add(double x, double y)
    {
        if (empty) {
            left = right = x;
            top = bottom = y;
            empty = false;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

} // namespace

bool isDrawn(const Clip& clip)
{
    if (!clip.isVisible())
        return false;
    const Transform& transform = clip.transform();
    if (!(transform.alpha > 0) || transform.scaleX == 0 || transform.scaleY == 0)
        return false;
    return std::isfinite(transform.x) && std::isfinite(transform.y) && std::isfinite(transform.scaleX)
        && std::isfinite(transform.scaleY) && std::isfinite(transform.rotation);
}

static void addLocalBox(Extent& extent, const Matrix& matrix, double left, double top, double right, double bottom)
{
    const double corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const auto& corner : corners) {
        Point mapped = matrix.map(corner[0], corner[1]);
        extent.add(mapped.x, mapped.y);
    }
}

static void addShape(Extent& extent, const Matrix& matrix, const Shape& shape)
{
    double left = std::min(shape.x, shape.x + shape.width);
    double right = std::max(shape.x, shape.x + shape.width);
    double top = std::min(shape.y, shape.y + shape.height);
    double bottom = std::max(shape.y, shape.y + shape.height);
    switch (shape.kind) {
    case ShapeKind::HitArea:
        return;
    case ShapeKind::Rect:
    case ShapeKind::Ellipse:
        break;
    case ShapeKind::Path: {
        Extent local;
        for (const PathCommand& command : shape.pathCommands) {
            int points = command.kind == PathCommand::Kind::CurveTo ? 3 : command.kind == PathCommand::Kind::Close ? 0 : 1;
            for (int index = 0; index < points; ++index)
                local.add(command.points[2 * index], command.points[2 * index + 1]);
        }
        if (local.empty)
            return;
        // The control points' hull holds the curve.
        left = local.left;
        right = local.right;
        top = local.top;
        bottom = local.bottom;
        break;
    }
    case ShapeKind::Text: {
        double advance = GLYPH_ADVANCE_BOUND * shape.fontSize * static_cast<double>(shape.text.size());
        left = shape.align == "center" ? shape.x + (shape.width - advance) / 2 : shape.x;
        right = left + advance;
        top = shape.y - ASCENT_BOUND * shape.fontSize;
        bottom = shape.y + DESCENT_BOUND * shape.fontSize;
        break;
    }
    }
    double reach = shape.hasStroke ? STROKE_REACH * std::abs(shape.strokeWidth) : 0;
    addLocalBox(extent, matrix, left - reach, top - reach, right + reach, bottom + reach);
}

static void addSubtree(Extent& extent, const Clip& clip, const Matrix& matrix)
{
    // The symbol's shapes of the frame shown, without the list currentShapes() would allocate: this runs for
    // every clip of a subtree on every change.
    if (const Symbol* symbol = clip.symbol()) {
        int frame = clip.currentFrame();
        for (const Shape& shape : symbol->shapes) {
            if (shape.firstFrame <= frame && frame <= shape.lastFrame)
                addShape(extent, matrix, shape);
        }
    }
    for (const Clip::Ptr& child : clip.children()) {
        if (isDrawn(*child))
            addSubtree(extent, *child, matrix * child->localMatrix());
    }
}

std::optional<Rect> subtreeExtent(const Clip& clip, const Matrix& matrix)
{
    Extent extent;
    addSubtree(extent, clip, matrix);
    if (extent.empty)
        return std::nullopt;
    return Rect{extent.left, extent.top, extent.right - extent.left, extent.bottom - extent.top};
}

std::optional<Rect> drawnExtentOnStage(const Clip& clip)
{
    for (const Clip* node = &clip; node; node = node->parent()) {
        if (!isDrawn(*node))
            return std::nullopt;
    }
    return subtreeExtent(clip, clip.stageMatrix());
}

} // namespace kb
