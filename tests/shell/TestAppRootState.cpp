// AppRoot's root services on a started app: item selection, forgetting the item, the item touch by belt, the
// belt loop channel, embedded loops and reaching AppRoot from any clip.
#include "tests/shell/AppRootFixture.h"

#include "shell/BeltHostOperations.h"

#include "runtime/ClipError.h"
#include "sound/EmbeddedSound.h"
#include "sound/AutoLoadQueue.h"
#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace shelltest;

namespace {

// The samples are all zero because the tests look only at identity and at the trace. The source
// text is the name that the trace prints for a play, so callers pass the class name.
kb::PlatformSoundPtr silence(const std::string& source)
{
    return std::make_shared<kb::PlatformSound>(std::vector<float>(4410, 0.0f), 1, source);
}

// GoogleTest builds a new object for each test, so the app, its mixer and its registered sounds
// are not shared between tests.
struct AppRootStateTest : ::testing::Test {
    AppRootFixture fixture;
    AppRoot* app = nullptr;

    void SetUp() override
    {
        // The fixture owns the app, so this pointer is good only as long as the fixture member. A
        // fatal failure on the next line keeps the test body from running without a catalogue.
        app = &fixture.start();
        ASSERT_NE(app->kordex(), nullptr);
    }

    // The name must be a catalogue key, because the result is a reference taken from the found
    // pointer. The check is an EXPECT since the ASSERT macros need a function that returns void.
    const KelvitRecord& record(const std::string& name) const
    {
        const KelvitRecord* found = app->kordex()->find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

// The one embedded platform sound behind a loop sound, or null when it is none or not embedded.
kb::PlatformSoundPtr embeddedSoundOf(const PlayableSoundPtr& sound)
{
    // A dynamic_cast of a null pointer gives null, so an absent sound and a sound of another type
    // both end as null here.
    auto* embedded = dynamic_cast<EmbeddedSound*>(sound.get());
    return embedded ? embedded->platformSound() : nullptr;
}

// An id that the record lacks maps to null and not to a sound with an empty name. Comparing the
// pointers works because the same id gives the same cached object.
PlayableSoundPtr expectedFileSound(const std::optional<std::string>& id)
{
    return id ? commonSound(*id) : nullptr;
}

} // namespace

TEST_F(AppRootStateTest, FindInArraySelectsTheRecordOfTheKeyWithoutItsFirstMarker)
{
    struct Row {
        const char* key;
        const char* record; // nullptr: no record matches
        const char* why;
    };
    const Row rows[] = {
        {"diobu", "diobu", "every sound given, no ledbase, a belt colour"},
        {"stesend", "stesend", "borrows the LED clips of quefli"},
        {"fiorio", "fiorio", "a super item: a mode name, no ulmar sounds"},
        {"zedior", "zedior", "no transformation call on the quessbrantel belt"},
        {"vrasik", "vrasik", "no finisher name on the ulmar belt"},
        {"CRYdiobu", "diobu", "the marker is dropped for the lookup only"},
        {"IMPstesend", "stesend", "the other marker"},
        {"fiCRYorio", "fiorio", "a marker inside the key"},
        {"CRYIMPdiobu", nullptr, "only the first marker kind found is dropped: IMPdiobu is no key"},
        {"Diobu", nullptr, "keys are case-sensitive"},
        {"", nullptr, "the empty key"},
    };
    // The loop of diobu is embedded; the others' loops are not, so they come back as none.
    auto diobuLoop = silence("diobuLoopSoundClass");
    // The sound is registered under the record's loop name plus "Class": "diobuLoopSound" is
    // looked up as "diobuLoopSoundClass".
    fixture.embedded.add("diobuLoopSoundClass", diobuLoop);

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + ": " + row.why);
        // Each row starts from a cleared item, then gets a name and a flag that show the outcome.
        // A failed lookup must leave both alone, and a successful one must replace the name and
        // clear the flag.
        app->clearMemberData();
        app->pilgoMember.itemSelect.name = "before";
        app->pilgoMember.isHenshin = true;

