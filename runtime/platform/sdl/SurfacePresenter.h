// Showing the stage in the window's own surface, for where SDL's renderer would run OpenGL on the CPU.
#pragma once

#include "runtime/platform/sdl/StagePresenter.h"

struct SDL_Surface;

namespace kb {

/// Copies the changed areas into the window surface and sends only those to the screen
/// (SDL_UpdateWindowSurfaceRects) while the window is the stage's size; a window of another size gets the
/// whole picture scaled (bilinear) into its viewport on each show.
class SurfacePresenter : public StagePresenter {
public:
    /// Returns nullptr when the window has no surface SDL can draw into.
    static std::unique_ptr<StagePresenter> make(SDL_Window* window);

    void show(const StageCanvas& canvas, const std::vector<PixelRect>& areas) override;
    void outputSize(int& width, int& height) const override;
    std::string name() const override { return "surface"; }

private:
    explicit SurfacePresenter(SDL_Window* window) : m_window(window) {}
    void showScaled(const StageCanvas& canvas, SDL_Surface* surface);

    SDL_Window* m_window;
};

} // namespace kb
