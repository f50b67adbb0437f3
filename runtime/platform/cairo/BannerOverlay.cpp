// The banner placeholder over the stage.
#include "runtime/platform/cairo/BannerOverlay.h"

#include "runtime/Banner.h"
#include "runtime/platform/cairo/Renderer.h"

namespace kb {

static bool isBannerShown()
{
    return Banner::hasCurrent() && Banner::current().isShown();
}

StageOverlay bannerOverlay()
{
    StageOverlay overlay;
    overlay.draw = [](cairo_t* context) {
        if (isBannerShown())
            Renderer::drawBannerPlaceholder(context, Banner::current().unitId());
    };
    overlay.reach = []() -> std::optional<Rect> {
        if (!isBannerShown())
            return std::nullopt;
        // The border is stroked 2 pixels wide on the box's edges: half of it lies outside.
        const double border = Renderer::BANNER_BORDER_WIDTH / 2;
        return Rect{-border, -border, Banner::WIDTH + 2 * border, Banner::HEIGHT + 2 * border};
    };
    return overlay;
}

} // namespace kb
