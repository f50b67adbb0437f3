// The form base `areaFormbase` of AppRoot's form display: the ground the hero's form stands on.
#pragma once

#include "belts/form/FormDisplayOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `areaFormBase_43`. One frame, stopped. Shows "formbase_" + name in its container `baseForm`; nothing is
/// caught, so a failure ends the caller's handler.
class areaFormBase_43 : public kb::Clip, public FormBaseOperations {
public:
    static constexpr const char* CLASS_NAME = "areaFormBase_43";
    static constexpr const char* CONTAINER_NAME = "baseForm";
    static constexpr const char* CLASS_PREFIX = "formbase_";

    areaFormBase_43();

    /// Throws kb::ClipError (NoSuchClass, NoSuchChild, EmptyContainer) from the swap.
    void formbaseReload(const std::string& name) override;
};
