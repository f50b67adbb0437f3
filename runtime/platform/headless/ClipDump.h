// The dump of a subtree: one line per clip with its path, class, frame, label and state (docs/trace.md).
#pragma once

#include <string>
#include <vector>

namespace kb {

class Clip;

/// Formats clips for the script command `dump`. A line reads
/// "<path> <class> <frame> <label or -> <playing|stopped> <visible|hidden>", where path is Clip::path()
/// ("-" for the root) and visibility is the clip's own flag, not that of its ancestors.
class ClipDump {
public:
    static std::string line(const Clip& clip);
    /// The clip's line, then its children's subtrees depth-first, each parent's children bottom to top.
    static std::vector<std::string> subtreeLines(const Clip& clip);
};

} // namespace kb
