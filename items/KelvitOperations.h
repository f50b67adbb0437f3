// The operations an item clip answers by name: the rotor turn, the opening of the opening part, the turn of
// both rotors. Holders reach them with kb::operationsOf<KelvitOperations>(item, "rotateKelvit").
#pragma once

#include "runtime/Clip.h"
#include "runtime/ClipError.h"

/// Implemented by every `KelvitClip` (the item clip whose class name is the item key). Which variant answers
/// which operation:
///   - `rotateKelvit`: the rotating items (`brinol`, `zovrun`), the two-mode and wind-up items;
///   - `openKelvit`: the openable items (`kuzisk`, `bedrir`, `plunind`, `tanol`);
///   - `rotateBoth`: the wind-up item only.
/// The other variants keep the defaults, which throw kb::ClipError (NoSuchOperation) naming the operation and
/// the item's class, as a call on a clip without the operation does.
///
/// The placed parts the users of an item read by instance name (through a holder's `getInfoKelvit`) are
/// `activeButton` (labels "active", "none"), `mirrorButton` (the flip part of the standard items) and
/// `kelvitAnimation` (the item's animation clip, labels "ready", "active"); see KelvitParts.h.
class KelvitOperations {
  public:
    virtual ~KelvitOperations() = default;

    /// Plays the item's rotor parts from "active". Throws kb::ClipError (NoSuchOperation) on an item without
    /// rotors, (NoSuchChild, NoSuchLabel) when the art lacks a rotor or its label.
    virtual void rotateKelvit() { throw noSuchOperation("rotateKelvit"); }
    /// Plays the opening part `openButton` from "active". Throws kb::ClipError (NoSuchOperation) on an item
    /// that cannot open, (NoSuchChild, NoSuchLabel) when the art lacks the part or its label.
    virtual void openKelvit() { throw noSuchOperation("openKelvit"); }
    /// Turns both rotors of the wind-up item. Throws kb::ClipError (NoSuchOperation) on every other item.
    virtual void rotateBoth() { throw noSuchOperation("rotateBoth"); }

  private:
    /// Names the clip's own class when the interface belongs to a clip.
    kb::ClipError noSuchOperation(const char* operation) const
    {
        const auto* clip = dynamic_cast<const kb::Clip*>(this);
        return kb::ClipError::noSuchOperation(operation, clip ? clip->className() : "KelvitOperations");
    }
};
