// The SDL2 window of the app: a portrait stage scaled into a resizable window with letterbox bars, drawn with
// cairo and uploaded to a streaming texture; the mouse is the finger.
#pragma once

#include "runtime/Stage.h"
#include "runtime/platform/cairo/Renderer.h"
#include "runtime/platform/cairo/Screenshot.h"
#include "runtime/platform/cairo/StageCanvas.h"
#include "runtime/platform/sdl/StagePresenter.h"

#include <cstdint>
#include <vector>

#include <memory>
#include <string>

struct SDL_Window;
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

/// The app's window, titled "Kelvit Belt". It keeps a picture of the stage at stage resolution (a cairo
/// image, StageCanvas) and shows it letterboxed (StagePresenter: a streaming texture, or the window surface
/// where OpenGL runs on the CPU). A frame
/// redraws and uploads only the areas the stage's damage record names, and presents nothing when nothing
/// changed; it redraws the whole stage when the window was exposed, resized, moved to another display or lost
/// its texture, and on every frame when full redraws are forced. Mouse button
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

    /// Draws the whole stage (and `overlay` over it), uploads and shows it. A null root shows the background.
    void present(const Clip* root, StageQuality quality, const StageOverlay& overlay = {});
    /// Draws, uploads and shows what `damage` collects: only the areas it names, the whole stage when the
    /// window needs it (see above), nothing at all when nothing changed. Returns true when it presented.
    bool presentChanges(const Clip* root, StageQuality quality, const StageOverlay& overlay, StageDamage& damage);

    /// Forces every presentChanges() to redraw, upload and present the whole stage, as for comparison or as a
    /// fallback.
    void setFullRedraw(bool full) { m_fullRedraw = full; }
    bool isFullRedraw() const { return m_fullRedraw; }
    /// Frames presented since the window opened.
    std::uint64_t framesPresented() const { return m_framesPresented; }

    /// The stage's place in window coordinates (those of mouse events), for the current window size.
    StageViewport viewport() const;
    /// The picture of the stage as last drawn, at stage resolution.
    cairo_surface_t* frameImage() const { return m_canvas.image(); }
    SDL_Window* sdlWindow() const { return m_window; }
    /// How the picture reaches the screen ("surface", or "texture (<SDL renderer>)").
    std::string presenterName() const { return m_presenter->name(); }

private:
    Window() = default;
    void handleWindowEvent(const SDL_Event& event);

    SDL_Window* m_window = nullptr;
    std::unique_ptr<StagePresenter> m_presenter;
    StageCanvas m_canvas;
    bool m_closeRequested = false;
    bool m_pressTaken = false;
    bool m_fullRedraw = false;
    bool m_needsWholeRedraw = true; ///< Nothing drawn yet, or the window's contents were lost.
    std::uint64_t m_framesPresented = 0;
};

} // namespace kb
