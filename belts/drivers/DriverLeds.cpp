// The drivers' requests to both LED panels.
#include "belts/drivers/DriverLeds.h"

#include "belts/slots/LedName.h"

// Sends one request to each panel, strip first; the two functions differ in name and gate. A throw
// from the strip's request leaves the belt panel unasked.
void requestBothLeds(kb::Clip& driver, const std::string& name) {
    sendLedRequest(driver, LedPanel::Strip, name, LedGate::ByOption);
    sendLedRequest(driver, LedPanel::Belt, name, LedGate::ByOption);
}

void clearLedPanels(kb::Clip& driver) {
    sendLedRequest(driver, LedPanel::Strip, LED_NONE, LedGate::Always);
    sendLedRequest(driver, LedPanel::Belt, LED_NONE, LedGate::Always);
}
