// The form body `formBody` of AppRoot's form display: the picture of the transformed hero, by the belt's rules.
#pragma once

#include "belts/form/FormDisplayOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `vortanFormArea_50`. One frame, stopped. Shows "form_" + key in its container `lumbret` under the rules of
/// the belt in use (`henshinBelt` of `pilgoMember`, read at each call):
///  - on "pendrowdriver" only "none" is shown; any other key changes nothing;
///  - "plunind" and "bedrir" show "kuzisk", on every belt;
///  - on "welmdriver" only "kuzisk", "none" and "goben" are shown; any other key changes nothing.
/// When any of this fails (as a rule a key without a picture), the whole request runs once more with the key
/// "other", rules included; a failure of that is ignored.
class vortanFormArea_50 : public kb::Clip, public FormBodyOperations {
public:
    static constexpr const char* CLASS_NAME = "vortanFormArea_50";
    static constexpr const char* CONTAINER_NAME = "lumbret";
    static constexpr const char* CLASS_PREFIX = "form_";

    vortanFormArea_50();

    void formBodyReload(const std::string& key) override;

private:
    /// One run of the rules. Throws kb::ClipError (NoSuchClass, NoSuchChild, EmptyContainer) from the swap,
    /// (NoSuchOperation) off an AppRoot.
    void showBody(const std::string& key);
};
