// The item animation clips: which keys have one and on which template, template A's counted "active" run
// (31 passes), its end frames, template B's endless loop and end frames, and the empty `kelvitani_none`.
#include "items/KelvitAnimation.h"

#include "shell/KORDEX.h"

#include "tests/items/ItemFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace kb;
using namespace kb::test;

namespace {

// These 88 keys share end frame 45, and the first test looks each animated catalogue key up here.
// `quisuk` also has an animation but is missing from the set, because its frames lie one later;
// that test handles it by name.
const std::set<std::string> TEMPLATE_A_KEYS = {
    "biomiol", "bokrir", "bredask", "brihaeth", "brihe", "bronuk", "budand", "bunio", "daskaen", "digrion",
    "diobu", "draefim", "dubreth", "dugaer", "faeskir", "firok", "gaesaes", "gikrith", "gioben", "gradan",
    "graemok", "grirul", "guskath", "haeplul", "hastand", "hubraem", "kaefler", "kegrol", "kidaend", "kigim",
    "krakiok", "krokim", "laekra", "laemath", "ledren", "legend", "lioqui", "lobru", "lopioth", "lumbret",
    "lutaer", "mabaes", "maedrak", "mehuth", "mionior", "modio", "mufol", "naebrond", "naero", "niodraek",
    "pigesk", "pigrik", "pioqueth", "pioquur", "plakrus", "plequith", "quaehon", "quefli", "quesan", "quusem",
    "raequam", "raeresk", "raetu", "ritriom", "sikrusk", "skaefle", "skaflin", "skider", "skonul", "stafith",
    "staflisk", "stesend", "stiorok", "subren", "tepund", "tereth", "tidrath", "treskis", "tresur", "triviosk",
    "vabios", "vevek", "vrasik", "vrekaen", "vrotiol", "vrukrol", "zedior", "zuquom",
};
// The first test demands `readyFinish`, `rotateFinish` and `finish` on the clips of these keys and
// their absence on the other animation clips, so moving a key in or out of this set changes what
// is asked of its art.
const std::set<std::string> TEMPLATE_B_KEYS = {"bedrir", "kuzisk", "plunind"};
// The registry must hold no `kelvitani_` class for these 13 keys. Together with the 88 + 1 + 3
// keys that have one they make up the 105 of the catalogue. `tanol` belongs here although its item
// does move: it places the clip of `kuzisk`.
const std::set<std::string> KEYS_WITHOUT_ANIMATION = {
    "brinol", "rabik", "maekraek", "tanol", "gaemor", "brubrae", "fiorio",
    "zovrun", "dragrir", "plotiosk", "goben", "hustu", "kresiok",
};

} // namespace

struct KelvitAnimationTest : ::testing::Test {
    ItemFixture fixture;

    /// A new animation clip of `className` on the stage, after its first-frame set-up.
    Clip::Ptr show(const std::string& className)
    {
        // The clip is not taken off again, so in a loop the clips of earlier rounds stay on
        // `appRoot` while later `runFrames` calls go on.
        Clip::Ptr clip = fixture.runtime.registry.create(className);
        fixture.appRoot->addChild(clip);
        fixture.runtime.runFrames(1);
        return clip;
    }
    // The cast to a reference throws `std::bad_cast` for a clip of another class, so this works
    // for the clips of templates A and B but not for `kelvitani_none`.
    static int numberStopOf(const Clip::Ptr& clip) { return dynamic_cast<KelvitAnimation&>(*clip).numberStop(); }
};

TEST_F(KelvitAnimationTest, EveryKeyHasItsClassOrShowsTheEmptyOne)
{
    // A set drops a repeated key without a word, so the size check also shows that no key was
    // typed twice.
    ASSERT_EQ(TEMPLATE_A_KEYS.size(), 88u);
    int classes = 0;
    for (const KelvitRecord& record : KORDEX()) {
        SCOPED_TRACE(record.name);
        const std::string className = "kelvitani_" + record.name;
        bool hasClass = !KEYS_WITHOUT_ANIMATION.count(record.name);
        // Both directions count: a missing class fails, and so does a class registered for a key
        // that is listed as having none.
        ASSERT_EQ(fixture.runtime.registry.has(className), hasClass);
        if (!hasClass)
            continue;
        ++classes;
        Clip::Ptr clip = show(className);
        ASSERT_NE(dynamic_cast<KelvitAnimation*>(clip.get()), nullptr);
        EXPECT_EQ(clip->currentFrame(), 1) << "a new clip rests on frame 1";
        EXPECT_FALSE(clip->isPlaying());
        for (const char* label : {"ready", "active", "indriver", "none"})
            EXPECT_TRUE(clip->hasLabel(label)) << label;
        bool opening = TEMPLATE_B_KEYS.count(record.name) > 0;
        for (const char* label : {"readyFinish", "rotateFinish", "finish"})
            EXPECT_EQ(clip->hasLabel(label), opening) << label;
        if (opening)
            continue;
        // "active" lies between the run's end frame and the counting frame (one frame later for quisuk).
        int endFrame = record.name == "quisuk" ? 46 : 45;
        // A key new to the catalogue that stands in none of the tables ends up here and fails, so
        // it cannot slip through with template A's numbers.
        EXPECT_TRUE(TEMPLATE_A_KEYS.count(record.name) || record.name == "quisuk");
        // For end frame 45 the label must lie on frames 46 to 56, in front of counting frame 57;
        // for `quisuk` the range is 47 to 57, in front of 58. A run therefore never crosses the
        // end frame, and a pass is at least one frame long.
        EXPECT_GT(clip->frameOfLabel("active"), endFrame);
        EXPECT_LT(clip->frameOfLabel("active"), endFrame + 12);
    }
    // The sum is 88 template A keys, `quisuk` and the three keys of template B.
    EXPECT_EQ(classes, 92);
}

