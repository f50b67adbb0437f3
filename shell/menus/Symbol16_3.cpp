// The item-menu panel: its two states, the close button and the token of the next pick.
#include "shell/menus/Symbol16_3.h"

Symbol16_3::Symbol16_3()
{
    addFrameScript(1, [this] { enterClosed(); });
    addFrameScript(2, [this] { enterOpen(); });
}

void Symbol16_3::closePanel()
{
    m_isOtherMenu.clear();
    gotoAndStop(LABEL_CLOSED);
}

void Symbol16_3::enterClosed()
{
    stop();
    m_isOtherMenu.clear();
}

void Symbol16_3::enterOpen()
{
    stop();
    // The button is placed on "active" only, so each opening arms a new one.
    child(CLOSE_BUTTON_NAME)->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, CLOSE_BUTTON_NAME),
                                              [this](const kb::TouchEvent&) { closePanel(); });
}
