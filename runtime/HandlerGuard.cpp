// Handler boundary: catch, hand to the test observer if any, and go on.
#include "runtime/HandlerGuard.h"

namespace kb {

static DroppedErrorObserver& observerSlot()
{
    static DroppedErrorObserver s_observer;
    return s_observer;
}

void setDroppedErrorObserver(DroppedErrorObserver observer) { observerSlot() = std::move(observer); }

bool guardHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        if (auto& observer = observerSlot())
            observer(std::current_exception());
        return false;
    }
}

} // namespace kb