        bool found = app->findInArray(row.key);
        // This is a reference into the app's state, so it shows what the lookup has just written.
        const ItemSelect& item = app->pilgoMember.itemSelect;
        if (!row.record) {
            EXPECT_FALSE(found);
            EXPECT_EQ(item.name, "before");
            EXPECT_TRUE(app->pilgoMember.isHenshin);
            continue;
        }
        ASSERT_TRUE(found);
        const KelvitRecord& expected = record(row.record);
        // The item keeps the key as it was passed, marker included. For "CRYdiobu" the name is
        // "CRYdiobu" while the fields below come from the record "diobu".
        EXPECT_EQ(item.name, row.key);
        EXPECT_EQ(item.originName, expected.originName);
        EXPECT_EQ(item.ledbase, expected.ledbase);
        EXPECT_EQ(item.kelvitType, expected.kelvitType);
        EXPECT_EQ(item.beltColor, expected.beltColor) << "the empty colour too";
        EXPECT_FALSE(app->pilgoMember.isHenshin);

        // Each file sound is the cached one of its id; each optional one missing from the record is none.
        EXPECT_EQ(item.abilitySound, commonSound(expected.abilitySound));
        EXPECT_EQ(item.henshinSound, commonSound(expected.henshinSound));
        EXPECT_EQ(item.nameSound, commonSound(expected.nameSound));
        EXPECT_EQ(item.henshinQuessSound, expectedFileSound(expected.henshinQuessSound));
        EXPECT_EQ(item.nameQuessSound, commonSound(expected.nameQuessSound));
        EXPECT_EQ(item.ulmarNameSound, expectedFileSound(expected.ulmarNameSound));
        EXPECT_EQ(item.ulmarFinishNameSound, expectedFileSound(expected.ulmarFinishNameSound));
        EXPECT_EQ(item.finishSound, expectedFileSound(expected.finishSound));
        if (expected.loopSound == "diobuLoopSound")
            EXPECT_EQ(embeddedSoundOf(item.loopSound), diobuLoop);
        else
            EXPECT_EQ(item.loopSound, nullptr);
    }
}

TEST_F(AppRootStateTest, FindInArrayClearsTheFlagsOfTheItemBefore)
{
    ASSERT_TRUE(app->findInArray("diobu"));
    // The flags are set after the first selection, because a selection clears them and would undo
    // an earlier setting.
    app->pilgoMember.isHenshin = true;
    app->pilgoMember.isFinish = true;
    app->pilgoMember.itemSelect.ready = true;
    app->pilgoMember.itemSelect.indriver = true;

    ASSERT_TRUE(app->findInArray("subren"));
    EXPECT_FALSE(app->pilgoMember.isHenshin);
    EXPECT_FALSE(app->pilgoMember.isFinish);
    EXPECT_FALSE(app->pilgoMember.itemSelect.ready);
    EXPECT_FALSE(app->pilgoMember.itemSelect.indriver);
    EXPECT_EQ(app->pilgoMember.itemSelect.name, "subren");
}

TEST_F(AppRootStateTest, FindInArrayAsksForTheFileSoundsInTheirOrderThreeLoadingAtATime)
{
    // The loop is not run between this call and the checks, so they see the queue as the selection
    // left it.
    ASSERT_TRUE(app->findInArray("diobu"));
    const ItemSelect& item = app->pilgoMember.itemSelect;
    // Ability, transformation and name calls take the three loads; the four after them wait in the queue.
    const PlayableSoundPtr loading[] = {item.abilitySound, item.henshinSound, item.nameSound};
    // The position in these two arrays is the order of the requests. Asking for a sound of this
    // list before one of the first three would move it into a load slot and fail the test.
    const PlayableSoundPtr waiting[] = {item.henshinQuessSound, item.nameQuessSound, item.ulmarNameSound, item.ulmarFinishNameSound};
    for (const auto& sound : loading) {
        // The item holds its sounds by their common base type, and the loading state is read from
        // ManagedSound, hence the cast. The assertion also catches a sound that is absent or of
        // another type.
        auto* managed = dynamic_cast<ManagedSound*>(sound.get());
        ASSERT_NE(managed, nullptr);
        EXPECT_TRUE(managed->isLoading());
    }
    for (const auto& sound : waiting) {
        auto* managed = dynamic_cast<ManagedSound*>(sound.get());
        ASSERT_NE(managed, nullptr);
        EXPECT_FALSE(managed->isLoading());
    }
    // Seven file sounds are asked for and three are loading, which leaves four. A loop sound is
    // embedded and takes no place here.
    EXPECT_EQ(SoundManager::autoLoadQueue().queued(), 4);
}

