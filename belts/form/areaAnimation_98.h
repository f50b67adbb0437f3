// The overlay area `areaAnimation` of AppRoot: one-shot pictures over the form display.
#pragma once

#include "belts/form/FormDisplayOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `areaAnimation_98`. One frame, stopped. Shows "animation_" + name in its container `lumbret`; "none" is the
/// empty overlay; a failure changes nothing. Not the drivers' item-animation slots of the same instance name.
class areaAnimation_98 : public kb::Clip, public FormAnimationOperations {
public:
    static constexpr const char* CLASS_NAME = "areaAnimation_98";
    static constexpr const char* CONTAINER_NAME = "lumbret";
    static constexpr const char* CLASS_PREFIX = "animation_";

    areaAnimation_98();

    void formAnimationReload(const std::string& name) override;
};
