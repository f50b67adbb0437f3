// The display frame: advance, entered frames, first-frame set-up and per-frame callbacks, their order, and
// what clips off the stage, new clips and throwing handlers do to it.
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

/// Classes that log "<name><frame>" from each frame's script. "parent" (3 frames) places "kid" (3 frames).
class StageTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture and calls this before each test, so every test starts with
    // these four classes registered, an empty log and a stage that has run no frames through
    // frame().
    void SetUp() override
    {
        defineLogging("kid", 3);
        defineLogging("parent", 3, [](SymbolBuilder& builder) { builder.place("kid", "kid", 1); });
        defineLogging("solo", 1);
        defineLogging("triple", 3);
    }

    // Registers the art and the behaviour under one name, so a clip created by that name gets
    // both. The entries carry the class name, not the instance name: two clips of one class write
    // the same text, and a test must tell them apart by position.
    void defineLogging(const std::string& name, int frames, std::function<void(SymbolBuilder&)> extra = {})
    {
        SymbolBuilder builder = symbol(name).frames(frames);
        if (extra)
            extra(builder);
        runtime.library.add(builder.build());
        // name and frames are captured by value because this runs when a clip is created, long
        // after defineLogging has returned. A reference to either would dangle by then.
        runtime.registerScripted(name, [this, name, frames](ScriptedClip& clip) {
            for (int frame = 1; frame <= frames; ++frame)
                clip.addFrameScript(frame,
                                    [this, name, frame] { log.push_back(name + std::to_string(frame)); });
        });
    }

    /// The log of one display frame.
    std::vector<std::string> frame()
    {
        // Clearing first limits the result to this display frame. It also discards what a move
        // logged since the last call, so tests that check a move read log directly before calling
        // frame() again.
        log.clear();
        runtime.runFrames(1);
        return log;
    }

    using Log = std::vector<std::string>;
    RuntimeFixture runtime;
    Log log;
};

} // namespace

TEST_F(StageTest, PhasesRunInOrderWithSetUpChildrenFirstAndEnteredFramesParentsFirst)
{
    runtime.addToRoot("parent", "parent");
    runtime.stage.addFrameCallback(HandlerKey::named(this, "cb"), [this] { log.push_back("cb"); });
    // The first display frame sets clips up on the frame they already show, without advancing
    // them. That is why it logs kid1 and parent1, and why frame 2 first appears in the second
    // display frame.
    EXPECT_EQ(frame(), (Log{"kid1", "parent1", "cb"})) << "set-up: children before parents; then callbacks";
    EXPECT_EQ(frame(), (Log{"parent2", "kid2", "cb"})) << "entered frames: parents before children";
    EXPECT_EQ(frame(), (Log{"parent3", "kid3", "cb"}));
    EXPECT_EQ(frame(), (Log{"parent1", "kid1", "cb"})) << "past the last frame both wrap to 1";
}

TEST_F(StageTest, EnteredFramesRunBeforeTheSetUpOfClipsMadeBetweenFrames)
{
    auto first = runtime.addToRoot("triple", "first");
    frame();
    runtime.addToRoot("solo", "second");
    // The two orders meet in one display frame: first is already set up and advances to 2, while
    // second has just been made and is set up on frame 1 after all entered frames have run.
    EXPECT_EQ(frame(), (Log{"triple2", "solo1"}));
    EXPECT_EQ(first->currentFrame(), 2);
}

TEST_F(StageTest, NewSubtreesSetUpInCreationOrderEachChildrenFirst)
{
    frame(); // the root's own set-up
    // Made by code first of all, but reported to the stage only when added, last.
    auto byCode = std::make_shared<ScriptedClip>();
    byCode->addFrameScript(1, [this] { log.push_back("byCode1"); });
    auto a = runtime.registry.create("parent");
    a->setName("a");
    auto b = runtime.registry.create("parent");
    b->setName("b");
    auto loose = runtime.registry.create("solo"); // made before its parent, added under it later
    auto holder = runtime.registry.create("triple");
    holder->addChild(loose);
    runtime.root->addChild(b);
    runtime.root->addChild(holder);
    runtime.root->addChild(a);
    runtime.root->addChild(byCode);
    // The adding order was b, holder, a, byCode. byCode1 still comes first, and both kid1, parent1
    // pairs come before solo1 and triple1 although a was added after holder. Inside holder, the
    // child's solo1 precedes triple1.
    EXPECT_EQ(frame(), (Log{"byCode1", "kid1", "parent1", "kid1", "parent1", "solo1", "triple1"}));
    // Creation order decides, not the order of adding: a's subtree first.
    EXPECT_EQ(runtime.root->childAt(2), a);
}

