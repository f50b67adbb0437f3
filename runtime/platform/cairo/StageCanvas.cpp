// Redrawing parts of the kept stage image.
#include "runtime/platform/cairo/StageCanvas.h"

#include "runtime/platform/cairo/CairoStateSaver.h"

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

void StageCanvas::redraw(const Clip* root, StageQuality quality, const StageOverlay& overlay, const std::vector<PixelRect>& areas)
{
    const PixelRect whole{0, 0, Stage::WIDTH, Stage::HEIGHT};
    for (const PixelRect& area : areas) {
        if (area == whole) {
            CairoStateSaver saver(m_context);
            drawWhole(m_context, root, quality);
            if (overlay)
                overlay(m_context);
            continue;
        }
        drawPart(root, quality, overlay, area);
        cairo_surface_flush(m_scratch);
        CairoStateSaver saver(m_context);
        cairo_set_operator(m_context, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(m_context, m_scratch, 0, 0);
        cairo_rectangle(m_context, area.x, area.y, area.width, area.height);
        cairo_fill(m_context);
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
