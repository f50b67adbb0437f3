// The line loops of the form pictures.
#include "belts/form/FormLineLoop.h"

#include <array>

static constexpr std::array<FormLineLoopRun, 2> LINE_LOOP_RUNS = {{
    {"Symbol41_1202", 16, 12},
    {"formvortanline_blue_1184", 22, 6},
}};

std::span<const FormLineLoopRun> FormLineLoop::runs()
{
    return LINE_LOOP_RUNS;
}

FormLineLoop::FormLineLoop(const FormLineLoopRun& run) : m_run(run)
{
    addFrameScript(1, [this] {
        m_passCount = 0;
        m_formBase = parent() ? parent()->weak_from_this() : std::weak_ptr<kb::Clip>();
    });
    addFrameScript(m_run.countFrame, [this] { countPass(); });
}

void FormLineLoop::countPass()
{
    ++m_passCount;
    if (m_passCount < m_run.passes) {
        gotoAndPlay(2);
        return;
    }
    m_passCount = 0;
    // Moving the picture may drop this loop from it: held until the move returns, and not used after it.
    kb::Clip::Ptr self = shared_from_this();
    if (kb::Clip::Ptr base = m_formBase.lock())
        base->gotoAndStop("active");
}
