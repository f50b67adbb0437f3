// The line loops placed inside form pictures: a counted run that moves the picture around it when done.
#pragma once

#include "runtime/Clip.h"

#include <memory>
#include <span>

/// One line-loop class and its counted run.
struct FormLineLoopRun {
    const char* className;
    int countFrame; ///< The frame whose arrivals are counted.
    int passes;     ///< The pass that moves the containing clip.
};

/// `Symbol41_1202` (frame 16, 12 passes) and `formvortanline_blue_1184` (frame 22, 6 passes). Frame 1 sets
/// the pass count to 0 and keeps the containing clip as `formBase`; each arrival at the count frame adds 1 and,
/// while the count is below the limit, goes back to frame 2 and plays on; the pass that reaches the limit
/// sets the count back to 0 and moves `formBase` to its label "active", stopped.
class FormLineLoop : public kb::Clip {
public:
    explicit FormLineLoop(const FormLineLoopRun& run);

    static std::span<const FormLineLoopRun> runs();

    int passCount() const { return m_passCount; }
    /// The containing clip, kept at frame 1; nullptr before that or once it is gone.
    kb::Clip::Ptr formBase() const { return m_formBase.lock(); }

private:
    void countPass();

    FormLineLoopRun m_run;
    int m_passCount = 0;
    std::weak_ptr<kb::Clip> m_formBase;
};
