// The handler boundary: every frame script, touch handler, timer tick, per-frame callback, sound completion and
// fetch or probe result runs inside guardHandler, which drops any error so that it ends that handler only.
#pragma once

#include <exception>
#include <functional>

namespace kb {

/// Receives each error a handler boundary dropped. Tests install one to see where a handler ended; the app
/// installs none, since nothing is logged but the sound library's trace lines.
using DroppedErrorObserver = std::function<void(std::exception_ptr)>;

void setDroppedErrorObserver(DroppedErrorObserver observer);

/// Runs `handler`, catching everything it throws. Returns false when it threw.
bool guardHandler(const std::function<void()>& handler);

/// Runs `call` and swallows anything it throws: a forward "inside a catch-all". Returns false when it threw.
template <typename Call>
bool forwardIgnoringErrors(Call&& call)
{
    try {
        call();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace kb
