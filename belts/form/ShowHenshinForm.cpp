// The form step of a transformation.
#include "belts/form/ShowHenshinForm.h"

#include "belts/form/FormDisplayOperations.h"

#include "shell/AppRoot.h"

// Turns an item key into calls on the display parts of AppRoot, which are looked up again at each
// call, so nothing is kept between transformations.
static FormBodyOperations& formBodyPart(AppRoot& root, const char* name)
{
    return kb::operationsOf<FormBodyOperations>(*root.child("areaForm")->child(name), "formBodyReload");
}

void showHenshinForm(kb::Clip& caller, const std::string& key)
{
    AppRoot& root = appRootOf(caller);
    if (!root.gameSetting.animationForm)
        return;
    if (key != "dubreth") {
        formBodyPart(root, "formBody").formBodyReload(key);
        return;
    }
    formBodyPart(root, "formBody").formBodyReload("none");
    // A missing overlay throws here, with the body already set to "none" and the middle layer not
    // yet asked.
    kb::operationsOf<FormAnimationOperations>(*root.child("areaAnimation"), "formAnimationReload")
        .formAnimationReload("dubreth");
    formBodyPart(root, "formBodyMid").formBodyReload("dubreth");
}
