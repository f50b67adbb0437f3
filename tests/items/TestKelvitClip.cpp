// The item clips: the 105 classes by key with their variants and parts, the touch gate on `indriver`, the flip
// and the touch passed on through AppRoot, the openable and rotating items' own steps.
#include "items/KelvitOperations.h"
#include "items/OpenableKelvitClip.h"
#include "items/RotatingKelvitClip.h"
#include "items/StandardKelvitClip.h"

#include "shell/KORDEX.h"

#include "tests/items/ItemFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

// The three classes an item clip of the catalogue table can have; `variantOf` finds the value by
// casting, and the value decides which parts the catalogue test expects.
enum class Variant { Standard, Openable, Rotating };

// What the catalogue test wants of one item. A field that stays unset is checked too: it says that
// the item must not have the part.
struct ExpectedItem {
    Variant variant = Variant::Standard;
    std::string animation;             ///< Class of the placed `kelvitAnimation`.
    std::string openPart;              ///< Class of `openButton`, openable items only.
    std::vector<std::string> rotors;   ///< Rotor parts, rotating items only.
};

// The standard items holding their own animation clip.
const char* const STANDARD_WITH_OWN_ANIMATION[] = {
    "diobu", "quaehon", "staflisk", "tidrath", "kaefler", "lutaer", "daskaen", "triviosk", "hastand", "pioquur",
    "skaflin", "lumbret", "subren", "zedior", "bokrir", "ledren", "modio", "vrasik", "dubreth", "gioben",
    "guskath", "lioqui", "graemok", "vevek", "raequam", "sikrusk", "quefli", "stesend", "plequith", "kigim",
    "quisuk", "hubraem", "mabaes", "raetu", "quesan", "skonul", "bredask", "ritriom", "tresur", "naebrond",
    "krakiok", "kidaend", "raeresk", "bronuk", "skaefle", "lobru", "pigesk", "dugaer", "firok", "kegrol",
    "brihaeth", "lopioth", "gradan", "haeplul", "laekra", "grirul", "niodraek", "vrotiol", "biomiol", "mehuth",
    "naero", "maedrak", "vabios", "gaesaes", "tepund", "pigrik", "stiorok", "skider", "vrukrol", "legend",
    "gikrith", "zuquom", "budand", "quusem", "bunio", "mionior", "brihe", "laemath", "faeskir", "mufol",
    "draefim", "plakrus", "tereth", "treskis", "stafith", "digrion", "vrekaen", "krokim", "pioqueth",
};

// Builds the expectation table: 89 standard items with their own animation, 8 with the shared
// empty one, 4 openable and 2 rotating items, 103 in all. Assigning through `items[key]` replaces
// an earlier entry silently, so a key listed twice shows only as a wrong size, which the catalogue
// test checks first.
std::map<std::string, ExpectedItem> expectedItems()
{
    std::map<std::string, ExpectedItem> items;
    for (const char* key : STANDARD_WITH_OWN_ANIMATION)
        items[key] = {Variant::Standard, std::string("kelvitani_") + key, {}, {}};
    // These standard items have the flip part like the others but no animation class of their own,
    // so they place the empty clip. Its "ready" and "active" labels let the same tap steps run on
    // them.
    for (const char* key : {"plotiosk", "brubrae", "rabik", "hustu", "kresiok", "maekraek", "gaemor", "dragrir"})
        items[key] = {Variant::Standard, "kelvitani_none", {}, {}};
    items["kuzisk"] = {Variant::Openable, "kelvitani_kuzisk", "kelvitdark_kuzisk_432", {}};
    items["bedrir"] = {Variant::Openable, "kelvitani_bedrir", "kelvitdark_bedrir_309", {}};
    items["plunind"] = {Variant::Openable, "kelvitani_plunind", "kelvitdark_plunind_506", {}};
    // `tanol` has an opening part of its own but places the animation of `kuzisk`, so the class
    // name cannot be derived from the key here.
    items["tanol"] = {Variant::Openable, "kelvitani_kuzisk", "kelvitdark_tanol_175", {}};
    // `brinol` turns two rotors and `zovrun` one. The tests for rotating items have to allow for a
    // missing `rotateButton1`.
    items["brinol"] = {Variant::Rotating, "kelvitani_none", {}, {"rotateButton", "rotateButton1"}};
    items["zovrun"] = {Variant::Rotating, "kelvitani_none", {}, {"rotateButton"}};
    return items;
}

