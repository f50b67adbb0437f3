// The three-slot weapon in the whole app: picked through the weapon picker, its slots filled through the item
// menu with their slot tokens, its insert, lever and trigger chains read back from the trace.
#include "tests/weapons/WeaponScene.h"

#include "weapons/bodies/TriplevortanerTable.h"
#include "weapons/bodies/triplevortanerMC_816.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using weapontest::WeaponScene;
using Lines = std::vector<std::string>;

namespace {

/// Long enough for every one-shot of the placeholder pack to play out and its loop to start.
constexpr int SOUND_FRAMES = 4 * weapontest::FRAMES_PER_SECOND;
constexpr const char* ITEM_LOOP = "loop triplevortanerLoopKelvitSound";
constexpr const char* FIORIO_LOOP = "loop triplevortanerLoopKelvitFiorioSound";
constexpr const char* KEEP_START = "play triplevortanerButtonKeepStartSound";

bool holds(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string itemPath(int slot)
{
    return "areaWeapon/lumbret/tamblet/holvane/" + std::string(TriplevortanerTable::SLOTS[slot - 1].holder) +
           "/lumbret/tamblet";
}

class Triplevortaner : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The app's own body, in place of the scene's recording stand-in.
        scene.runtime.registry.registerClass<triplevortanerMC_816>(triplevortanerMC_816::CLASS_NAME);
        scene.mark();
        scene.pickWeaponWith("menuItemTriplevortaner");
        ASSERT_EQ(scene.body()->className(), triplevortanerMC_816::CLASS_NAME);
        m_startStory = scene.story();
        settle();
    }

    triplevortanerMC_816& body() { return dynamic_cast<triplevortanerMC_816&>(*scene.body()); }
    kb::Clip& part(const std::string& name) { return *scene.body()->child(name); }
    std::string itemIn(int slot) { return scene.itemIn(std::string(TriplevortanerTable::SLOTS[slot - 1].holder))->className(); }

    /// Plays sounds out, then forgets the story so far.
    void settle(int frames = SOUND_FRAMES)
    {
        scene.runtime.runFrames(frames);
        scene.mark();
    }

    /// Taps the control of `slot` and, once the item menu shows its list, the entry `button`.
    void loadThroughMenu(int slot, const std::string& button)
    {
        scene.app->pilgoMember.selectMenu = "main"; // The menu opens on the group of every item used here.
        scene.tap(part(std::string(TriplevortanerTable::SLOTS[slot - 1].control)));
        const std::string listPath = "areaMenuList/areaBuckle/areaMenuItem/menuItem/tamblet";
        auto shown = [&] {
            kb::Clip::Ptr list = scene.app->findByPath(listPath);
            return list && list->className() == "menuListArea_main" ? list : nullptr;
        };
        for (int frame = 0; frame < 10 && !shown(); ++frame)
            scene.runtime.runFrames(1);
        kb::Clip::Ptr list = shown();
        ASSERT_TRUE(list) << "the item menu never showed its list";
        scene.tap(*list->child(button));
        scene.runtime.runFrames(1);
    }

    /// The story's sound lines that got a channel: "stopall", "play <file id>" and "loop <embedded id>".
    Lines soundLines()
    {
        Lines picked;
        for (const std::string& line : scene.story()) {
            const bool sound = line == "stopall" || line.rfind("play ", 0) == 0 || line.rfind("loop ", 0) == 0;
            if (sound && !line.ends_with("(no channel)"))
                picked.push_back(line);
        }
        return picked;
    }

    /// A press on the trigger's hit area, `frames` display frames held, and the release there.
    void holdTrigger(int frames)
    {
        auto [x, y] = triggerPoint();
        scene.runtime.stage.pressAt(x, y);
        scene.runtime.runFrames(frames);
        scene.runtime.stage.releaseAt(x, y);
    }
    std::pair<double, double> triggerPoint()
    {
        auto bounds = part("activeButtonOver").boundsOnStage();
        EXPECT_TRUE(bounds.has_value());
        return {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2};
    }

    WeaponScene scene;
    Lines m_startStory;
};

// --- First frame and slots ------------------------------------------------------------------------------

TEST_F(Triplevortaner, ShowingItGreetsAndKeepsItsHoldersUntouchable)
{
    EXPECT_TRUE(holds(m_startStory, "play triplevortanerStartSound") ||
                holds(m_startStory, "play triplevortanerStartSound (no channel)"));
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
    for (const TripleSlot& slot : TriplevortanerTable::SLOTS) {
        SCOPED_TRACE(std::string(slot.holder));
        EXPECT_FALSE(part(std::string(slot.holder)).isTouchEnabled());
    }
    EXPECT_EQ(body().checkNumberKelvit(), "zero");
    EXPECT_FALSE(body().isExistFiorio());
}

