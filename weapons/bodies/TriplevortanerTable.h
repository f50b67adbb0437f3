// The three-slot weapon as data: its slots with their holders, controls and tokens, and every sound it plays.
#pragma once

#include "shell/SoundIdList.h"

#include <array>
#include <string_view>

/// One item slot of the three-slot weapon, left to right.
struct TripleSlot {
    std::string_view holder;  ///< The slot's `kelvit_weapon_776`.
    std::string_view control; ///< Opens the item menu on an empty slot, empties a filled one.
    std::string_view token;   ///< Written to `isOtherMenu`; comes back with the pick.
};

namespace TriplevortanerTable {

inline constexpr std::array<TripleSlot, 3> SLOTS = {{
    {"kelvitItemLeft", "summonKelvit1", "triplekelvit1"},
    {"kelvitItemCenter", "summonKelvit2", "triplekelvit2"},
    {"kelvitItemRight", "summonKelvit3", "triplekelvit3"},
}};

/// The count words by the number of filled slots.
inline constexpr std::array<std::string_view, 4> COUNT_WORDS = {"zero", "one", "two", "three"};

inline constexpr std::string_view TWO_MODE_ITEM = "fiorio"; ///< Takes the weapon alone.
inline constexpr std::string_view EMPTY_ITEM = "none";      ///< What an emptied slot shows.

inline constexpr std::string_view LEVER = "buttonLever";
inline constexpr std::string_view LEVER_ROTOR = "rotateButton";
inline constexpr std::string_view TRIGGER = "activeButton";
inline constexpr std::string_view TRIGGER_AREA = "activeButtonOver";
inline constexpr std::string_view LABEL_ACTIVE = "active";
inline constexpr std::string_view LABEL_NONE = "none";

inline constexpr int HOLD_THRESHOLD_FRAMES = 30; ///< Display frames before the keep-start loop.
inline constexpr int LOOP_REPEATS = 999;         ///< Every loop of the weapon.

inline constexpr std::string_view START = "triplevortanerStartSound";
/// Insert sounds by the count after the load (index 1 to 3; 0 unused).
inline constexpr std::array<std::string_view, 4> INSERT = {
    "", "triplevortanerInsertKelvit1Sound", "triplevortanerInsertKelvit2Sound", "triplevortanerInsertKelvit3Sound"};
inline constexpr std::string_view INSERT_FIORIO = "triplevortanerInsertKelvitFiorioSound";
inline constexpr std::string_view ITEM_OUT = "vortanDriverItemOutSound";
inline constexpr std::string_view LEVER_EMPTY = "triplevortanerLeverSound";
/// Lever sounds by the count (index 1 to 3; 0 unused).
inline constexpr std::array<std::string_view, 4> LEVER_COUNT = {
    "", "triplevortanerLeverKelvit1Sound", "triplevortanerLeverKelvit2Sound", "triplevortanerLeverKelvit3Sound"};
inline constexpr std::string_view LEVER_FIORIO = "triplevortanerLeverFiorioKelvit1Sound";
inline constexpr std::string_view KEEP_START = "triplevortanerButtonKeepStartSound";
inline constexpr std::string_view KEEP_END = "triplevortanerButtonKeepEndSound";
inline constexpr std::string_view ATTACK = "triplevortanerAttackSound";
inline constexpr std::string_view FINISH_FIORIO = "triplevortanerUltimateOverFinishSound";
/// Buster sounds by the count (index 1 to 3; 0 unused).
inline constexpr std::array<std::string_view, 4> BUSTER = {
    "", "triplevortanerSingleBusterSound", "triplevortanerDoubleBusterSound", "triplevortanerTripleBusterSound"};
/// The embedded item loops.
inline constexpr std::string_view LOOP_ITEM = "triplevortanerLoopKelvitSound";
inline constexpr std::string_view LOOP_FIORIO = "triplevortanerLoopKelvitFiorioSound";

} // namespace TriplevortanerTable

/// Every sound the three-slot weapon can ask for (owner "triplevortaner"): the one-shots as file ids, the two
/// item loops as loop ids.
SoundIdList triplevortanerSoundIds();