// Tells the variant from the C++ class. A clip of none of the three classes records a failure and
// still returns `Standard`, so the caller can go on. It has to be an EXPECT, since the ASSERT
// macros work only in functions returning void.
Variant variantOf(Clip& item)
{
    if (dynamic_cast<OpenableKelvitClip*>(&item))
        return Variant::Openable;
    if (dynamic_cast<RotatingKelvitClip*>(&item))
        return Variant::Rotating;
    EXPECT_NE(dynamic_cast<StandardKelvitClip*>(&item), nullptr) << item.className() << " is no item clip";
    return Variant::Standard;
}

// Runs `call` and returns the kind of the `ClipError` it throws; other exceptions pass through to
// the test. If nothing is thrown, a failure is recorded and `NoSuchClass` is returned just to have
// a value. The callers compare with `NoSuchOperation`, so their own check fails as well.
ClipErrorKind errorKindOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ClipError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ClipError";
    return ClipErrorKind::NoSuchClass;
}

} // namespace

// GoogleTest makes a new fixture for each test, so the touch count and the flip start afresh.
// Inside a loop they carry over from key to key, which is why several tests compare with a count
// taken before the tap.
struct KelvitClipTest : ::testing::Test {
    ItemFixture fixture;
};

TEST_F(KelvitClipTest, EveryCatalogueKeyMakesItsVariantWithItsParts)
{
    const std::map<std::string, ExpectedItem> expected = expectedItems();
    // The two-mode and wind-up items have parts of their own (TestSpecialItems.cpp).
    const std::set<std::string> specialItems = {"fiorio", "goben"};
    // 103 table entries and the 2 special keys have to give the record count. As the loop below
    // also looks up each record in the table, a missing, surplus or repeated key cannot go
    // unnoticed.
    ASSERT_EQ(expected.size() + specialItems.size(), KORDEX::RECORD_COUNT)
        << "the expectation table names every key once";
    for (const KelvitRecord& record : KORDEX()) {
        SCOPED_TRACE(record.name);
        if (specialItems.count(record.name))
            continue;
        auto found = expected.find(record.name);
        ASSERT_NE(found, expected.end()) << "a catalogue key the item table does not know";
        const ExpectedItem& want = found->second;

        Clip::Ptr item = fixture.showItem(record.name);
        EXPECT_EQ(item->className(), record.name);
        EXPECT_EQ(item->totalFrames(), 1) << "item clips are one-frame clips";
        EXPECT_EQ(variantOf(*item), want.variant);

        Clip::Ptr activeButton = item->child("activeButton");
        EXPECT_TRUE(activeButton->hasLabel("active"));
        EXPECT_TRUE(activeButton->hasLabel("none"));

        Clip::Ptr animation = item->child("kelvitAnimation");
        EXPECT_EQ(animation->className(), want.animation);
        EXPECT_EQ(animation->currentLabel(), "ready") << "the item rests on its animation's ready pose";
        EXPECT_FALSE(animation->isPlaying());

        // The flip part marks the standard items. Openable and rotating items must lack it, and
        // that is what keeps their taps and turn steps from starting a flip.
        EXPECT_EQ(item->findChild("mirrorButton") != nullptr, want.variant == Variant::Standard);
        Clip::Ptr openButton = item->findChild("openButton");
        // The part is looked up with `findChild` because most items rightly have none, and for
        // those the table leaves `openPart` unset.
        EXPECT_EQ(openButton ? openButton->className() : "", want.openPart);
        for (const char* rotor : {"rotateButton", "rotateButton1"}) {
            // Checked for every variant: a rotor on a standard or openable item fails just as a
            // missing one on `brinol` does.
            bool wanted = std::find(want.rotors.begin(), want.rotors.end(), rotor) != want.rotors.end();
            EXPECT_EQ(item->findChild(rotor) != nullptr, wanted) << rotor;
        }
    }
}

