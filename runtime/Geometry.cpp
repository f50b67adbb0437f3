// Matrix arithmetic and the bounds and touch areas of shapes.
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kb {

// Works out how far a shape extends and whether a point touches it, and supplies the matrix
// arithmetic that carries points and boxes between coordinate systems. Both shape functions choose
// by kind and share the same handling of negative sizes and path boxes. For a path, a point must
// first lie in the bounding box; edge crossings are then counted over the flattened polygons.
// Nothing is stored between calls, so each result depends on the arguments alone.
Rect Rect::united(const Rect& other) const
{
    double left = std::min(x, other.x);
    double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::fromTransform(const Transform& transform)
{
    double radians = transform.rotation * std::numbers::pi / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    // Scale applies first, then rotation, then translation. With scaleX 2 and rotation 90, a is
    // about 0 and b is 2, so (1, 0) lands at about (0, 2) before the translation.
    return {cosine * transform.scaleX,
            sine * transform.scaleX,
            -sine * transform.scaleY,
            cosine * transform.scaleY,
            transform.x,
            transform.y};
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Rect Matrix::mapRect(const Rect& rect) const
{
    // Rotation can make any corner the extreme one, so all four are mapped. A 10 by 10 square at
    // the origin turned 45 degrees spans about -7.07 to 7.07 in x.
    const Point corners[4] = {map(rect.x, rect.y), map(rect.right(), rect.y), map(rect.x, rect.bottom()),
                              map(rect.right(), rect.bottom())};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const auto& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

std::optional<Matrix> Matrix::inverted() const
{
    double determinant = a * d - b * c;
    // The limit is absolute, so very small scales count as singular too: 1e-7 on both axes gives a
    // determinant of 1e-14 and no inverse.
    if (std::abs(determinant) < 1e-12)
        return std::nullopt;
    double inverse = 1.0 / determinant;
    Matrix result{d * inverse, -b * inverse, -c * inverse, a * inverse, 0, 0};
    // Undoes the translation through the linear part just inverted: for scale 2 and tx 10, a
    // becomes 0.5 and tx becomes -5, so 14 maps back to 2.
    result.tx = -(result.a * tx + result.c * ty);
    result.ty = -(result.b * tx + result.d * ty);
    return result;
}

static Rect normalised(double x, double y, double width, double height)
{
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    return {x, y, width, height};
}

static std::size_t characterCount(const std::string& text)
{
    // UTF-8: count every byte that does not continue a sequence.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

static Rect pathBounds(const std::vector<PathCommand>& commands)
{
    bool any = false;
    double left = 0, right = 0, top = 0, bottom = 0;
    auto include = [&](double px, double py) {
        // The first point sets all four edges, since starting from the zeros would stretch the box
        // to the origin. With no points the result is a zero rectangle.
        if (!any) {
            left = right = px;
            top = bottom = py;
            any = true;
            return;
        }
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    };
    for (const auto& command : commands) {
        switch (command.kind) {
        case PathCommand::Kind::MoveTo:
        case PathCommand::Kind::LineTo:
            include(command.points[0], command.points[1]);
            break;
        case PathCommand::Kind::CurveTo:
            for (int i = 0; i < 6; i += 2)
                include(command.points[i], command.points[i + 1]);
            break;
        case PathCommand::Kind::Close:
            break;
        }
    }
    return {left, top, right - left, bottom - top};
}

Rect shapeBounds(const Shape& shape)
{
    switch (shape.kind) {
    case ShapeKind::Rect:
    case ShapeKind::Ellipse:
    case ShapeKind::HitArea:
        return normalised(shape.x, shape.y, shape.width, shape.height);
    case ShapeKind::Path:
        return pathBounds(shape.pathCommands);
    case ShapeKind::Text: {
        double width = shape.fontSize * 0.6 * static_cast<double>(characterCount(shape.text));
        // Five characters at fontSize 20 are taken as 60 wide; centred in a width of 100 at x 10,
        // they start at 30. Text wider than the shape starts left of x.
        double left = shape.align == "center" ? shape.x + (shape.width - width) / 2 : shape.x;
        return {left, shape.y - shape.fontSize, width, shape.fontSize};
    }
    }
    return {};
}

// Polygons of the path, curves flattened; each subpath is closed implicitly, as a fill would be.
static std::vector<std::vector<Point>> flattenPath(const std::vector<PathCommand>& commands)
{
    constexpr int CURVE_STEPS = 12;
    std::vector<std::vector<Point>> polygons;
    Point pen;
    for (const auto& command : commands) {
        const double* p = command.points;
        switch (command.kind) {
        case PathCommand::Kind::MoveTo:
            polygons.push_back({{p[0], p[1]}});
            pen = {p[0], p[1]};
            break;
        case PathCommand::Kind::LineTo:
            if (polygons.empty())
                polygons.push_back({pen});
            polygons.back().push_back({p[0], p[1]});
            pen = {p[0], p[1]};
            break;
        case PathCommand::Kind::CurveTo:
            if (polygons.empty())
                polygons.push_back({pen});
            for (int step = 1; step <= CURVE_STEPS; ++step) {
                double t = static_cast<double>(step) / CURVE_STEPS;
                double u = 1 - t;
                double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                polygons.back().push_back({w0 * pen.x + w1 * p[0] + w2 * p[2] + w3 * p[4],
                                           w0 * pen.y + w1 * p[1] + w2 * p[3] + w3 * p[5]});
            }
            // The pen moves only now, because every step above weighs the curve's starting point.
            pen = {p[4], p[5]};
            break;
        case PathCommand::Kind::Close:
            if (!polygons.empty())
                pen = polygons.back().front();
            break;
        }
    }
    return polygons;
}

static bool pathContains(const std::vector<PathCommand>& commands, double x, double y)
{
    if (!pathBounds(commands).contains(x, y))
        return false;
    bool inside = false;
    for (const auto& polygon : flattenPath(commands)) {
        // Starting j at the last point makes the first edge the closing one. Each polygon is
        // created with a point in it, so size() - 1 cannot wrap.
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point& from = polygon[j];
            const Point& to = polygon[i];
            // Counts edges crossed by a ray going right. The first test skips horizontal edges, so
            // the division is never by zero, and counts a shared vertex consistently. For (5, 5)
            // in a square from 0 to 10, only the edge at x 10 toggles, giving inside.
            if ((to.y > y) != (from.y > y) && x < (from.x - to.x) * (y - to.y) / (from.y - to.y) + to.x)
                inside = !inside;
        }
    }
    return inside;
}

bool shapeContains(const Shape& shape, double x, double y)
{
    switch (shape.kind) {
    case ShapeKind::Rect:
    case ShapeKind::HitArea:
        return normalised(shape.x, shape.y, shape.width, shape.height).contains(x, y);
    case ShapeKind::Ellipse: {
        Rect box = normalised(shape.x, shape.y, shape.width, shape.height);
        if (box.width <= 0 || box.height <= 0)
            return false;
        // Scales the ellipse to a unit circle, which needs the non-zero sizes checked above. In a
        // 20 by 10 box at the origin, (16, 8) gives 0.6 and 0.6, and 0.72 is inside.
        double dx = (x - (box.x + box.width / 2)) / (box.width / 2);
        double dy = (y - (box.y + box.height / 2)) / (box.height / 2);
        return dx * dx + dy * dy <= 1;
    }
    case ShapeKind::Path:
        return pathContains(shape.pathCommands, x, y);
    case ShapeKind::Text:
        return false;
    }
    return false;
}

} // namespace kb
