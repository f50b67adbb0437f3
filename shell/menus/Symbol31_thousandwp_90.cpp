// The weapon display: its open button and its remove button.
#include "shell/menus/Symbol31_thousandwp_90.h"

#include "shell/AppRoot.h"
#include "shell/menus/MenuHosts.h"
#include "shell/menus/Symbol34_21.h"
#include "shell/WeaponHostOperations.h"

#include "sound/SoundManager.h"

// Each of the two frames gets a script that stops the clip and arms that frame's button. The open
// button moves only the other-menu panel; this display changes to "remove" once a weapon is picked
// there. The remove button returns the display to "none" itself.
Symbol31_thousandwp_90::Symbol31_thousandwp_90()
{
    addFrameScript(1, [this] { enterNone(); });
    addFrameScript(2, [this] { enterRemove(); });
}

void Symbol31_thousandwp_90::enterNone()
{
    stop();
    child("activeButton")->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, "activeButton"), [this](const kb::TouchEvent&) {
        menuhosts::moveArea(appRootOf(*this), menuhosts::OTHER_MENU, Symbol34_21::LABEL_WEAPON);
    });
}

void Symbol31_thousandwp_90::enterRemove()
{
    stop();
    child("removeButton")->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, "removeButton"),
                                           [this](const kb::TouchEvent&) { clearSemwickKey(); });
}

void Symbol31_thousandwp_90::clearSemwickKey()
{
    // The root is fetched first, so a display off an AppRoot throws before any sound is stopped.
    AppRoot& app = appRootOf(*this);
    SoundManager::stopAll();
    menuhosts::forwardToWeaponHost(app, "weaponReload", [](WeaponHostOperations& host) { host.weaponReload("none"); });
    // Entering "none" runs enterNone again, which arms the open button for the next weapon.
    gotoAndStop(LABEL_NONE);
}
