// The sound library's diagnostic output: its trace lines, one a line, to stderr unless a test installs a sink.
#pragma once

#include <functional>
#include <string>

/// Where the library's own trace lines go ("[ManagedSound] ...", "[SoundManager] ..."). These lines are the
/// platform's diagnostic output, not the headless run's event trace (kb::Trace). Main thread only.
class SoundDiagnostics {
public:
    using Sink = std::function<void(const std::string& line)>;

    /// Writes one line (no line feed in `line`).
    static void write(const std::string& line);
    /// Replaces the output; an empty sink restores stderr.
    static void setSink(Sink sink);
};
