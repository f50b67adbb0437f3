// Drawing the clip tree with cairo: transforms, alpha groups bounded to their content, pictures and text.
#include "runtime/platform/cairo/Renderer.h"

#include "runtime/Banner.h"
#include "runtime/platform/cairo/CairoStateSaver.h"
#include "runtime/platform/cairo/ClipGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kb {

// The control-point distance that makes four cubic curves a close fit to a circle.
static constexpr double CIRCLE_KAPPA = 0.5522847498307936;
// The toy font face and both lines of the banner placeholder use this family. It is a generic
// name, so the system's font configuration picks the real font, and text widths can differ between
// machines.
static constexpr const char* FONT_FAMILY = "sans";

Renderer::Renderer()
    : m_fontFace(cairo_toy_font_face_create(FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL))
    , m_fontOptions(cairo_font_options_create())
{
}

// Gives up the references taken in the constructor. Copying is deleted, so they are released once.
// A context that still has the face set holds its own reference.
Renderer::~Renderer()
{
    cairo_font_options_destroy(m_fontOptions);
    cairo_font_face_destroy(m_fontFace);
}

cairo_antialias_t Renderer::antialiasFor(StageQuality quality)
{
    switch (quality) {
    case StageQuality::Low:
        return CAIRO_ANTIALIAS_NONE;
    case StageQuality::Medium:
        return CAIRO_ANTIALIAS_FAST;
    case StageQuality::High:
        return CAIRO_ANTIALIAS_BEST;
    }
    // Reached only by a value outside the three enumerators, as each case above returns.
    return CAIRO_ANTIALIAS_DEFAULT;
}

static void setSource(cairo_t* context, const Color& color)
{
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

// Leaves antialiasing, font options and the stage clip set on the context, so callers hold a
// CairoStateSaver around it. The shared font options are set anew on each call because the quality
// may differ from the last one. The clip also bounds the background paint, which would otherwise
// fill the whole target.
void Renderer::setUp(cairo_t* context, StageQuality quality)
{
    cairo_antialias_t antialias = antialiasFor(quality);
    cairo_set_antialias(context, antialias);
    // Glyphs know no "fast" or "best"; gray coverage is the smooth setting for text.
    cairo_font_options_set_antialias(m_fontOptions, antialias == CAIRO_ANTIALIAS_NONE ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, m_fontOptions);
    cairo_rectangle(context, 0, 0, Stage::WIDTH, Stage::HEIGHT);
    cairo_clip(context);
}

void Renderer::drawStage(cairo_t* context, const Clip& root, StageQuality quality)
{
    CairoStateSaver saver(context);
    setUp(context, quality);
    setSource(context, BACKGROUND);
    cairo_paint(context);
    drawClip(context, root);
}

void Renderer::drawStageTouching(cairo_t* context, const Clip& root, StageQuality quality, const PixelRect& area)
{
    CairoStateSaver saver(context);
    setUp(context, quality);
    {
        // The inner scope confines the clip to the background. The subtrees below are drawn
        // without a clip to the area, so they may paint outside it, where nothing has been cleared
        // first.
        CairoStateSaver backgroundSaver(context);
        cairo_rectangle(context, area.x, area.y, area.width, area.height);
        cairo_clip(context);
        setSource(context, BACKGROUND);
        cairo_paint(context);
    }
    // While m_area is set, drawClip skips subtrees that miss it. It points at the caller's
    // rectangle, so it is cleared before returning; otherwise a later drawStage would still leave
    // subtrees out.
    m_area = &area;
    drawClip(context, root);
    m_area = nullptr;
}

// Skips setUp because nothing is rasterised: only the matrices matter here. The quality is
// therefore not part of the signature, and whoever compares signatures must compare the quality as
// well.
void Renderer::signStageTouching(cairo_t* context, const Clip& root, const PixelRect& area, DrawSignature& signature)
{
    // The same walk as drawStageTouching's (which starts from the same matrix), so it meets the same steps.
    CairoStateSaver saver(context);
    m_area = &area;
    m_signature = &signature;
    drawClip(context, root);
    m_signature = nullptr;
    m_area = nullptr;
}

// Needs m_area set, and a matrix that already holds the clip's own transform. The comparisons are
// strict: for an area whose right edge is 30, a box starting at 30.5 touches (29.5 < 30), while
// one starting at 31 does not. An empty box, from a subtree that draws nothing, never touches.
bool Renderer::touchesArea(const Clip& clip, const cairo_matrix_t& matrix) const
{
    std::optional<Rect> box = subtreeDeviceBox(clip, matrix);
    // The box is generous already; a pixel more covers the antialiased edge.
    return box && box->x - 1 < m_area->right() && box->right() + 1 > m_area->x && box->y - 1 < m_area->bottom()
        && box->bottom() + 1 > m_area->y;
}

void Renderer::drawClip(cairo_t* context, const Clip& clip)
{
    if (!isDrawn(clip))
        return;
    cairo_matrix_t saved;
    cairo_get_matrix(context, &saved);
    // The new matrix is built in a copy, so the early return for a subtree outside the area leaves
    // the context unchanged.
    cairo_matrix_t matrix = saved;
    applyTransform(matrix, clip.transform());
    if (m_area && !touchesArea(clip, matrix))
        return;
    cairo_set_matrix(context, &matrix);
    double alpha = clip.alpha();
    // Only the clip's own alpha is looked at. Nested fades multiply because each group is painted
    // into the one around it: 0.5 inside 0.5 shows at 0.25.
    if (alpha < 1)
        drawFaded(context, clip, alpha);
    else
        drawContent(context, clip);
    // Siblings are placed relative to the parent, so the parent's matrix must be back before the
    // next one is drawn.
    cairo_set_matrix(context, &saved);
}

void Renderer::drawContent(cairo_t* context, const Clip& clip)
{
    for (const Shape* shape : clip.currentShapes())
        drawShape(context, *shape);
    for (const Clip::Ptr& child : clip.children())
        drawClip(context, *child);
}

// Expects the clip's full matrix to be set on the context already. Draws the content opaque into a
// temporary group, then paints that group once with the alpha.
void Renderer::drawFaded(cairo_t* context, const Clip& clip, double alpha)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    std::optional<Rect> box = subtreeDeviceBox(clip, matrix);
    if (!box)
        return;
    // A group is a surface as large as the clip region; bound it to the subtree so a small fade stays cheap.
    double left = std::floor(box->x) - 1;
    double top = std::floor(box->y) - 1;
    double width = std::ceil(box->right()) + 1 - left;
    double height = std::ceil(box->bottom()) + 1 - top;
    // The box and alpha are recorded as well as the content, since both affect the pixels. The end
    // mark tells a picture inside the group from one that follows it.
    if (m_signature) {
        m_signature->beginGroup(left, top, width, height, alpha);
        drawContent(context, clip);
        m_signature->endGroup();
        return;
    }
    CairoStateSaver saver(context);
    // The box is in device pixels, so the clip rectangle is laid down under the identity matrix.
    // The content needs the clip's matrix again, which is put back before the group opens.
    cairo_identity_matrix(context);
    cairo_rectangle(context, left, top, width, height);
    cairo_clip(context);
    cairo_set_matrix(context, &matrix);
    cairo_push_group(context);
    drawContent(context, clip);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, alpha);
}

