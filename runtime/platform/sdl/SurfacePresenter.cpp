// The stage in the window surface: the changed areas copied and sent, or the whole picture scaled.
#include "runtime/platform/sdl/SurfacePresenter.h"

#include "runtime/platform/sdl/Window.h"

#include <SDL.h>

#include <cmath>

namespace kb {

std::unique_ptr<StagePresenter> SurfacePresenter::make(SDL_Window* window)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4)
        return nullptr;
    return std::unique_ptr<StagePresenter>(new SurfacePresenter(window));
}

void SurfacePresenter::outputSize(int& width, int& height) const
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    width = surface ? surface->w : 0;
    height = surface ? surface->h : 0;
}

// The stage picture (cairo's premultiplied ARGB, opaque) as an SDL surface in `format`, sharing its pixels.
static SDL_Surface* wrap(const StageCanvas& canvas, Uint32 format)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(canvas.pixelAt(0, 0)), Stage::WIDTH,
        Stage::HEIGHT, 32, canvas.stride(), format);
}

void SurfacePresenter::show(const StageCanvas& canvas, const std::vector<PixelRect>& areas)
{
    // The surface goes with every resize, so it is asked for each time.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        return;
    if (surface->w != Stage::WIDTH || surface->h != Stage::HEIGHT) {
        showScaled(canvas, surface);
        return;
    }
    SDL_Surface* picture = wrap(canvas, SDL_PIXELFORMAT_ARGB8888);
    if (!picture)
        return;
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> rects;
    if (areas.empty())
        rects.push_back({0, 0, Stage::WIDTH, Stage::HEIGHT});
    for (const PixelRect& area : areas)
        rects.push_back({area.x, area.y, area.width, area.height});
    for (SDL_Rect rect : rects) {
        SDL_Rect target = rect;
        SDL_BlitSurface(picture, &rect, surface, &target);
    }
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
}

void SurfacePresenter::showScaled(const StageCanvas& canvas, SDL_Surface* surface)
{
    StageViewport target = StageViewport::fit(surface->w, surface->h);
    SDL_Rect destination{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
        static_cast<int>(std::lround(target.width)), static_cast<int>(std::lround(target.height))};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // Bilinear scaling needs both surfaces in one format; the picture is opaque, so its alpha byte can be read
    // as the padding of a surface without alpha.
    Uint32 format = surface->format->format;
    bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    SDL_Surface* picture = wrap(canvas, sameLayout ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    if (picture) {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        if (!sameLayout || SDL_SoftStretchLinear(picture, nullptr, surface, &destination) != 0)
            SDL_BlitScaled(picture, nullptr, surface, &destination);
        SDL_FreeSurface(picture);
    }
    SDL_UpdateWindowSurface(m_window);
}

} // namespace kb
