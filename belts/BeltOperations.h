// The operations a belt (`BeltAdapter`) answers for its host, and the `DriverClip` protocol every driver
// answers.
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

#include <string>

/// How the flag form of `playKelvitAnimation` moves the item animation in the driver.
enum class KelvitAnimationMove {
    PlayActive,   ///< The flag true: the slot and the clip play from "active".
    RestInDriver, ///< The flag false: the slot rests on "ready", the clip plays from "indriver".
};

/// The operations of a belt clip `belt_<key>`, reached by the belt host (child 0 of its `lumbret`) and by the
/// belt's own parts (the over-belt holder calls `playInsertKelvit` at its hand-over). Each default throws
/// kb::ClipError (NoSuchOperation): a belt without the operation ends the call there, and the host's
/// catch-all swallows it.
class BeltOperations {
public:
    virtual ~BeltOperations() = default;

    /// The item pick for the belt. Throws kb::ClipError (NoSuchOperation) by default; the holder's or
    /// driver's failures (any ClipErrorKind) pass through.
    virtual void reloadKelvit(const std::string& /*key*/) { throw noSuchOperation("reloadKelvit"); }
    /// The pick with a slot token (the ulmar belt's form item). Throws kb::ClipError (NoSuchOperation) on
    /// every belt that has no such form.
    virtual void reloadKelvit(const std::string& /*key*/, const std::string& /*slotToken*/)
    {
        throw noSuchOperation("reloadKelvit");
    }
    /// Moves the item display to `label`. Throws kb::ClipError (NoSuchOperation) by default, (NoSuchLabel).
    virtual void setMenuMode(const std::string& /*label*/) { throw noSuchOperation("setMenuMode"); }
    /// Moves the unit display to `label`. Throws kb::ClipError (NoSuchOperation) by default, (NoSuchLabel).
    virtual void setMenuUnitMode(const std::string& /*label*/) { throw noSuchOperation("setMenuUnitMode"); }
    /// Fits the unit `unitName` and ejects the item. Throws kb::ClipError (NoSuchOperation) by default,
    /// (NoSuchChild) where the driver has no unit slot, (NoSuchClass) for an unknown unit.
    virtual void unitReload(const std::string& /*unitName*/) { throw noSuchOperation("unitReload"); }
    /// The two-mode item's insert. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playSuperInsertKelvit() { throw noSuchOperation("playSuperInsertKelvit"); }
    /// The wind-up item's insert. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playInsertGobenKelvit() { throw noSuchOperation("playInsertGobenKelvit"); }
    /// The driver's insert. Throws kb::ClipError (NoSuchOperation) by default or when the driver lacks it.
    virtual void playInsertKelvit() { throw noSuchOperation("playInsertKelvit"); }
    /// The item tap in the driver. Throws kb::ClipError (NoSuchOperation) by default or when the driver lacks
    /// it.
    virtual void playHenshinKelvit() { throw noSuchOperation("playHenshinKelvit"); }
    /// An item animation label for the driver. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playAnimationKelvitBelt(const std::string& /*label*/)
    {
        throw noSuchOperation("playAnimationKelvitBelt");
    }
    /// Clears the driver's charge state. Throws kb::ClipError (NoSuchOperation) by default or when the driver
    /// lacks it.
    virtual void clearBeltData() { throw noSuchOperation("clearBeltData"); }

    /// The insert mode the over-belt holder reads: "cross" from the belt's first showing on. Throws
    /// kb::ClipError (NoSuchOperation) by default.
    virtual std::string henshinMode() const { throw noSuchOperation("henshinMode"); }

private:
    /// Names the clip's own class when the interface belongs to a clip.
    kb::ClipError noSuchOperation(const char* operation) const
    {
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "BeltOperations");
    }
};

/// The protocol of a driver, the child `henshinBelt` of its belt's mode clip. Each default throws
/// kb::ClipError (NoSuchOperation), as a call on a driver without the operation does.
///
/// NOTE: `playKelvitAnimation` has two forms; a driver that overrides one of them brings the other back into
/// scope with `using DriverClip::playKelvitAnimation;`.
class DriverClip {
public:
    virtual ~DriverClip() = default;

    /// Each stop frame of the mode clip; only the first call after creation acts. Throws kb::ClipError
    /// (NoSuchOperation) by default.
    virtual void playStartVortanDriver() { throw noSuchOperation("playStartVortanDriver"); }
    /// The item has just been loaded into the driver's holder. Throws kb::ClipError (NoSuchOperation) by
    /// default.
    virtual void playInsertKelvit() { throw noSuchOperation("playInsertKelvit"); }
    /// A tap on the item in the driver. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playHenshinKelvit() { throw noSuchOperation("playHenshinKelvit"); }
    /// The eject: clears the charge state. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void clearBeltData() { throw noSuchOperation("clearBeltData"); }
    /// The flag form: moves the item animation and returns its clip, or nullptr when item animations are off
    /// or on failure. Throws kb::ClipError (NoSuchOperation) by default.
    virtual kb::Clip::Ptr playKelvitAnimation(KelvitAnimationMove /*move*/)
    {
        throw noSuchOperation("playKelvitAnimation");
    }
    /// The label form (welm and sivrapendrow drivers). Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playKelvitAnimation(const std::string& /*label*/) { throw noSuchOperation("playKelvitAnimation"); }
    /// Shows the ulmar driver's form item `key`. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void summonKelvitForm(const std::string& /*key*/) { throw noSuchOperation("summonKelvitForm"); }
    /// Takes the ulmar driver's form item away. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void removeFormKelvit() { throw noSuchOperation("removeFormKelvit"); }

private:
    /// Names the clip's own class when the interface belongs to a clip.
    kb::ClipError noSuchOperation(const char* operation) const
    {
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "DriverClip");
    }
};
