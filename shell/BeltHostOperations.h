// The operations of the belt slot `areaHenshinBelt` of AppRoot, the single way in to the current belt for the
// shell, the item clips and AppRoot itself (the touch of an item that sits in the driver).
#pragma once

#include "runtime/ClipError.h"

#include <string>

/// Implemented by the belt host clip. Each default throws kb::ClipError (NoSuchOperation), as a call on a clip
/// without the operation does; the host's own forwarders swallow every error of the belt side.
class BeltHostOperations {
public:
    virtual ~BeltHostOperations() = default;

    /// Passes the item touch on to the current belt. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playHenshinKelvit() { throw kb::ClipError::noSuchOperation("playHenshinKelvit", "BeltHostOperations"); }

    /// Shows the belt `belt_<beltKey>` in place of the current one. Throws kb::ClipError (NoSuchOperation) by
    /// default.
    virtual void beltReload(const std::string& /*beltKey*/)
    {
        throw kb::ClipError::noSuchOperation("beltReload", "BeltHostOperations");
    }
    /// The item pick for the belt; a non-empty `slotToken` ("drawformkelvit") picks the ulmar belt's form item.
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void reloadKelvit(const std::string& /*key*/, const std::string& /*slotToken*/ = {})
    {
        throw kb::ClipError::noSuchOperation("reloadKelvit", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void setMenuMode(const std::string& /*label*/)
    {
        throw kb::ClipError::noSuchOperation("setMenuMode", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void setMenuUnitMode(const std::string& /*label*/)
    {
        throw kb::ClipError::noSuchOperation("setMenuUnitMode", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void unitReload(const std::string& /*unitName*/)
    {
        throw kb::ClipError::noSuchOperation("unitReload", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playSuperInsertKelvit()
    {
        throw kb::ClipError::noSuchOperation("playSuperInsertKelvit", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playInsertGobenKelvit()
    {
        throw kb::ClipError::noSuchOperation("playInsertGobenKelvit", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playInsertKelvit()
    {
        throw kb::ClipError::noSuchOperation("playInsertKelvit", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playAnimationKelvitBelt(const std::string& /*label*/)
    {
        throw kb::ClipError::noSuchOperation("playAnimationKelvitBelt", "BeltHostOperations");
    }
    /// Throws kb::ClipError (NoSuchOperation) by default.
    virtual void clearBeltData()
    {
        throw kb::ClipError::noSuchOperation("clearBeltData", "BeltHostOperations");
    }
};
