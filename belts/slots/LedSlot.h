// An LED panel of a driver: the LED clip named by the driver's request, shown in the container `ledAnimation`.
#pragma once

#include "belts/slots/SlotOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `LedSlot`, the classes `vortandriverled_64` (the driver's strip `areaLed`, prefix "led_") and
/// `vortandriverbeltled_57` (the belt panel `areaLedBelt`, prefix "ledbelt_"). One frame, stopped. A name
/// without an LED clip shows the panel's empty clip prefix + "none". The drivers build the names
/// (belts/slots/LedName.h) and apply the option gates.
class LedSlot : public kb::Clip, public LedSlotOperations {
public:
    static constexpr const char* CONTAINER_NAME = "ledAnimation";

    explicit LedSlot(std::string prefix);

    const std::string& prefix() const { return m_prefix; }
    void ledAnimationReload(const std::string& name) override;

private:
    std::string m_prefix;
};
