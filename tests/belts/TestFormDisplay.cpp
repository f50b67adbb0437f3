// The form display of AppRoot: the body's rules by belt and its one retry with "other", the middle layer, the
// unguarded base, the self-clearing overlay and the form step of a transformation.
#include "tests/belts/FormDisplayRuntime.h"

#include "belts/form/ShowHenshinForm.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kb;
using namespace slottest;

namespace {

// Each test gets its own display, so belts, settings and registered classes do not carry over. The
// body, middle layer, base and overlay are separate slots, and a test changes one while checking
// that the others hold still.
struct FormDisplayTest : ::testing::Test {
    FormDisplayRuntime display;
};

// What a request leaves in a slot: a fresh clip of the expected class, or the very clip shown before.
constexpr const char* UNCHANGED = "";

} // namespace

TEST_F(FormDisplayTest, TheBodyShowsWhatTheBeltInUseAllows)
{
    // One request to the body under one belt. The expected class already includes the key mapping,
    // the belt's rule and the retry.
    struct Row {
        const char* belt;
        const char* key;
        const char* expected; // UNCHANGED: the picture shown before stays
        const char* why;
    };
    // The order of the rules shows in the welm rows: "plunind" is turned into "kuzisk" first and
    // is then allowed, while "subren" has no such mapping and is refused. For "lioqui" on vortan
    // the first load fails and the retry shows form_other.
    const Row rows[] = {
        {"vortandriver", "diobu", "form_diobu", "an item with a picture"},
        {"vortandriver", "plunind", "form_kuzisk", "the opening items share the first one's form"},
        {"quessbrantel", "bedrir", "form_kuzisk", "on every belt"},
        {"vortandriver", "lioqui", "form_other", "no picture of its own: the retry with \"other\""},
        {"tarkodriver", "stesend", "form_other", "the same on the tarko belt"},
        {"ulmardriver", "vrasik", "form_vrasik", "the ulmar belt's form item"},
        {"quessbrantel", "mervinta", "form_mervinta", "a mode key of the two-mode item"},
        {"vortandriver", "none", "form_none", "the empty form"},
        {"welmdriver", "kuzisk", "form_kuzisk", "one of the three keys the welm belt shows"},
        {"welmdriver", "plunind", "form_kuzisk", "mapped before the welm rule"},
        {"welmdriver", "bedrir", "form_kuzisk", "mapped before the welm rule"},
        {"welmdriver", "goben", "form_goben", "the wind-up item"},
        {"welmdriver", "none", "form_none", "the welm belt empties the body too"},
        {"welmdriver", "subren", UNCHANGED, "any other key on the welm belt"},
        {"welmdriver", "tanol", UNCHANGED, "any other key on the welm belt"},
        {"welmdriver", "mervinta", UNCHANGED, "the mode forms are not shown there"},
        {"welmdriver", "other", UNCHANGED, "not even \"other\""},
        {"welmdriver", "no_such_item", UNCHANGED, "nor a key without a picture, retried or not"},
        {"pendrowdriver", "none", "form_none", "the sivrapendrow belt only empties the body"},
        {"pendrowdriver", "diobu", UNCHANGED, "no transformation shows a form there"},
        {"pendrowdriver", "ablusk", UNCHANGED, "nor the two-mode item's mode"},
        {"pendrowdriver", "no_such_item", UNCHANGED, "nor a key without a picture"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.belt) + " " + row.key + ": " + row.why);
        // Goes back to a belt that shows "zovrun". Left on the belt of the previous row, welm or
        // sivrapendrow would refuse this picture and the row would start from a wrong state.
        display.setBelt("vortandriver");
        display.body().formBodyReload("zovrun"); // a picture left from an earlier item
        Clip::Ptr before = display.bodyClip();
        // A precondition for the rows that expect no change: they prove something only if a known
        // picture is really there beforehand.
        ASSERT_EQ(before->className(), "form_zovrun");

        display.setBelt(row.belt);
        display.body().formBodyReload(row.key);
        Clip::Ptr after = display.bodyClip();
        // A reload replaces the picture in its container; a second child would mean that pictures
        // pile up.
        ASSERT_EQ(display.formBody().child("lumbret")->numChildren(), 1);
        if (std::string(row.expected).empty()) {
            // Compares the clip itself and not its class, so that a reload making a new clip of
            // the same class would be noticed.
            EXPECT_TRUE(after == before) << "shown: " << after->className();
            continue;
        }
        EXPECT_EQ(after->className(), row.expected);
        // The new clip takes over the instance name of the one it replaces, so lookups by that
        // name go on working.
        EXPECT_EQ(after->name(), "tamblet");
    }
}

