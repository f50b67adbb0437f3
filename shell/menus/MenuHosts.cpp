// Reaching the main screen's areas from the menus and pickers.
#include "shell/menus/MenuHosts.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"
#include "shell/WeaponHostOperations.h"

#include "belts/form/FormDisplayOperations.h"

#include "runtime/HandlerGuard.h"

namespace menuhosts {

// Areas of the main screen are looked up by instance name at each call and returned as operation
// interfaces, which the caller uses but does not own.
BeltHostOperations& beltHostOf(AppRoot& app, const char* operation)
{
    return kb::operationsOf<BeltHostOperations>(*app.child(BELT_HOST), operation);
}

void forwardToWeaponHost(AppRoot& app, const char* operation, const std::function<void(WeaponHostOperations&)>& call)
{
    // The lookup runs inside the guarded lambda too, so a missing area is swallowed just like a
    // failure of `call`. The caller gets no sign that nothing was done.
    kb::forwardIgnoringErrors([&] { call(kb::operationsOf<WeaponHostOperations>(*app.child(WEAPON_HOST), operation)); });
}

FormBaseOperations& formBaseOf(AppRoot& app)
{
    return kb::operationsOf<FormBaseOperations>(*app.child(FORM_DISPLAY)->child("areaFormbase"), "formbaseReload");
}

FormBodyOperations& formBodyOf(AppRoot& app, const char* bodyName)
{
    return kb::operationsOf<FormBodyOperations>(*app.child(FORM_DISPLAY)->child(bodyName), "formBodyReload");
}

void moveArea(AppRoot& app, const char* areaName, const std::string& label) { app.child(areaName)->gotoAndStop(label); }

} // namespace menuhosts
