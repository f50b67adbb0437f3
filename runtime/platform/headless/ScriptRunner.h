// The headless runner: runs a parsed script against the stage in virtual time (docs/headless.md).
#pragma once

#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/VirtualTimeDriver.h"

#include <iosfwd>
#include <string>

namespace kb {

class Clip;
class EventLoop;
class ScriptedProbe;
class Stage;

/// The outcome of a run: "" when every command ran, else the first failure as "<file>:<line>: <message>".
struct ScriptRunResult {
    std::string error;
    bool isError() const { return !error.empty(); }
};

/// Runs script commands in order on one stage and its virtual-clock loop, stopping at the first failure.
/// Touches go through the stage's hit testing: `tap PATH` presses and releases at the centre of the clip's
/// bounds on the stage, in the same moment, so the touch lands on whatever is topmost there. A path that names
/// no clip, or a clip with no bounds, is a failure of that line. `dump` writes trace lines ("dump <line>", see
/// ClipDump); with the trace off they go to the dump output instead, stamped the same way.
class ScriptRunner {
public:
    ScriptRunner(Stage& stage, EventLoop& loop);

    /// The probe that `probe ok|fail|silent` sets; without one those lines fail.
    void setProbe(ScriptedProbe* probe) { m_probe = probe; }
    /// Where dump lines go while the trace is off (nullptr: nowhere).
    void setDumpOutput(std::ostream* output) { m_dumpOutput = output; }
    /// Where each command is echoed ("> <command>") before it runs (nullptr: nowhere).
    void setEcho(std::ostream* echo) { m_echo = echo; }

    ScriptRunResult run(const Script& script);
    /// Runs one command; returns what went wrong (without file and line), or "".
    std::string runCommand(const ScriptCommand& command);

    VirtualTimeDriver& driver() { return m_driver; }

private:
    std::string touchClip(ScriptCommandKind kind, const std::string& path);
    void touchPoint(ScriptCommandKind kind, double x, double y);
    std::string dump(const std::string& path);
    std::string screenshot(const std::string& file);
    std::string setProbeOutcome(ScriptProbeOutcome outcome);
    void writeDumpLine(const std::string& line);

    Stage& m_stage;
    EventLoop& m_loop;
    VirtualTimeDriver m_driver;
    ScriptedProbe* m_probe = nullptr;
    std::ostream* m_dumpOutput = nullptr;
    std::ostream* m_echo = nullptr;
};

} // namespace kb
