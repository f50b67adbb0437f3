// The shared driver steps.
#include "belts/drivers/DriverSteps.h"

#include "belts/form/FormDisplayOperations.h"

#include "shell/AppRoot.h"

#include "sound/PlayChannel.h"
#include "sound/PlayWhenLoaded.h"
#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

#include <algorithm>

// Holds the drivers' sound chains, their calls on AppRoot and their tests on the run state. A
// chain lives in its channel's completion handler, which refers to the driver weakly, so neither a
// stop nor the driver's end needs any clearing up here.
void stopAllBeforeUserAction() {
    SoundManager::stopAll();
}

// `then` on the natural end of `channel`, while `owner` lives.
static void continueAfter(const PlayChannelPtr& channel, std::weak_ptr<kb::Clip> owner,
                          std::function<void()> then) {
    if (!then)
        return;
    // A strong pointer here would keep the driver alive for as long as the channel holds its
    // handler.
    channel->onComplete = [owner = std::move(owner), then = std::move(then)] {
        // A chain whose driver has gone with its belt ends with it.
        if (owner.lock())
            then();
    };
}

bool playThen(kb::Clip& owner, const PlayableSoundPtr& sound, std::function<void()> then) {
    if (!sound)
        return false;
    PlayChannelPtr channel = sound->play();
    if (!channel)
        return false;
    continueAfter(channel, owner.weak_from_this(), std::move(then));
    return true;
}

bool playThenWhenLoaded(kb::Clip& owner, const PlayableSoundPtr& sound, std::function<void()> then) {
    // The callback may run after this function has returned, so it owns `then` and a weak
    // reference instead of capturing the parameters by reference.
    return playWhenLoaded(
        sound, 0, [owner = owner.weak_from_this(), then = std::move(then)](const PlayChannelPtr& channel) {
            continueAfter(channel, owner, then);
        });
}

void playBeltLoop(kb::Clip& caller, const PlayableSoundPtr& sound) {
    appRootOf(caller).playLoopHenshinBelt(sound);
}

void clearFormBodies(kb::Clip& caller) {
    kb::Clip::Ptr form = appRootOf(caller).child("areaForm");
    // The body is cleared before the middle layer is looked up, so a missing "formBodyMid" throws
    // with the body already at "none".
    for (const char* part : {"formBody", "formBodyMid"})
        kb::operationsOf<FormBodyOperations>(*form->child(part), "formBodyReload").formBodyReload("none");
}

bool isSelectedItem(const ItemSelect& item, std::string_view key) {
    // An absent name matches no key, not even an empty one.
    return item.name && *item.name == key;
}

bool isDarkItem(const ItemSelect& item) {
    return item.kelvitType && *item.kelvitType == "dark";
}

bool isUnitFitted(const PilgoMember& member, std::span<const std::string_view> countedUnits) {
    // With an empty list, as in the quessbrantel table, no unit ever counts.
    return std::find(countedUnits.begin(), countedUnits.end(), member.unitName) != countedUnits.end();
}

bool hasChargeForFinisher(const PilgoMember& member) {
    return member.isHenshin && member.isFinish;
}
