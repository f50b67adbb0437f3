// The record of what changed on the stage's picture since the window last drew it, so that a display frame
// redraws, uploads and presents only that, or nothing at all.
#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kb {

class Clip;

/// A rectangle of whole stage pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    long long area() const { return static_cast<long long>(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

/// The damage of one stage. Clips report every change to what they draw (a frame that shows other pictures, a
/// child added, removed or swapped, visibility, alpha, transform) before it happens: the record keeps the
/// clip's drawn extent then, and when it is collected the clip's extent at that moment, so both the old and the
/// new place are repainted. Off until the window turns it on: headless runs keep no record.
class StageDamage {
public:
    /// Margin around every damaged box, so that antialiased edges are repainted with what they touch.
    static constexpr int MARGIN = 2;
    /// A frame repaints at most this many rectangles; more are merged.
    static constexpr std::size_t MAX_RECTS = 8;

    StageDamage();

    /// Turning tracking on damages the whole stage: nothing before it was recorded.
    void setTracking(bool tracking);
    bool isTracking() const { return m_tracking; }

    /// Before a change to what `clip` (on this stage) draws. Reports after the first in one collection round
    /// cost nothing.
    void noteChange(Clip& clip);
    /// Damages an area in stage coordinates (an overlay that appeared, for one).
    void invalidate(const Rect& area);
    void invalidateAll();

    /// The damage since the last collection as whole-pixel rectangles inside the stage, margins included,
    /// overlapping ones merged (the whole stage is one rectangle); empty when nothing changed. Starts a new round.
    std::vector<PixelRect> collect();

private:
    void addArea(const Rect& area);
    static std::vector<PixelRect> merged(std::vector<PixelRect> rects);

    bool m_tracking = false;
    bool m_whole = false;
    std::vector<PixelRect> m_rects;
    std::vector<std::weak_ptr<Clip>> m_changed; ///< Their extent is taken again at collection.
    std::uint64_t m_round = 0;
};

} // namespace kb
