// The gated LED request every driver sends.
#include "belts/slots/LedRequest.h"

#include "belts/slots/SlotOperations.h"

#include "shell/AppRoot.h"
#include "shell/GameSetting.h"

const char* ledPanelInstanceName(LedPanel panel)
{
    switch (panel) {
    case LedPanel::Strip:
        return "areaLed";
    case LedPanel::Belt:
        return "areaLedBelt";
    }
    return "";
}

bool isLedPanelOn(const GameSetting& setting, LedPanel panel)
{
    switch (panel) {
    case LedPanel::Strip:
        return setting.animationLed;
    case LedPanel::Belt:
        return setting.animationLedBelt;
    }
    return false;
}

void sendLedRequest(kb::Clip& driver, LedPanel panel, const std::string& name, LedGate gate)
{
    // `Always` short-circuits the test, so such a request never needs the AppRoot here. A shut
    // gate returns before the panel is looked up, so a driver without that panel throws only when
    // the request goes through.
    if (gate == LedGate::ByOption && !isLedPanelOn(appRootOf(driver).gameSetting, panel))
        return;
    kb::Clip::Ptr slot = driver.child(ledPanelInstanceName(panel));
    kb::operationsOf<LedSlotOperations>(*slot, "ledAnimationReload").ledAnimationReload(name);
}
