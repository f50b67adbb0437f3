// The built-in demo's step lines: what the user does next, printed between the demo's commands.
#pragma once

#include "runtime/platform/headless/ScriptRunner.h"

#include <iosfwd>
#include <map>
#include <string>

namespace kb {

/// The steps of a demo script: a comment line that starts with "## " describes what the user does next. run()
/// runs the parsed script command by command and prints each step, numbered ("== 3. Tap ..."), before the
/// first command below it.
class DemoSteps {
  public:
    explicit DemoSteps(const std::string& scriptText);

    /// Runs `script` (parsed from the same text) on `runner`, the step lines going to `output`. Stops at the
    /// first command that fails, as ScriptRunner::run does.
    ScriptRunResult run(ScriptRunner& runner, const Script& script, std::ostream& output) const;

  private:
    std::map<int, std::string> m_stepsByLine; // each step's text by the line of its comment (from 1)
};

} // namespace kb