TEST_F(StageTest, ClipsMadeDuringADisplayFrameWaitForTheNextOne)
{
    std::vector<Clip::Ptr> made;
    runtime.registerScripted("maker", [&](ScriptedClip& clip) {
        clip.addFrameScript(1, [&] {
            log.push_back("maker1");
            auto late = runtime.registry.create("solo");
            clip.addChild(late); // made during the set-up phase: waits for the next display frame
            made.push_back(late);
        });
        clip.addFrameScript(2, [&] {
            log.push_back("maker2");
            auto early = runtime.registry.create("triple");
            clip.addChild(early); // made while entered frames run: waits for the next display frame too
            made.push_back(early);
        });
    });
    // The stop marker makes each maker script run once. Without it the two-frame maker would wrap
    // to frame 1 in the third display frame and go on creating clips, which would spoil the logs
    // expected below.
    runtime.library.add(symbol("maker").frames(2).stopAt(2).build());
    runtime.addToRoot("maker");
    EXPECT_EQ(frame(), (Log{"maker1"}));
    // maker2 is an entered frame and solo1 a set-up, so the clip made in the previous display
    // frame logs after the script that is just now making the next one.
    EXPECT_EQ(frame(), (Log{"maker2", "solo1"}));
    EXPECT_EQ(frame(), (Log{"triple1"})) << "the maker stopped at its stop marker; solo has one frame";
    EXPECT_EQ(frame(), (Log{"triple2"}));
}

TEST_F(StageTest, NewClipWaitsOffTheStageWithoutAdvancing)
{
    auto clip = runtime.registry.create("triple");
    EXPECT_EQ(frame(), Log{});
    EXPECT_EQ(frame(), Log{});
    EXPECT_EQ(clip->currentFrame(), 1);
    runtime.root->addChild(clip);
    EXPECT_EQ(frame(), (Log{"triple1"}));
    EXPECT_EQ(clip->currentFrame(), 1) << "set up, not advanced, in its first frame on the stage";
    EXPECT_EQ(frame(), (Log{"triple2"}));
}

TEST_F(StageTest, AdvanceBringsPlacedChildrenUpToDateAndSetsUpNewOnesInTheNextFrame)
{
    // "kid" placed on frames 2..3 of 4, moving from x 0 to 30 over the span.
    runtime.library.add(
        symbol("blinker").frames(4).place("kid", "kid", 1, 2, 3, at(0, 0)).tween().key(3, at(30, 0)).build());
    // Display frames and blinker frames run in step from here: 1 is set-up, 2 places the kid, 3
    // ends its span, 4 removes it, 5 wraps to frame 1, 6 places a new kid and 7 sets that one up.
    auto blinker = runtime.addToRoot("blinker");
    EXPECT_EQ(frame(), Log{});
    EXPECT_EQ(frame(), Log{}) << "placed while frame 2 was entered: set up in the next display frame";
    auto kid = blinker->child("kid");
    EXPECT_DOUBLE_EQ(kid->x(), 0);
    EXPECT_EQ(frame(), (Log{"kid1"}));
    EXPECT_EQ(blinker->child("kid"), kid) << "one instance over its span";
    EXPECT_DOUBLE_EQ(kid->x(), 30);
    EXPECT_EQ(frame(), Log{});
    // findChild gives null for a missing child, whereas child throws, so absence has to be tested
    // with findChild.
    EXPECT_EQ(blinker->findChild("kid"), nullptr);
    EXPECT_EQ(kid->parent(), nullptr);
    frame();
    EXPECT_EQ(frame(), Log{});
    // The second pass over the span creates another instance, which needs its own set-up and so
    // logs kid1 again one display frame later.
    EXPECT_NE(blinker->child("kid"), kid);
    EXPECT_EQ(frame(), (Log{"kid1"}));
}