// --- Template A ------------------------------------------------------------------------------------------

struct TemplateARow {
    const char* className;
    int endFrame;
    int countFrame;
};
const TemplateARow TEMPLATE_A_ROWS[] = {
    {"kelvitani_diobu", 45, 57},
    {"kelvitani_legend", 45, 57},
    {"kelvitani_quisuk", 46, 58}, // one frame later
};

TEST_F(KelvitAnimationTest, UninterruptedActiveRunPassesThirtyOneTimesThenRestsOnReady)
{
    for (const TemplateARow& row : TEMPLATE_A_ROWS) {
        SCOPED_TRACE(row.className);
        Clip::Ptr clip = show(row.className);
        // Each display frame moves one on from "active"; the counting frame jumps straight back to "active"
        // within the same display frame, so one pass takes (counting frame - "active") display frames.
        int pass = row.countFrame - clip->frameOfLabel("active");
        // The second request starts from "ready" without a reset by the test. It passes the same
        // checks only if the end of the first run put the count back to 0.
        for (int request = 1; request <= 2; ++request) {
            SCOPED_TRACE(request);
            clip->gotoAndPlay("active");
            // The counting frame has now been entered 30 times, and each time the playhead went
            // back in the same display frame. So the clip stands exactly on "active" again, not on
            // the counting frame.
            fixture.runtime.runFrames(30 * pass);
            EXPECT_EQ(numberStopOf(clip), 30);
            EXPECT_EQ(clip->currentLabel(), "active");
            fixture.runtime.runFrames(pass - 1);
            EXPECT_TRUE(clip->isPlaying()) << "30 passes are not the end";
            fixture.runtime.runFrames(1);
            EXPECT_EQ(clip->currentLabel(), "ready") << "the 31st pass ends the run";
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_EQ(numberStopOf(clip), 0);
            fixture.runtime.runFrames(pass * 2);
            EXPECT_EQ(clip->currentLabel(), "ready");
        }
    }
}

TEST_F(KelvitAnimationTest, ActiveRunCutShortKeepsItsCount)
{
    Clip::Ptr clip = show("kelvitani_lumbret");
    // 57 is the counting frame of `lumbret` as a template A key; for `quisuk` it would have to be
    // 58.
    int pass = 57 - clip->frameOfLabel("active");
    clip->gotoAndPlay("active");
    fixture.runtime.runFrames(5 * pass);
    ASSERT_EQ(numberStopOf(clip), 5);

    clip->gotoAndStop("ready"); // as the flip's end does
    EXPECT_EQ(numberStopOf(clip), 5) << "\"ready\" is neither frame 1 nor frame 2";
    clip->gotoAndPlay("active");
    // The count goes on from 5, so 25 more passes make 30 and the clip must still play. The next
    // pass is the 31st.
    fixture.runtime.runFrames(25 * pass);
    EXPECT_TRUE(clip->isPlaying());
    fixture.runtime.runFrames(pass);
    EXPECT_EQ(clip->currentLabel(), "ready") << "the run ends after the 26 passes that remain";

    clip->gotoAndPlay("active");
    fixture.runtime.runFrames(3 * pass);
    // The count is read with no display frame in between, so the script of frame 1 has to run
    // within `gotoAndStop` itself.
    clip->gotoAndStop(1);
    EXPECT_EQ(numberStopOf(clip), 0) << "frame 1 starts the count again";
}

TEST_F(KelvitAnimationTest, RunsEndOnNoneAtTheTemplatesEndFrame)
{
    for (const TemplateARow& row : TEMPLATE_A_ROWS) {
        SCOPED_TRACE(row.className);
        Clip::Ptr clip = show(row.className);
        clip->gotoAndPlay("active");
        // Two whole passes and one frame more leave the clip inside the third pass, so the jump to
        // "indriver" starts from a count that is not 0.
        fixture.runtime.runFrames(2 * (row.countFrame - clip->frameOfLabel("active")) + 1);
        ASSERT_EQ(numberStopOf(clip), 2);

        clip->gotoAndPlay("indriver");
        EXPECT_EQ(numberStopOf(clip), 0) << "the indriver run starts on frame 2";
        // With "indriver" on frame 2 and end frame 45, 42 display frames lead to frame 44, where
        // the clip still plays. The 43rd enters 45 and leaves it stopped on "none".
        fixture.runtime.runFrames(row.endFrame - clip->frameOfLabel("indriver") - 1);
        EXPECT_TRUE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), row.endFrame - 1);
        fixture.runtime.runFrames(1);
        EXPECT_EQ(clip->currentLabel(), "none");
        EXPECT_FALSE(clip->isPlaying());
    }
}

