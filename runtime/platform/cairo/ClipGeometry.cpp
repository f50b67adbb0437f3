// Which clips draw, local matrices, and conservative device boxes of subtrees.
#include "runtime/platform/cairo/ClipGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kb {

// Upper bounds of a sans glyph's advance and extent, in units of the font size.
static constexpr double GLYPH_ADVANCE_BOUND = 1.2;
static constexpr double ASCENT_BOUND = 1.2;
static constexpr double DESCENT_BOUND = 0.5;
// A miter join reaches at most half the miter limit (cairo's default, 10) times the line width.
static constexpr double STROKE_REACH = 5;

void DeviceBox::add(double x, double y)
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

void applyTransform(cairo_matrix_t& matrix, const Transform& transform)
{
    cairo_matrix_translate(&matrix, transform.x, transform.y);
    if (transform.rotation != 0)
        cairo_matrix_rotate(&matrix, transform.rotation * std::numbers::pi / 180);
    if (transform.scaleX != 1 || transform.scaleY != 1)
        cairo_matrix_scale(&matrix, transform.scaleX, transform.scaleY);
}

static void addLocalBox(DeviceBox& box, const cairo_matrix_t& matrix, double left, double top, double right,
    double bottom)
{
    const double corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const auto& corner : corners) {
        double x = corner[0];
        double y = corner[1];
        cairo_matrix_transform_point(&matrix, &x, &y);
        box.add(x, y);
    }
}

static void addShape(DeviceBox& box, const cairo_matrix_t& matrix, const Shape& shape)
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
        DeviceBox local;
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
    addLocalBox(box, matrix, left - reach, top - reach, right + reach, bottom + reach);
}

static void addSubtree(DeviceBox& box, const Clip& clip, const cairo_matrix_t& matrix)
{
    for (const Shape* shape : clip.currentShapes())
        addShape(box, matrix, *shape);
    for (const Clip::Ptr& child : clip.children()) {
        if (!isDrawn(*child))
            continue;
        cairo_matrix_t childMatrix = matrix;
        applyTransform(childMatrix, child->transform());
        addSubtree(box, *child, childMatrix);
    }
}

DeviceBox subtreeDeviceBox(const Clip& clip, const cairo_matrix_t& matrix)
{
    DeviceBox box;
    addSubtree(box, clip, matrix);
    return box;
}

} // namespace kb