TEST_F(StageTest, WrapsToFrameOneAndNeverReentersAOneFrameClip)
{
    auto triple = runtime.addToRoot("triple");
    runtime.addToRoot("solo");
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        frame();
        frames.push_back(triple->currentFrame());
    }
    // Seven display frames make six advances, since the first one is the set-up: 1, then 2, 3, 1,
    // 2, 3, 1.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    // runFrames does not clear the log, so the ten frames add up in it. Clearing first keeps
    // earlier entries out of the count, which must be 0 because wrapping from frame 1 to frame 1
    // enters nothing.
    log.clear();
    runtime.runFrames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "solo1"), 0);
}

TEST_F(StageTest, StopMarkerStopsAnArtOnlyClipOnEntry)
{
    runtime.library.add(symbol("blink").frames(5).stopAt(3).build());
    auto blink = runtime.addToRoot("blink");
    // Set-up shows frame 1, two advances reach the marker on 3, and the other three display frames
    // leave the clip there.
    runtime.runFrames(6);
    EXPECT_EQ(blink->currentFrame(), 3);
    EXPECT_FALSE(blink->isPlaying());
    blink->play();
    runtime.runFrames(3); // 4, 5, 1
    EXPECT_EQ(blink->currentFrame(), 1);
    // The marker wins over the "play" half of the call, so the clip is on frame 3 but not playing.
    blink->gotoAndPlay(3);
    EXPECT_FALSE(blink->isPlaying()) << "a move onto a stop marker stops too";
}

TEST_F(StageTest, MoveByCodeBeforeItsTurnDropsThePendingScript)
{
    // The parent's frame-2 script moves the kid, which phase 1 already took to its frame 2.
    runtime.registerScripted("mover", [&](ScriptedClip& clip) {
        clip.addFrameScript(2, [&] {
            log.push_back("mover2");
            clip.child("kid")->gotoAndStop(3);
            clip.child("other")->gotoAndStop(2); // the frame it already shows: not a move, its script stays
        });
    });
    runtime.library.add(symbol("mover").frames(2).place("kid", "kid", 1).place("other", "triple", 2).build());
    runtime.addToRoot("mover");
    frame();
    // All three clips have already advanced to frame 2 when mover2 runs. Moving the kid to 3 drops
    // its pending kid2 and runs kid3 at once, inside the mover's script. The other child stays on
    // 2, so it is stopped but still runs triple2 when its turn comes.
    EXPECT_EQ(frame(), (Log{"mover2", "kid3", "triple2"}));
    EXPECT_EQ(frame(), Log{}) << "both children stopped by their moves (the mover has no frame-1 script)";
    EXPECT_EQ(runtime.root->childAt(0)->child("kid")->currentFrame(), 3);
}

TEST_F(StageTest, MoveBeforeTheFirstFrameSetUpLeavesNoScriptForTheSetUp)
{
    auto clip = runtime.addToRoot("triple");
    clip->gotoAndStop(2);
    // The script runs inside gotoAndStop itself, before any display frame. It is checked here
    // because the next frame() clears the log.
    EXPECT_EQ(log, (Log{"triple2"}));
    EXPECT_EQ(frame(), Log{}) << "the move already ran the script of the frame the clip shows";
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->play();
    EXPECT_EQ(frame(), (Log{"triple3"})) << "set up since the last frame, so it advances now";
}

