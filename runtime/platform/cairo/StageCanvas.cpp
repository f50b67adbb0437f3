// Redrawing parts of the kept stage image.
#include "runtime/platform/cairo/StageCanvas.h"

#include "runtime/platform/cairo/CairoStateSaver.h"

#include <cstring>
#include <optional>

namespace kb {

StageCanvas::StageCanvas()
    : m_image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::WIDTH, Stage::HEIGHT))
    , m_context(cairo_create(m_image))
    , m_scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::WIDTH, Stage::HEIGHT))
    , m_scratchContext(cairo_create(m_scratch))
{
}

StageCanvas::~StageCanvas()
{
    cairo_destroy(m_scratchContext);
    cairo_surface_destroy(m_scratch);
    cairo_destroy(m_context);
    cairo_surface_destroy(m_image);
}

std::string StageCanvas::problem() const
{
    if (cairo_status_t status = cairo_status(m_context); status != CAIRO_STATUS_SUCCESS)
        return cairo_status_to_string(status);
    return {};
}

// A part is redrawn aside: the subtrees that can reach the area (Renderer::drawStageTouching), then only the
// area copied into the picture, which comes out the same pixel for pixel as a whole redraw would make it.
// At the low and medium qualities cairo is also clipped to one box around the area, so it rasterises no more
// than that; it gives the pixels just inside a clip's edge a coverage slightly different from an unclipped
// drawing's, so the box leaves room around the area. With its finest antialiasing cairo rasterises a shape
// that a clip cuts slightly differently inside the clip too: the high quality draws those subtrees unclipped.
static constexpr int ROOM = 8;

void StageCanvas::drawPart(const Clip* root, StageQuality quality, const StageOverlay& overlay, const PixelRect& area)
{
    CairoStateSaver saver(m_scratchContext);
    if (quality != StageQuality::High) {
        cairo_rectangle(m_scratchContext, area.x - ROOM, area.y - ROOM, area.width + 2 * ROOM, area.height + 2 * ROOM);
        cairo_clip(m_scratchContext);
    }
    if (root)
        m_renderer.drawStageTouching(m_scratchContext, *root, quality, area);
    else
        drawWhole(m_scratchContext, root, quality);
    if (overlay)
        overlay(m_scratchContext);
}

void StageCanvas::drawWhole(cairo_t* context, const Clip* root, StageQuality quality)
{
    if (root) {
        m_renderer.drawStage(context, *root, quality);
        return;
    }
    const Color& background = Renderer::BACKGROUND;
    cairo_set_source_rgb(context, background.red, background.green, background.blue);
    cairo_paint(context);
}

// The box the overlay can paint in, empty when it paints nothing, so that the areas it misses can use kept
// pixels, whose steps hold none of the overlay's. An overlay that does not say is drawn aside (recorded, not
// rasterised) once per redraw.
static std::optional<Rect> overlayInk(const StageOverlay& overlay)
{
    if (!overlay)
        return std::nullopt;
    if (overlay.reach)
        return overlay.reach();
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* context = cairo_create(recording);
    overlay(context);
    cairo_destroy(context);
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &width, &height);
    bool failed = cairo_surface_status(recording) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(recording);
    if (failed)
        return Rect{0, 0, Stage::WIDTH, Stage::HEIGHT};
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return Rect{x, y, width, height};
}

static bool meets(const std::optional<Rect>& ink, const PixelRect& area)
{
    // A pixel of room either way: the extents are rounded to the pixels they touch.
    return ink && ink->x - 1 < area.right() && ink->right() + 1 > area.x && ink->y - 1 < area.bottom()
        && ink->bottom() + 1 > area.y;
}

void StageCanvas::copyPart(const PixelRect& area)
{
    cairo_surface_flush(m_scratch);
    CairoStateSaver saver(m_context);
    cairo_set_operator(m_context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(m_context, m_scratch, 0, 0);
    cairo_rectangle(m_context, area.x, area.y, area.width, area.height);
    cairo_fill(m_context);
    cairo_surface_flush(m_image);
}

void StageCanvas::paste(const PixelRect& area, const std::uint32_t* pixels)
{
    cairo_surface_flush(m_image);
    unsigned char* data = cairo_image_surface_get_data(m_image);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * sizeof(std::uint32_t);
    for (int row = 0; row < area.height; ++row)
        std::memcpy(data + static_cast<std::ptrdiff_t>(area.y + row) * stride() + 4 * area.x,
            pixels + static_cast<std::size_t>(row) * area.width, rowBytes);
    cairo_surface_mark_dirty_rectangle(m_image, area.x, area.y, area.width, area.height);
}

void StageCanvas::redraw(const Clip* root, StageQuality quality, const StageOverlay& overlay, const std::vector<PixelRect>& areas)
{
    const PixelRect whole{0, 0, Stage::WIDTH, Stage::HEIGHT};
    std::optional<Rect> ink;
    bool inkKnown = false;
    for (const PixelRect& area : areas) {
        if (area == whole) {
            m_cache.clear();
            CairoStateSaver saver(m_context);
            drawWhole(m_context, root, quality);
            if (overlay)
                overlay(m_context);
            continue;
        }
        if (!inkKnown) {
            ink = overlayInk(overlay);
            inkKnown = true;
        }
        bool keepable = root && !meets(ink, area);
        if (keepable) {
            m_signature.clear();
            m_renderer.signStageTouching(m_scratchContext, *root, area, m_signature);
            if (const std::uint32_t* kept = m_cache.find(area, quality, m_signature)) {
                paste(area, kept);
                ++m_areasReused;
                continue;
            }
        }
        drawPart(root, quality, overlay, area);
        copyPart(area);
        if (keepable)
            m_cache.keep(area, quality, m_signature, pixelAt(area.x, area.y), stride());
    }
    cairo_surface_flush(m_image);
}

void StageCanvas::redrawAll(const Clip* root, StageQuality quality, const StageOverlay& overlay)
{
    redraw(root, quality, overlay, {PixelRect{0, 0, Stage::WIDTH, Stage::HEIGHT}});
}

const unsigned char* StageCanvas::pixelAt(int x, int y) const
{
    return cairo_image_surface_get_data(m_image) + static_cast<std::ptrdiff_t>(y) * stride() + 4 * x;
}

int StageCanvas::stride() const
{
    return cairo_image_surface_get_stride(m_image);
}

} // namespace kb
