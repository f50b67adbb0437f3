// Plane geometry for the display list: rectangles, the affine matrix of a clip's transform, and the extent
// and touch area of one shape.
#pragma once

#include "runtime/Symbol.h"

#include <optional>

namespace kb {

/// An axis-aligned rectangle; width and height are never negative once normalised.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double pointX, double pointY) const
    {
        return pointX >= x && pointX <= right() && pointY >= y && pointY <= bottom();
    }
    /// The smallest rectangle holding both.
    Rect united(const Rect& other) const;
};

struct Point {
    double x = 0;
    double y = 0;
};

/// An affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. A clip's matrix is translate * rotate * scale, so
/// a negative scale flips about the registration point and rotation (degrees, clockwise on screen) turns
/// about it.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix fromTransform(const Transform& transform);
    /// `*this` after `inner`: (M * N)(p) = M(N(p)).
    Matrix operator*(const Matrix& inner) const;
    Point map(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    /// The bounding box of the mapped corners.
    Rect mapRect(const Rect& rect) const;
    /// The inverse map, or nothing when the matrix is singular (a scale of 0).
    std::optional<Matrix> inverted() const;
};

/// The extent of a shape in its clip's coordinates. Text is approximated: fontSize * 0.6 per character wide,
/// fontSize high, above the baseline. A path's box includes its control points.
Rect shapeBounds(const Shape& shape);
/// True when the point (clip coordinates) lies in the shape's touch area: rectangles, ellipses, hit areas,
/// and paths by the even-odd rule of their flattened outline. Text takes no touches.
bool shapeContains(const Shape& shape, double x, double y);

} // namespace kb