TEST_F(KelvitClipTest, EmptyItemHasNoPartsAndNoBehaviour)
{
    Clip::Ptr empty = fixture.showItem("none");
    EXPECT_EQ(empty->className(), "none");
    EXPECT_EQ(empty->numChildren(), 0);
    // Code that looks for item operations on whatever the holder shows gets a null pointer from
    // this cast for the empty item.
    EXPECT_EQ(dynamic_cast<KelvitOperations*>(empty.get()), nullptr);
}

TEST_F(KelvitClipTest, CapsuleShowsTheKeyInTheItemsBeltColour)
{
    std::map<std::string, Color> fillByBeltColor;
    std::set<std::string> beltColors;
    for (const KelvitRecord& record : KORDEX()) {
        SCOPED_TRACE(record.name);
        const Symbol* capsule = fixture.runtime.library.find("kelvitcapsule_" + record.name);
        ASSERT_NE(capsule, nullptr);
        const Shape* body = nullptr;
        bool showsKey = false;
        for (const Shape& shape : capsule->shapes) {
            // The first rectangle in the shape list counts as the capsule's body. Art that puts
            // another rectangle in front of it would change which fill is compared.
            if (!body && shape.kind == ShapeKind::Rect)
                body = &shape;
            showsKey = showsKey || (shape.kind == ShapeKind::Text && shape.text == record.name);
        }
        EXPECT_TRUE(showsKey);
        ASSERT_NE(body, nullptr);
        // The first item of a belt colour sets the fill for that colour. `emplace` leaves an
        // existing entry alone, so later items are compared with that first one.
        auto [entry, isNew] = fillByBeltColor.emplace(record.beltColor, body->fill);
        if (!isNew) {
            EXPECT_EQ(entry->second.red, body->fill.red) << "one colour per belt colour";
            EXPECT_EQ(entry->second.green, body->fill.green);
            EXPECT_EQ(entry->second.blue, body->fill.blue);
        }
    }
    ASSERT_EQ(fillByBeltColor.size(), 5u) << "red, blue, green, violet and none";
    const Color& red = fillByBeltColor.at("red");
    EXPECT_GT(red.red, red.green + 0.3);
    const Color& neutral = fillByBeltColor.at("");
    EXPECT_NEAR(neutral.red, neutral.green, 0.1) << "items without a belt colour are grey";
    for (const auto& [name, fill] : fillByBeltColor) {
        for (const auto& [otherName, otherFill] : fillByBeltColor) {
            // Skips a colour paired with itself and the mirrored pairs, so the five colours give
            // ten comparisons.
            if (name >= otherName)
                continue;
            EXPECT_FALSE(fill.red == otherFill.red && fill.green == otherFill.green && fill.blue == otherFill.blue)
                << "'" << name << "' and '" << otherName << "' look the same";
        }
    }
}

// --- The touch gate -------------------------------------------------------------------------------------

