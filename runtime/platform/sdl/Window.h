// The SDL2 window of the app: a portrait stage scaled into a resizable window with letterbox bars, drawn with
// cairo and uploaded to a streaming texture; the mouse is the finger.
#pragma once

#include "runtime/Stage.h"
#include "runtime/platform/cairo/Renderer.h"
#include "runtime/platform/cairo/Screenshot.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace kb {

/// Where the stage sits inside a window: the largest rectangle of the stage's aspect ratio that fits,
/// centred, with letterbox bars on the other two sides.
struct StageViewport {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static StageViewport fit(int windowWidth, int windowHeight);
    /// Maps a window point to stage coordinates; false for a point in the letterbox bars (or no viewport).
    bool toStage(double windowX, double windowY, double& stageX, double& stageY) const;
    /// Maps a window point to stage coordinates wherever it lies, bars included (outside 0..WIDTH, 0..HEIGHT).
    void mapToStage(double windowX, double windowY, double& stageX, double& stageY) const;
};

/// The app's window, titled "Kelvit Belt". Each present() draws the stage at stage resolution into a cairo
/// image, uploads it to a streaming texture and scales that into the letterboxed viewport. Mouse button
/// presses and releases of the left button become Stage::pressAt and releaseAt in stage coordinates. A press
/// in the letterbox is ignored, and so is a release there, unless it ends a press the stage took: that release
/// is delivered at its point beyond the stage's edge, so the stage sees the press end; the pressed clip, not
/// under that point, takes no release and no tap. Closing the window sets isCloseRequested().
class Window {
public:
    static constexpr const char* TITLE = "Kelvit Belt";

    /// Opens a window of `width` by `height` (window coordinates). Returns nullptr with `reason` set when
    /// no display is available or SDL cannot make the window, so the caller can run headless instead. SDL's
    /// drivers that draw nowhere (offscreen, dummy) count as no display unless SDL_VIDEODRIVER names them.
    static std::unique_ptr<Window> open(std::string& reason, int width = Stage::WIDTH, int height = Stage::HEIGHT);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isCloseRequested() const { return m_closeRequested; }
    void requestClose() { m_closeRequested = true; }

    /// Handles one SDL event: a close request, or a left mouse button going to `stage`.
    void handleEvent(const SDL_Event& event, Stage& stage);
    /// Handles every queued SDL event without waiting.
    void pumpEvents(Stage& stage);
    /// Waits up to `timeoutMs` for an SDL event and handles it with any others queued. A timeout of 0 polls.
    void waitForEvents(Stage& stage, int timeoutMs);

    /// Draws the stage (and `overlay` over it), uploads and shows it. A null root shows the background.
    void present(const Clip* root, StageQuality quality, const StageOverlay& overlay = {});

    /// The stage's place in window coordinates (those of mouse events), for the current window size.
    StageViewport viewport() const;
    /// The image the last present() drew, at stage resolution.
    cairo_surface_t* frameImage() const { return m_image; }
    SDL_Window* sdlWindow() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    cairo_surface_t* m_image = nullptr;
    cairo_t* m_context = nullptr;
    Renderer m_renderer;
    bool m_closeRequested = false;
    bool m_pressTaken = false;
};

} // namespace kb
