// Choosing how the window shows the stage: SDL's renderer and a texture, or the window surface.
#include "runtime/platform/sdl/StagePresenter.h"

#include "runtime/platform/sdl/SurfacePresenter.h"
#include "runtime/platform/sdl/TexturePresenter.h"

#include <SDL.h>

namespace kb {

// True when `renderer` is OpenGL drawn by one of Mesa's software rasterisers.
static bool isSoftwareOpenGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01; // GL_RENDERER
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name)
        return false;
    const char* text = reinterpret_cast<const char*>(name);
    return SDL_strstr(text, "llvmpipe") || SDL_strstr(text, "softpipe") || SDL_strstr(text, "Software Rasterizer");
}

std::unique_ptr<StagePresenter> StagePresenter::make(SDL_Window* window, std::string& reason)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && isSoftwareOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // Otherwise SDL would draw the window surface through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (auto presenter = SurfacePresenter::make(window))
            return presenter;
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) {
        reason = std::string("Window: cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return TexturePresenter::make(renderer, reason);
}

} // namespace kb
