// Rendering the stage into an image surface and saving it as PNG.
#include "runtime/platform/cairo/Screenshot.h"

#include "runtime/platform/cairo/Renderer.h"

namespace kb {

// Draws the stage, then the overlay on top, into a new image the caller owns, using a renderer
// made for this one call. The flush finishes pending drawing before the pixels are read. Errors
// are not reported here but stay in the surface's status, which writeScreenshot checks before
// saving.
SurfacePtr renderStageImage(const Clip& root, StageQuality quality, const StageOverlay& overlay)
{
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::WIDTH, Stage::HEIGHT));
    cairo_t* context = cairo_create(surface.get());
    Renderer renderer;
    renderer.drawStage(context, root, quality);
    if (overlay)
        overlay(context);
    cairo_destroy(context);
    cairo_surface_flush(surface.get());
    return surface;
}

bool writeScreenshot(const Clip& root, StageQuality quality, const std::string& path, std::string& error,
    const StageOverlay& overlay)
{
    SurfacePtr surface = renderStageImage(root, quality, overlay);
    // When cairo cannot create a surface it returns one in an error state, never null, so that
    // failure shows up here.
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
        error = "Screenshot: cannot draw the stage: " + std::string(cairo_status_to_string(status));
        return false;
    }
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "Screenshot: cannot write '" + path + "': " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace kb
