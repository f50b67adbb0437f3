// The unit slot of the vortan driver (`areaUnit`): the add-on unit clip, shown in the container `unit`.
#pragma once

#include "belts/slots/SlotOperations.h"

#include "runtime/Clip.h"

/// `UnitSlot`. One frame, stopped. Shows the unit clip named exactly as asked ("unit_normal" is the driver
/// without a unit) and opens its wings on the driver's request. The driver makes it ignore touches.
class Symbol11_68 : public kb::Clip, public UnitSlotOperations {
public:
    static constexpr const char* CLASS_NAME = "Symbol11_68";
    static constexpr const char* CONTAINER_NAME = "unit";

    Symbol11_68();

    /// Throws kb::ClipError (NoSuchClass, NoSuchChild, EmptyContainer) as UnitSlotOperations says.
    void unitReload(const std::string& unitName) override;
    void openWing() override;
};
