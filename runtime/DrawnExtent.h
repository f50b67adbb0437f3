// Where a clip's subtree can put pixels: which clips draw at all, and a box that holds everything they draw.
// The renderer bounds its alpha groups with it; the stage's damage record marks what a change repaints.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Geometry.h"

#include <optional>

namespace kb {

/// True when `clip` can put anything on screen: visible, alpha above 0, a finite transform with no zero scale
/// (a zero scale would also leave the drawing with a matrix it cannot invert).
bool isDrawn(const Clip& clip);

/// The box, in the coordinates `matrix` maps to, that the pictures of `clip` and its drawn descendants can
/// touch, where `matrix` already holds `clip`'s own transform. Generous for text and strokes; never too small.
/// Nothing when nothing is drawn. `clip`'s own isDrawn() is not looked at.
std::optional<Rect> subtreeExtent(const Clip& clip, const Matrix& matrix);

/// The same in stage coordinates: nothing when `clip` or one of its ancestors is not drawn.
std::optional<Rect> drawnExtentOnStage(const Clip& clip);

} // namespace kb
