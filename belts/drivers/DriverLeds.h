// The LED requests that several drivers send to both their panels at once (on top of belts/slots/LedRequest.h).
#pragma once

#include "belts/slots/LedRequest.h"

#include <string>

/// The strip, then the belt panel, each by its option ("both LEDs"). Throws as sendLedRequest does.
void requestBothLeds(kb::Clip& driver, const std::string& name);

/// Both panels to "none", ungated (the eject's clear and the press after an eject). Throws as sendLedRequest
/// does.
void clearLedPanels(kb::Clip& driver);