TEST_F(AppRootStateTest, LedbaseFollowsTheLastFoundRecordButClearMemberDataLeavesIt)
{
    ASSERT_TRUE(app->findInArray("stesend"));
    EXPECT_EQ(app->pilgoMember.itemSelect.ledbase, "quefli");

    app->clearMemberData();
    EXPECT_EQ(app->pilgoMember.itemSelect.ledbase, "quefli");

    // The old LED key goes only now, when a record without one is found: "quefli" becomes none.
    // Code that reads the key after a clear still gets that of the item before.
    ASSERT_TRUE(app->findInArray("diobu"));
    EXPECT_EQ(app->pilgoMember.itemSelect.ledbase, std::nullopt);
}

TEST_F(AppRootStateTest, ClearMemberDataForgetsTheItemAndFlagsAndKeepsTheRun)
{
    fixture.embedded.add("diobuLoopSoundClass", silence("diobuLoopSoundClass"));
    ASSERT_TRUE(app->findInArray("stesend"));
    PilgoMember& member = app->pilgoMember;
    member.henshinBelt = "ulmardriver";
    member.selectMenu = "legend";
    member.unitName = "unit_zovrun";
    app->playLoopHenshinBelt(app->commonSoundLoop("diobuLoopSound"));
    // This second pointer to the channel lets the test show later that the field still holds the
    // same one, and that it still plays.
    PlayChannelPtr loop = member.loopChannel;
    ASSERT_NE(loop, nullptr);
    // These flags come after the selection, which would have cleared them.
    member.isHenshin = member.isFinish = true;
    member.itemSelect.ready = member.itemSelect.indriver = true;
    // One clip stands for all three parts, since the test asks only whether the flip forgets its
    // three parents.
    auto part = kb::createClip("symClick");
    app->startKelvitFlip(part, part, part);

    app->clearMemberData();

    const ItemSelect& item = member.itemSelect;
    EXPECT_FALSE(member.isHenshin);
    EXPECT_FALSE(member.isFinish);
    EXPECT_FALSE(item.ready);
    EXPECT_FALSE(item.indriver);
    EXPECT_EQ(item.name, std::nullopt);
    EXPECT_EQ(item.originName, std::nullopt);
    EXPECT_EQ(item.kelvitType, std::nullopt);
    // The list holds addresses, so the loop reads the item's own fields and not copies of them.
    for (const PlayableSoundPtr* sound : {&item.abilitySound, &item.loopSound, &item.henshinSound, &item.nameSound,
             &item.henshinQuessSound, &item.nameQuessSound, &item.ulmarNameSound, &item.ulmarFinishNameSound})
        EXPECT_EQ(*sound, nullptr);
    EXPECT_EQ(app->flip().kelvitMirrorParent(), nullptr);
    EXPECT_EQ(app->flip().kelvitAnimationParent(), nullptr);
    EXPECT_EQ(app->flip().kelvitActiveButtonParent(), nullptr);

    // Kept: the run's belt, menu, unit and loop, the LED key, and the flip's timer (resetKelvitFlip's work).
    EXPECT_EQ(member.henshinBelt, "ulmardriver");
    EXPECT_EQ(member.selectMenu, "legend");
    EXPECT_EQ(member.unitName, "unit_zovrun");
    EXPECT_EQ(member.loopChannel, loop);
    EXPECT_TRUE(loop->isActive());
    EXPECT_EQ(item.ledbase, "quefli");
    // The timer still runs after the clear although its three parents are gone, so a caller that
    // wants the flip ended has to reset it as well.
    ASSERT_NE(app->flip().flipTimer(), nullptr);
    EXPECT_TRUE(app->flip().flipTimer()->isActive());
}