TEST_F(KelvitClipTest, TapOutsideTheDriverMovesNothingAndPassesNothingOn)
{
    // One key for each way an item is built: standard with its own animation, standard with the
    // empty one, openable and rotating.
    for (const char* key : {"diobu", "plotiosk", "kuzisk", "brinol"}) {
        SCOPED_TRACE(key);
        Clip::Ptr item = fixture.showItem(key);
        fixture.setInDriver(false);

        fixture.tapCentreOf(*item->child("activeButton"));
        fixture.runtime.runFrames(2);

        EXPECT_EQ(item->child("activeButton")->currentFrame(), 1);
        EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "ready");
        EXPECT_FALSE(item->child("kelvitAnimation")->isPlaying());
        // Of these four keys only `brinol` has a rotor, so the check is skipped for the others.
        if (Clip::Ptr rotor = item->findChild("rotateButton")) {
            EXPECT_EQ(rotor->currentFrame(), 1);
        }
        EXPECT_FALSE(fixture.appRoot->flip().isFlipping());
        EXPECT_EQ(fixture.henshinTouches(), 0);
    }
    // A handler broken off by an error could also leave everything unmoved. With no dropped
    // errors, the stillness comes from the gate.
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

// The flag goes off, on and off again on the same item, and the touches go 0, 1, 1. A flag read
// once at set-up could not give this result. The last tap comes while the flip of the second may
// still run, and the gate holds then too.
TEST_F(KelvitClipTest, TheGateReadsTheFlagAtEachTap)
{
    Clip::Ptr item = fixture.showItem("lumbret");
    fixture.setInDriver(false);
    fixture.tapCentreOf(*item);
    EXPECT_EQ(fixture.henshinTouches(), 0);

    fixture.setInDriver(true);
    fixture.tapCentreOf(*item);
    EXPECT_EQ(fixture.henshinTouches(), 1);

    fixture.setInDriver(false);
    fixture.tapCentreOf(*item);
    EXPECT_EQ(fixture.henshinTouches(), 1);
}

// --- Standard items --------------------------------------------------------------------------------------

TEST_F(KelvitClipTest, StandardTapFlipsPlaysAndPassesTheTouchOn)
{
    Clip::Ptr item = fixture.showItem("diobu");
    Clip::Ptr activeButton = item->child("activeButton");
    Clip::Ptr mirror = item->child("mirrorButton");
    Clip::Ptr animation = item->child("kelvitAnimation");
    fixture.setInDriver(true);

    // No display frame runs between the tap and the checks below, so button, flip, animation and
    // touch all have to be done within the tap itself.
    fixture.tapCentreOf(*item);

    EXPECT_EQ(activeButton->currentLabel(), "active");
    EXPECT_TRUE(activeButton->isPlaying());
    EXPECT_EQ(animation->currentLabel(), "active");
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(fixture.henshinTouches(), 1);
    const KelvitFlip& flip = fixture.appRoot->flip();
    ASSERT_TRUE(flip.isFlipping());
    // The flip holds the very clips of this item, not others of the same class; it needs them at
    // its end to put the button on "none" and the animation on "ready".
    EXPECT_EQ(flip.kelvitMirrorParent(), mirror);
    EXPECT_EQ(flip.kelvitAnimationParent(), animation);
    EXPECT_EQ(flip.kelvitActiveButtonParent(), activeButton);

    fixture.runtime.runFrames(3);
    EXPECT_LT(mirror->scaleX(), 1) << "the flip part turns";

    // 14 half turns of 8 ticks of 33 ms end the flip, well before the animation's 31 passes are over.
    fixture.runtime.runFrames(120);
    // 3 + 120 = 123 display frames have passed, and the flip needs 14 x 8 = 112 ticks, so 11
    // frames are to spare.
    EXPECT_FALSE(flip.isFlipping());
    // Compared exactly: the end of the flip must set the scale back to 1, since a rest from the
    // turning steps would stay on the item for good.
    EXPECT_EQ(mirror->scaleX(), 1);
    EXPECT_EQ(activeButton->currentLabel(), "none");
    EXPECT_EQ(animation->currentLabel(), "ready");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

TEST_F(KelvitClipTest, TwoQuickTapsMakeOneFlipAndTwoTouches)
{
    Clip::Ptr item = fixture.showItem("vevek");
    fixture.setInDriver(true);

    fixture.tapCentreOf(*item);
    fixture.runtime.runFrames(5);
    Clip::Ptr mirror = item->child("mirrorButton");
    // Taken in the middle of a turn. A second tap that started the flip anew would be free to move
    // the part, so an unchanged scale right after the tap shows that the start was refused.
    double scaleDuringFlip = mirror->scaleX();
    fixture.tapCentreOf(*item);

    EXPECT_EQ(fixture.henshinTouches(), 2);
    EXPECT_EQ(mirror->scaleX(), scaleDuringFlip) << "the running flip goes on from where it was";
    EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "active") << "the other steps still run";
    // The 5 frames before the second tap and these 120 make 125, more than the 112 ticks of one
    // flip.
    fixture.runtime.runFrames(120);
    EXPECT_FALSE(fixture.appRoot->flip().isFlipping());
    EXPECT_EQ(item->child("activeButton")->currentLabel(), "none");
}

