// Which variant of item clip each item key is: the table behind the 105 item classes.
#pragma once

#include <string_view>
#include <vector>

/// The five item clip variants.
enum class KelvitVariantKind {
    Standard, ///< Flips its `mirrorButton`, plays its animation and passes the touch on.
    Openable, ///< Passes the touch on; `openKelvit` opens its `openButton`.
    Rotating, ///< Turns its rotors, plays its animation and passes the touch on; `rotateKelvit`.
    TwoMode,  ///< The super item `fiorio` (class fiorio).
    WindUp,   ///< The wind-up item `goben` (class goben).
};

/// One row of the table: the variant and, for a rotating item, its rotor parts in the order they turn.
struct KelvitVariant {
    KelvitVariantKind kind = KelvitVariantKind::Standard;
    std::vector<const char*> rotorParts;
};

/// The variant of the item clip named `key`; every key the table does not name is standard.
KelvitVariant kelvitVariantOf(std::string_view key);
