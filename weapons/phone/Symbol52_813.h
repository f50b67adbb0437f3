// The phone's message area `Symbol52_813`, which shows one item info clip.
#pragma once

#include "runtime/Clip.h"

#include <string>

/// `areaMessage` of the phone body: the info clip shown is child 0 of its placed container `lumbret`. Its own
/// frames play through as drawn (frame 1 does not stop it).
class Symbol52_813 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol52_813";
    static constexpr const char* CONTAINER = "lumbret";

    /// Shows the info clip "kelvitinfo_" + key. Swallows every failure (a key without an info clip, art
    /// without the container): the clip shown stays.
    void messageReload(const std::string& key);
};
