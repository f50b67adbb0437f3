// The key table of the item animation clips.
#include "items/KelvitAnimationTable.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> TEMPLATE_B_KEYS = {"bedrir", "kuzisk", "plunind"};
constexpr std::array<std::string_view, 1> TEMPLATE_A_LATE_KEYS = {"quisuk"};
// The size is written by hand: one key too many does not compile, but one too few leaves an empty
// entry without any error.
constexpr std::array<std::string_view, 13> KEYS_WITHOUT_ANIMATION = {
    "brinol", "rabik", "maekraek", "tanol", "gaemor", "brubrae", "fiorio",
    "zovrun", "dragrir", "plotiosk", "goben", "hustu", "kresiok",
};

template <std::size_t Size>
bool contains(const std::array<std::string_view, Size>& keys, std::string_view key)
{
    for (std::string_view entry : keys) {
        if (entry == key)
            return true;
    }
    return false;
}

} // namespace

const KelvitAnimationScripts* kelvitAnimationScriptsOf(std::string_view key)
{
    // The three lists share no key, so the order of these tests does not affect the result.
    if (contains(KEYS_WITHOUT_ANIMATION, key))
        return nullptr;
    if (contains(TEMPLATE_B_KEYS, key))
        return &KELVIT_ANIMATION_TEMPLATE_B;
    if (contains(TEMPLATE_A_LATE_KEYS, key))
        return &KELVIT_ANIMATION_TEMPLATE_A_LATE;
    // Any unlisted key lands here, even one the catalogue lacks, so a new item without an
    // animation must be added to KEYS_WITHOUT_ANIMATION.
    return &KELVIT_ANIMATION_TEMPLATE_A;
}
