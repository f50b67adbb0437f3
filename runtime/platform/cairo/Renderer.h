// Draws the display list with cairo: each clip's transform, alpha and pictures, and the banner placeholder.
#pragma once

#include "runtime/Stage.h"
#include "runtime/StageDamage.h"
#include "runtime/platform/cairo/DrawSignature.h"

#include <cairo.h>
#include <string>

namespace kb {

/// Draws a clip tree into a cairo context whose current transform maps stage coordinates to the target.
/// A clip is drawn when it is visible: its transform (translate x, y; rotate degrees; scale scaleX, scaleY,
/// negative flips), then its current pictures in order, then its children in order. A subtree with alpha
/// below 1 is drawn through a group, so overlapping pictures inside it compose before the fade. Hit areas
/// are not drawn. Stage quality sets the antialiasing of the whole screen, pictures and text alike.
///
/// The renderer keeps its font face between frames; one renderer serves any number of contexts.
class Renderer {
public:
    /// The stage's fixed background, a dark grey.
    static constexpr Color BACKGROUND{0.16, 0.16, 0.17, 1};

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills the stage rectangle with the background and draws `root` and its subtree over it, clipped to
    /// the stage. The context's state is left as it was.
    void drawStage(cairo_t* context, const Clip& root, StageQuality quality);

    /// As drawStage, but only what can touch `area` (whole stage pixels, in a context that maps the stage one
    /// to one): the background there, and the subtrees whose drawn extent meets the area, in the context's
    /// clip. The pixels of the area come out as drawStage makes them in that clip; those around it are left in
    /// any state.
    void drawStageTouching(cairo_t* context, const Clip& root, StageQuality quality, const PixelRect& area);

    /// The steps drawStageTouching would take for `area`, recorded into `signature` instead of drawn; the
    /// context (mapping the stage one to one) only keeps the matrices and is left as it was.
    void signStageTouching(cairo_t* context, const Clip& root, const PixelRect& area, DrawSignature& signature);

    /// Draws `clip` and its subtree in the context's current state, without background or quality set-up.
    void drawClip(cairo_t* context, const Clip& clip);

    /// The width of the line stroked on the banner placeholder's edges.
    static constexpr double BANNER_BORDER_WIDTH = 2;
    /// The advertising banner placeholder: a light 320 by 50 box at the stage's top left that reads "Ad" and
    /// the unit identifier, with a border BANNER_BORDER_WIDTH wide stroked on the box's edges.
    static void drawBannerPlaceholder(cairo_t* context, const std::string& unitId);

    /// The cairo antialiasing mode that stands for `quality` (shapes; text follows the same setting).
    static cairo_antialias_t antialiasFor(StageQuality quality);

private:
    void setUp(cairo_t* context, StageQuality quality);
    bool touchesArea(const Clip& clip, const cairo_matrix_t& matrix) const;
    void drawShape(cairo_t* context, const Shape& shape);
    void drawText(cairo_t* context, const Shape& shape);
    void drawFaded(cairo_t* context, const Clip& clip, double alpha);
    void drawContent(cairo_t* context, const Clip& clip);

    cairo_font_face_t* m_fontFace = nullptr;
    cairo_font_options_t* m_fontOptions = nullptr;
    const PixelRect* m_area = nullptr; ///< While drawStageTouching or signStageTouching runs.
    DrawSignature* m_signature = nullptr; ///< While signStageTouching runs: record, don't draw.
};

} // namespace kb
