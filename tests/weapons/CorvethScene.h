// The whole app headless with the real lever blaster behind the weapon picker: its parts, its controls as a
// user works them, and its sound lines read back from the trace.
#pragma once

#include "tests/weapons/WeaponScene.h"

#include "weapons/bodies/corvethblasterMC_799.h"

#include <memory>
#include <string>
#include <vector>

namespace corvethtest {

using weapontest::FRAMES_PER_SECOND;

/// Long enough for any one-shot sound of the placeholder pack to end and its chain to go on.
inline constexpr int CHAIN_FRAMES = 5 * FRAMES_PER_SECOND;

/// The app with the vortan belt and the lever blaster picked through the weapon picker, its sounds loaded.
/// The other bodies are the recording stand-ins.
class CorvethScene {
public:
    CorvethScene()
    {
        scene.runtime.registry.registerClass<corvethblasterMC_799>(corvethblasterMC_799::CLASS_NAME);
        scene.pickWeaponWith("menuItemCorvethBlaster");
        scene.runtime.runFrames(CHAIN_FRAMES); // The pinned sounds load; the start sound ends.
        scene.mark();
    }

    std::shared_ptr<corvethblasterMC_799> blaster() const
    {
        return std::dynamic_pointer_cast<corvethblasterMC_799>(scene.body());
    }
    kb::Clip::Ptr part(const std::string& name) const { return scene.body()->child(name); }

    /// The item menu opened by the summon button, and its entry `button` of the group "main" touched.
    void loadItem(const std::string& button) { scene.pickItemWith("corvethkelvit", button); }
    void pull(int times = 1)
    {
        for (int index = 0; index < times; ++index)
            scene.tap(*part("leverButton"));
    }
    void toggleBlade() { scene.tap(*part("summonBlade")); }
    void press() { touchTrigger(true); }
    void release() { touchTrigger(false); }
    void frames(int count) { scene.runtime.runFrames(count); }
    void settle() { frames(CHAIN_FRAMES); }
    void mark() { scene.mark(); }

    /// The sound lines since the last mark: "stopall", "play <id>" and "loop <id>" for plays that got a
    /// channel.
    std::vector<std::string> sounds()
    {
        std::vector<std::string> picked;
        for (const std::string& line : scene.story()) {
            bool isPlay = line.rfind("play ", 0) == 0 || line.rfind("loop ", 0) == 0;
            if (line == "stopall" || (isPlay && !line.ends_with("(no channel)")))
                picked.push_back(line);
        }
        return picked;
    }

    weapontest::WeaponScene scene;

private:
    void touchTrigger(bool down)
    {
        auto bounds = part("activeButtonOver")->boundsOnStage();
        ASSERT_TRUE(bounds.has_value());
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        if (down)
            scene.runtime.stage.pressAt(x, y);
        else
            scene.runtime.stage.releaseAt(x, y);
    }
};

} // namespace corvethtest
