// The SDL2 window: letterboxed stage, cairo image uploaded to a streaming texture, mouse as the finger.
#include "runtime/platform/sdl/Window.h"

#include "runtime/platform/cairo/CairoStateSaver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace kb {

// Small enough for any desktop, large enough that the stage stays legible.
static constexpr int MINIMUM_WIDTH = Stage::WIDTH / 4;
static constexpr int MINIMUM_HEIGHT = Stage::HEIGHT / 4;

StageViewport StageViewport::fit(int windowWidth, int windowHeight)
{
    if (windowWidth <= 0 || windowHeight <= 0)
        return {};
    double scale = std::min(static_cast<double>(windowWidth) / Stage::WIDTH, static_cast<double>(windowHeight) / Stage::HEIGHT);
    StageViewport viewport;
    viewport.width = Stage::WIDTH * scale;
    viewport.height = Stage::HEIGHT * scale;
    viewport.x = (windowWidth - viewport.width) / 2;
    viewport.y = (windowHeight - viewport.height) / 2;
    return viewport;
}

bool StageViewport::toStage(double windowX, double windowY, double& stageX, double& stageY) const
{
    if (width <= 0 || height <= 0)
        return false;
    if (windowX < x || windowX >= x + width || windowY < y || windowY >= y + height)
        return false;
    mapToStage(windowX, windowY, stageX, stageY);
    return true;
}

void StageViewport::mapToStage(double windowX, double windowY, double& stageX, double& stageY) const
{
    stageX = width > 0 ? (windowX - x) * Stage::WIDTH / width : 0;
    stageY = height > 0 ? (windowY - y) * Stage::HEIGHT / height : 0;
}

// SDL falls back to drivers that draw nowhere when no display answers; the window declines them unless the
// SDL_VIDEODRIVER hint names one, as SDL's own dummy driver does.
static bool isDriverWithoutScreen(const char* driver)
{
    if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0))
        return false;
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !requested || !SDL_strstr(requested, driver);
}

// Mesa's software rasterisers (all the OpenGL there is under Xvfb or without a GPU driver) run OpenGL on the
// CPU: each present becomes a software composite of the whole window on many threads, which costs more than
// the drawing itself. SDL's own software renderer copies the picture once and sends it with shared memory.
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

// SDL's default renderer, unless that is OpenGL on the CPU (see above); a renderer the user names with
// SDL_RENDER_DRIVER is taken as it is.
static SDL_Renderer* createRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !isSoftwareOpenGl(renderer))
        return renderer;
    SDL_DestroyRenderer(renderer);
    // The software renderer's window surface would otherwise be drawn through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return software;
    return SDL_CreateRenderer(window, -1, 0);
}

std::unique_ptr<Window> Window::open(std::string& reason, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("Window: no display: ") + SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); isDriverWithoutScreen(driver)) {
        reason = std::string("Window: no display (only the '") + driver + "' video driver started)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->m_window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) {
        reason = std::string("Window: cannot create the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->m_window, MINIMUM_WIDTH, MINIMUM_HEIGHT);
    window->m_sdlRenderer = createRenderer(window->m_window);
    if (!window->m_sdlRenderer) {
        reason = std::string("Window: cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    // The texture is at stage resolution; smooth it when the window scales it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->m_texture = SDL_CreateTexture(window->m_sdlRenderer, SDL_PIXELFORMAT_ARGB8888,
        SDL_TEXTUREACCESS_STREAMING, Stage::WIDTH, Stage::HEIGHT);
    if (!window->m_texture) {
        reason = std::string("Window: cannot create the stage texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(window->m_texture, SDL_BLENDMODE_NONE);
    if (std::string problem = window->m_canvas.problem(); !problem.empty()) {
        reason = "Window: cannot create the drawing surface: " + problem;
        return nullptr;
    }
    return window;
}

Window::~Window()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_sdlRenderer)
        SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

StageViewport Window::viewport() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return StageViewport::fit(width, height);
}

void Window::handleEvent(const SDL_Event& event, Stage& stage)
{
    switch (event.type) {
    case SDL_QUIT:
        m_closeRequested = true;
        return;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The texture's contents may be gone.
        m_needsWholeRedraw = true;
        return;
    case SDL_MOUSEBUTTONDOWN: {
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        double stageX = 0;
        double stageY = 0;
        if (!viewport().toStage(event.button.x, event.button.y, stageX, stageY))
            return;
        m_pressTaken = true;
        stage.pressAt(stageX, stageY);
        return;
    }
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        double stageX = 0;
        double stageY = 0;
        StageViewport stageViewport = viewport();
        if (!stageViewport.toStage(event.button.x, event.button.y, stageX, stageY)) {
            if (!m_pressTaken)
                return;
            stageViewport.mapToStage(event.button.x, event.button.y, stageX, stageY);
        }
        m_pressTaken = false;
        stage.releaseAt(stageX, stageY);
        return;
    }
    default:
        return;
    }
}

void Window::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        m_closeRequested = true;
        return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        m_needsWholeRedraw = true;
        return;
    default:
        return;
    }
}

void Window::pumpEvents(Stage& stage)
{
    SDL_Event event;
    while (!m_closeRequested && SDL_PollEvent(&event))
        handleEvent(event, stage);
}

void Window::waitForEvents(Stage& stage, int timeoutMs)
{
    SDL_Event event;
    if (timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) : SDL_PollEvent(&event))
        handleEvent(event, stage);
    pumpEvents(stage);
}

void Window::present(const Clip* root, StageQuality quality, const StageOverlay& overlay)
{
    m_canvas.redrawAll(root, quality, overlay);
    upload({});
    show();
    m_needsWholeRedraw = false;
}

bool Window::presentChanges(const Clip* root, StageQuality quality, const StageOverlay& overlay, StageDamage& damage)
{
    std::vector<PixelRect> areas = damage.collect();
    if (m_fullRedraw || m_needsWholeRedraw) {
        present(root, quality, overlay);
        return true;
    }
    if (areas.empty())
        return false;
    m_canvas.redraw(root, quality, overlay, areas);
    upload(areas);
    show();
    return true;
}

// Uploads the areas of the stage image to the texture; no areas uploads all of it.
void Window::upload(const std::vector<PixelRect>& areas)
{
    if (areas.empty()) {
        SDL_UpdateTexture(m_texture, nullptr, m_canvas.pixelAt(0, 0), m_canvas.stride());
        return;
    }
    for (const PixelRect& area : areas) {
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(m_texture, &rect, m_canvas.pixelAt(area.x, area.y), m_canvas.stride());
    }
}

// After a present the renderer's back buffer holds nothing defined, so every present copies the whole texture.
void Window::show()
{
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &outputWidth, &outputHeight);
    StageViewport target = StageViewport::fit(outputWidth, outputHeight);
    SDL_Rect destination{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
        static_cast<int>(std::lround(target.width)), static_cast<int>(std::lround(target.height))};
    if (destination.x > 0 || destination.y > 0 || destination.w < outputWidth || destination.h < outputHeight) {
        // The letterbox bars.
        SDL_SetRenderDrawColor(m_sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(m_sdlRenderer);
    }
    SDL_RenderCopy(m_sdlRenderer, m_texture, nullptr, &destination);
    SDL_RenderPresent(m_sdlRenderer);
    ++m_framesPresented;
}

} // namespace kb