TEST_F(KelvitClipTest, TapWhileAnotherItemFlipsStillPlaysAndPassesOn)
{
    Clip::Ptr first = fixture.showItem("tidrath");
    fixture.setInDriver(true);
    fixture.tapCentreOf(*first);
    // Fetched before the second item enters the holder, so that the flip's target can still be
    // compared with it afterwards.
    Clip::Ptr firstMirror = first->child("mirrorButton");

    Clip::Ptr second = fixture.showItem("kaefler");
    fixture.tapCentreOf(*second);

    EXPECT_EQ(fixture.appRoot->flip().kelvitMirrorParent(), firstMirror) << "the running flip keeps its targets";
    // The second item's own part stays unturned, because AppRoot has one flip and it is busy with
    // the first item.
    EXPECT_EQ(second->child("mirrorButton")->scaleX(), 1);
    EXPECT_EQ(second->child("activeButton")->currentLabel(), "active");
    EXPECT_EQ(second->child("kelvitAnimation")->currentLabel(), "active");
    // One touch for each item: a refused flip raises no error, so the steps after it still run.
    EXPECT_EQ(fixture.henshinTouches(), 2);
}

TEST_F(KelvitClipTest, StandardItemsAnswerNoItemOperation)
{
    Clip::Ptr item = fixture.showItem("diobu");
    // Getting the interface succeeds here, since standard items do implement `KelvitOperations`.
    // It is the calls that fail, with `NoSuchOperation`, so a caller must be ready for the error
    // even after a successful `operationsOf`.
    KelvitOperations& operations = operationsOf<KelvitOperations>(*item, "rotateKelvit");
    EXPECT_EQ(errorKindOf([&] { operations.rotateKelvit(); }), ClipErrorKind::NoSuchOperation);
    EXPECT_EQ(errorKindOf([&] { operations.openKelvit(); }), ClipErrorKind::NoSuchOperation);
    EXPECT_EQ(errorKindOf([&] { operations.rotateBoth(); }), ClipErrorKind::NoSuchOperation);
}

// --- Openable items --------------------------------------------------------------------------------------

TEST_F(KelvitClipTest, OpenableTapOnlyPassesTheTouchOn)
{
    for (const char* key : {"kuzisk", "tanol"}) {
        SCOPED_TRACE(key);
        Clip::Ptr item = fixture.showItem(key);
        fixture.setInDriver(true);
        // Both keys share the fixture, so the second one starts with the touch of the first
        // already counted.
        int touchesBefore = fixture.henshinTouches();

        fixture.tapCentreOf(*item->child("activeButton"));
        fixture.runtime.runFrames(2);

        EXPECT_EQ(fixture.henshinTouches(), touchesBefore + 1);
        EXPECT_EQ(item->child("activeButton")->currentFrame(), 1);
        EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "ready");
        // Opening is a separate operation, `openKelvit`; a tap on the item's button does not lead
        // to it.
        EXPECT_EQ(item->child("openButton")->currentFrame(), 1) << "the opening part stays closed";
        EXPECT_FALSE(fixture.appRoot->flip().isFlipping());
    }
}

