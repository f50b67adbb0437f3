// The middle layer `formBodyMid` of AppRoot's form display.
#pragma once

#include "belts/form/FormDisplayOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `vortanFormAreaMid_46`. One frame, stopped. Shows "formmid_" + key in its container `lumbret`; on the belt
/// "pendrowdriver" only "none" is shown. No key mapping, no rule of the welm belt; a failure changes nothing.
class vortanFormAreaMid_46 : public kb::Clip, public FormBodyOperations {
public:
    static constexpr const char* CLASS_NAME = "vortanFormAreaMid_46";
    static constexpr const char* CONTAINER_NAME = "lumbret";
    static constexpr const char* CLASS_PREFIX = "formmid_";

    vortanFormAreaMid_46();

    void formBodyReload(const std::string& key) override;
};
