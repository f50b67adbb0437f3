// The LED names the drivers request: a stage prefix followed by the selected item's LED key, or a fixed name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ItemSelect;
struct KelvitRecord;
class KORDEX;

/// The driver steps that light an LED clip named after the item ("loop_" + LED key and so on).
enum class LedStage {
    LoopBefore,  ///< "loop_before_": the ready step.
    Loop,        ///< "loop_": the ready step's name call completed.
    Active1,     ///< "active1_": charge press 1 (ungated).
    Active2,     ///< "active2_"
    Active3,     ///< "active3_"
    Active4,     ///< "active4_"
    LoopFinish,  ///< "loopfinish_": the charge press's sound completed.
    Henshin,     ///< "henshin_": the transformation song starts.
    HenshinEnd,  ///< "henshinend_": its first sound (or the finisher's rotate sound) completed.
    FinishSuper, ///< "finishsuper_": the finisher's name call after four charge presses.
    Finish,      ///< "finish_": the finisher's name call after one to three presses.
    Ability,     ///< "ability_": an item touch while transformed, no charge.
};

inline constexpr std::array<LedStage, 12> LED_STAGES = {
    LedStage::LoopBefore, LedStage::Loop,       LedStage::Active1,     LedStage::Active2,
    LedStage::Active3,    LedStage::Active4,    LedStage::LoopFinish,  LedStage::Henshin,
    LedStage::HenshinEnd, LedStage::FinishSuper, LedStage::Finish,     LedStage::Ability,
};

// The fixed LED names.
inline constexpr const char* LED_BELT_START = "belt_start";
inline constexpr const char* LED_BELT_INSERT = "belt_insert";
inline constexpr const char* LED_LOOP_BELT = "loopbelt";
inline constexpr const char* LED_KELVIT_ROTATE = "kelvit_rotate";
inline constexpr const char* LED_NONE = "none";
inline constexpr std::array<const char*, 5> LED_FIXED_NAMES = {LED_BELT_START, LED_BELT_INSERT, LED_LOOP_BELT,
                                                                LED_KELVIT_ROTATE, LED_NONE};

// The class prefixes of the two panels: the driver's own strip `areaLed` and the belt panel `areaLedBelt`.
inline constexpr const char* LED_PANEL_PREFIX = "led_";
inline constexpr const char* LED_BELT_PANEL_PREFIX = "ledbelt_";

/// "loop_before_", "loop_", "active1_" ... "ability_".
std::string_view ledStagePrefix(LedStage stage);

/// The stage of charge press `press`, 1 to 4 (Active1 ... Active4). A press outside 1..4 sends no LED, so
/// asking for one is a bug (asserted).
LedStage chargeLedStage(int press);

/// The LED key of the selected item: its `ledbase` when set and not empty, else its `name` ("" when it has
/// neither).
std::string ledKeyOf(const ItemSelect& item);
/// The same rule on a catalogue record.
std::string ledKeyOf(const KelvitRecord& record);

/// The LED name of `stage` for the LED key: "active1_quefli".
std::string ledNameOf(LedStage stage, std::string_view ledKey);
/// The LED name of `stage` for the selected item, by its LED key: "stesend" gives "active1_quefli".
std::string ledNameOf(LedStage stage, const ItemSelect& item);

/// One LED name a driver can request, with how it was built.
struct CatalogueLedName {
    std::string name;              ///< "active1_quefli", or a fixed name such as "belt_start".
    std::optional<LedStage> stage; ///< None for a fixed name.
    std::string ledKey;            ///< "" for a fixed name.
};

/// Every LED name a driver can request for an item of `catalogue` (no panel prefix): for each distinct LED key,
/// in catalogue order, its twelve stage names in the order of LED_STAGES; then the fixed names.
std::vector<CatalogueLedName> catalogueLedNames(const KORDEX& catalogue);