TEST_F(KelvitClipTest, OpenKelvitRunsTheOpeningPartToItsOpenFrame)
{
    struct Row {
        const char* key;
        int openFrame;
    };
    for (Row row : {Row{"kuzisk", 5}, Row{"bedrir", 7}, Row{"plunind", 7}, Row{"tanol", 7}}) {
        SCOPED_TRACE(row.key);
        Clip::Ptr item = fixture.showItem(row.key);
        Clip::Ptr openButton = item->child("openButton");
        EXPECT_EQ(openButton->currentFrame(), 1);

        // Calls the item directly, with no tap and no driver flag, so whoever calls `openKelvit`
        // has to decide whether opening is allowed.
        operationsOf<KelvitOperations>(*item, "openKelvit").openKelvit();
        EXPECT_EQ(openButton->currentLabel(), "active");
        // 12 display frames are more than any of the four parts needs to reach frame 5 or 7. The
        // part therefore has to stop there by itself, and passing through the frame is not enough.
        fixture.runtime.runFrames(12);
        EXPECT_EQ(openButton->currentFrame(), row.openFrame);
        EXPECT_FALSE(openButton->isPlaying());
        // This `activeButton` is a child of the opening part and not the item's own button of the
        // same name, so the path to it decides which one is meant.
        EXPECT_NE(openButton->findChild("activeButton"), nullptr) << "the ability button shows when open";

        KelvitOperations& operations = operationsOf<KelvitOperations>(*item, "rotateKelvit");
        EXPECT_EQ(errorKindOf([&] { operations.rotateKelvit(); }), ClipErrorKind::NoSuchOperation);
    }
}

// --- Rotating items --------------------------------------------------------------------------------------

TEST_F(KelvitClipTest, RotatingTapTurnsTheRotorsPlaysTheAnimationAndPassesOn)
{
    for (const char* key : {"brinol", "zovrun"}) {
        SCOPED_TRACE(key);
        Clip::Ptr item = fixture.showItem(key);
        fixture.setInDriver(true);
        int touchesBefore = fixture.henshinTouches();

        fixture.tapCentreOf(*item->child("activeButton"));

        for (const char* rotor : {"rotateButton", "rotateButton1"}) {
            Clip::Ptr part = item->findChild(rotor);
            // `zovrun` has no second rotor, and its item class is expected not to ask for one.
            if (!part)
                continue;
            EXPECT_EQ(part->currentLabel(), "active") << rotor;
            EXPECT_TRUE(part->isPlaying()) << rotor;
        }
        EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "active");
        // A rotating item leaves its button alone on a tap, unlike a standard item, whose tap
        // plays the button's "active".
        EXPECT_EQ(item->child("activeButton")->currentFrame(), 1) << "its own tap does not press the button";
        EXPECT_FALSE(fixture.appRoot->flip().isFlipping()) << "no flip";
        EXPECT_EQ(fixture.henshinTouches(), touchesBefore + 1);
    }
}

TEST_F(KelvitClipTest, RotateKelvitTurnsTheRotorsAloneWhereverTheItemIs)
{
    Clip::Ptr item = fixture.showItem("brinol");
    fixture.setInDriver(false); // no flag is tested

    operationsOf<KelvitOperations>(*item, "rotateKelvit").rotateKelvit();

    EXPECT_EQ(item->child("rotateButton")->currentLabel(), "active");
    EXPECT_EQ(item->child("rotateButton1")->currentLabel(), "active");
    // The operation moves the rotors and nothing else; the animation and the touch belong to the
    // tap.
    EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "ready");
    EXPECT_EQ(fixture.henshinTouches(), 0);
    // The rotor `kelvitrotate_107` counts its passes of frames 2 to 21 (19 display frames each): 61, then rest.
    fixture.runtime.runFrames(61 * 19);
    EXPECT_EQ(item->child("rotateButton")->currentLabel(), "none") << "one counted rotor run, then rest";

    KelvitOperations& operations = operationsOf<KelvitOperations>(*item, "openKelvit");
    EXPECT_EQ(errorKindOf([&] { operations.openKelvit(); }), ClipErrorKind::NoSuchOperation);
}

