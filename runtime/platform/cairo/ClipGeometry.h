// Geometry shared by the renderer's files: local matrices, and the device box a subtree can cover (so that an
// alpha group is only as large as what it holds).
#pragma once

#include "runtime/Clip.h"
#include "runtime/DrawnExtent.h"

#include <cairo.h>
#include <optional>

namespace kb {

/// Prepends `transform` (translate, rotate degrees, scale) to `matrix`, as cairo_translate and friends do.
void applyTransform(cairo_matrix_t& matrix, const Transform& transform);

/// The box in device pixels that the pictures of `clip` and its drawn descendants can touch, where `matrix` already
/// holds `clip`'s own transform. Generous for text and strokes; never too small (see subtreeExtent).
/// Nothing when nothing is drawn.
std::optional<Rect> subtreeDeviceBox(const Clip& clip, const cairo_matrix_t& matrix);

} // namespace kb
