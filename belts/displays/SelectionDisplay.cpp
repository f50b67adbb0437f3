// The selection display's two states, its open button and its remove button.
#include "belts/displays/SelectionDisplay.h"

#include "shell/AppRoot.h"

#include <string>

// Runs the two frames that selection displays share. The frame scripts arm the buttons, and a tap
// then either moves the picker panel of AppRoot or calls the subclass's removeSelection. The
// parent is taken at the first showing, held weakly, and reached by subclasses through belt().
SelectionDisplay::SelectionDisplay(PickerPanel picker) : m_picker(picker) {
    addFrameScript(1, [this] { showNoneState(); });
    addFrameScript(2, [this] { showRemoveState(); });
}

kb::Clip& SelectionDisplay::belt() const {
    kb::Clip::Ptr belt = m_vortanDriver.lock();
    if (!belt)
        throw kb::ClipError(kb::ClipErrorKind::NoSuchChild, "vortanDriver: no belt taken by " + className());
    // The local pointer ends here, so the belt must be kept alive by another owner while the
    // caller uses the reference.
    return *belt;
}

void SelectionDisplay::showNoneState() {
    stop();
    const bool firstShowing = !m_shown;
    // Set before the set-up runs, so a set-up that throws is not tried again at the next entry to
    // "none".
    m_shown = true;
    if (firstShowing && parent())
        m_vortanDriver = parent()->shared_from_this();
    // Each entry to "none" may bring a new button instance: arm it again.
    child(ACTIVE_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &SelectionDisplay::onActiveTap);
    if (firstShowing)
        setUpOnFirstShowing();
}

void SelectionDisplay::showRemoveState() {
    stop();
    child(REMOVE_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &SelectionDisplay::onRemoveTap);
}

void SelectionDisplay::onActiveTap(const kb::TouchEvent&) {
    appRootOf(*this).child(std::string(m_picker.panelName))->gotoAndStop(std::string(m_picker.label));
}

void SelectionDisplay::onRemoveTap(const kb::TouchEvent&) {
    removeSelection();
}