TEST_F(AppRootStateTest, BeltLoopChannelPlaysOneLoopAtATime)
{
    fixture.embedded.add("aLoopSoundClass", silence("aLoopSoundClass"));
    fixture.embedded.add("bLoopSoundClass", silence("bLoopSoundClass"));
    // The trace is captured from here on, so the exact comparison below sees nothing of the
    // start-up.
    fixture.runtime.captureTrace();

    app->playLoopHenshinBelt(app->commonSoundLoop("aLoopSound"));
    PlayChannelPtr first = app->pilgoMember.loopChannel;
    app->playLoopHenshinBelt(app->commonSoundLoop("bLoopSound"));
    PlayChannelPtr second = app->pilgoMember.loopChannel;

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    auto events = fixture.runtime.traceEvents();
    // The stop stands between the two plays: the old loop ends before the new one begins, so the
    // two never sound together. The channel numbers are read from the channels themselves, as they
    // depend on earlier plays.
    const std::vector<std::string> expected = {
        "play aLoopSoundClass loops=9999 ch=" + std::to_string(first->id()),
        "stop ch=" + std::to_string(first->id()),
        "play bLoopSoundClass loops=9999 ch=" + std::to_string(second->id()),
    };
    EXPECT_EQ(events, expected);

    // No sound only stops the loop that plays.
    app->playLoopHenshinBelt(nullptr);
    // The pointer kept by the test outlives the field, which makes it possible to see that the
    // channel was stopped and not just forgotten.
    EXPECT_FALSE(second->isActive());
    EXPECT_EQ(app->pilgoMember.loopChannel, nullptr);
}

