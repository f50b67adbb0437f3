// What one redraw of an area paints, step by step, so that a redraw painting the same steps can take the
// pixels an earlier one made.
#pragma once

#include "runtime/Symbol.h"

#include <cairo.h>
#include <vector>

namespace kb {

/// The drawing steps the renderer takes for an area, in order: each picture with the whole matrix it is drawn
/// in, and each faded group with its device box and alpha around the steps inside it. Recorded steps point at
/// the pictures; a kept copy (keep) holds its own copies of them, so it stays valid after the pictures go.
/// Two signatures are equal only when every number is bit for bit the same and every picture equal in every
/// field: whatever the area's pixels depend on, beside the area itself and the quality, is in here.
class DrawSignature {
public:
    DrawSignature() = default;
    // A copy would point at the other's pictures; moving keeps them where they are.
    DrawSignature(const DrawSignature&) = delete;
    DrawSignature& operator=(const DrawSignature&) = delete;
    DrawSignature(DrawSignature&&) = default;
    DrawSignature& operator=(DrawSignature&&) = default;

    void clear();
    void addPicture(const cairo_matrix_t& matrix, const Shape& shape);
    void beginGroup(double left, double top, double width, double height, double alpha);
    void endGroup();

    /// A copy that owns its pictures.
    DrawSignature keep() const;
    bool operator==(const DrawSignature& other) const;

private:
    std::vector<double> m_numbers; ///< A step's tag followed by its numbers.
    std::vector<const Shape*> m_pictures; ///< Recorded, or into m_kept.
    std::vector<Shape> m_kept;
};

} // namespace kb
