// The whole app headless on the quessbrantel belt, picked through the belt picker as a user would, for the
// quessbrantel driver's tests; the story read back from the trace as on the vortan belt.
#pragma once

#include "belts/drivers/quessbrantel_base_625.h"
#include "tests/belts/VortanDriverScene.h"

#include <set>
#include <string>
#include <vector>

namespace drivertest {

/// The app on its main screen, switched from the vortan belt to the quessbrantel belt by the belt picker;
/// the new driver's set-up and its start sound have played out. Only one scene may live at a time.
class QuessDriverScene : public VortanDriverScene {
  public:
    explicit QuessDriverScene(const std::set<std::string>& missingSounds = {}, std::int64_t fetchLatencyMs = 0)
        : VortanDriverScene(missingSounds, fetchLatencyMs) {
        kb::Clip::Ptr picker = app->child("areaMenuOther");
        picker->gotoAndStop("henshinbelt");
        tap(*picker->child("menuItemQuessBrantel"));
        settle(2 * FRAMES_PER_SECOND);
        setUpStory = story();
        mark();
    }

    /// The belt's driver. (The base's driver() is the vortan driver's and fails on this belt.)
    quessbrantel_base_625& quess() const { return dynamic_cast<quessbrantel_base_625&>(*driverClip()); }

    /// The story from the belt pick to the end of the new driver's start.
    std::vector<std::string> setUpStory;
};

} // namespace drivertest
