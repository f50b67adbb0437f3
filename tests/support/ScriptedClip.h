// A clip class for tests whose frame scripts are attached from outside.
#pragma once

#include "runtime/Clip.h"

namespace kb::test {

/// Frame scripts are protected on Clip; tests attach them to this class directly (before or after creation).
class ScriptedClip : public Clip {
  public:
    using Clip::addFrameScript;
};

} // namespace kb::test