TEST_F(Triplevortaner, EachSlotControlOpensTheMenuWithItsTokenAndThePickFillsThatSlot)
{
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const TripleSlot& row = TriplevortanerTable::SLOTS[static_cast<std::size_t>(slot - 1)];
        scene.tap(part(std::string(row.control)));
        kb::Clip::Ptr menu = scene.app->child("areaMenuList");
        EXPECT_EQ(menu->currentLabel(), "active");
        EXPECT_EQ(kb::operationsOf<Symbol16_3>(*menu, "menu").isOtherMenu(), row.token);
        // Closed again with its close button: the slot stays empty.
        scene.tap(*menu->child("closeAreaBuckle"));
        scene.runtime.runFrames(1);
        EXPECT_FALSE(body().isExistKelvit(slot));

        loadThroughMenu(slot, "menuItemDiobu");
        EXPECT_TRUE(body().isExistKelvit(slot));
        EXPECT_EQ(itemIn(slot), "diobu");
        settle();
    }
    EXPECT_EQ(body().checkNumberKelvit(), "three");
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST_F(Triplevortaner, TheInsertSoundFollowsTheCountNotTheSlot)
{
    struct Load {
        int slot;
        const char* button;
        const char* item;
        const char* insert;
    };
    const Load loads[] = {
        {2, "menuItemDiobu", "diobu", "play triplevortanerInsertKelvit1Sound"},
        {1, "menuItemDaskaen", "daskaen", "play triplevortanerInsertKelvit2Sound"},
        {3, "menuItemGioben", "gioben", "play triplevortanerInsertKelvit3Sound"},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.insert);
        loadThroughMenu(load.slot, load.button);
        scene.runtime.runFrames(SOUND_FRAMES);
        EXPECT_EQ(soundLines(), (Lines{"stopall", load.insert, ITEM_LOOP}));
        EXPECT_EQ(itemIn(load.slot), load.item);
        scene.mark();
    }
    // A filled slot's control empties it: every sound stops, the out sound, the slot shows the empty item.
    scene.tap(part("summonKelvit1"));
    scene.runtime.runFrames(1);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play vortanDriverItemOutSound"}));
    EXPECT_EQ(itemIn(1), "none");
    EXPECT_EQ(scene.app->child("areaMenuList")->currentLabel(), "none") << "an eject opens no menu";
    EXPECT_EQ(body().checkNumberKelvit(), "two");
}

