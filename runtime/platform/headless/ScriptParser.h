// A headless run's script: one command per line (docs/headless.md), parsed whole before anything runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

enum class ScriptCommandKind {
    Wait,       ///< wait MS
    Frames,     ///< frames N
    Tap,        ///< tap PATH
    Press,      ///< press PATH
    Release,    ///< release PATH
    TapAt,      ///< tapxy X Y
    PressAt,    ///< pressxy X Y
    ReleaseAt,  ///< releasexy X Y
    Dump,       ///< dump [PATH]
    Screenshot, ///< screenshot FILE.png
    Probe,      ///< probe ok|fail|silent
};

/// The command's word in a script: "wait", "tapxy", ...
const char* toString(ScriptCommandKind kind);

enum class ScriptProbeOutcome { Ok, Fail, Silent };

/// One parsed line. Only the fields of its kind are meaningful.
struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Wait;
    int line = 0;            ///< From 1, in the script's file.
    std::string text;        ///< The line's words without its comment, for echoing.
    std::int64_t amount = 0; ///< Milliseconds for wait, frames for frames.
    double x = 0;            ///< Stage point of tapxy, pressxy, releasexy.
    double y = 0;
    std::string path;        ///< Clip path (tap, press, release, dump; "" is the root) or screenshot file.
    ScriptProbeOutcome probeOutcome = ScriptProbeOutcome::Silent;
};

/// A whole script: the file its lines came from (what run-time errors name) and its commands in order.
struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

/// A parsed script, or the first error: "<file>:<line>: <what is wrong>".
struct ScriptParseResult {
    Script script;
    std::string error;
    bool isError() const { return !error.empty(); }
};

/// The script parser. Blank lines and comments (from a "#" that starts a word to the end of the line) are
/// skipped; every other line is one command whose words are separated by blanks.
class ScriptParser {
public:
    /// The longest `wait`, one day of virtual time: a longer one would run for ever in practice, and near the
    /// 64-bit limit the clock's sum would overflow.
    static constexpr std::int64_t MAX_WAIT_MS = 24LL * 60 * 60 * 1000;
    /// The most frames one `frames` runs: one day of display frames at 30 a second.
    static constexpr std::int64_t MAX_FRAMES = 24LL * 60 * 60 * 30;

    /// Parses `text`; `fileName` is what error messages name.
    static ScriptParseResult parse(const std::string& text, const std::string& fileName);
    /// Reads and parses the file at `path`; an unreadable file is an error naming it.
    static ScriptParseResult parseFile(const std::string& path);
};

} // namespace kb
