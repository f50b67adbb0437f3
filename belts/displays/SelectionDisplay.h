// The two-state selection display of a belt: an open button on "none", a remove button on "remove".
#pragma once

#include "belts/displays/SelectionDisplayOperations.h"

#include "runtime/Clip.h"

#include <memory>
#include <string_view>

/// The AppRoot panel that a display's open button shows, and the label the panel stops at.
struct PickerPanel {
    std::string_view panelName; ///< A child of AppRoot: `areaMenuList` or `areaMenuOther`.
    std::string_view label;     ///< "active" (the item menu) or "unit" (the unit picker).
};

/// `SelectionDisplay`. Frame 1 "none" shows `activeButton`, frame 2 "remove" shows `removeButton`. When first
/// shown it stops on "none", takes its parent belt as `vortanDriver` and runs the subclass's own set-up;
/// every entry to "none" arms the tap on `activeButton`, which moves the display's picker panel of AppRoot to
/// its label (no `isOtherMenu` token is set). Entering "remove" arms the tap on `removeButton`, which runs
/// the subclass's removal. "none" -> "remove" only from outside (after a pick); "remove" -> "none" by the
/// removal.
class SelectionDisplay : public kb::Clip, public SelectionDisplayOperations {
  public:
    static constexpr const char* NONE_LABEL = "none";
    static constexpr const char* REMOVE_LABEL = "remove";
    static constexpr const char* ACTIVE_BUTTON = "activeButton";
    static constexpr const char* REMOVE_BUTTON = "removeButton";

    explicit SelectionDisplay(PickerPanel picker);

    /// The parent belt taken at the first showing, or nullptr before it (or once the belt is gone).
    kb::Clip::Ptr vortanDriver() const { return m_vortanDriver.lock(); }

  protected:
    /// Runs once, at the end of the first showing (after the belt was taken and `activeButton` armed).
    virtual void setUpOnFirstShowing() {}
    /// The tap on `removeButton`. Failures end the tap's handler.
    virtual void removeSelection() = 0;

    /// The parent belt. Throws kb::ClipError (NoSuchChild) before the first showing or when it is gone.
    kb::Clip& belt() const;

  private:
    void showNoneState();
    void showRemoveState();
    void onActiveTap(const kb::TouchEvent& event);
    void onRemoveTap(const kb::TouchEvent& event);

    PickerPanel m_picker;
    std::weak_ptr<kb::Clip> m_vortanDriver;
    bool m_shown = false;
};
