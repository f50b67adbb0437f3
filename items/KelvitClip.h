// The item clip `KelvitClip`: the picture of one catalogue item, whose class name is the item key.
#pragma once

#include "items/KelvitOperations.h"

#include "runtime/Clip.h"

class AppRoot;

/// What every standard, openable and rotating item clip shares. One frame; its frame-1 set-up moves the placed
/// animation `kelvitAnimation` to "ready" and stops it there, then arms a tap handler on `activeButton` (a
/// missing part or label ends the set-up there). The clip keeps no state of its own: a tap acts only while
/// `indriver` of `itemSelect` in AppRoot's `pilgoMember` is true, one flag for every item clip on screen, and
/// then runs the variant's own step (turnOnTap). A tap while the item is not in the driver does nothing.
class KelvitClip : public kb::Clip, public KelvitOperations {
  public:
    KelvitClip();

  protected:
    /// The variant's answer to a tap while the item sits in the driver. Throws kb::ClipError (NoSuchChild,
    /// NoSuchLabel) when the art lacks a part or label, (NoSuchOperation) when the root is no AppRoot; the
    /// error ends the tap.
    virtual void turnOnTap() = 0;

    /// The root of this clip as AppRoot. Throws kb::ClipError (NoSuchOperation) when the root is no AppRoot.
    AppRoot& appRoot();
    /// The placed part `name` played from `label`. Throws kb::ClipError (NoSuchChild, NoSuchLabel).
    void playPart(const char* name, const char* label);

  private:
    void onActiveButtonTap(const kb::TouchEvent& event);
};
