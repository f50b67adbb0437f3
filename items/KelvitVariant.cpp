// The variant table: the openable, rotating, two-mode and wind-up items by key; all other items are standard.
#include "items/KelvitVariant.h"

#include "items/KelvitParts.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> OPENABLE_KEYS = {"kuzisk", "bedrir", "plunind", "tanol"};

struct RotatingRow {
    std::string_view key;
    std::vector<const char*> rotorParts;
};

// The rows own vectors, so the table is a local static built at the first call; later calls return
// a reference to the same rows.
const std::array<RotatingRow, 2>& rotatingRows()
{
    static const std::array<RotatingRow, 2> rows = {{
        {"brinol", {ROTATE_BUTTON_PART, ROTATE_BUTTON1_PART}},
        {"zovrun", {ROTATE_BUTTON_PART}},
    }};
    return rows;
}

} // namespace

KelvitVariant kelvitVariantOf(std::string_view key)
{
    for (std::string_view openable : OPENABLE_KEYS) {
        if (openable == key)
            return {KelvitVariantKind::Openable, {}};
    }
    if (key == "fiorio")
        return {KelvitVariantKind::TwoMode, {}};
    if (key == "goben")
        return {KelvitVariantKind::WindUp, {}};
    // The rotor names are copied into the result in row order, so "brinol" gives Rotating with
    // ROTATE_BUTTON_PART first and ROTATE_BUTTON1_PART second.
    for (const RotatingRow& row : rotatingRows()) {
        if (row.key == key)
            return {KelvitVariantKind::Rotating, row.rotorParts};
    }
    // The default result is Standard with no rotors. Keys match whole and by case, so "Goben" ends
    // here too.
    return {};
}