// --- The turn step of the items' users -------------------------------------------------------------------

// What a weapon or the ulmar driver does to the item in its holder: the button, the flip, the animation; the
// first step that fails ends the steps. The openable and rotating items carry "active" on their button, so
// they play it and their animation and never end such a turn with an error.
TEST_F(KelvitClipTest, EveryItemTakesTheUsersTurnStep)
{
    for (const char* key : {"diobu", "rabik", "kuzisk", "tanol", "brinol", "zovrun"}) {
        SCOPED_TRACE(key);
        // The flip belongs to AppRoot and outlives the item shown. Without the reset the flip of
        // `diobu` would still run when `rabik` comes, and its start would be refused.
        fixture.appRoot->resetKelvitFlip();
        Clip::Ptr item = fixture.showItem(key);
        // The flip part is fetched with `findChild`, so an item without one hands over a null
        // pointer and the flip does not start. No frame runs afterwards, so a flip that did start
        // is still under way at the next check.
        EXPECT_NO_THROW({
            item->child("activeButton")->gotoAndPlay("active");
            fixture.appRoot->startKelvitFlip(item->findChild("mirrorButton"), item->child("kelvitAnimation"),
                                             item->child("activeButton"));
            item->child("kelvitAnimation")->gotoAndPlay("active");
        });
        EXPECT_EQ(fixture.appRoot->flip().isFlipping(), item->findChild("mirrorButton") != nullptr);
    }
}

// --- A part or label the art lacks -----------------------------------------------------------------------

