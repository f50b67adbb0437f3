// The operations of an item holder: a slot that shows one item clip by item key.
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

#include <string>

/// Implemented by the holders `kelvit_over_80`, `kelvit_over_welm_621`, `kelvit_71`, `kelvit_draw_603` (and
/// the weapons' holders). Each default throws kb::ClipError (NoSuchOperation). None of them catches anything:
/// a failure ends the caller's handler.
class ItemHolderOperations {
public:
    virtual ~ItemHolderOperations() = default;

    /// Shows the item clip of class `key` in the container `lumbret`, then stops at the holder's label.
    /// Throws kb::ClipError (NoSuchClass) for a key without a class (the old clip stays), (EmptyContainer),
    /// and (NoSuchOperation) by default.
    virtual void lumbretReload(const std::string& /*key*/) { throw noSuchOperation("lumbretReload"); }
    /// The item clip shown (child 0 of `lumbret`). Throws kb::ClipError (NoSuchOperation) by default,
    /// (EmptyContainer).
    virtual kb::Clip::Ptr getInfoKelvit() { throw noSuchOperation("getInfoKelvit"); }
    /// Calls `openKelvit` of the item shown. Throws kb::ClipError (NoSuchOperation) by default or when the
    /// item lacks it.
    virtual void openKelvit() { throw noSuchOperation("openKelvit"); }
    /// Calls `rotateBoth` of the item shown. Throws kb::ClipError (NoSuchOperation) by default or when the
    /// item lacks it.
    virtual void rotateBoth() { throw noSuchOperation("rotateBoth"); }
    /// Over-belt holders only: the insert asked from outside (`playSuperInsertKelvit`,
    /// `playInsertGobenKelvit` of the belt); plays from "active" while the holder holds a picked item, else
    /// does nothing. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void playInsertRun() { throw noSuchOperation("playInsertRun"); }

private:
    /// Names the clip's own class when the interface belongs to a clip.
    kb::ClipError noSuchOperation(const char* operation) const
    {
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "ItemHolderOperations");
    }
};
