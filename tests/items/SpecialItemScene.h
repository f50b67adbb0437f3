// The whole app headless on one belt for the special items' tests: its main screen with the placeholder sound
// pack and the offline mixer in virtual time, and its trace read back as what the item clips did.
#pragma once

#include "belts/BeltParts.h"

#include "sound/SoundManager.h"
#include "tests/support/AppScene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace itemtest {

using Story = std::vector<std::string>;

inline constexpr int FRAMES_PER_SECOND = 30;
/// Longer than any chain of the items on the placeholder pack.
inline constexpr int CHAIN_FRAMES = kb::test::AppScene::CHAIN_FRAMES;

/// The app on its main screen with the belt `beltKey` ("vortan", "welm", "sivrapendrow", ...), picked as the
/// belt picker does. Only one scene may live at a time.
class SpecialItemScene : public kb::test::AppScene {
  public:
    explicit SpecialItemScene(const std::string& beltKey = "vortan") {
        runtime.runFrames(2);
        if (beltKey != "vortan") {
            reloadBelt(beltKey);
            SoundManager::stopAll();
        }
        // The belt's set-up and its start sound to its end.
        runtime.runFrames(3 * FRAMES_PER_SECOND);
        mark();
    }

    // --- What a user does ----------------------------------------------------------------------------------
    /// A pick, then a second for the item clip's pinned sounds to load.
    void pickLoaded(const std::string& key) {
        pick(key);
        runtime.runFrames(FRAMES_PER_SECOND);
    }
    /// A press and a release at the centre of `clip`.
    void tap(const kb::Clip& clip) {
        press(clip);
        release(clip);
    }

    // --- The story -----------------------------------------------------------------------------------------
    /// What happened since the last mark, from the trace: "stopall", "play <id>", "loop <id> <repeats>" (an
    /// embedded sound), "end <id>", "stop <id>", "part <path below the item> <label>" (a move of an item
    /// clip's part, wherever the item is shown), "holder <label>" (a move of the over-belt holder) and
    /// "form <class>" (the form body's new picture).
    Story story() override {
        const std::string holderPath = overBeltHolder()->path();
        return storyBy([&](const std::string&, const Words& words) { return describe(words, holderPath); });
    }
    /// The sound lines of the story: plays, loops, ends, stops and the global stop.
    Story sounds() { return storyOf({"play ", "loop ", "end ", "stop"}); }

  private:
    /// Every sound with its repeats: " <n>" after a loop, and after a file sound played more than once.
    static kb::test::SoundStyle soundStyle() {
        kb::test::SoundStyle style = kb::test::SoundStyle::loopsAs(kb::test::Repeats::Bare);
        style.fileRepeats = true;
        return style;
    }

    std::string describe(const Words& words, const std::string& holderPath) {
        if (std::optional<std::string> sound = describeSound(words, soundStyle()))
            return *sound;
        const std::string& kind = words[0];
        if (kind == "swap" && words.size() >= 3 && words[1] == "areaForm/formBody/lumbret")
            return "form " + words[2];
        if (kind == "goto" && words.size() >= 4) {
            const std::string& path = words[1];
            if (path == holderPath)
                return "holder " + words[3];
            const std::string item = "/tamblet/";
            std::size_t at = path.rfind(item);
            if (at != std::string::npos && path.find("/kelvitItem/") != std::string::npos)
                return "part " + path.substr(at + item.size()) + " " + (words[3] == "-" ? words[2] : words[3]);
        }
        return "";
    }
};

/// True when `story` holds `line`.
inline bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

} // namespace itemtest