TEST_F(StageTest, ThrowingScriptEndsOnlyItself)
{
    runtime.registerScripted("thrower", [&](ScriptedClip& clip) {
        clip.addFrameScript(2, [&] {
            log.push_back("thrower2 start");
            // The exception leaves this script before its "end" entry, but the scripts of other
            // clips and the remaining callbacks still run in the same display frame.
            clip.child("nothing"); // NoSuchChild ends this script here
            log.push_back("thrower2 end");
        });
        clip.addFrameScript(3, [&] {
            log.push_back("thrower3");
            throw std::runtime_error("not a clip error either");
        });
    });
    runtime.library.add(symbol("thrower").frames(3).build());
    auto thrower = runtime.addToRoot("thrower");
    runtime.addToRoot("triple");
    runtime.stage.addFrameCallback(HandlerKey::named(this, "bad"),
                                   [] { throw ClipError(ClipErrorKind::NoSuchFrame, "x"); });
    runtime.stage.addFrameCallback(HandlerKey::named(this, "good"), [this] { log.push_back("cb"); });
    frame();
    // Errors are counted as a difference, so the check does not depend on what was dropped before
    // this display frame.
    int droppedBefore = runtime.droppedErrors;
    EXPECT_EQ(frame(), (Log{"thrower2 start", "triple2", "cb"}));
    EXPECT_EQ(runtime.droppedErrors - droppedBefore, 2); // the script and the bad callback
    thrower->gotoAndStop(1);
    log.clear();
    // The runtime_error does not reach the caller of the move, so the next line runs and adds its
    // entry. Exceptions of other types than ClipError are contained as well.
    thrower->gotoAndStop(3); // the script a move runs is a handler of its own
    log.push_back("after the move");
    EXPECT_EQ(log, (Log{"thrower3", "after the move"}));
}

TEST_F(StageTest, RemovedClipsAreFrozenAndResumeWhenBack)
{
    auto parent = runtime.addToRoot("parent");
    int ownedCalls = 0;
    // A callback registered with an owner clip is called while that clip is on the stage: twice
    // before the removal, not at all during the four frames away, and once after the return.
    runtime.stage.addFrameCallback(*parent, HandlerKey::named(this, "owned"), [&] { ++ownedCalls; });
    frame();
    frame();
    ASSERT_EQ(ownedCalls, 2);
    runtime.root->removeChild(parent);
    runtime.runFrames(4);
    EXPECT_EQ(parent->currentFrame(), 2);
    EXPECT_EQ(parent->child("kid")->currentFrame(), 2);
    EXPECT_EQ(ownedCalls, 2);
    runtime.root->addChild(parent);
    // Returning is not a new set-up: both clips advance from 2 to 3 in the first display frame
    // back, parent first.
    EXPECT_EQ(frame(), (Log{"parent3", "kid3"}));
    EXPECT_EQ(ownedCalls, 3);
}

TEST_F(StageTest, AMovePreparesAClipNotYetAddedButLeavesARemovedOneFrozen)
{
    frame(); // the root's own set-up
    auto fresh = runtime.registry.create("triple");
    // A clip that has never been on the stage does obey a move and runs the script, unlike the
    // removed clip further down.
    fresh->gotoAndStop(2);
    EXPECT_EQ(log, (Log{"triple2"})) << "prepared before it is added";
    runtime.root->addChild(fresh);
    EXPECT_EQ(frame(), Log{}) << "the move already ran the script of the frame it shows";
    EXPECT_EQ(fresh->currentFrame(), 2);

    auto parent = runtime.addToRoot("parent");
    frame();
    frame();
    ASSERT_EQ(parent->currentFrame(), 2);
    runtime.root->removeChild(parent);
    log.clear();
    // On a removed clip a valid move changes neither the frame nor the playing state, and the same
    // holds for clips below it. The target is still looked up, so an unknown label throws.
    parent->gotoAndStop(3);
    parent->child("kid")->gotoAndPlay(1); // removed with its parent
    EXPECT_EQ(log, Log{}) << "a removed clip runs no script, also when code moves it";
    EXPECT_EQ(parent->currentFrame(), 2);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_EQ(parent->child("kid")->currentFrame(), 2);
    EXPECT_THROW(parent->gotoAndStop("nowhere"), ClipError) << "a bad target still fails";
    runtime.root->addChild(parent);
    // fresh is also on the stage but was stopped on frame 2 by its move, so it adds nothing here.
    EXPECT_EQ(frame(), (Log{"parent3", "kid3"})) << "back, it goes on from where it was";
}

