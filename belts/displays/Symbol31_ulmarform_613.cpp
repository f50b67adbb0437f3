// The form-item display's set-up and its remove button.
#include "belts/displays/Symbol31_ulmarform_613.h"

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"

// Hides the display on a remove tap and has the belt's driver take the form item away. The parent
// belt is held weakly from frame 1 and locked again at each tap.
Symbol31_ulmarform_613::Symbol31_ulmarform_613() {
    addFrameScript(1, [this] { setUp(); });
}

void Symbol31_ulmarform_613::setUp() {
    stop();
    if (parent())
        m_belt = parent()->shared_from_this();
    child("removeButton")->addTouchHandler(kb::TouchKind::Tap, this, &Symbol31_ulmarform_613::onRemoveTap);
}

void Symbol31_ulmarform_613::onRemoveTap(const kb::TouchEvent&) {
    setVisible(false);
    // A belt that is gone ends the tap quietly, while a missing driver throws.
    kb::Clip::Ptr belt = m_belt.lock();
    if (!belt)
        return;
    kb::operationsOf<DriverClip>(*BeltParts::driverOfBelt(*belt), "removeFormKelvit").removeFormKelvit();
}
