// The window's picture of the stage, kept from frame to frame so that a frame redraws only what changed.
#pragma once

#include "runtime/StageDamage.h"
#include "runtime/platform/cairo/AreaCache.h"
#include "runtime/platform/cairo/Renderer.h"
#include "runtime/platform/cairo/Screenshot.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace kb {

/// A Stage::WIDTH by Stage::HEIGHT ARGB32 image of the stage (and an overlay over it). Redrawing some areas
/// clears each to the background and draws the stage and the overlay again clipped to them, so that the
/// image ends up as a whole redraw would make it, pixel for pixel, as long as the areas hold every change.
/// An area whose drawing steps are those of one redrawn lately takes the pixels kept from then (AreaCache);
/// redrawing the whole stage forgets them.
class StageCanvas {
public:
    StageCanvas();
    ~StageCanvas();
    StageCanvas(const StageCanvas&) = delete;
    StageCanvas& operator=(const StageCanvas&) = delete;

    /// "" when the image and its context could be made, else why not.
    std::string problem() const;

    /// Redraws `areas` (whole stage pixels, as StageDamage::collect gives them). A null root draws the
    /// background.
    void redraw(const Clip* root, StageQuality quality, const StageOverlay& overlay, const std::vector<PixelRect>& areas);
    /// Redraws the whole stage.
    void redrawAll(const Clip* root, StageQuality quality, const StageOverlay& overlay);

    /// Areas that took kept pixels instead of being drawn, since the canvas was made.
    std::uint64_t areasReused() const { return m_areasReused; }

    cairo_surface_t* image() const { return m_image; }
    /// The first byte of pixel (x, y) and the distance between rows, for uploading a part of the image.
    const unsigned char* pixelAt(int x, int y) const;
    int stride() const;

private:
    void drawWhole(cairo_t* context, const Clip* root, StageQuality quality);
    void drawPart(const Clip* root, StageQuality quality, const StageOverlay& overlay, const PixelRect& area);
    void copyPart(const PixelRect& area);
    void paste(const PixelRect& area, const std::uint32_t* pixels);

    cairo_surface_t* m_image = nullptr;
    cairo_t* m_context = nullptr;
    cairo_surface_t* m_scratch = nullptr; ///< Where a part is drawn before its area is copied.
    cairo_t* m_scratchContext = nullptr;
    Renderer m_renderer;
    AreaCache m_cache;
    DrawSignature m_signature; ///< Of the area being redrawn.
    std::uint64_t m_areasReused = 0;
};

} // namespace kb
