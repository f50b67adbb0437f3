// The belt-picker button: its set-up and its tap.
#include "shell/menus/Symbol70_93.h"

#include "shell/AppRoot.h"
#include "shell/menus/MenuHosts.h"
#include "shell/menus/Symbol34_21.h"

// Frame 1's script stops the clip and arms the button; each tap then finds the app root anew and
// moves its other-menu area to the belt label.
Symbol70_93::Symbol70_93()
{
    addFrameScript(1, [this] { setUp(); });
}

void Symbol70_93::setUp()
{
    stop();
    child("activeButton")->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, "activeButton"), [this](const kb::TouchEvent&) {
        menuhosts::moveArea(appRootOf(*this), menuhosts::OTHER_MENU, Symbol34_21::LABEL_BELT);
    });
}
