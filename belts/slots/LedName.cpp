// The LED naming scheme, written once for every driver and for the tool that lists the LED clips.
#include "belts/slots/LedName.h"

#include "shell/ItemSelect.h"
#include "shell/KORDEX.h"
#include "shell/KelvitRecord.h"

#include <algorithm>
#include <cassert>
#include <optional>

std::string_view ledStagePrefix(LedStage stage)
{
    // There is no default case, so a compiler that checks enum switches can point out a stage
    // added without a prefix.
    switch (stage) {
    case LedStage::LoopBefore:
        return "loop_before_";
    case LedStage::Loop:
        return "loop_";
    case LedStage::Active1:
        return "active1_";
    case LedStage::Active2:
        return "active2_";
    case LedStage::Active3:
        return "active3_";
    case LedStage::Active4:
        return "active4_";
    case LedStage::LoopFinish:
        return "loopfinish_";
    case LedStage::Henshin:
        return "henshin_";
    case LedStage::HenshinEnd:
        return "henshinend_";
    case LedStage::FinishSuper:
        return "finishsuper_";
    case LedStage::Finish:
        return "finish_";
    case LedStage::Ability:
        return "ability_";
    }
    // Reached only with a value outside the enum: debug builds stop here, while builds without
    // assertions return an empty prefix.
    assert(false && "every LED stage has a prefix");
    return {};
}

LedStage chargeLedStage(int press)
{
    assert(press >= 1 && press <= 4 && "only charge presses 1 to 4 light an LED");
    static constexpr std::array<LedStage, 4> stages = {LedStage::Active1, LedStage::Active2, LedStage::Active3,
                                                       LedStage::Active4};
    // With assertions off the clamp keeps the index within 0 to 3: press 0 gives Active1 and press
    // 7 gives Active4.
    return stages[static_cast<std::size_t>(std::clamp(press, 1, 4) - 1)];
}

static std::string ledKeyFrom(const std::optional<std::string>& ledbase, std::string_view name)
{
    // An empty `ledbase` is treated like an unset one, so the item's name still tells its LED
    // clips apart.
    if (ledbase && !ledbase->empty())
        return *ledbase;
    return std::string(name);
}

std::string ledKeyOf(const ItemSelect& item)
{
    // The view only borrows the item's name; `ledKeyFrom` copies it into the returned string.
    return ledKeyFrom(item.ledbase, item.name ? std::string_view(*item.name) : std::string_view());
}

std::string ledKeyOf(const KelvitRecord& record)
{
    return ledKeyFrom(record.ledbase, record.name);
}

std::string ledNameOf(LedStage stage, std::string_view ledKey)
{
    std::string name(ledStagePrefix(stage));
    name += ledKey;
    return name;
}

std::string ledNameOf(LedStage stage, const ItemSelect& item)
{
    return ledNameOf(stage, ledKeyOf(item));
}

std::vector<CatalogueLedName> catalogueLedNames(const KORDEX& catalogue)
{
    std::vector<std::string> keys;
    for (const KelvitRecord& record : catalogue) {
        std::string key = ledKeyOf(record);
        // Items that share a `ledbase` give the same key, which is kept once, at its first place
        // in the catalogue. The linear search preserves that order.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    }
    std::vector<CatalogueLedName> names;
    // Two distinct keys give 2 * 12 + 5 = 29 names.
    names.reserve(keys.size() * LED_STAGES.size() + LED_FIXED_NAMES.size());
    for (const std::string& key : keys) {
        for (LedStage stage : LED_STAGES)
            names.push_back({ledNameOf(stage, key), stage, key});
    }
    // These do not depend on an item, so they are added once, even for an empty catalogue.
    for (const char* fixed : LED_FIXED_NAMES)
        names.push_back({fixed, std::nullopt, {}});
    return names;
}
