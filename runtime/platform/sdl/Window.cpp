// The SDL2 window: the kept stage picture redrawn where it changed and shown letterboxed, the mouse as the finger.
#include "runtime/platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace kb {

// Small enough for any desktop, large enough that the stage stays legible.
static constexpr int MINIMUM_WIDTH = Stage::WIDTH / 4;
static constexpr int MINIMUM_HEIGHT = Stage::HEIGHT / 4;

// Takes the smaller of the two ratios so that both sides fit, then splits the space left over
// evenly. A window twice the stage's width and of equal height gets scale 1, with bars half a
// stage wide at left and right. A window without area gets a default viewport, before any
// division.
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

// The left and top edges count as inside, the right and bottom ones as outside, so an accepted
// point maps below the stage's width and height. The outputs are left untouched when the result is
// false.
bool StageViewport::toStage(double windowX, double windowY, double& stageX, double& stageY) const
{
    if (width <= 0 || height <= 0)
        return false;
    if (windowX < x || windowX >= x + width || windowY < y || windowY >= y + height)
        return false;
    mapToStage(windowX, windowY, stageX, stageY);
    return true;
}

// Does no bounds check, so a point in the bars maps to a coordinate outside the stage: with x 100
// and a viewport twice the stage's width, window x 50 becomes -25. An empty side gives 0 instead
// of a division by zero.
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
    // A substring search, because the hint may hold a comma-separated list of drivers.
    return !requested || !SDL_strstr(requested, driver);
}

// Until m_window is set the destructor does not quit the video subsystem, so the early failures do
// it themselves. From then on returning nullptr is enough: the destructor destroys the window and
// quits the subsystem once.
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
    window->m_presenter = StagePresenter::make(window->m_window, reason);
    if (!window->m_presenter)
        return nullptr;
    if (std::string problem = window->m_canvas.problem(); !problem.empty()) {
        reason = "Window: cannot create the drawing surface: " + problem;
        return nullptr;
    }
    return window;
}

Window::~Window()
{
    // The presenter draws into the window, so it has to be gone before the window is destroyed.
    m_presenter.reset();
    if (m_window) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Measured in window units, as mouse events are, and not in the pixels of the presenter's
// outputSize(), which can be larger on a high-density display.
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
        // A press in the bars is dropped and leaves m_pressTaken alone, so a later release there
        // is dropped too.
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
        // A release in the bars still reaches the stage when its press did, with coordinates
        // outside the stage; otherwise the press would never be ended by a drag off the picture.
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
        // Only noted here; the next presentChanges() does the drawing, so a burst of window events
        // costs one redraw.
        m_needsWholeRedraw = true;
        return;
    default:
        return;
    }
}

void Window::pumpEvents(Stage& stage)
{
    SDL_Event event;
    // Stops at a close request and leaves the remaining events in the queue.
    while (!m_closeRequested && SDL_PollEvent(&event))
        handleEvent(event, stage);
}

void Window::waitForEvents(Stage& stage, int timeoutMs)
{
    SDL_Event event;
    // A timeout of zero or less polls once without waiting.
    if (!(timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) : SDL_PollEvent(&event)))
        return; // SDL looked at its sources before it gave up: nothing was waiting.
    // This event has already left the queue, so it is handled before the rest are drained.
    handleEvent(event, stage);
    pumpEvents(stage);
}

void Window::present(const Clip* root, StageQuality quality, const StageOverlay& overlay)
{
    m_canvas.redrawAll(root, quality, overlay);
    // An empty list tells the presenter that the whole picture changed.
    m_presenter->show(m_canvas, {});
    ++m_framesPresented;
    m_needsWholeRedraw = false;
}

bool Window::presentChanges(const Clip* root, StageQuality quality, const StageOverlay& overlay, StageDamage& damage)
{
    std::vector<PixelRect> areas = damage.collect();
    // Tested before the empty-damage case, because an exposed or resized window needs drawing even
    // when nothing on the stage changed.
    if (m_fullRedraw || m_needsWholeRedraw) {
        present(root, quality, overlay);
        return true;
    }
    // Returning here also keeps an empty list from reaching show(), which would take it for the
    // whole picture.
    if (areas.empty())
        return false;
    m_canvas.redraw(root, quality, overlay, areas);
    m_presenter->show(m_canvas, areas);
    ++m_framesPresented;
    return true;
}

} // namespace kb
