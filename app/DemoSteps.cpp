// The built-in demo's step lines: found in the script's comments, printed before the commands they describe.
#include "app/DemoSteps.h"

#include <ostream>
#include <sstream>
#include <string_view>

namespace kb {

// Collects the marked comment lines by line number, then merges them with the parsed commands
// while these run. One iterator over the ordered map is enough, because the commands are expected
// in ascending line order.
static constexpr std::string_view STEP_MARK = "## ";

DemoSteps::DemoSteps(const std::string& scriptText) {
    std::istringstream lines(scriptText);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.starts_with(STEP_MARK))
            m_stepsByLine[number] = line.substr(STEP_MARK.size());
    }
}

ScriptRunResult DemoSteps::run(ScriptRunner& runner, const Script& script, std::ostream& output) const {
    auto nextStep = m_stepsByLine.begin();
    int stepNumber = 0;
    for (const auto& command : script.commands) {
        for (; nextStep != m_stepsByLine.end() && nextStep->first < command.line; ++nextStep)
            output << "== " << ++stepNumber << ". " << nextStep->second << '\n' << std::flush;
        if (std::string problem = runner.runCommand(command); !problem.empty())
            return {script.fileName + ":" + std::to_string(command.line) + ": " + problem};
    }
    return {};
}

} // namespace kb
