// The dark items' opening parts on the real app: closed until opened, then the ability button that plays the
// item's ability call and asks the welm driver for the item animation, only on the welm belt and while no
// finisher is armed.
#include "tests/items/SpecialItemScene.h"

#include "items/KelvitDarkPart.h"
#include "items/KelvitOperations.h"

#include <gtest/gtest.h>

using itemtest::holds;
using itemtest::SpecialItemScene;
using itemtest::Story;

namespace {

/// A belt with the openable item `key` inserted into its driver and its opening part opened, as the welm and
/// sivrapendrow drivers do at the item's first transformation, its sounds loaded.
struct OpenedDarkItem {
    SpecialItemScene scene;

    OpenedDarkItem(const std::string& belt, const std::string& key) : scene(belt) {
        scene.pickLoaded(key);
        scene.tap(*scene.itemOverBelt());
        scene.settle();
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        part().gotoAndStop(1); // Whatever the driver did, start from the closed part.
        kb::operationsOf<KelvitOperations>(*scene.itemInDriver(), "openKelvit").openKelvit();
        scene.runtime.runFrames(itemtest::FRAMES_PER_SECOND);
        scene.mark();
    }
    KelvitDarkPart& part() { return dynamic_cast<KelvitDarkPart&>(*scene.itemInDriver()->child("openButton")); }
    void tapAbility() { scene.tap(*part().child("activeButton")); }
    bool askedForTheAnimation() {
        for (const std::string& event : scene.eventsSinceMark()) {
            if (event.rfind("goto ", 0) == 0 && event.ends_with(" indriver"))
                return true;
        }
        return false;
    }
};

} // namespace

TEST(KelvitDarkPart, EachPartOpensAtItsFrameAndItsButtonPlaysTheItemsAbilityOnTheWelmBelt) {
    struct Case {
        const char* item;
        const char* part;
        int openFrame;
        const char* abilitySound;
        bool animationMoves; ///< The driver's slot shows an animation with an "indriver" run.
    };
    const Case cases[] = {
        {"kuzisk", "kelvitdark_kuzisk_432", 5, "welmbeltAbilityKuziskSound", true},
        {"bedrir", "kelvitdark_bedrir_309", 7, "welmbeltAbilityBedrirSound", true},
        {"plunind", "kelvitdark_plunind_506", 7, "welmbeltAbilityPlunindSound", true},
        // The slot shows the empty animation for tanol, which has no "indriver": the driver's request fails.
        {"tanol", "kelvitdark_tanol_175", 7, "welmbeltAbilityTanolSound", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenedDarkItem fixture("welm", c.item);
        KelvitDarkPart& part = fixture.part();
        EXPECT_EQ(part.className(), c.part);
        EXPECT_EQ(part.currentFrame(), c.openFrame);
        EXPECT_FALSE(part.isPlaying());
        EXPECT_TRUE(part.isOpen());

        // Two taps: each starts the chain again, over whatever plays; nothing is stopped first.
        for (int tap = 0; tap < 2; ++tap) {
            SCOPED_TRACE("tap " + std::to_string(tap + 1));
            fixture.scene.mark();
            fixture.tapAbility();
            EXPECT_EQ(fixture.askedForTheAnimation(), c.animationMoves)
                << "the welm driver plays the item animation's indriver run";
            fixture.scene.settle();
            EXPECT_EQ(fixture.scene.storyOf("play "),
                      (Story{"play welmbeltActiveAbilitySound", std::string("play ") + c.abilitySound}));
            EXPECT_FALSE(holds(fixture.scene.sounds(), "stopall"));
        }
    }
}

TEST(KelvitDarkPart, AClosedPartHasNoButtonAndAnArmedFinisherOrAnotherBeltIgnoresTheTaps) {
    {
        SCOPED_TRACE("closed");
        SpecialItemScene scene("welm");
        scene.pickLoaded("kuzisk");
        kb::Clip::Ptr part = scene.itemOverBelt()->child("openButton");
        EXPECT_EQ(part->currentFrame(), 1);
        EXPECT_FALSE(part->isPlaying());
        EXPECT_EQ(part->findChild("activeButton"), nullptr);
    }
    {
        SCOPED_TRACE("welm, finisher armed, then started");
        OpenedDarkItem fixture("welm", "kuzisk");
        fixture.scene.member().isFinish = true;
        fixture.tapAbility();
        fixture.scene.settle();
        EXPECT_FALSE(fixture.askedForTheAnimation());
        EXPECT_TRUE(fixture.scene.storyOf("play ").empty());

        fixture.scene.member().isFinish = false;
        fixture.tapAbility();
        fixture.scene.settle();
        EXPECT_EQ(fixture.scene.storyOf("play "),
                  (Story{"play welmbeltActiveAbilitySound", "play welmbeltAbilityKuziskSound"}));
    }
    {
        SCOPED_TRACE("sivrapendrow");
        OpenedDarkItem fixture("sivrapendrow", "bedrir");
        EXPECT_TRUE(fixture.part().isOpen()) << "the part opens and its button is armed";
        fixture.tapAbility();
        fixture.scene.settle();
        EXPECT_FALSE(fixture.askedForTheAnimation());
        EXPECT_TRUE(fixture.scene.storyOf("play ").empty());
    }
}
