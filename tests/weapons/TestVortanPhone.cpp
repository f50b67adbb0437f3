// The phone in the whole app: picked through the weapon picker, items loaded through the item menu with its
// token, the insert sound, the info card and the name call read back from the trace, the buttons, and the 60
// info cards of the clip library.
#include "tests/weapons/WeaponScene.h"

#include "weapons/phone/KelvitInfoClip.h"
#include "weapons/phone/KelvitInfoTable.h"
#include "weapons/phone/Symbol52_813.h"
#include "weapons/phone/vortanphoneMC_806.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Fetcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using weapontest::Bodies;
using weapontest::FRAMES_PER_SECOND;
using weapontest::WeaponScene;

namespace {

using Lines = std::vector<std::string>;

// Both paths are matched as prefixes of trace lines, so they must equal the clip paths the trace
// writes. With a wrong path loadStory would silently leave out that swap, and a check for no swap
// at all would pass for nothing.
constexpr const char* MESSAGE_PATH = "areaWeapon/lumbret/tamblet/vortanPhone/areaMessage/lumbret";
constexpr const char* HOLDER_PATH = "areaWeapon/lumbret/tamblet/vortanPhone/kelvitItem/lumbret";

/// The app with the phone shown, picked through the weapon display and its picker.
class PhoneScene : public WeaponScene {
public:
    // The phone has to be picked before the mark: sounds, storyOf and loadStory are then expected
    // to report only what the test itself causes, not what showing the phone did.
    PhoneScene() : WeaponScene(Bodies::App)
    {
        pickWeaponWith("menuItemVortanPhone");
        mark();
    }

    // The cast is to a reference, so a body of another class throws std::bad_cast here and the
    // test never runs on with a null phone.
    vortanphoneMC_806& phone() const { return dynamic_cast<vortanphoneMC_806&>(*body("vortanPhone")); }
    /// The clip the message area shows.
    kb::Clip::Ptr message() const { return body("vortanPhone")->child("areaMessage")->child("lumbret")->childAt(0); }
    void tapButton(const std::string& name) { tap(*body("vortanPhone")->child(name)); }
    /// An item picked through the menu with the phone's token, then time for its whole chain.
    void load(const std::string& button, const std::string& group = "main")
    {
        // The pick only starts the chain. The eight seconds of frames after it must outlast the
        // insert sound, the name call and the closing call together, since callers read the
        // finished story straight after.
        pickItemWith(vortanphoneMC_806::MENU_TOKEN, button, group);
        runtime.runFrames(8 * FRAMES_PER_SECOND);
    }
    /// The sounds and the two swaps of a load, in order.
    Lines loadStory()
    {
        // Plays that got no channel are left out, so the story holds what was really heard. "play
        // vortanphoneNameDiobuSound (no channel)" is dropped, while the later "play
        // vortanphoneNameDiobuSound" is kept. rfind with position 0 is a plain starts-with test.
        Lines picked;
        for (const std::string& line : story()) {
            bool sound = line == "stopall" || (line.rfind("play ", 0) == 0 && !line.ends_with("(no channel)"));
            if (sound || line.rfind("swap " + std::string(HOLDER_PATH), 0) == 0 ||
                line.rfind("swap " + std::string(MESSAGE_PATH), 0) == 0)
                picked.push_back(line);
        }
        return picked;
    }
};

// The holder receives the item's own class, named by the bare key, while the message area receives
// the card class. For "diobu" the two lines end in "diobu" and "kelvitinfo_diobu".
std::string holderSwap(const std::string& key) { return "swap " + std::string(HOLDER_PATH) + " " + key; }
std::string messageSwap(const std::string& key) { return "swap " + std::string(MESSAGE_PATH) + " kelvitinfo_" + key; }

} // namespace

