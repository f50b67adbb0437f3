// Dump lines of a clip subtree, depth-first.
#include "runtime/platform/headless/ClipDump.h"

#include "runtime/Clip.h"

namespace kb {

// Builds a clip's line and gathers a subtree's lines in one vector that the recursion passes down.
// An empty path or label becomes "-", so it still holds its place between the spaces.
static std::string orDash(const std::string& text) { return text.empty() ? "-" : text; }

std::string ClipDump::line(const Clip& clip)
{
    return orDash(clip.path()) + " " + clip.className() + " " + std::to_string(clip.currentFrame()) + " " +
           orDash(clip.currentLabel()) + " " + (clip.isPlaying() ? "playing" : "stopped") + " " +
           (clip.isVisible() ? "visible" : "hidden");
}

static void appendSubtree(const Clip& clip, std::vector<std::string>& lines)
{
    lines.push_back(ClipDump::line(clip));
    // The clip's own line is already in, so each parent precedes its descendants.
    for (const auto& child : clip.children())
        appendSubtree(*child, lines);
}

std::vector<std::string> ClipDump::subtreeLines(const Clip& clip)
{
    std::vector<std::string> lines;
    appendSubtree(clip, lines);
    return lines;
}

} // namespace kb
