// Geometry shared by the renderer's files: which clips draw, their local matrices, and the device box a
// subtree can cover (so that an alpha group is only as large as what it holds).
#pragma once

#include "runtime/Clip.h"

#include <cairo.h>

namespace kb {

/// A box in device pixels; empty until a point is added.
struct DeviceBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty = true;

    void add(double x, double y);
};

/// True when `clip` can put anything on screen: visible, alpha above 0, a finite transform with no zero scale
/// (a zero scale would also leave cairo with a matrix it cannot invert).
bool isDrawn(const Clip& clip);

/// Prepends `transform` (translate, rotate degrees, scale) to `matrix`, as cairo_translate and friends do.
void applyTransform(cairo_matrix_t& matrix, const Transform& transform);

/// The device box that the pictures of `clip` and its drawn descendants can touch, where `matrix` already
/// holds `clip`'s own transform. Generous for text and strokes; never too small.
DeviceBox subtreeDeviceBox(const Clip& clip, const cairo_matrix_t& matrix);

} // namespace kb