TEST_F(Triplevortaner, FiorioTakesTheWeaponAloneUntilItsSlotIsEmptied)
{
    loadThroughMenu(1, "menuItemDiobu");
    loadThroughMenu(2, "menuItemDaskaen");
    settle();

    loadThroughMenu(3, "menuItemFiorio");
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play triplevortanerInsertKelvitFiorioSound", FIORIO_LOOP}))
        << "the other two slots empty without an out sound";
    EXPECT_EQ(itemIn(1), "none");
    EXPECT_EQ(itemIn(2), "none");
    EXPECT_EQ(itemIn(3), "fiorio");
    EXPECT_TRUE(body().isExistFiorio());
    EXPECT_EQ(body().checkNumberKelvit(), "one");
    scene.mark();

    // An empty slot's control still opens the menu, but the pick is dropped: nothing stops, nothing plays.
    loadThroughMenu(1, "menuItemDiobu");
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(soundLines(), Lines{});
    EXPECT_EQ(itemIn(1), "none");
    EXPECT_FALSE(body().isExistKelvit(1));
    scene.mark();

    // Emptying the fiorio slot: the out sound, and picks are taken again.
    scene.tap(part("summonKelvit3"));
    scene.runtime.runFrames(1);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play vortanDriverItemOutSound"}));
    EXPECT_FALSE(body().isExistFiorio());
    settle();
    loadThroughMenu(1, "menuItemDiobu");
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play triplevortanerInsertKelvit1Sound", ITEM_LOOP}));
    EXPECT_EQ(itemIn(1), "diobu");
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// --- Lever -----------------------------------------------------------------------------------------------

TEST_F(Triplevortaner, TheLeverPlaysBySlotCountAndTurnsEveryLoadedItem)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> loads;
        Lines sounds;
        std::vector<int> turned; ///< Slots whose item's button plays from "active".
    };
    const Case cases[] = {
        {"no item", {}, {"play triplevortanerLeverSound"}, {}},
        {"one", {{3, "menuItemDiobu"}}, {"stopall", "play triplevortanerLeverKelvit1Sound", ITEM_LOOP}, {3}},
        {"two",
         {{1, "menuItemDiobu"}, {3, "menuItemDaskaen"}},
         {"stopall", "play triplevortanerLeverKelvit2Sound", ITEM_LOOP},
         {1, 3}},
        {"three",
         {{1, "menuItemDiobu"}, {2, "menuItemDaskaen"}, {3, "menuItemGioben"}},
         {"stopall", "play triplevortanerLeverKelvit3Sound", ITEM_LOOP},
         {1, 2, 3}},
        {"fiorio",
         {{2, "menuItemFiorio"}},
         {"stopall", "play triplevortanerLeverFiorioKelvit1Sound", FIORIO_LOOP},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.host().weaponReload("triplevortaner"); // A fresh weapon for each case.
        scene.runtime.runFrames(1);
        for (const auto& [slot, button] : c.loads)
            loadThroughMenu(slot, button);
        settle();

        scene.tap(part("buttonLever"));
        const Lines story = scene.story();
        EXPECT_TRUE(holds(story, "goto areaWeapon/lumbret/tamblet/holvane/rotateButton active"));
        EXPECT_TRUE(holds(story, "goto areaWeapon/lumbret/tamblet/holvane/buttonLever active"));
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE(slot);
            const bool turned = std::find(c.turned.begin(), c.turned.end(), slot) != c.turned.end();
            EXPECT_EQ(holds(story, "goto " + itemPath(slot) + "/activeButton active"), turned);
            EXPECT_EQ(holds(story, "goto " + itemPath(slot) + "/kelvitAnimation active"), turned);
        }
        scene.runtime.runFrames(SOUND_FRAMES);
        EXPECT_EQ(soundLines(), c.sounds);
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST_F(Triplevortaner, TheLeverWithNoItemPlaysOverWhatSounds)
{
    // The start sound of a fresh weapon is still playing when the lever is pulled.
    scene.host().weaponReload("triplevortaner");
    scene.runtime.runFrames(3);
    scene.mark();
    scene.tap(part("buttonLever"));
    scene.runtime.runFrames(3);
    EXPECT_FALSE(holds(soundLines(), "stopall"));
    EXPECT_TRUE(holds(soundLines(), "play triplevortanerLeverSound"));
}

TEST_F(Triplevortaner, OnlyTheFirstTurnedItemFlips)
{
    loadThroughMenu(1, "menuItemDiobu");
    loadThroughMenu(2, "menuItemDaskaen");
    settle();
    scene.tap(part("buttonLever"));
    // One flip runs for the whole app: the left item's; the centre item's request while it runs does nothing.
    const KelvitFlip& flip = scene.app->flip();
    EXPECT_TRUE(flip.isFlipping());
    EXPECT_EQ(flip.kelvitMirrorParent(), scene.app->findByPath(itemPath(1) + "/mirrorButton"));
    EXPECT_EQ(flip.kelvitActiveButtonParent(), scene.app->findByPath(itemPath(1) + "/activeButton"));
    EXPECT_NE(flip.kelvitMirrorParent(), nullptr);
    // Its button and animation still play.
    EXPECT_TRUE(holds(scene.story(), "goto " + itemPath(2) + "/activeButton active"));
}

TEST_F(Triplevortaner, TheLeverTurnsEveryKindOfItemAndStillPlays)
{
    // A rotating item (no flip part), the wind-up item (no animation: its rotor turn stands in) and an
    // openable item, each alone in the centre slot.
    struct Case {
        const char* key;
        Lines sounds;
    };
    const Case cases[] = {
        {"brinol", {"stopall", "play triplevortanerLeverKelvit1Sound", ITEM_LOOP}},
        {"goben", {"stopall", "play triplevortanerLeverKelvit1Sound", ITEM_LOOP}},
        {"bedrir", {"stopall", "play triplevortanerLeverKelvit1Sound", ITEM_LOOP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        scene.host().weaponReload("triplevortaner");
        scene.runtime.runFrames(1);
        scene.host().reloadKelvit(c.key, "triplekelvit2");
        EXPECT_EQ(itemIn(2), c.key);
        settle();
        scene.tap(part("buttonLever"));
        scene.runtime.runFrames(SOUND_FRAMES);
        EXPECT_EQ(soundLines(), c.sounds);
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(TriplevortanerSounds, AnInsertOrLeverSoundWithoutAChannelStartsNoLoop)
{
    // Right after the weapon shows, its sounds are still loading: their first plays give no channel.
    WeaponScene scene;
    scene.runtime.registry.registerClass<triplevortanerMC_816>(triplevortanerMC_816::CLASS_NAME);
    scene.pickWeaponWith("menuItemTriplevortaner");
    auto body = std::dynamic_pointer_cast<triplevortanerMC_816>(scene.body());
    ASSERT_TRUE(body);
    scene.mark();
    body->playSummonKelvit("diobu", "triplekelvit1");
    EXPECT_TRUE(body->isExistKelvit(1)) << "the load goes on after the play";
    scene.tap(*body->child("buttonLever"));
    for (const char* play : {"play triplevortanerInsertKelvit1Sound", "play triplevortanerLeverKelvit1Sound"}) {
        SCOPED_TRACE(play);
        EXPECT_EQ(scene.storyOf(std::string(play) + " (no channel)").size(), 1u);
    }
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(scene.storyOf(ITEM_LOOP), Lines{}) << "no continuation hangs on a play without a channel";
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// --- Trigger ---------------------------------------------------------------------------------------------

TEST_F(Triplevortaner, TheReleaseFiresByCountAndHoldTime)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> loads;
        int heldFrames;
        const char* release;
    };
    const Case cases[] = {
        {"no item, 29 frames", {}, 29, "play triplevortanerAttackSound"},
        {"no item, 30 frames", {}, 30, "play triplevortanerButtonKeepEndSound"},
        {"no item, 90 frames", {}, 90, "play triplevortanerButtonKeepEndSound"},
        {"one, short", {{2, "menuItemDiobu"}}, 5, "play triplevortanerSingleBusterSound"},
        {"one, 30 frames", {{2, "menuItemDiobu"}}, 30, "play triplevortanerSingleBusterSound"},
        {"two", {{1, "menuItemDiobu"}, {3, "menuItemDaskaen"}}, 30, "play triplevortanerDoubleBusterSound"},
        {"three",
         {{1, "menuItemDiobu"}, {2, "menuItemDaskaen"}, {3, "menuItemGioben"}},
         10,
         "play triplevortanerTripleBusterSound"},
        {"fiorio", {{1, "menuItemFiorio"}}, 30, "play triplevortanerUltimateOverFinishSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.host().weaponReload("triplevortaner");
        scene.runtime.runFrames(1);
        for (const auto& [slot, button] : c.loads)
            loadThroughMenu(slot, button);
        settle();

        auto [x, y] = triggerPoint();
        scene.runtime.stage.pressAt(x, y);
        EXPECT_EQ(part("activeButton").currentLabel(), "active");
        scene.runtime.runFrames(c.heldFrames);
        const bool keeps = c.heldFrames >= TriplevortanerTable::HOLD_THRESHOLD_FRAMES;
        // The keep-start loop sounds over whatever plays: nothing stops before the release.
        EXPECT_EQ(soundLines(), keeps ? Lines{KEEP_START} : Lines{});
        EXPECT_EQ(body().isKeepButton(), keeps);
        scene.mark();

        scene.runtime.stage.releaseAt(x, y);
        EXPECT_EQ(part("activeButton").currentLabel(), "none");
        EXPECT_EQ(body().frameCounter(), 0);
        EXPECT_FALSE(body().isKeepButton());
        scene.runtime.runFrames(SOUND_FRAMES);
        EXPECT_EQ(soundLines(), (Lines{"stopall", c.release})) << "the item loop does not come back";
        EXPECT_EQ(body().checkNumberKelvit(), TriplevortanerTable::COUNT_WORDS[c.loads.size()]) << "the items stay loaded";
    }
}

TEST_F(Triplevortaner, TheKeepStartLoopBeginsOnTheThirtiethDisplayFrame)
{
    auto [x, y] = triggerPoint();
    scene.runtime.stage.pressAt(x, y);
    scene.runtime.runFrames(TriplevortanerTable::HOLD_THRESHOLD_FRAMES - 1);
    EXPECT_EQ(body().frameCounter(), 29);
    EXPECT_FALSE(holds(soundLines(), KEEP_START));
    scene.runtime.runFrames(1);
    EXPECT_EQ(soundLines(), Lines{KEEP_START});
    // A second press while counting changes nothing: no move of the trigger, no reset, no second loop.
    scene.mark();
    scene.runtime.stage.pressAt(x, y);
    EXPECT_EQ(scene.eventsSinceMark(), Lines{});
    scene.runtime.runFrames(30);
    EXPECT_EQ(body().frameCounter(), 60);
    EXPECT_EQ(soundLines(), Lines{}) << "the keep-start loop plays on, not again";
    scene.mark();
    scene.runtime.stage.releaseAt(x, y);
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play triplevortanerButtonKeepEndSound"}));
}

TEST_F(Triplevortaner, AReleaseWithoutAPressStillFires)
{
    loadThroughMenu(2, "menuItemDiobu");
    settle();
    auto [x, y] = triggerPoint();
    scene.runtime.stage.releaseAt(x, y);
    scene.runtime.runFrames(SOUND_FRAMES);
    EXPECT_EQ(soundLines(), (Lines{"stopall", "play triplevortanerSingleBusterSound"}));
    EXPECT_EQ(part("activeButton").currentLabel(), "none");
}

} // namespace
