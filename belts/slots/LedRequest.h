// Sending an LED name to one of a driver's two panels, with or without the panel's option gate.
#pragma once

#include <string>

namespace kb {
class Clip;
}
struct GameSetting;

/// The two LED panels of a driver.
enum class LedPanel {
    Strip, ///< `areaLed` (`vortandriverled_64`), gated by `animationLed`.
    Belt,  ///< `areaLedBelt` (`vortandriverbeltled_57`), gated by `animationLedBelt`.
};

/// Whether a request passes the panel's gate or is sent whatever the options say.
enum class LedGate { ByOption, Always };

/// "areaLed" or "areaLedBelt".
const char* ledPanelInstanceName(LedPanel panel);

/// The option of `gameSetting` that gates the panel, read at each request.
bool isLedPanelOn(const GameSetting& setting, LedPanel panel);

/// `ledAnimationReload(name)` of the driver's panel: with LedGate::ByOption only while the panel's option is on
/// (`playAnimationLed`, `playAnimationLedBelt`); with LedGate::Always in any case ("ungated"). While the gate is
/// shut the panel keeps what it shows. The slot swallows a missing LED clip; throws kb::ClipError (NoSuchChild)
/// when the driver has no such panel, (NoSuchOperation) when it is no LED slot or the root is no AppRoot.
void sendLedRequest(kb::Clip& driver, LedPanel panel, const std::string& name, LedGate gate);
