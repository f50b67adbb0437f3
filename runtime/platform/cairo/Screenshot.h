// Headless drawing: the stage rendered into a 480 by 800 image, and that image written as a PNG file.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Stage.h"

#include <cairo.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kb {

/// Draws over the stage after the clips, in stage coordinates (the banner placeholder, for one).
struct StageOverlay {
    std::function<void(cairo_t*)> draw;
    /// The box `draw` paints in as things stand, or none when it paints nothing now. Left out, the window
    /// finds the box by recording a draw each time it redraws part of the stage.
    std::function<std::optional<Rect>()> reach;

    explicit operator bool() const { return static_cast<bool>(draw); }
    void operator()(cairo_t* context) const { draw(context); }
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// The stage with `root` drawn at `quality`, then `overlay` if given, as a Stage::WIDTH by Stage::HEIGHT
/// ARGB32 image.
SurfacePtr renderStageImage(const Clip& root, StageQuality quality, const StageOverlay& overlay = {});

/// Renders as renderStageImage does and writes the image to `path` as PNG. On failure (a folder that does
/// not exist, no write permission) returns false with `error` naming the path and the cause.
bool writeScreenshot(const Clip& root, StageQuality quality, const std::string& path, std::string& error,
    const StageOverlay& overlay = {});

} // namespace kb
