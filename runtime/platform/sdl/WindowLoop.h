// The window app's real-time main loop: display frames at 30 a second by the wall clock, the event loop's
// due work and SDL input between them.
#pragma once

#include "runtime/platform/cairo/Screenshot.h"

#include <cstdint>

namespace kb {

class EventLoop;
class Stage;
class Window;

/// Runs until the window is closed. Between display frames it runs, in order of due time, what `loop` has
/// due (timers, posted results) and the window's input; it sleeps in SDL_WaitEventTimeout until the next
/// frame or timer is due, never spinning. Each frame runs Stage::runDisplayFrame, then draws what changed on
/// the stage with `overlay` on top (Window::presentChanges; the loop turns the stage's damage record on). After a stall of more than a few frames it skips ahead rather than catching up.
/// `loop` must run on the real clock. Returns the number of display frames run.
std::uint64_t runWindowLoop(Window& window, EventLoop& loop, Stage& stage, const StageOverlay& overlay = {});

} // namespace kb
