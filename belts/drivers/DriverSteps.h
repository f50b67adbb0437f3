// The steps every driver shares: the stop before a user action, sound chains with their continuations, the
// belt loop, and the tests on the run state that decide which step runs.
#pragma once

#include "shell/PilgoMember.h"

#include "sound/Forward.h"

#include <functional>
#include <span>
#include <string_view>

namespace kb {
class Clip;
}

/// Stops every sound, every chain and every deferred play (`stopAll` of SoundManager): how each new user
/// action on a driver begins.
void stopAllBeforeUserAction();

/// Plays `sound` once. When a channel came back and `then` is given, `then` runs when the channel completes
/// by itself, while `owner` is still alive; a stopped channel never completes, so any later stop ends the
/// chain. No sound, or no channel (still loading, failed, no free channel): nothing is attached and the chain
/// ends here, while the caller's handler goes on. Returns whether a channel came back.
bool playThen(kb::Clip& owner, const PlayableSoundPtr& sound, std::function<void()> then = {});

/// As playThen, for a sound that the same handler has just asked for (a file sound may still be loading):
/// when the play gives no channel because the sound is still loading, the play and `then` follow as soon as
/// the load ends. A load that fails, or a stop of every sound before it ends, ends the chain there. Returns
/// whether a channel came back at once.
bool playThenWhenLoaded(kb::Clip& owner, const PlayableSoundPtr& sound, std::function<void()> then = {});

/// `playLoopHenshinBelt` of the caller's AppRoot: the one belt loop, 9999 repeats; none only stops the old
/// one. Throws kb::ClipError (NoSuchOperation) when the caller's root is no AppRoot.
void playBeltLoop(kb::Clip& caller, const PlayableSoundPtr& sound);

/// The form body, then the middle layer of AppRoot's form display, to "none" (the active press of the vortan
/// and quessbrantel drivers while no item is in the driver). Throws kb::ClipError (NoSuchOperation) when the
/// root is no AppRoot or a slot lacks `formBodyReload`, (NoSuchChild) without `areaForm` or a slot.
void clearFormBodies(kb::Clip& caller);

/// `name` of `itemSelect` is `key`.
bool isSelectedItem(const ItemSelect& item, std::string_view key);
/// `kelvitType` of `itemSelect` is "dark".
bool isDarkItem(const ItemSelect& item);
/// `unitName` of `pilgoMember` is one of `countedUnits`; every other name (also "") counts as no unit.
bool isUnitFitted(const PilgoMember& member, std::span<const std::string_view> countedUnits);
/// Transformed and charged: the next item tap fires a finisher.
bool hasChargeForFinisher(const PilgoMember& member);