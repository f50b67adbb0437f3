// The settings button: a tap on its `activeButton` opens the settings panel.
#include "shell/settings/Symbol74_37.h"

Symbol74_37::Symbol74_37()
{
    addFrameScript(1, [this] {
        stop();
        child("activeButton")->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, "activeButton"),
                                               [this](const kb::TouchEvent&) { openSettingsPanel(); });
    });
}

void Symbol74_37::openSettingsPanel() { root()->child("areaNoti")->gotoAndStop("active"); }