TEST_F(StageTest, ClipRemovedByAnEarlierScriptSkipsItsTurn)
{
    runtime.registerScripted("remover", [&](ScriptedClip& clip) {
        clip.addFrameScript(2, [&] {
            log.push_back("remover2");
            clip.removeChild(clip.child("victim"));
        });
    });
    runtime.library.add(symbol("remover").frames(2).build());
    auto remover = runtime.addToRoot("remover");
    auto victim = runtime.registry.create("triple");
    victim->setName("victim");
    remover->addChild(victim);
    frame();
    // Both clips advance to frame 2 before any script runs. The parent's script then takes the
    // victim off the stage, so its pending triple2 is skipped while its frame number stays at 2.
    EXPECT_EQ(frame(), (Log{"remover2"}));
    EXPECT_EQ(victim->currentFrame(), 2) << "advanced in phase 1, script skipped once off the stage";
}

TEST_F(StageTest, FrameCallbacksKeepOneRegistrationPerKeyAndDeferChangesMadeDuringThePass)
{
    auto keyA = HandlerKey::named(this, "a");
    auto keyB = HandlerKey::named(this, "b");
    auto keyC = HandlerKey::named(this, "c");
    runtime.stage.addFrameCallback(keyA, [&] {
        log.push_back("a");
        runtime.stage.removeFrameCallback(keyB);
        runtime.stage.addFrameCallback(keyC, [&] { log.push_back("c"); });
    });
    // A second registration under a key in use is ignored, not swapped in: the log below shows "a"
    // and never "a again".
    runtime.stage.addFrameCallback(keyA, [&] { log.push_back("a again"); });
    runtime.stage.addFrameCallback(keyB, [&] { log.push_back("b"); });
    EXPECT_EQ(frame(), (Log{"a", "b"})) << "b removed and c added during the pass: applied after it";
    // The callback removes b and adds c again in this pass. Neither repeat has an effect, so c
    // still runs once.
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    EXPECT_FALSE(runtime.stage.hasFrameCallback(keyB));
}

TEST(StageTiming, FramesAreDueEveryThirtiethOfASecondRoundedDown)
{
    struct Row {
        std::uint64_t frame;
        std::int64_t dueMs;
    };
    // Each time is worked out from the frame number, not by adding up rounded steps: frame 29 is
    // 966.67 ms, cut to 966, and frame 30 is exactly 1000. Adding 33 ms thirty times would give
    // 990, and the gap would keep growing.
    const Row rows[] = {{0, 0},    {1, 33},    {2, 66},    {3, 100},
                        {29, 966}, {30, 1000}, {31, 1033}, {3000, 100000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(Stage::frameDueMs(row.frame), row.dueMs);
    }
}

TEST(StageTiming, FixtureRunsTheLoopUpToEachFramesDueTime)
{
    RuntimeFixture runtime;
    std::vector<std::uint64_t> framesSeen;
    runtime.loop.schedule(34, [&] { framesSeen.push_back(runtime.stage.frameCount()); });
    runtime.loop.schedule(66, [&] { framesSeen.push_back(runtime.stage.frameCount()); });
    runtime.runFrames(4);
    // Display frame k (counting from 1) is due at (k - 1) / 30 s: 34 ms lies after frame 2 (33 ms) and before
    // frame 3; 66 ms is due with frame 3, and runs before it.
    EXPECT_EQ(framesSeen, (std::vector<std::uint64_t>{2, 2}));
    // The fourth display frame is due at 3 * 1000 / 30 = 100 ms, and the loop's clock stops there.
    EXPECT_EQ(runtime.loop.nowMs(), 100);
}

TEST(StageQualityNames, RoundTripAndRejectOthers)
{
    for (StageQuality quality : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        StageQuality parsed = StageQuality::Low;
        ASSERT_TRUE(parseStageQuality(toString(quality), parsed));
        EXPECT_EQ(parsed, quality);
    }
    // Starts as High so that a failed parse which wrote Low to its output would be noticed. "LOW"
    // fails because names must match in case too.
    StageQuality unchanged = StageQuality::High;
    EXPECT_FALSE(parseStageQuality("LOW", unchanged));
    EXPECT_FALSE(parseStageQuality("", unchanged));
    EXPECT_EQ(unchanged, StageQuality::High);
}