// Each cairo_arc joins itself to the previous one with a straight line, which makes the sides. The
// new sub-path keeps the first arc from being joined to an earlier point. With y pointing down,
// the corners run top right, bottom right, bottom left, top left.
static void appendRoundedRect(cairo_t* context, double x, double y, double width, double height, double radius)
{
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(context);
    cairo_arc(context, x + width - radius, y + radius, radius, -quarter, 0);
    cairo_arc(context, x + width - radius, y + height - radius, radius, 0, quarter);
    cairo_arc(context, x + radius, y + height - radius, radius, quarter, 2 * quarter);
    cairo_arc(context, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(context);
}

// Four curves from the rightmost point through bottom, left and top. For a width of 100 the radius
// is 50 and the control points lie about 27.6 from the centre line.
static void appendEllipse(cairo_t* context, double x, double y, double width, double height)
{
    double radiusX = width / 2;
    double radiusY = height / 2;
    double centerX = x + radiusX;
    double centerY = y + radiusY;
    double controlX = radiusX * CIRCLE_KAPPA;
    double controlY = radiusY * CIRCLE_KAPPA;
    cairo_move_to(context, centerX + radiusX, centerY);
    cairo_curve_to(context, centerX + radiusX, centerY + controlY, centerX + controlX, centerY + radiusY, centerX, centerY + radiusY);
    cairo_curve_to(context, centerX - controlX, centerY + radiusY, centerX - radiusX, centerY + controlY, centerX - radiusX, centerY);
    cairo_curve_to(context, centerX - radiusX, centerY - controlY, centerX - controlX, centerY - radiusY, centerX, centerY - radiusY);
    cairo_curve_to(context, centerX + controlX, centerY - radiusY, centerX + radiusX, centerY - controlY, centerX + radiusX, centerY);
    cairo_close_path(context);
}

// MoveTo and LineTo read two numbers; CurveTo reads six, two control points and then the end
// point; Close reads none.
static void appendPath(cairo_t* context, const std::vector<PathCommand>& commands)
{
    for (const PathCommand& command : commands) {
        const double* points = command.points;
        switch (command.kind) {
        case PathCommand::Kind::MoveTo:
            cairo_move_to(context, points[0], points[1]);
            break;
        case PathCommand::Kind::LineTo:
            cairo_line_to(context, points[0], points[1]);
            break;
        case PathCommand::Kind::CurveTo:
            cairo_curve_to(context, points[0], points[1], points[2], points[3], points[4], points[5]);
            break;
        case PathCommand::Kind::Close:
            cairo_close_path(context);
            break;
        }
    }
}

// The stroke goes over the fill, so its inner half covers the fill's edge. A plain cairo_fill
// would drop the path the stroke still needs.
static void fillAndStroke(cairo_t* context, const Shape& shape)
{
    if (shape.hasFill) {
        setSource(context, shape.fill);
        if (shape.hasStroke)
            cairo_fill_preserve(context);
        else
            cairo_fill(context);
    }
    if (shape.hasStroke) {
        setSource(context, shape.stroke);
        cairo_set_line_width(context, shape.strokeWidth);
        cairo_stroke(context);
    }
    // Drops the path of a shape with neither fill nor stroke, which would otherwise join the next
    // shape's.
    cairo_new_path(context);
}

void Renderer::drawShape(cairo_t* context, const Shape& shape)
{
    // Recording comes before the kinds are told apart, so hit areas enter the signature too,
    // although they paint nothing.
    if (m_signature) {
        cairo_matrix_t matrix;
        cairo_get_matrix(context, &matrix);
        m_signature->addPicture(matrix, shape);
        return;
    }
    // Get rid of negative width/height values.
    double x = std::min(shape.x, shape.x + shape.width);
    double y = std::min(shape.y, shape.y + shape.height);
    double width = std::abs(shape.width);
    double height = std::abs(shape.height);
    switch (shape.kind) {
    case ShapeKind::HitArea:
        return;
    case ShapeKind::Text:
        drawText(context, shape);
        return;
    case ShapeKind::Rect: {
        // Limits the radius to half the shorter side, so opposite corners cannot overlap: 20 on a
        // 100 by 24 box becomes 12.
        double radius = std::min({shape.cornerRadius, width / 2, height / 2});
        if (radius > 0)
            appendRoundedRect(context, x, y, width, height, radius);
        else
            cairo_rectangle(context, x, y, width, height);
        break;
    }
    case ShapeKind::Ellipse:
        appendEllipse(context, x, y, width, height);
        break;
    case ShapeKind::Path:
        appendPath(context, shape.pathCommands);
        break;
    }
    fillAndStroke(context, shape);
}

// Here shape.y is the baseline, and x and width are used as given, not in drawShape's normalised
// form. The negated size test also turns away NaN.
void Renderer::drawText(cairo_t* context, const Shape& shape)
{
    if (shape.text.empty() || !(shape.fontSize > 0) || !(shape.hasFill || shape.hasStroke))
        return;
    cairo_set_font_face(context, m_fontFace);
    cairo_set_font_size(context, shape.fontSize);
    double x = shape.x;
    if (shape.align == "center") {
        cairo_text_extents_t extents;
        cairo_text_extents(context, shape.text.c_str(), &extents);
        // Centres by the advance, not the ink: an advance of 60 in a width of 100 starts 20 in.
        // Text wider than the shape starts left of it.
        x += (shape.width - extents.x_advance) / 2;
    }
    if (shape.hasFill) {
        setSource(context, shape.fill);
        cairo_move_to(context, x, shape.y);
        cairo_show_text(context, shape.text.c_str());
        // cairo_show_text leaves a current point after the last glyph; this clears it.
        cairo_new_path(context);
    }
    if (shape.hasStroke) {
        setSource(context, shape.stroke);
        cairo_set_line_width(context, shape.strokeWidth);
        cairo_move_to(context, x, shape.y);
        cairo_text_path(context, shape.text.c_str());
        cairo_stroke(context);
    }
}

// Static, so it uses none of the renderer's fonts or quality settings. It draws at the origin of
// the context's current matrix, and the saver undoes its font, colour and line width changes.
void Renderer::drawBannerPlaceholder(cairo_t* context, const std::string& unitId)
{
    constexpr double width = Banner::WIDTH;
    constexpr double height = Banner::HEIGHT;
    constexpr double badgeWidth = 40;
    CairoStateSaver saver(context);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_set_source_rgb(context, 0.94, 0.94, 0.91);
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 0.55, 0.55, 0.52);
    cairo_set_line_width(context, BANNER_BORDER_WIDTH);
    cairo_stroke(context);

    // The badge is 32 by 24, leaving 13 above and below it in the 50-high box. The unit identifier
    // starts at x 46, to its right.
    cairo_rectangle(context, 6, 13, badgeWidth - 8, 24);
    cairo_set_source_rgb(context, 0.96, 0.72, 0.18);
    cairo_fill(context);

    cairo_select_font_face(context, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 15);
    cairo_set_source_rgb(context, 0.15, 0.15, 0.15);
    cairo_move_to(context, 11, 31);
    cairo_show_text(context, "Ad");

    cairo_select_font_face(context, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 12);
    cairo_set_source_rgb(context, 0.25, 0.25, 0.25);
    cairo_move_to(context, badgeWidth + 6, 30);
    cairo_show_text(context, unitId.c_str());
}

} // namespace kb