TEST(VortanPhone, PickedThroughThePickerItStartsEmptyAndItsSummonOpensTheMenuWithItsToken)
{
    PhoneScene scene;
    ASSERT_EQ(scene.body("vortanPhone")->className(), vortanphoneMC_806::CLASS_NAME);
    vortanphoneMC_806& phone = scene.phone();
    EXPECT_FALSE(phone.isPlaying());
    EXPECT_FALSE(phone.isVoice());
    EXPECT_FALSE(phone.kelvitNameSound());
    // The holder takes no touches while empty, and the load test below expects the same once an
    // item is in it.
    EXPECT_FALSE(phone.child("kelvitItem")->isTouchEnabled());
    EXPECT_EQ(scene.message()->className(), "phoneMessage_idle");
    EXPECT_TRUE(phone.child("areaMessage")->isPlaying()) << "the message area plays through its frames";

    scene.tapButton("summonKelvit");
    auto& panel = kb::operationsOf<Symbol16_3>(*scene.app->child("areaMenuList"), "panel");
    EXPECT_EQ(panel.currentLabel(), "active");
    EXPECT_EQ(panel.isOtherMenu(), "vortanphonekelvit");
    // This relies on the mark set in the scene's constructor, and on there being no "stopall"
    // either: opening the menu must leave a running sound alone.
    EXPECT_EQ(scene.sounds(), Lines{}) << "the summon plays and stops nothing";

    // Loaded, the summon still opens the menu: a new pick replaces the item.
    scene.load("menuItemDiobu");
    scene.tapButton("summonKelvit");
    EXPECT_EQ(panel.currentLabel(), "active");
    EXPECT_EQ(panel.isOtherMenu(), "vortanphonekelvit");
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(VortanPhone, ALoadPlaysTheInsertSoundThenShowsTheCardWithTheNameCallAndItsClosingCall)
{
    PhoneScene scene;
    scene.load("menuItemDiobu");
    // The order is the point here. The item is swapped in before the insert sound starts, the card
    // waits for that sound, and the closing call comes last, after the name call.
    EXPECT_EQ(scene.loadStory(), (Lines{"stopall", holderSwap("diobu"), "play vortanphoneInsertKelvitSound",
                                        messageSwap("diobu"), "play vortanphoneNameDiobuSound",
                                        "play vortanphoneNameDiobuEndSound"}));
    EXPECT_EQ(scene.itemIn("kelvitItem", "vortanPhone")->className(), "diobu");
    // The space at the end of the prefix closes the path, so moves of clips below the holder, such
    // as kelvitItem/lumbret, do not match.
    Lines holderMoves = scene.storyOf("goto areaWeapon/lumbret/tamblet/vortanPhone/kelvitItem ");
    // Exactly one move is expected: a second "goto active" would restart the slide.
    EXPECT_EQ(holderMoves, Lines{"goto areaWeapon/lumbret/tamblet/vortanPhone/kelvitItem active"});
    EXPECT_FALSE(scene.body("vortanPhone")->child("kelvitItem")->isPlaying()) << "the slide has ended";
    EXPECT_EQ(scene.message()->className(), "kelvitinfo_diobu");
    EXPECT_FALSE(scene.phone().child("kelvitItem")->isTouchEnabled());
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(VortanPhone, OnAFirstLoadTheNameCallsStillLoadingPlayAsSoonAsTheyLoadAndInTurn)
{
    // The summon asks for the item's two calls; here they arrive only after the insert sound has ended.
    PhoneScene scene;
    // This second must come before the latency is raised. The insert sound needs a channel on its
    // first play, or neither the card nor the name call would follow and the test would have
    // nothing to observe.
    scene.runtime.runFrames(FRAMES_PER_SECOND); // The phone's own sounds load.
    // Raised only now, the latency delays the two name calls that the pick asks for, so the insert
    // sound ends before they have arrived.
    kb::Fetcher::current().setLatencyMs(1000);
    scene.load("menuItemDiobu");
    // The first line is the attempt made when the insert sound ended, the second the same call
    // played once loaded. The closing call still waits its turn behind it.
    EXPECT_EQ(scene.storyOf("play vortanphoneNameDiobu"),
              (Lines{"play vortanphoneNameDiobuSound (no channel)", "play vortanphoneNameDiobuSound",
                     "play vortanphoneNameDiobuEndSound"}));
    // Without the attempt that got no channel, the story is the same as for a load whose sounds
    // were ready: lateness changes the timing, not the order.
    EXPECT_EQ(scene.loadStory(), (Lines{"stopall", holderSwap("diobu"), "play vortanphoneInsertKelvitSound",
                                        messageSwap("diobu"), "play vortanphoneNameDiobuSound",
                                        "play vortanphoneNameDiobuEndSound"}));
}

TEST(VortanPhone, AKeyWithoutACardKeepsTheCardShownWhileItsOwnNameIsCalled)
{
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> loads; ///< Menu button, list group.
        // A row for a key without a card has no message swap between the insert sound and the name
        // call, which shows that the chain goes on without one.
        Lines lastLoad;         ///< The last load's sounds and swaps.
        // For a key without a card this is whatever stood there before: the previous item's card,
        // or phoneMessage_idle when nothing was loaded earlier.
        const char* shown;      ///< The message area's clip at the end.
    };
    const Row rows[] = {
        {"a key without a card after diobu",
         {{"menuItemDiobu", "main"}, {"menuItemFiorio", "main"}},
         {"stopall", holderSwap("fiorio"), "play vortanphoneInsertKelvitSound", "play vortanphoneNameFiorioSound",
          "play vortanphoneNameFiorioEndSound"},
         "kelvitinfo_diobu"},
        {"a key without a card first",
         {{"menuItemFiorio", "main"}},
         {"stopall", holderSwap("fiorio"), "play vortanphoneInsertKelvitSound", "play vortanphoneNameFiorioSound",
          "play vortanphoneNameFiorioEndSound"},
         "phoneMessage_idle"},
        {"a key sharing diobu's name calls, without a card",
         {{"menuItemPlotiosk", "main"}},
         {"stopall", holderSwap("plotiosk"), "play vortanphoneInsertKelvitSound", "play vortanphoneNameDiobuSound",
          "play vortanphoneNameDiobuEndSound"},
         "phoneMessage_idle"},
        {"a card replaced by the next",
         {{"menuItemDiobu", "main"}, {"menuItemVevek", "legend"}},
         {"stopall", holderSwap("vevek"), "play vortanphoneInsertKelvitSound", messageSwap("vevek"),
          "play vortanphoneNameVevekSound", "play vortanphoneNameVevekEndSound"},
         "kelvitinfo_vevek"},
        {"the card with the empty animation",
         {{"menuItemGaemor", "special"}},
         {"stopall", holderSwap("gaemor"), "play vortanphoneInsertKelvitSound", messageSwap("gaemor"),
          "play vortanphoneNameLuckySound", "play vortanphoneNameLuckyEndSound"},
         "kelvitinfo_gaemor"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PhoneScene scene;
        for (const auto& [button, group] : row.loads) {
            // Marking before each load leaves only the last one in the story. In the first row
            // diobu's lines are gone and only fiorio's are compared.
            scene.mark();
            scene.load(button, group);
        }
        EXPECT_EQ(scene.loadStory(), row.lastLoad);
        EXPECT_EQ(scene.message()->className(), row.shown);
        // A swap must replace the old clip. If cards piled up, childAt(0) in message() could still
        // return the expected one and hide it.
        EXPECT_EQ(scene.message()->parent()->numChildren(), 1);
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(VortanPhone, ANewLoadDuringTheNameCallEndsTheOldChainAtOnce)
{
    PhoneScene scene;
    // The scene's load() is not used here, because its eight seconds would carry the chain past
    // the name call that has to be interrupted.
    scene.pickItemWith(vortanphoneMC_806::MENU_TOKEN, "menuItemDiobu");
    // Until the name call has begun, then the next pick.
    for (int frame = 0; frame < 8 * FRAMES_PER_SECOND; ++frame) {
        Lines sounds = scene.sounds();
        if (std::find(sounds.begin(), sounds.end(), "play vortanphoneNameDiobuSound") != sounds.end())
            break;
        // Going one frame at a time stops the loop in the frame where the name call first appears,
        // before its closing call can start. The frame limit keeps a call that never comes from
        // looping forever.
        scene.runtime.runFrames(1);
    }
    // The name call must be the newest sound. Had the closing call already begun, the check at the
    // end would prove nothing about cutting the chain.
    ASSERT_EQ(scene.sounds().back(), "play vortanphoneNameDiobuSound");
    scene.mark();
    scene.load("menuItemVevek", "legend");
    Lines sounds = scene.sounds();
    EXPECT_EQ(sounds, (Lines{"stopall", "play vortanphoneInsertKelvitSound", "play vortanphoneNameVevekSound",
                             "play vortanphoneNameVevekEndSound"}))
        << "diobu's closing call never follows";
}

TEST(VortanPhone, TheCallRingsAndTheMicrophoneAlternatesWithoutStoppingAnything)
{
    PhoneScene scene;
    scene.load("menuItemDiobu");
    scene.mark();
    scene.tapButton("callButton");
    scene.tapButton("micButton");
    EXPECT_TRUE(scene.phone().isVoice());
    scene.tapButton("micButton");
    EXPECT_FALSE(scene.phone().isVoice());
    scene.tapButton("micButton");
    EXPECT_TRUE(scene.phone().isVoice());
    // Mic1 goes with switching the voice on and Mic2 with switching it off, so three taps give 1,
    // 2, 1. The list has no "stopall", so neither button silences other sounds.
    EXPECT_EQ(scene.sounds(), (Lines{"play vortanphoneRingSound", "play vortanphoneMic1Sound",
                                     "play vortanphoneMic2Sound", "play vortanphoneMic1Sound"}));

    // A load does not reset the microphone.
    scene.load("menuItemFiorio");
    // Three taps have left the voice on, so the fourth must switch it off and play Mic2. Had the
    // load reset it, Mic1 would be heard here.
    scene.mark();
    scene.tapButton("micButton");
    EXPECT_EQ(scene.sounds(), Lines{"play vortanphoneMic2Sound"});
}

TEST(VortanPhone, FindAndGetSoundTakesTheFirstMatchingRecordAndKeepsItsSoundsForAnUnknownKey)
{
    PhoneScene scene;
    vortanphoneMC_806& phone = scene.phone();
    phone.findAndGetSound("nosuchitem");
    EXPECT_FALSE(phone.kelvitNameSound()) << "none before the first load";
    EXPECT_FALSE(phone.kelvitNameEndSound());

    phone.findAndGetSound("stesend");
    PlayableSoundPtr name = phone.kelvitNameSound();
    PlayableSoundPtr closing = phone.kelvitNameEndSound();
    ASSERT_TRUE(name && closing);
    phone.findAndGetSound("quefli");
    // The pointers themselves are compared: both records must yield the very same sound object,
    // not two sounds with equal content.
    EXPECT_EQ(phone.kelvitNameSound(), name) << "two records with one stem give the same name call";
    EXPECT_EQ(phone.kelvitNameEndSound(), closing);
    EXPECT_NE(name, closing);

    phone.findAndGetSound("");
    EXPECT_EQ(phone.kelvitNameSound(), name);
    EXPECT_EQ(phone.kelvitNameEndSound(), closing);
}

TEST(VortanPhone, TheCardStartsItsAnimationOnFrame9AndRestsOn199)
{
    for (const char* key : {"diobu", "gaemor", "quisuk"}) {
        SCOPED_TRACE(key);
        PhoneScene scene;
        kb::Clip::Ptr area = scene.body("vortanPhone")->child("areaMessage");
        // The card is placed directly, without an item load, so that frames can be counted from
        // its creation with no sound timing in between.
        kb::operationsOf<Symbol52_813>(*area, "messageReload").messageReload(key);
        kb::Clip::Ptr card = scene.message();
        ASSERT_EQ(card->className(), std::string("kelvitinfo_") + key);
        kb::Clip::Ptr animation = card->child(KelvitInfoClip::ANIMATION);
        // gaemor has no animation of its own and gets the shared empty clip, which must still go
        // through the same frames as a real one.
        EXPECT_EQ(animation->className(), std::string(key) == "gaemor" ? "kelvitani_none" : std::string("kelvitani_") + key);

        scene.runtime.runFrames(1); // The card's set-up: it shows frame 1.
        EXPECT_EQ(card->currentFrame(), 1);
        // The runs add up to the frame shown: 1 + 7 = 8, one more gives 9, then 189 more give 198
        // and a last one 199. Changing one run shifts every check after it.
        scene.runtime.runFrames(7);
        EXPECT_EQ(card->currentFrame(), 8);
        EXPECT_FALSE(animation->isPlaying()) << "the animation rests until frame 9";
        scene.runtime.runFrames(1);
        EXPECT_EQ(card->currentFrame(), 9);
        EXPECT_EQ(animation->currentLabel(), "active");
        EXPECT_TRUE(animation->isPlaying());

        scene.runtime.runFrames(189);
        EXPECT_EQ(card->currentFrame(), 198);
        // Frames 198 and 199 are both checked to pin the stop to the exact frame: still playing on
        // the one, at rest on the other.
        EXPECT_TRUE(card->isPlaying());
        scene.runtime.runFrames(1);
        EXPECT_EQ(card->currentFrame(), 199);
        EXPECT_FALSE(card->isPlaying());
        scene.runtime.runFrames(2 * FRAMES_PER_SECOND);
        EXPECT_EQ(card->currentFrame(), 199) << "it rests there";

        // A second card of the same key starts again from frame 1.
        kb::operationsOf<Symbol52_813>(*area, "messageReload").messageReload(key);
        // The same key still gives a new clip rather than the old card rewound, so nothing of the
        // finished run carries over.
        EXPECT_NE(scene.message(), card);
        scene.runtime.runFrames(1);
        EXPECT_EQ(scene.message()->currentFrame(), 1);
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(VortanPhone, SixtyItemsHaveACardAndTheOtherFortyFiveNone)
{
    PhoneScene scene;
    const kb::ClassRegistry& registry = scene.runtime.registry;
    std::set<std::string> withCard;
    for (std::string_view key : kelvitInfoKeys()) {
        SCOPED_TRACE(std::string(key));
        // The set drops duplicates, so the count of 60 below also proves that no key is listed
        // twice.
        withCard.emplace(key);
        kb::Clip::Ptr card = registry.create(kelvitInfoClassOf(key));
        EXPECT_NE(dynamic_cast<KelvitInfoClip*>(card.get()), nullptr);
        // The rest frame is also the last frame, so a card of another length would not end where
        // the clip class stops it.
        EXPECT_EQ(card->totalFrames(), KelvitInfoClip::REST_FRAME);
        EXPECT_TRUE(card->findChild(KelvitInfoClip::ANIMATION));
    }
    EXPECT_EQ(withCard.size(), 60u);

    int without = 0;
    for (const KelvitRecord& record : *scene.app->kordex()) {
        if (!withCard.contains(record.name)) {
            ++without;
            // This checks the opposite direction: a card class registered for an item but left out
            // of the key list would be caught here.
            EXPECT_FALSE(registry.has(kelvitInfoClassOf(record.name))) << record.name;
        }
    }
    EXPECT_EQ(without, 45);
}

TEST(VortanPhone, AnInsertSoundWithoutAChannelShowsNoCardAndCallsNoName)
{
    // Right after the phone shows, its pinned sounds are still loading: the insert sound's first play gives no
    // channel, so nothing hangs on it, while the load itself has gone on.
    weapontest::WeaponScene scene(Bodies::App);
    scene.pickWeaponWith("menuItemVortanPhone");
    auto& phone = dynamic_cast<vortanphoneMC_806&>(*scene.body("vortanPhone"));
    scene.mark();
    // The load is called directly on the phone, without the menu, and before any further frame is
    // run, so the sounds get no extra time to load.
    phone.playSummonKelvit("diobu");
    EXPECT_EQ(scene.storyOf("play vortanphoneInsertKelvitSound (no channel)").size(), 1u);
    EXPECT_EQ(scene.itemIn("kelvitItem", "vortanPhone")->className(), "diobu") << "the load went on";
    // The name calls are looked up during the load itself and not when the insert sound ends, so
    // they are set although no chain will play them.
    EXPECT_TRUE(phone.kelvitNameSound()) << "the name calls were taken all the same";
    // The wait is as long as the one for a full load, so a card or name call that was merely late
    // would show up in the checks below.
    scene.runtime.runFrames(8 * FRAMES_PER_SECOND);
    // The prefix carries no key, so a swap to any card at all would fail this.
    EXPECT_EQ(scene.storyOf("swap " + std::string(MESSAGE_PATH)), Lines{}) << "no card follows";
    EXPECT_EQ(scene.storyOf("play vortanphoneNameDiobu"), Lines{}) << "no name call follows";
    EXPECT_EQ(scene.body("vortanPhone")->child("areaMessage")->child("lumbret")->childAt(0)->className(),
              "phoneMessage_idle");
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}
