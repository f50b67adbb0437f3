// The stage through SDL's renderer and a streaming texture.
#include "runtime/platform/sdl/TexturePresenter.h"

#include "runtime/platform/sdl/Window.h"

#include <SDL.h>

#include <cmath>

namespace kb {

// Keeps a copy of the stage picture in a texture and has SDL's renderer scale it into the window.
// make() owns the renderer from the moment it is called: it either passes it on to the presenter
// or destroys it on failure. show() uploads the changed pixels, then draws the complete texture,
// so the unchanged parts come from earlier uploads.
std::unique_ptr<StagePresenter> TexturePresenter::make(SDL_Renderer* renderer, std::string& reason)
{
    // The texture is at stage resolution; smooth it when the window scales it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale quality hint when a texture is created, so the hint has to be set before
    // this call.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
        Stage::WIDTH, Stage::HEIGHT);
    if (!texture) {
        // The message is read before the renderer is destroyed, as later SDL calls may replace it.
        reason = std::string("Window: cannot create the stage texture: ") + SDL_GetError();
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return std::unique_ptr<StagePresenter>(new TexturePresenter(renderer, texture));
}

TexturePresenter::~TexturePresenter()
{
    // The texture goes first: destroying a renderer also frees its textures.
    SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
}

void TexturePresenter::outputSize(int& width, int& height) const
{
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
}

std::string TexturePresenter::name() const
{
    SDL_RendererInfo info;
    return std::string("texture (") + (SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : "?") + ")";
}

void TexturePresenter::show(const StageCanvas& canvas, const std::vector<PixelRect>& areas)
{
    if (areas.empty())
        SDL_UpdateTexture(m_texture, nullptr, canvas.pixelAt(0, 0), canvas.stride());
    for (const PixelRect& area : areas) {
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        // The source pointer starts at the area's own first pixel, but the stride stays that of
        // the whole canvas.
        SDL_UpdateTexture(m_texture, &rect, canvas.pixelAt(area.x, area.y), canvas.stride());
    }
    int outputWidth = 0;
    int outputHeight = 0;
    outputSize(outputWidth, outputHeight);
    StageViewport target = StageViewport::fit(outputWidth, outputHeight);
    SDL_Rect destination{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
        static_cast<int>(std::lround(target.width)), static_cast<int>(std::lround(target.height))};
    // Clearing is skipped when the picture covers the whole output.
    if (destination.x > 0 || destination.y > 0 || destination.w < outputWidth || destination.h < outputHeight) {
        // The letterbox bars.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &destination);
    SDL_RenderPresent(m_renderer);
}

} // namespace kb
