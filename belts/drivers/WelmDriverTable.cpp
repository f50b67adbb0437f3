// The sounds, standby loops, valid items and animation steps the welm and sivrapendrow drivers play from.
#include "belts/drivers/WelmDriverTable.h"

namespace {

using enum DriverSetUpAction;
using enum WelmClipMoveKind;

// In set-up order, after the start sound; the base button is armed after the four standby loops.
constexpr DriverSetUpRow SET_UP[] = {
    {PinSound, "welmbeltReadyActiveSound"},
    {TakeLoop, "welmbeltReadyLoopSound"},
    {TakeLoop, "welmbeltFinishLoopSound"},
    {TakeLoop, "welmbeltLoopSuperSound"},
    {TakeLoop, "welmbeltLoopSuper1Sound"},
    {ArmActiveButton, ""},
    {PinSound, "welmbeltInsertKuziskSound"},
    {PinSound, "welmbeltInsertPlunindSound"},
    {PinSound, "welmbeltInsertBedrirSound"},
    {PinSound, "welmbeltInsertTanolSound"},
    {PinSound, "welmbeltInsertPivlentSound"},
    {PinSound, "welmbeltInsertNightmareSound"},
    {PinSound, "gobenInsertGobenSound"},
    {TakeLoop, "welmbeltInsertLoopSound"},
    {PinSound, "welmbeltHenshinActiveSound"},
    {PinSound, "welmbeltHenshinKuziskSound"},
    {PinSound, "welmbeltHenshinBedrirSound"},
    {PinSound, "welmbeltHenshinPlunindSound"},
    {PinSound, "welmbeltHenshinTanolSound"},
    {PinSound, "welmbeltHenshinPivlentSound"},
    {PinSound, "welmbeltHenshinNightmareSound"},
    {PinSound, "welmbeltKuziskRedemptionSound"},
    {PinSound, "welmbeltBedrirRedemptionSound"},
    {PinSound, "welmbeltPlunindRedemptionSound"},
    {PinSound, "welmbeltNightmareRedemptionSound"},
    {PinSound, "welmbeltRedemptionSound"},
    {PinSound, "gobenBeltRotateSound"},
    {PinSound, "gobenHenshinSound"},
    {PinSound, "gobenNovaBladesSound"},
};

// clang-format off
constexpr WelmItemSoundsRow ITEM_SOUNDS[] = {
    {"kuzisk",  "welmbeltInsertKuziskSound",  "welmbeltHenshinActiveSound", "welmbeltHenshinKuziskSound",
     "welmbeltKuziskRedemptionSound",  "welmbeltRedemptionSound"},
    {"bedrir",  "welmbeltInsertBedrirSound",  "welmbeltHenshinActiveSound", "welmbeltHenshinBedrirSound",
     "welmbeltBedrirRedemptionSound",  "welmbeltRedemptionSound"},
    {"plunind", "welmbeltInsertPlunindSound", "welmbeltHenshinActiveSound", "welmbeltHenshinPlunindSound",
     "welmbeltPlunindRedemptionSound", "welmbeltRedemptionSound"},
    // The transformation call doubles as the finisher's name call; no last sound.
    {"subren",  "welmbeltInsertPivlentSound", "welmbeltHenshinActiveSound", "welmbeltHenshinPivlentSound",
     "welmbeltHenshinPivlentSound",    ""},
    {"tanol",   "welmbeltInsertTanolSound",   "welmbeltHenshinActiveSound", "welmbeltHenshinTanolSound",
     "welmbeltHenshinTanolSound",      ""},
    {"goben",   "gobenInsertGobenSound",      "gobenBeltRotateSound",       "gobenHenshinSound",
     "gobenNovaBladesSound",           ""},
};
// clang-format on

constexpr WelmItemSoundsRow OTHER_ITEM_SOUNDS = {"", "welmbeltInsertNightmareSound", "welmbeltHenshinActiveSound",
                                                 "welmbeltHenshinNightmareSound",
                                                 "welmbeltNightmareRedemptionSound", ""};

// The second column is the loop before the transformation, the third the loop after it: "goben"
// goes from `welmbeltLoopSuperSound` to `welmbeltLoopSuper1Sound`, while "subren" and "tanol" keep
// one loop in both states.
constexpr WelmStandbyLoopRow STANDBY_LOOPS[] = {
    {"goben", "welmbeltLoopSuperSound", "welmbeltLoopSuper1Sound"},
    {"subren", "welmbeltFinishLoopSound", "welmbeltFinishLoopSound"},
    {"tanol", "welmbeltFinishLoopSound", "welmbeltFinishLoopSound"},
};

// Serves "kuzisk", "bedrir", "plunind" and unknown keys: the ready loop before the transformation,
// then the loop that "subren" and "tanol" use throughout.
constexpr WelmStandbyLoopRow OTHER_STANDBY_LOOP = {"", "welmbeltReadyLoopSound", "welmbeltFinishLoopSound"};

// Shorter than the list of items in `ITEM_SOUNDS`: "subren" and "goben" have sounds there but are
// absent here, so an animation row that needs a valid item gives way to `OTHER_ANIMATION` for
// them.
constexpr std::string_view VALID_NAMES[] = {"kuzisk", "bedrir", "plunind", "tanol"};

// With "tanol", mode "finish" puts the slot at "active" and plays the clip from "finish"; with
// "goben" the same mode puts the slot at "none". Of these rows only "active" serves every item,
// and only "rotateFinish" stops the clip on its label.
constexpr WelmAnimationRow ANIMATIONS[] = {
    {"active", false, "henshincross", PlayFrom, "active"},
    {"readyFinish", true, "active", PlayFrom, "readyFinish"},
    {"rotateFinish", true, "active", StopAt, "rotateFinish"},
    {"finish", true, "active", PlayFrom, "finish"},
    {"indriver", true, "active", PlayFrom, "indriver"},
};

constexpr WelmAnimationRow OTHER_ANIMATION = {"", false, "none", PlayFrom, ""};

// Both drivers are built here, so a change to a sound, loop or animation row reaches both. The
// spans point into the arrays above, which must keep static storage because the tables are handed
// out by reference. `.parts = {}` keeps the default labels and paths declared in
// `WelmDriverParts`.
constexpr WelmDriverTable tableNamed(std::string_view className) {
    return {
        .className = className,
        .startSound = "welmbeltStartSound",
        .setUp = SET_UP,
        .readySound = "welmbeltReadyActiveSound",
        .insertLoopSound = "welmbeltInsertLoopSound",
        .insertLoopRepeats = 999,
        .itemSounds = ITEM_SOUNDS,
        .otherItemSounds = OTHER_ITEM_SOUNDS,
        .standbyLoops = STANDBY_LOOPS,
        .otherStandbyLoop = OTHER_STANDBY_LOOP,
        .validNames = VALID_NAMES,
        .windUpItem = "goben",
        .animations = ANIMATIONS,
        .otherAnimation = OTHER_ANIMATION,
        .parts = {},
    };
}

// Constant-initialized, so both tables are ready before any dynamic initializer can ask for them.
constexpr WelmDriverTable WELM = tableNamed("welmdriver_base_633");
constexpr WelmDriverTable SIVRAPENDROW = tableNamed("sivrapendrowdriver_base_616");

} // namespace

const WelmDriverTable& welmDriverTable() {
    return WELM;
}

const WelmDriverTable& sivrapendrowDriverTable() {
    return SIVRAPENDROW;
}

// Only `startSound` and `setUp` are read, so an id named by an item or loop row is listed only if
// it also has a `SET_UP` row; a new sound needs both entries. The welm table answers for both
// drivers because they share the same rows.
SoundIdList welmDriverSoundIds() {
    const WelmDriverTable& table = welmDriverTable();
    // The start sound has no `SET_UP` row, so it is put in first by hand.
    SoundIdList ids{"welm drivers", {std::string(table.startSound)}, {}};
    for (const DriverSetUpRow& row : table.setUp) {
        // An `ArmActiveButton` row carries no sound and matches neither test, so it adds no entry.
        if (row.action == PinSound)
            ids.fileIds.emplace_back(row.id);
        else if (row.action == TakeLoop)
            ids.loopIds.emplace_back(row.id);
    }
    return ids;
}
