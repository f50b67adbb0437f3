// How the window puts its picture of the stage on screen: through SDL's renderer and a streaming texture, or,
// where the only OpenGL runs on the CPU, straight into the window's own surface.
#pragma once

#include "runtime/StageDamage.h"
#include "runtime/platform/cairo/StageCanvas.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace kb {

/// Shows the stage picture letterboxed in the window: the largest rectangle of the stage's aspect ratio that
/// fits, centred, black bars on the other two sides.
class StagePresenter {
public:
    virtual ~StagePresenter() = default;

    /// Shows `canvas`, of which only `areas` changed since the last show; no areas means all of it changed.
    virtual void show(const StageCanvas& canvas, const std::vector<PixelRect>& areas) = 0;
    /// The size of what the window shows in pixels (larger than the window's size on a high-density display).
    virtual void outputSize(int& width, int& height) const = 0;
    /// "texture" or "surface", and the SDL renderer's name for the first.
    virtual std::string name() const = 0;

    /// SDL's default renderer with a streaming texture, unless that renderer is OpenGL on the CPU (Mesa's
    /// software rasterisers: all there is under Xvfb or without a GPU driver), where each present would be a
    /// software composite of the whole window on many threads; the window surface is shown then, updating
    /// only the areas that changed. A renderer the user names with SDL_RENDER_DRIVER is taken as it is.
    /// Returns nullptr with `reason` set when neither can be made.
    static std::unique_ptr<StagePresenter> make(SDL_Window* window, std::string& reason);
};

} // namespace kb
