// The item-menu panel (`areaMenuList` of AppRoot): where every requester opens the item picker.
#pragma once

#include "runtime/Clip.h"

#include <string>

/// The item-menu panel, two frames: "none" (closed, nothing shown) and "active" (open), where the picker
/// `areaBuckle` (a fresh `Symbol4_5` at each opening) and the close button `closeAreaBuckle` are placed.
///
/// A requester opens the panel by setting `isOtherMenu` to its token (or leaving it "", which means the belt)
/// and moving the panel to "active". Every pick and every close moves it back to "none" and clears the token,
/// so a token lives only from its requester's touch to the next pick or close. Entering "none" stops there and
/// clears the token; entering "active" stops there and arms the close button.
class Symbol16_3 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol16_3";
    static constexpr const char* LABEL_CLOSED = "none";
    static constexpr const char* LABEL_OPEN = "active";
    static constexpr const char* PICKER_NAME = "areaBuckle";
    static constexpr const char* CLOSE_BUTTON_NAME = "closeAreaBuckle";

    Symbol16_3();

    /// The consumer of the next pick; "" means the belt.
    const std::string& isOtherMenu() const { return m_isOtherMenu; }
    void setIsOtherMenu(std::string token) { m_isOtherMenu = std::move(token); }

    /// Clears `isOtherMenu` and moves the panel to "none": the end of every pick and of the close button.
    /// Throws kb::ClipError (NoSuchLabel) when the art lacks the label.
    void closePanel();

private:
    void enterClosed();
    void enterOpen();

    std::string m_isOtherMenu;
};
