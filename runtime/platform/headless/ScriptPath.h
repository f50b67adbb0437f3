// Finding the clip a script's path names: the path the trace and the dump print.
#pragma once

#include "runtime/Clip.h"

#include <string>

namespace kb {

/// The clip at `path` under `root`: steps joined by "/", each an instance name or, for a clip placed without
/// one, "[<index>]", its index among its parent's children (as Clip::path writes it). "" is `root` itself.
/// nullptr when a step names no clip: an empty step, a name no child has, an index past the children or of a
/// named child.
Clip::Ptr findByScriptPath(const Clip::Ptr& root, const std::string& path);

} // namespace kb
