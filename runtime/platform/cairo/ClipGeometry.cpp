// Local matrices and conservative device boxes of subtrees, in cairo's terms.
#include "runtime/platform/cairo/ClipGeometry.h"

#include <numbers>

namespace kb {

void applyTransform(cairo_matrix_t& matrix, const Transform& transform)
{
    cairo_matrix_translate(&matrix, transform.x, transform.y);
    if (transform.rotation != 0)
        cairo_matrix_rotate(&matrix, transform.rotation * std::numbers::pi / 180);
    if (transform.scaleX != 1 || transform.scaleY != 1)
        cairo_matrix_scale(&matrix, transform.scaleX, transform.scaleY);
}

std::optional<Rect> subtreeDeviceBox(const Clip& clip, const cairo_matrix_t& matrix)
{
    // cairo's matrix maps x' = xx*x + xy*y + x0, y' = yx*x + yy*y + y0.
    return subtreeExtent(clip, Matrix{matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0});
}

} // namespace kb
