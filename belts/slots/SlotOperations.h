// The operations the drivers and the belts call on the driver slots (item animation, LED panels, unit) and on
// the winged unit clips.
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

#include <string>

// Where the slots sit. A driver placeholder places these classes under these instance names:
//   `areaAnimation`  `Symbol24_76` (the vortan, quessbrantel and ulmar drivers), or `Symbol24_sivra_620` as the
//                    child `areaAnimation` of the panel `welmdriver` (`Symbol65_635`) inside `areaWelmDriver`
//                    (`Symbol66_634`) of the welm and sivrapendrow drivers. Content container `kelvitAnimation`.
//   `areaLed`        `vortandriverled_64` (vortan and quessbrantel drivers), prefix "led_".
//   `areaLedBelt`    `vortandriverbeltled_57` (vortan and quessbrantel drivers; placed unfilled on the tarko
//                    and welm drivers), prefix "ledbelt_". Content container `ledAnimation`.
//   `areaUnit`       `Symbol11_68` (the vortan driver only). Content container `unit`.
// The slot classes bring their own art (assets/clips/slots.json): the content container with its first
// content, and the labels the drivers move `Symbol24_76` ("ready", "active") and `Symbol24_sivra_620`
// ("henshincross", "active", "none") to. The LED names the drivers request are built by
// belts/slots/LedName.h and sent, through the option gates, by belts/slots/LedRequest.h.

/// `KelvitAnimationSlot`: shows the item animation clip "kelvitani_" + item key in its container
/// `kelvitAnimation`. Implemented by `Symbol24_76` and `Symbol24_sivra_620`; the defaults throw, as a call on a
/// clip without the operation does.
class KelvitAnimationSlotOperations {
public:
    virtual ~KelvitAnimationSlotOperations() = default;

    /// Shows "kelvitani_" + `key`; on any failure "kelvitani_none"; a failure of that too is ignored. Never
    /// throws in a slot; the default throws kb::ClipError (NoSuchOperation).
    virtual void kelvitAnimationReload(const std::string& key)
    {
        throw kb::ClipError::noSuchOperation("kelvitAnimationReload", "KelvitAnimationSlotOperations");
    }

    /// The item animation clip shown now (child 0 of `kelvitAnimation`). Throws kb::ClipError (NoSuchChild)
    /// without the container, (EmptyContainer) when it holds nothing; the default (NoSuchOperation).
    virtual kb::Clip::Ptr getInformation()
    {
        throw kb::ClipError::noSuchOperation("getInformation", "KelvitAnimationSlotOperations");
    }
};

/// `LedSlot`: shows the LED clip prefix + name in its container `ledAnimation`. Implemented by
/// `vortandriverled_64` (prefix "led_") and `vortandriverbeltled_57` (prefix "ledbelt_"). The option gates
/// on `gameSetting` are the drivers' business: a call here always swaps.
class LedSlotOperations {
public:
    virtual ~LedSlotOperations() = default;

    /// Shows prefix + `name` as a fresh clip (also when that name is already shown); on any failure prefix +
    /// "none"; a failure of that too is ignored. Never throws in a slot; the default throws kb::ClipError
    /// (NoSuchOperation).
    virtual void ledAnimationReload(const std::string& name)
    {
        throw kb::ClipError::noSuchOperation("ledAnimationReload", "LedSlotOperations");
    }
};

/// `UnitSlot` (`Symbol11_68`): shows the unit clip named exactly as asked in its container `unit`.
class UnitSlotOperations {
public:
    virtual ~UnitSlotOperations() = default;

    /// Shows the class `unitName` ("unit_normal", "unit_welm", "unit_zovrun", "unit_brinol"). Nothing is
    /// caught: throws kb::ClipError (NoSuchClass) for a name of no class, (NoSuchChild) or (EmptyContainer)
    /// for a missing or empty container, and the slot keeps its unit.
    virtual void unitReload(const std::string& unitName)
    {
        throw kb::ClipError::noSuchOperation("unitReload", "UnitSlotOperations");
    }

    /// Opens the wings of the unit shown; a unit without wings (or any other failure) is ignored. The default
    /// throws kb::ClipError (NoSuchOperation).
    virtual void openWing() { throw kb::ClipError::noSuchOperation("openWing", "UnitSlotOperations"); }
};

/// `UnitClip` with wings (`unit_zovrun`, `unit_brinol`): opens its wings at most once per clip.
class UnitClipOperations {
public:
    virtual ~UnitClipOperations() = default;

    /// Plays `wingLeft` and `wingRight` from "active" the first time; later calls do nothing. Throws
    /// kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a wing or its label; the default
    /// (NoSuchOperation).
    virtual void openWing() { throw kb::ClipError::noSuchOperation("openWing", "UnitClipOperations"); }
};
