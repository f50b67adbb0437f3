// The message area's swap of the info clip.
#include "weapons/phone/Symbol52_813.h"

#include "weapons/phone/KelvitInfoTable.h"

#include "shell/SwapSlot.h"

#include "runtime/ClipError.h"

void Symbol52_813::messageReload(const std::string& key)
{
    try {
        swapSlotContent(*child(CONTAINER), kelvitInfoClassOf(key));
    } catch (const kb::ClipError&) {
        // A key without an info clip leaves the previous one on screen.
    }
}
