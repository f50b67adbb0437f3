// A headless runtime for the item clips: the real AppRoot on frame 2 as the stage root, the item classes and
// the clip library's items.json, a counting belt host and a placeholder holder to show an item in.
#pragma once

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "runtime/Fetcher.h"
#include "tests/support/RuntimeFixture.h"

#include <memory>
#include <string>

namespace kb::test {

/// Stands in for the belt host `areaHenshinBelt`: counts the item touches AppRoot passes on.
class CountingBeltHost : public Clip, public BeltHostOperations {
  public:
    void playHenshinKelvit() override { ++henshinTouches; }
    int henshinTouches = 0;
};

/// The runtime with AppRoot's main screen: `areaHenshinBelt` (a CountingBeltHost) and `itemHolder`, a
/// placeholder holder at (240, 400) whose container `lumbret` starts with the empty item "none". Sounds the
/// items pin load from the source tree's sound pack; the sound library starts and ends fresh.
class ItemFixture {
  public:
    static constexpr double HOLDER_X = 240;
    static constexpr double HOLDER_Y = 400;

    ItemFixture();
    ~ItemFixture();

    /// Swaps the item clip `key` into the holder, as a holder's reload does, and runs one display frame for
    /// its first-frame set-up. Returns the new item clip.
    Clip::Ptr showItem(const std::string& key);
    /// A press and a release at the centre of `clip`'s bounds, through the stage's hit testing.
    void tapCentreOf(const Clip& clip);

    void setInDriver(bool inDriver) { appRoot->pilgoMember.itemSelect.indriver = inDriver; }
    int henshinTouches() const { return beltHost->henshinTouches; }

    RuntimeFixture runtime;
    Fetcher fetcher;
    std::shared_ptr<AppRoot> appRoot;
    std::shared_ptr<CountingBeltHost> beltHost;
    Clip::Ptr holder;
};

} // namespace kb::test
