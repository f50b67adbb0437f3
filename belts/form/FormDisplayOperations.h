// The operations of AppRoot's form display: the form body and its middle layer, the form base and the overlay.
#pragma once

#include "runtime/ClipError.h"

#include <string>

// The display, as AppRoot's main screen places it:
//   `areaForm`       (`FormDisplay`, art only) holding
//       `areaFormbase`  `areaFormBase_43`        formbaseReload      "formbase_" + name, container `baseForm`
//       `formBodyMid`   `vortanFormAreaMid_46`   formBodyReload      "formmid_" + key,   container `lumbret`
//       `formBody`      `vortanFormArea_50`      formBodyReload      "form_" + key,      container `lumbret`
//   `areaAnimation`  `areaAnimation_98`          formAnimationReload "animation_" + name, container `lumbret`
// Callers pass the item key: the body slots apply the rules of the belt in use themselves. The form step of a
// transformation is belts/form/ShowHenshinForm.h.

/// The form body `formBody` and the middle layer `formBodyMid`. The defaults throw, as a call on a clip
/// without the operation does.
class FormBodyOperations {
public:
    virtual ~FormBodyOperations() = default;

    /// Shows the picture for an item key, a mode key, "other" or "none", by the rules of the belt in use. Never
    /// throws in the slots (a failed lookup retries with "other" on the body and is ignored on the middle
    /// layer); the default throws kb::ClipError (NoSuchOperation).
    virtual void formBodyReload(const std::string& key)
    {
        throw kb::ClipError::noSuchOperation("formBodyReload", "FormBodyOperations");
    }
};

/// The form base `areaFormbase`.
class FormBaseOperations {
public:
    virtual ~FormBaseOperations() = default;

    /// Shows "formbase_" + `name` ("normal", "welm", "sivra"). Nothing is caught: throws kb::ClipError
    /// (NoSuchClass) for a name of no class, (NoSuchChild) or (EmptyContainer) without content, so that the
    /// caller's handler ends; the default throws (NoSuchOperation).
    virtual void formbaseReload(const std::string& name)
    {
        throw kb::ClipError::noSuchOperation("formbaseReload", "FormBaseOperations");
    }
};

/// The overlay `areaAnimation` of AppRoot (not the drivers' item-animation slots of the same name).
class FormAnimationOperations {
public:
    virtual ~FormAnimationOperations() = default;

    /// Shows "animation_" + `name`; "none" is the empty overlay; a failure changes nothing. Never throws in the
    /// slot; the default throws kb::ClipError (NoSuchOperation).
    virtual void formAnimationReload(const std::string& name)
    {
        throw kb::ClipError::noSuchOperation("formAnimationReload", "FormAnimationOperations");
    }
};