TEST_F(FormDisplayTest, TheBodyRetriesOnceWithOtherAndThenGivesUpSilently)
{
    display.body().formBodyReload("diobu");
    Clip::Ptr diobu = display.bodyClip();
    std::vector<std::string> asked;
    // Registers a factory that notes the request and then fails as an unknown class does. The name
    // is captured by value because the factory runs long after this lambda has returned.
    auto refuse = [&](const std::string& name) {
        display.slots.runtime.registry.registerClass(name, [&asked, name]() -> Clip::Ptr {
            asked.push_back(name);
            throw ClipError(ClipErrorKind::NoSuchClass, "create: no class '" + name + "'");
        });
    };
    // This class normally exists, so it has to be replaced for the retry to fail as well.
    refuse("form_other");
    refuse("form_lioqui");

    EXPECT_NO_THROW(display.body().formBodyReload("lioqui"));
    // The list proves the count as well as the order: one try with the key, one with "other", and
    // no third.
    EXPECT_EQ(asked, (std::vector<std::string>{"form_lioqui", "form_other"}));
    EXPECT_TRUE(display.bodyClip() == diobu);

    // Empties the record so that the next check counts only the requests made for "other".
    asked.clear();
    EXPECT_NO_THROW(display.body().formBodyReload("other"));
    EXPECT_EQ(asked, (std::vector<std::string>{"form_other", "form_other"})) << "\"other\" is retried as any key";
}

TEST_F(FormDisplayTest, TheMiddleLayerHasOnlyTheSivrapendrowRuleAndIgnoresFailures)
{
    // A row for the middle layer, whose rules are fewer than the body's: keys are not mapped, and
    // a missing class is not retried.
    struct Row {
        const char* belt;
        const char* key;
        const char* expected; // UNCHANGED: the layer shown before stays
    };
    const Row rows[] = {
        {"vortandriver", "dubreth", "formmid_dubreth"},
        {"vortandriver", "none", "formmid_none"},
        {"vortandriver", "diobu", UNCHANGED},      // no middle layer of that key
        {"vortandriver", "plunind", UNCHANGED},    // no key mapping here
        {"welmdriver", "dubreth", "formmid_dubreth"}, // nor the welm rule
        {"pendrowdriver", "dubreth", UNCHANGED},
        {"pendrowdriver", "none", "formmid_none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.belt) + " " + row.key);
        // Set back first, because the sivrapendrow belt would refuse the "dubreth" that each row
        // starts from.
        display.setBelt("vortandriver");
        display.middle().formBodyReload("dubreth");
        Clip::Ptr before = display.middleClip();
        display.setBelt(row.belt);
        EXPECT_NO_THROW(display.middle().formBodyReload(row.key));
        if (std::string(row.expected).empty()) {
            EXPECT_TRUE(display.middleClip() == before) << "shown: " << display.middleClip()->className();
            continue;
        }
        EXPECT_EQ(display.middleClip()->className(), row.expected);
        // Needed for the rows that ask for "dubreth" again: the class name would be right even if
        // nothing had been reloaded.
        EXPECT_TRUE(display.middleClip() != before);
    }
}

TEST_F(FormDisplayTest, TheBaseShowsTheNamedBaseAndLetsAFailureEndTheCaller)
{
    EXPECT_EQ(display.baseClip()->className(), "formbase_normal");
    // Ends on "normal", so the clip saved after the loop is one made by a reload and not the one
    // present at the start.
    for (const char* name : {"welm", "sivra", "normal"}) {
        display.base().formbaseReload(name);
        EXPECT_EQ(display.baseClip()->className(), std::string("formbase_") + name);
    }
    Clip::Ptr normal = display.baseClip();
    // Caught by hand so that the kind can be checked. FAIL returns from the test and throws
    // nothing, so the handler below cannot swallow it.
    try {
        display.base().formbaseReload("quessbrantel");
        FAIL() << "expected NoSuchClass";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchClass);
    }
    // The new clip is created before the old one is taken out, so a failed creation leaves the
    // base as it was.
    EXPECT_TRUE(display.baseClip() == normal);
}

