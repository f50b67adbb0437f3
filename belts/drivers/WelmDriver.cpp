// The welm drivers' set-up, insert, base button, transformation and finisher, item animation and eject clear.
#include "belts/drivers/WelmDriver.h"

#include "belts/drivers/DriverKelvitAnimation.h"
#include "belts/drivers/DriverSteps.h"
#include "belts/form/FormDisplayOperations.h"
#include "belts/holders/ItemHolderOperations.h"
#include "belts/slots/SlotOperations.h"
#include "belts/drivers/WelmDriverTable.h"

#include "shell/AppRoot.h"

#include "sound/PlayableSound.h"

#include "runtime/HandlerGuard.h"

#include <algorithm>

// Runs a welm driver from its table: frame 1 sets it up, an insert lets the base button work, and
// taps then alternate between a ready step and an active run. The active run only starts the area
// clip; that clip's frame scripts call back playKelvitAnimation() and playHenshinKelvit(), where
// isHenshin decides between transformation and finisher. Sounds are chained with playThen(), so
// later steps run when a sound completes. The selected item and the transformed and charged flags
// live in the application root's pilgoMember, while m_mode holds the button's step.
WelmDriver::WelmDriver(const WelmDriverTable& table) : m_table(table) {
    addFrameScript(1, [this] { setUp(); });
}

void WelmDriver::setUp() {
    // Pinned on its own so that it can play before take() works through the set-up rows.
    m_sounds.pin(m_table.startSound);
    playThen(*this, m_sounds[m_table.startSound]);
    m_isFirtOpenBelt = false;
    m_numberActiveFinish = 0;
    m_isSuperFinish = false;
    m_isEnableActiveButton = false;
    m_mode = MODE_NORMAL;
    m_sounds.take(m_table.setUp, appRootOf(*this), [this] {
        part(m_table.parts.baseButton)->addTouchHandler(kb::TouchKind::Tap, this, &WelmDriver::onBaseButtonTap);
    });
}

// --- Helpers -----------------------------------------------------------------------------------------------

kb::Clip::Ptr WelmDriver::part(std::string_view path) const {
    return childByPath(std::string(path));
}

kb::Clip::Ptr WelmDriver::area() const {
    return part(m_table.parts.area);
}

std::string WelmDriver::itemKeyNow() {
    // Without a selected name the key is empty, so the lookups fall back to the table's other rows
    // unless a row lists an empty name.
    return appRootOf(*this).pilgoMember.itemSelect.name.value_or("");
}

bool WelmDriver::isValidItem() {
    const std::string key = itemKeyNow();
    return std::find(m_table.validNames.begin(), m_table.validNames.end(), key) != m_table.validNames.end();
}

const WelmItemSoundsRow& WelmDriver::itemSoundsNow() {
    const std::string key = itemKeyNow();
    for (const WelmItemSoundsRow& row : m_table.itemSounds) {
        if (row.item == key)
            return row;
    }
    return m_table.otherItemSounds;
}

PlayableSoundPtr WelmDriver::standbyLoopNow() {
    const bool isHenshin = appRootOf(*this).pilgoMember.isHenshin;
    const std::string key = itemKeyNow();
    const WelmStandbyLoopRow* chosen = &m_table.otherStandbyLoop;
    // The loop does not stop at a match: with two rows for one item the last would win, while
    // itemSoundsNow() returns the first.
    for (const WelmStandbyLoopRow& row : m_table.standbyLoops) {
        if (row.item == key)
            chosen = &row;
    }
    return soundOf(isHenshin ? chosen->transformed : chosen->notTransformed);
}

PlayableSoundPtr WelmDriver::soundOf(std::string_view id) const {
    return id.empty() ? nullptr : m_sounds[id];
}

void WelmDriver::playKelvitAnimationByLedOption(const std::string& mode) {
    if (appRootOf(*this).gameSetting.animationLed)
        playKelvitAnimation(mode);
}

// --- Protocol ----------------------------------------------------------------------------------------------

void WelmDriver::playStartVortanDriver() {
    m_isFirtOpenBelt = true;
}

void WelmDriver::playInsertKelvit() {
    stopAllBeforeUserAction();
    AppRoot& root = appRootOf(*this);
    // Opens the base button: onBaseButtonTap() returns at once while this is false.
    root.pilgoMember.itemSelect.indriver = true;
    if (root.gameSetting.animationLed) {
        kb::Clip::Ptr slot = part(m_table.parts.animationSlot);
        kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "kelvitAnimationReload")
            .kelvitAnimationReload(itemKeyNow());
    }
    // A plain play, not the belt loop channel: only the next stop of all sounds ends it.
    playThen(*this, soundOf(itemSoundsNow().insertSound), [this] {
        if (PlayableSoundPtr loop = m_sounds[m_table.insertLoopSound])
            loop->play(0, m_table.insertLoopRepeats);
    });
}

void WelmDriver::clearBeltData() {
    m_isFirtOpenBelt = false;
    m_isSuperFinish = false;
    m_numberActiveFinish = 0;
    m_mode = MODE_NORMAL;
    // Stopping at the rest label also cuts short a run in progress, so an active run that has not
    // reached frame 17 neither transforms nor fires.
    area()->gotoAndStop(std::string(m_table.parts.areaNone));
}

