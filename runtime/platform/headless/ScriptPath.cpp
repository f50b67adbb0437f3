// Script paths: instance names and the index steps of unnamed clips.
#include "runtime/platform/headless/ScriptPath.h"

#include <algorithm>
#include <cctype>

namespace kb {

// The child that one step names, or nullptr.
static Clip::Ptr childOfStep(const Clip& parent, const std::string& step)
{
    // Makes "/a", "a/" and "a//b" find nothing.
    if (step.empty())
        return nullptr;
    // "[12]" is an index; "[]" and "[a]" are looked up as names.
    bool isIndex = step.size() > 2 && step.front() == '[' && step.back() == ']' &&
                   std::all_of(step.begin() + 1, step.end() - 1, [](unsigned char c) { return std::isdigit(c); });
    if (!isIndex)
        return parent.findChild(step);
    std::string digits = step.substr(1, step.size() - 2);
    // Nine digits always fit an int, so stoi can't throw.
    if (digits.size() > 9)
        return nullptr;
    int index = std::stoi(digits);
    if (index >= parent.numChildren())
        return nullptr;
    Clip::Ptr child = parent.children()[static_cast<std::size_t>(index)];
    // The index counts all children, named ones included, but a named child can't be reached by
    // it.
    return child->name().empty() ? child : nullptr;
}

Clip::Ptr findByScriptPath(const Clip::Ptr& root, const std::string& path)
{
    Clip::Ptr clip = root;
    if (path.empty() || !clip)
        return clip;
    std::size_t start = 0;
    while (clip) {
        std::size_t end = path.find('/', start);
        clip = childOfStep(*clip, path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // "a/[2]" takes step "a", moves start to 2, then takes "[2]" and stops here.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return clip;
}

} // namespace kb