TEST_F(FormDisplayTest, TheDubrethOverlayShowsForTwentySixFramesAndClearsItself)
{
    Clip::Ptr empty = display.overlayClip();
    EXPECT_EQ(empty->className(), "animation_none");
    EXPECT_NO_THROW(display.overlay().formAnimationReload("diobu"));
    EXPECT_TRUE(display.overlayClip() == empty) << "an overlay of no class changes nothing";

    display.overlay().formAnimationReload("dubreth");
    // This pointer keeps the overlay alive after it has left its slot, which allows the checks on
    // its parent and frame at the end.
    Clip::Ptr dubreth = display.overlayClip();
    EXPECT_EQ(dubreth->className(), "animation_dubreth");
    // The first frame run shows frame 1 of the new overlay, so 25 frames end on frame 25 and the
    // next one reaches 26, where it clears itself.
    display.slots.runtime.runFrames(25);
    ASSERT_TRUE(display.overlayClip() == dubreth);
    EXPECT_EQ(dubreth->currentFrame(), 25);
    display.slots.runtime.runFrames(1);
    EXPECT_EQ(display.overlayClip()->className(), "animation_none");
    EXPECT_EQ(dubreth->parent(), nullptr);
    EXPECT_EQ(dubreth->currentFrame(), 26);
    EXPECT_FALSE(dubreth->isPlaying());
    // Removing itself from inside its own frame must not raise an error that the runtime then has
    // to drop.
    EXPECT_EQ(display.slots.runtime.droppedErrors, 0);
}

TEST_F(FormDisplayTest, TheFormStepOfATransformationNeedsFormPicturesOn)
{
    display.middle().formBodyReload("dubreth");
    display.body().formBodyReload("zovrun");
    Clip::Ptr body = display.bodyClip();
    Clip::Ptr middle = display.middleClip();
    Clip::Ptr overlay = display.overlayClip();

    ASSERT_FALSE(display.slots.appRoot->gameSetting.animationForm) << "off by default";
    // Both ways through the form step are tried: "diobu" touches only the body, "dubreth" all
    // three slots.
    for (const char* key : {"diobu", "dubreth"}) {
        showHenshinForm(*display.areaForm, key);
        EXPECT_TRUE(display.bodyClip() == body);
        EXPECT_TRUE(display.middleClip() == middle);
        EXPECT_TRUE(display.overlayClip() == overlay);
    }
    // The setting is read by showHenshinForm and not by the slots, so a direct request works while
    // form pictures are off.
    display.body().formBodyReload("none"); // the "none" requests of pickers and drivers still reach the slots
    EXPECT_EQ(display.bodyClip()->className(), "form_none");

    display.slots.appRoot->gameSetting.animationForm = true;
    showHenshinForm(*display.areaForm, "diobu");
    EXPECT_EQ(display.bodyClip()->className(), "form_diobu");
    EXPECT_TRUE(display.middleClip() == middle) << "the middle layer is left as it is";
    EXPECT_TRUE(display.overlayClip() == overlay);
}

TEST_F(FormDisplayTest, TheDubrethFormEmptiesTheBodyShowsTheOverlayThenTheMiddleLayer)
{
    display.slots.appRoot->gameSetting.animationForm = true;
    // Gives the body a picture, so that the step has something to empty.
    display.body().formBodyReload("diobu");
    // Recording starts after that load, which keeps its swap out of the trace and leaves exactly
    // the three of the step.
    display.slots.runtime.captureTrace();
    showHenshinForm(*display.areaForm, "dubreth");
    // The comparison is exact, so an extra swap or another order fails too. The overlay starts
    // before the middle layer is filled.
    EXPECT_EQ(display.slots.runtime.traceEvents(), (std::vector<std::string>{
                                                       "swap areaForm/formBody/lumbret form_none",
                                                       "swap areaAnimation/lumbret animation_dubreth",
                                                       "swap areaForm/formBodyMid/lumbret formmid_dubreth",
                                                   }));
    display.slots.runtime.runFrames(26);
    EXPECT_EQ(display.overlayClip()->className(), "animation_none");
    EXPECT_EQ(display.middleClip()->className(), "formmid_dubreth") << "the layer stays until a \"none\"";

    // A later transformation on the same belt shows its body over the dubreth layer.
    showHenshinForm(*display.areaForm, "tidrath");
    // Any key but "dubreth" changes the body alone, so the layer from the earlier form is still
    // there together with the new picture.
    EXPECT_EQ(display.bodyClip()->className(), "form_tidrath");
    EXPECT_EQ(display.middleClip()->className(), "formmid_dubreth");
}

TEST_F(FormDisplayTest, OffAnAppRootTheFormStepFails)
{
    // Made straight from the registry and attached to nothing, so no AppRoot can be reached from
    // it.
    Clip::Ptr stray = display.slots.runtime.registry.create("form_none");
    try {
        showHenshinForm(*stray, "diobu");
        FAIL() << "expected NoSuchOperation";
    } catch (const ClipError& error) {
        // The step fails although form pictures are off by default: it needs the root to read the
        // setting before it can decide to do nothing.
        EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchOperation);
    }
}