void WelmDriver::playKelvitAnimation(const std::string& mode) {
    const WelmAnimationRow* row = &m_table.otherAnimation;
    for (const WelmAnimationRow& candidate : m_table.animations) {
        if (candidate.mode == mode)
            row = &candidate;
    }
    // Must come before the label is worked out, so that an item outside validNames gets both its
    // slot label and its clip label from the fallback row.
    if (row->needsValidItem && !isValidItem())
        row = &m_table.otherAnimation;
    // The other modes play the clip from the label the mode names.
    const std::string clipLabel = row->clipLabel.empty() ? mode : std::string(row->clipLabel);
    // Frame 17 of the area clip calls this just before playHenshinKelvit(); an error let out here
    // would end that script and skip the finisher.
    kb::forwardIgnoringErrors([&] {
        kb::Clip::Ptr slot = part(m_table.parts.animationSlot);
        // Fetched before the slot moves, so a slot that cannot give its clip stays on its frame.
        kb::Clip::Ptr clip = kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "getInformation").getInformation();
        slot->gotoAndStop(std::string(row->slotLabel));
        if (row->clipMove == WelmClipMoveKind::StopAt) {
            clip->gotoAndStop(clipLabel);
        } else {
            clip->gotoAndPlay(clipLabel);
            markAnimationFromBelt(*clip);
        }
    });
}

// --- The base button ---------------------------------------------------------------------------------------

void WelmDriver::onBaseButtonTap(const kb::TouchEvent&) {
    if (!appRootOf(*this).pilgoMember.itemSelect.indriver)
        return;
    if (m_mode == MODE_NORMAL) {
        readyStep();
        return;
    }
    // The standby loop plays on: the transformation or finisher at the clip's frame 17 stops it.
    m_mode = MODE_NORMAL;
    area()->gotoAndPlay(std::string(m_table.parts.areaActive));
}

void WelmDriver::readyStep() {
    m_mode = MODE_READY;
    area()->gotoAndPlay(std::string(m_table.parts.areaReady));
    stopAllBeforeUserAction();
    PilgoMember& member = appRootOf(*this).pilgoMember;
    if (member.isHenshin) {
        playKelvitAnimationByLedOption("readyFinish");
        // This is the charge that fireFinisher() spends. An untransformed ready step sets none,
        // because the active run after it transforms instead.
        member.isFinish = true;
    }
    // The loop is chosen when the ready sound ends, so it follows the item and the transformed
    // state of that moment.
    playThen(*this, m_sounds[m_table.readySound], [this] { playBeltLoop(*this, standbyLoopNow()); });
}

// --- Transformation and finisher ---------------------------------------------------------------------------

void WelmDriver::playHenshinKelvit() {
    const WelmItemSoundsRow& sounds = itemSoundsNow();
    PilgoMember& member = appRootOf(*this).pilgoMember;
    if (!member.isHenshin)
        transform(sounds);
    else if (hasChargeForFinisher(member))
        fireFinisher(sounds);
}

void WelmDriver::transform(const WelmItemSoundsRow& sounds) {
    stopAllBeforeUserAction();
    if (isValidItem())
        kb::operationsOf<ItemHolderOperations>(*part(m_table.parts.holder), "openKelvit").openKelvit();
    // Set at once and not in the sound callback, so another active run takes the finisher branch
    // even while these sounds still play.
    appRootOf(*this).pilgoMember.isHenshin = true;
    if (itemKeyNow() == m_table.windUpItem)
        kb::operationsOf<ItemHolderOperations>(*part(m_table.parts.holder), "rotateBoth").rotateBoth();
    // Picked now for the callback, whereas the form reload reads the item key only once the first
    // sound has ended.
    PlayableSoundPtr henshinSound = soundOf(sounds.henshinSound);
    playThen(*this, soundOf(sounds.firstSound), [this, henshinSound] {
        AppRoot& root = appRootOf(*this);
        if (root.gameSetting.animationForm) {
            kb::Clip::Ptr body = root.child("areaForm")->child("formBody");
            kb::operationsOf<FormBodyOperations>(*body, "formBodyReload").formBodyReload(itemKeyNow());
        }
        playKelvitAnimationByLedOption("active");
        playThen(*this, henshinSound, [this] { playKelvitAnimationByLedOption("none"); });
    });
}

void WelmDriver::fireFinisher(const WelmItemSoundsRow& sounds) {
    stopAllBeforeUserAction();
    // Both ids are resolved before the chain starts, so a change of item during the first sound
    // does not mix two items' calls.
    PlayableSoundPtr nameSound = soundOf(sounds.finisherName);
    PlayableSoundPtr lastSound = soundOf(sounds.finisherLast);
    playThen(*this, soundOf(sounds.firstSound), [this, nameSound, lastSound] {
        // An item without a last sound ends with its name call.
        playThen(*this, nameSound, [this, lastSound] { playThen(*this, lastSound); });
    });
    // Whether or not the first sound gave a channel, the finisher has spent the charge.
    appRootOf(*this).pilgoMember.isFinish = false;
    m_numberActiveFinish = 0;
}