TEST_F(AppRootStateTest, BeltLoopAfterTheGlobalStopAndWithoutAFreeChannel)
{
    fixture.embedded.add("aLoopSoundClass", silence("aLoopSoundClass"));
    fixture.embedded.add("bLoopSoundClass", silence("bLoopSoundClass"));
    app->playLoopHenshinBelt(app->commonSoundLoop("aLoopSound"));
    PlayChannelPtr silenced = app->pilgoMember.loopChannel;
    ASSERT_NE(silenced, nullptr);

    // The global stop silences the belt loop too, but the field keeps the stopped channel.
    SoundManager::stopAll();
    // A channel in the field is thus no proof that a loop sounds. Code that needs to know has to
    // ask the channel whether it is active.
    EXPECT_FALSE(silenced->isActive());
    EXPECT_EQ(app->pilgoMember.loopChannel, silenced);

    // The next loop replaces it; a play that gives no channel leaves the field none.
    fixture.mixer.setMaxChannels(0);
    // With no channels allowed the play yields none. The field must then be empty and not still
    // name the silenced channel from before.
    app->playLoopHenshinBelt(app->commonSoundLoop("bLoopSound"));
    EXPECT_EQ(app->pilgoMember.loopChannel, nullptr);
    // The limit is put back to show that a refused play does no lasting harm: the same loop starts
    // on the next call.
    fixture.mixer.setMaxChannels(kb::Mixer::DEFAULT_MAX_CHANNELS);
    app->playLoopHenshinBelt(app->commonSoundLoop("bLoopSound"));
    ASSERT_NE(app->pilgoMember.loopChannel, nullptr);
    EXPECT_TRUE(app->pilgoMember.loopChannel->isActive());
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

TEST_F(AppRootStateTest, CommonSoundLoopGivesANewInstanceEachCallOrNone)
{
    auto sound = silence("riseLoopSoundClass");
    fixture.embedded.add("riseLoopSoundClass", sound);

    PlayableSoundPtr first = app->commonSoundLoop("riseLoopSound");
    PlayableSoundPtr second = app->commonSoundLoop("riseLoopSound");
    ASSERT_NE(first, nullptr);
    // The two wrappers differ while the platform sound behind them is the same object, so the
    // sound data is shared and only the wrapper is new.
    EXPECT_NE(first, second);
    EXPECT_EQ(embeddedSoundOf(first), sound);
    EXPECT_EQ(embeddedSoundOf(second), sound);

    EXPECT_EQ(app->commonSoundLoop("missingLoopSound"), nullptr);
    // This call looks for "riseLoopSoundClassClass", which nobody registered. Callers pass the
    // loop name without the suffix.
    EXPECT_EQ(app->commonSoundLoop("riseLoopSoundClass"), nullptr) << "the suffix is added once";
}

namespace {

// A belt host that counts the item touches it is passed, or fails them.
class FakeBeltHost : public kb::Clip, public BeltHostOperations {
public:
    // The class is a clip so that it can be a child of AppRoot, and it carries the belt operations
    // so that the forward finds them on that child.
    void playHenshinKelvit() override
    {
        // The touch is counted before the throw, so a failing host still shows that it was
        // reached.
        ++touches;
        if (fails)
            throw kb::ClipError(kb::ClipErrorKind::NoSuchChild, "child: no child 'driver' in FakeBeltHost");
    }
    int touches = 0;
    bool fails = false;
};

} // namespace

TEST_F(AppRootStateTest, PlayHenshinKelvitReachesTheBeltHostOnlyOnThreeBelts)
{
    auto host = std::make_shared<FakeBeltHost>();
    // The forward finds its target by this instance name, so the name has to be exact.
    host->setName("areaHenshinBelt");
    app->addChild(host);
    struct Row {
        const char* belt;
        int touches;
    };
    const Row rows[] = {
        {"vortandriver", 1}, {"quessbrantel", 1}, {"ulmardriver", 1},
        // These drivers start the transformation from their own controls.
        {"welmdriver", 0}, {"tarkodriver", 0}, {"pendrowdriver", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.belt);
        // The host is shared by all rows, so its count starts again at zero for each belt.
        host->touches = 0;
        app->pilgoMember.henshinBelt = row.belt;
        app->playHenshinKelvit();
        EXPECT_EQ(host->touches, row.touches);
    }
}

TEST_F(AppRootStateTest, PlayHenshinKelvitSwallowsEveryFailureOfTheForward)
{
    // This belt is one that forwards its touch. With a belt that does not, the calls below would
    // pass without trying anything.
    app->pilgoMember.henshinBelt = "vortandriver";
    // No belt host at all on the start screen.
    EXPECT_NO_THROW(app->playHenshinKelvit());

    // A host without the operation (the placeholder art).
    auto placeholder = std::make_shared<kb::Clip>();
    placeholder->setName("areaHenshinBelt");
    app->addChild(placeholder);
    EXPECT_NO_THROW(app->playHenshinKelvit());
    // The placeholder is taken off first, because the next host uses the same name and a lookup by
    // name could still find the old clip.
    app->removeChild(placeholder);

    auto host = std::make_shared<FakeBeltHost>();
    host->setName("areaHenshinBelt");
    host->fails = true;
    app->addChild(host);
    EXPECT_NO_THROW(app->playHenshinKelvit());
    // One touch shows that the call did get to the host and that its error was swallowed, which
    // the lack of an exception alone would not prove.
    EXPECT_EQ(host->touches, 1);
    EXPECT_EQ(fixture.runtime.droppedErrors, 0) << "swallowed at the forward, not at a handler boundary";
}

TEST_F(AppRootStateTest, EveryClipOnTheStageReachesAppRootAndOthersFailByKind)
{
    auto inner = kb::createClip("symClick");
    auto outer = kb::createClip("symClick");
    // The inner clip is two levels below the app, so the lookup has to work through a parent that
    // is not AppRoot.
    outer->addChild(inner);
    app->addChild(outer);
    EXPECT_EQ(&appRootOf(*inner), app);
    EXPECT_EQ(&appRootOf(*app), app);

    // Only the outer clip is removed. The inner one keeps its parent but is no longer on the
    // stage, and that is enough to make its lookup fail.
    app->removeChild(outer);
    // A try block is used because the kind of the error matters too, and EXPECT_THROW would check
    // only its type. Without a throw, FAIL records the failure and leaves the test.
    try {
        appRootOf(*inner);
        FAIL() << "a clip off the stage has no AppRoot";
    } catch (const kb::ClipError& error) {
        EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchOperation);
    }
}