// Item clips on art that lacks one part or label: the step that needs it ends the handler and the steps
// before it stay done; a missing flip part ends nothing, since the flip simply does not start without it.
TEST_F(KelvitClipTest, TheStepThatLacksItsPartOrLabelEndsTheTap)
{
    RuntimeFixture& runtime = fixture.runtime;
    // The touch area runs from -60 to 60 and from -22 to 22, so a tap on the centre hits the
    // button although its "active" label is missing.
    runtime.library.add(symbol("testButtonWithoutActive").frames(2).label("none", 2).stopAt(1)
                            .hitArea(-60, -22, 120, 44).build());
    // "ready" is there, so the item's first-frame set-up goes through and the missing "active" is
    // met only at the tap.
    runtime.library.add(symbol("testAnimationWithoutActive").frames(3).label("ready", 2).label("none", 3)
                            .stopAt(1).build());
    runtime.library.add(symbol("testNoMirror")
                            .place("kelvitAnimation", "kelvitani_diobu", 2)
                            .place("activeButton", "kelvit_activebutton", 3).build());
    runtime.library.add(symbol("testNoAnimation")
                            .place("mirrorButton", "kelvitcapsule_diobu", 1)
                            .place("activeButton", "kelvit_activebutton", 3).build());
    runtime.library.add(symbol("testAnimationLacksActive")
                            .place("mirrorButton", "kelvitcapsule_diobu", 1)
                            .place("kelvitAnimation", "testAnimationWithoutActive", 2)
                            .place("activeButton", "kelvit_activebutton", 3).build());
    runtime.library.add(symbol("testButtonLacksActive")
                            .place("mirrorButton", "kelvitcapsule_diobu", 1)
                            .place("kelvitAnimation", "kelvitani_diobu", 2)
                            .place("activeButton", "testButtonWithoutActive", 3).build());
    // The art has one rotor while the class registered for it below is told of two, so the turn
    // fails at the second name.
    runtime.library.add(symbol("testSecondRotorMissing")
                            .place("rotateButton", "kelvitrotate_107", 3, 1, 0, at(42, -24))
                            .place("kelvitAnimation", "kelvitani_none", 2)
                            .place("activeButton", "kelvit_activebutton", 5).build());
    for (const char* name : {"testNoMirror", "testNoAnimation", "testAnimationLacksActive", "testButtonLacksActive"})
        runtime.registry.registerClass<StandardKelvitClip>(name);
    // The rotor names are constructor arguments, so this class is registered with a function that
    // makes the clip instead of by its type alone.
    runtime.registry.registerClass("testSecondRotorMissing", [] {
        return std::make_shared<RotatingKelvitClip>(std::vector<const char*>{"rotateButton", "rotateButton1"});
    });

    // The expected state after one tap. Read across, the fields follow a standard tap's steps:
    // button, flip, animation, touch. A row thus shows how far the tap came before an error ended
    // it.
    struct Row {
        const char* className;
        bool buttonPressed;     ///< `activeButton` plays "active".
        bool flips;             ///< The flip starts on the item's parts.
        bool animationActive;   ///< `kelvitAnimation` plays "active".
        bool rotorTurns;        ///< `rotateButton` plays "active".
        int touches;            ///< Touches passed on to the belt.
        int errors;             ///< Handlers ended by an error, the first-frame set-up included.
    };
    const Row rows[] = {
        // Without a flip part the flip does not start; the animation and the touch still follow.
        {"testNoMirror", true, false, true, false, 1, 0},
        // Without the animation the first-frame set-up ends before the tap handler is armed.
        {"testNoAnimation", false, false, false, false, 0, 1},
        // The flip has started when the animation's missing "active" ends the tap.
        {"testAnimationLacksActive", true, true, false, false, 0, 1},
        {"testButtonLacksActive", false, false, false, false, 0, 1},
        // The first rotor turns; the missing second one ends the tap before the animation.
        {"testSecondRotorMissing", false, false, false, true, 0, 1},
    };
    // The gate is open for the whole table, so whatever does not happen is due to the missing part
    // or label.
    fixture.setInDriver(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        fixture.appRoot->resetKelvitFlip();
        // Taken before the item is shown, because `testNoAnimation` raises its one error in the
        // first-frame set-up. Counted from the tap on, that error would be lost.
        int errorsBefore = runtime.droppedErrors;
        int touchesBefore = fixture.henshinTouches();

        Clip::Ptr item = fixture.showItem(row.className);
        Clip::Ptr activeButton = item->child("activeButton");
        // The tap itself does not throw here: an error ends the handler and shows up in
        // `droppedErrors`.
        fixture.tapCentreOf(*activeButton);

        EXPECT_EQ(activeButton->currentLabel() == "active" && activeButton->isPlaying(), row.buttonPressed);
        EXPECT_EQ(fixture.appRoot->flip().isFlipping(), row.flips);
        // Asked for only when a flip is expected, since `testNoMirror` and
        // `testSecondRotorMissing` have no `mirrorButton` to compare with.
        if (row.flips) {
            EXPECT_EQ(fixture.appRoot->flip().kelvitMirrorParent(), item->child("mirrorButton"));
        }
        // `testNoAnimation` has no such child, so the null pointer is tested first and counts as
        // "not active".
        Clip::Ptr animation = item->findChild("kelvitAnimation");
        EXPECT_EQ(animation && animation->currentLabel() == "active", row.animationActive);
        Clip::Ptr rotor = item->findChild("rotateButton");
        EXPECT_EQ(rotor && rotor->currentLabel() == "active", row.rotorTurns);
        EXPECT_EQ(fixture.henshinTouches() - touchesBefore, row.touches);
        // Exactly one error for a failing row also shows that the tap on `testNoAnimation` adds
        // none: its handler was never armed.
        EXPECT_EQ(runtime.droppedErrors - errorsBefore, row.errors);
    }
}
