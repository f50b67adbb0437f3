// The operations a weapon wrapper `weapon_<key>` answers for its host and its mode picker, and the body
// protocol every weapon body answers for its wrapper.
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

#include <string>

/// The wrapper `weapon_<key>` shown by the weapon host. Each default throws kb::ClipError (NoSuchOperation):
/// a wrapper whose form does not match the call (a slot token sent to a one-argument wrapper, none sent to the
/// three-slot weapon) ends the call there, and the host's catch-all swallows it.
class WeaponWrapperOperations {
public:
    virtual ~WeaponWrapperOperations() = default;

    /// An item pick for the body. Throws kb::ClipError (NoSuchOperation) by default; the body's failures (any
    /// ClipErrorKind) pass through.
    virtual void reloadKelvit(const std::string& /*key*/) { throw noSuchOperation("reloadKelvit"); }
    /// An item pick with its slot token, for the three-slot weapon. Throws kb::ClipError (NoSuchOperation) by
    /// default; the body's failures pass through.
    virtual void reloadKelvit(const std::string& /*key*/, const std::string& /*slotToken*/)
    {
        throw noSuchOperation("reloadKelvit");
    }
    /// Switches the body to the mode word `mode`; called by the wrapper's mode picker. Throws kb::ClipError
    /// (NoSuchOperation) by default; the body's failures pass through.
    virtual void changeModeHolvane(const std::string& /*mode*/) { throw noSuchOperation("changeModeHolvane"); }

private:
    kb::ClipError noSuchOperation(const char* operation) const
    {
        // Names the clip's own class when the interface belongs to a clip.
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "WeaponWrapperOperations");
    }
};

/// The body protocol: the weapon's state machine, the placed child `holvane` (or `vortanPhone`) of its
/// wrapper. Each default throws kb::ClipError (NoSuchOperation), as a call on a body without the operation
/// does.
class WeaponBodyOperations {
public:
    virtual ~WeaponBodyOperations() = default;

    /// Loads the picked item. Throws kb::ClipError (NoSuchOperation) by default; a key without an item clip
    /// fails at the holder (NoSuchClass) and ends the load there.
    virtual void playSummonKelvit(const std::string& /*key*/) { throw noSuchOperation("playSummonKelvit"); }
    /// The three-slot weapon's load into the slot of `slotToken`. Throws kb::ClipError (NoSuchOperation) by
    /// default, (NoSuchClass) from the holder.
    virtual void playSummonKelvit(const std::string& /*key*/, const std::string& /*slotToken*/)
    {
        throw noSuchOperation("playSummonKelvit");
    }
    /// Empties the body (the four bodies with a remove button); stops no sound. Throws kb::ClipError
    /// (NoSuchOperation) by default.
    virtual void clearData() { throw noSuchOperation("clearData"); }
    /// The body's field `MODE`, the current mode word ("sword" from frame 1). Throws kb::ClipError
    /// (NoSuchOperation) by default.
    virtual std::string mode() const { throw noSuchOperation("MODE"); }
    /// Writes `MODE`; only the wrapper's changeModeHolvane does. Throws kb::ClipError (NoSuchOperation) by
    /// default.
    virtual void setMode(const std::string& /*mode*/) { throw noSuchOperation("MODE"); }

private:
    kb::ClipError noSuchOperation(const char* operation) const
    {
        // Names the clip's own class when the interface belongs to a clip.
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "WeaponBodyOperations");
    }
};