// --- Template B ------------------------------------------------------------------------------------------

TEST_F(KelvitAnimationTest, ReadyFinishLoopsWithoutEndUntilTheNextRequest)
{
    Clip::Ptr clip = show("kelvitani_kuzisk");
    clip->gotoAndPlay("readyFinish");
    std::set<int> framesSeen;
    // One round of the loop takes 418 - 389 = 29 display frames, so 900 frames leave room for many
    // rounds and a hidden pass limit would have a chance to show.
    for (int frame = 0; frame < 900; ++frame) {
        fixture.runtime.runFrames(1);
        framesSeen.insert(clip->currentFrame());
    }
    EXPECT_TRUE(clip->isPlaying());
    // The first sample is taken after one step, so the label's own frame is not in the set and the
    // smallest entry is the frame behind it.
    EXPECT_EQ(*framesSeen.begin(), clip->frameOfLabel("readyFinish") + 1);
    EXPECT_EQ(*framesSeen.rbegin(), 417) << "frame 418 hands over to 389 in the display frame that enters it";
    EXPECT_TRUE(framesSeen.count(389));

    clip->gotoAndStop(416);
    clip->play();
    fixture.runtime.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 417);
    fixture.runtime.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 389) << "418 plays on from 389";

    clip->gotoAndStop("rotateFinish");
    fixture.runtime.runFrames(60);
    EXPECT_EQ(clip->currentLabel(), "rotateFinish");
}

TEST_F(KelvitAnimationTest, TemplateBRunsEndOnNoneAndNeverReturnToReady)
{
    struct Row {
        const char* label;
        int endFrame;
    };
    for (const char* className : {"kelvitani_bedrir", "kelvitani_kuzisk", "kelvitani_plunind"}) {
        for (Row row : {Row{"indriver", 32}, Row{"active", 377}, Row{"finish", 470}}) {
            SCOPED_TRACE(std::string(className) + " " + row.label);
            Clip::Ptr clip = show(className);
            clip->gotoAndPlay(row.label);
            // This stops one frame short of the end, so the two checks around the next single
            // frame pin the end frame exactly. An end that came a frame early or late would fail
            // one of them.
            fixture.runtime.runFrames(row.endFrame - clip->frameOfLabel(row.label) - 1);
            EXPECT_TRUE(clip->isPlaying());
            fixture.runtime.runFrames(1);
            EXPECT_EQ(clip->currentLabel(), "none");
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_EQ(numberStopOf(clip), 0) << "nothing counts in template B";
        }
    }
}

// --- The empty animation clip ----------------------------------------------------------------------------

TEST_F(KelvitAnimationTest, EmptyAnimationRestsOnReadyAndPlaysActiveToNone)
{
    Clip::Ptr clip = show("kelvitani_none");
    EXPECT_EQ(dynamic_cast<KelvitAnimation*>(clip.get()), nullptr) << "art only, no scripts";
    EXPECT_EQ(clip->currentLabel(), "ready");
    fixture.runtime.runFrames(5);
    EXPECT_EQ(clip->currentLabel(), "ready");

    clip->gotoAndPlay("active");
    // The exact length of this run is left open: it must still play after 3 display frames and
    // rest on "none" after 33 at the latest.
    fixture.runtime.runFrames(3);
    EXPECT_TRUE(clip->isPlaying());
    fixture.runtime.runFrames(30);
    EXPECT_EQ(clip->currentLabel(), "none");
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop("ready");
    EXPECT_EQ(clip->currentLabel(), "ready");
}

// An item clip's touch plays its animation "active"; the flip it starts ends the run with "ready" after its 14
// half turns, long before the 31 passes are over.
TEST_F(KelvitAnimationTest, TheFlipsEndCutsTheCountedRunShort)
{
    Clip::Ptr item = fixture.showItem("gioben");
    Clip::Ptr animation = item->child("kelvitAnimation");
    fixture.setInDriver(true);
    fixture.tapCentreOf(*item);
    // 14 half turns of 8 ticks make 112 ticks, and the flip must be over after as many display
    // frames.
    fixture.runtime.runFrames(112);
    ASSERT_FALSE(fixture.appRoot->flip().isFlipping());
    EXPECT_EQ(animation->currentLabel(), "ready");
    EXPECT_FALSE(animation->isPlaying());
    // Going to "ready" does not clear the count, so it still tells how many passes were done when
    // the flip ended the run.
    EXPECT_GT(numberStopOf(animation), 0) << "the count of the cut run stays";
    EXPECT_LT(numberStopOf(animation), 30);
}
