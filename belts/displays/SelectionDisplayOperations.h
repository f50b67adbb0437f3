// The operations a belt calls on its selection displays: the item display's eject and the unit removal.
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

/// Implemented by the item displays (`Symbol31_vortan_84` and the others) and the unit display `Symbol72_87`.
/// Each default throws kb::ClipError (NoSuchOperation), as a call on a display without the operation does.
class SelectionDisplayOperations {
public:
    virtual ~SelectionDisplayOperations() = default;

    /// The eject of an item display. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void clearSemwickKey() { throw noSuchOperation("clearSemwickKey"); }
    /// The unit removal of the unit display. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void clearUnitMaedrak() { throw noSuchOperation("clearUnitMaedrak"); }

private:
    kb::ClipError noSuchOperation(const char* operation) const
    {
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "SelectionDisplayOperations");
    }
};
