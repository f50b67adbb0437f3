// Showing the stage through SDL's renderer: a streaming texture at stage resolution, scaled into the window.
#pragma once

#include "runtime/platform/sdl/StagePresenter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kb {

/// Uploads only the changed areas to the texture (SDL_UpdateTexture with a rectangle), then copies the whole
/// texture and presents: after a present the renderer's back buffer holds nothing defined.
class TexturePresenter : public StagePresenter {
public:
    /// Takes `renderer` over. Returns nullptr with `reason` set when the texture cannot be made.
    static std::unique_ptr<StagePresenter> make(SDL_Renderer* renderer, std::string& reason);
    ~TexturePresenter() override;

    void show(const StageCanvas& canvas, const std::vector<PixelRect>& areas) override;
    void outputSize(int& width, int& height) const override;
    std::string name() const override;

private:
    TexturePresenter(SDL_Renderer* renderer, SDL_Texture* texture) : m_renderer(renderer), m_texture(texture) {}

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture;
};

} // namespace kb
