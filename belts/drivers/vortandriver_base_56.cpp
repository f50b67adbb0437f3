// The vortan driver's set-up, insert, active-button presses, item taps and eject clear.
#include "belts/drivers/vortandriver_base_56.h"

#include "belts/drivers/DriverKelvitAnimation.h"
#include "belts/drivers/DriverLeds.h"
#include "belts/drivers/DriverSteps.h"
#include "belts/form/ShowHenshinForm.h"
#include "belts/slots/SlotOperations.h"
#include "belts/drivers/VortanDriverTable.h"

#include "shell/AppRoot.h"

#include "runtime/HandlerGuard.h"

#include <algorithm>

namespace {

// Two clips make up the button: activeButton shows the animation, activeButtonOver receives the
// taps.
constexpr const char* ACTIVE_BUTTON = "activeButton";
constexpr const char* ACTIVE_BUTTON_OVER = "activeButtonOver";
constexpr const char* ANIMATION_SLOT = "areaAnimation";
constexpr const char* UNIT_SLOT = "areaUnit";
/// The two-mode item: its own insert sound and standby loop, and no active button.
constexpr const char* TWO_MODE_ITEM = "fiorio";

std::string itemKeyOf(const ItemSelect& item) {
    // An item without a name gives an empty key, which is passed on to the animation slot and the
    // form display like any other.
    return item.name.value_or("");
}

} // namespace

vortandriver_base_56::vortandriver_base_56() : m_table(vortanDriverTable()) {
    addFrameScript(1, [this] { setUp(); });
}

void vortandriver_base_56::setUp() {
    // Neither the unit slot nor its children take touches.
    child(UNIT_SLOT)->setTouchEnabled(false);
    m_isFirtOpenBelt = false;
    // Pinned ahead of the bank's set-up steps because the next line already plays it.
    m_sounds.pin(m_table.startSound);
    playThen(*this, m_sounds[m_table.startSound]);
    m_numberActiveFinish = 0;
    // The active button stays dead until an insert enables it.
    m_isEnableActiveButton = false;
    m_isSuperFinish = false;
    // The tap handler is added in the bank's callback, so the set-up steps in the table decide
    // when the button starts to listen.
    m_sounds.take(m_table.setUp, appRootOf(*this), [this] {
        child(ACTIVE_BUTTON_OVER)
            ->addTouchHandler(kb::TouchKind::Tap, this, &vortandriver_base_56::onActiveButtonTap);
    });
}

// --- Helpers -----------------------------------------------------------------------------------------------

const std::string& vortandriver_base_56::buildLedName(LedStage stage) {
    // The name is kept in a member and returned by reference. The next call overwrites it, so a
    // caller should use the result at once or copy it.
    m_ledName = ledNameOf(stage, appRootOf(*this).pilgoMember.itemSelect);
    return m_ledName;
}

void vortandriver_base_56::requestBothLedsAt(LedStage stage) {
    requestBothLeds(*this, buildLedName(stage));
}

void vortandriver_base_56::playAnimationLed(const std::string& name) {
    sendLedRequest(*this, LedPanel::Strip, name, LedGate::ByOption);
}

void vortandriver_base_56::playAnimationLedBelt(const std::string& name) {
    sendLedRequest(*this, LedPanel::Belt, name, LedGate::ByOption);
}

bool vortandriver_base_56::isUnitFittedNow() {
    return isUnitFitted(appRootOf(*this).pilgoMember, m_table.countedUnits);
}

SoundConditions vortandriver_base_56::conditionsNow() {
    const ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    // An item is a rotor item when one row of the rotor table names it; the same rows give
    // rotateSoundNow its sounds.
    auto isRotorItem = std::any_of(m_table.rotorItems.begin(), m_table.rotorItems.end(),
                                   [&](const RotorItemRow& row) { return isSelectedItem(item, row.item); });
    return {
        .isFiorio = isSelectedItem(item, TWO_MODE_ITEM),
        .isRotorItem = isRotorItem,
        .isUnitFitted = isUnitFittedNow(),
        .isDark = isDarkItem(item),
    };
}

PlayableSoundPtr vortandriver_base_56::choose(const SoundChoice& choice) {
    // The conditions are gathered at the moment of the call. Called from a completion callback,
    // this follows the item and unit as they are then, not as they were at the tap.
    return chooseSound(choice, conditionsNow(), m_sounds, appRootOf(*this).pilgoMember.itemSelect);
}

PlayableSoundPtr vortandriver_base_56::rotateSoundNow() {
    const ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    // The first matching row wins; an item in no row gets the common rotate sound.
    for (const RotorItemRow& row : m_table.rotorItems) {
        if (isSelectedItem(item, row.item))
            return m_sounds[row.rotateSound];
    }
    return m_sounds[m_table.rotateSound];
}

void vortandriver_base_56::stopKelvitAnimationAtNone() {
    // Does nothing with the item animation option off, or while no earlier move has returned a
    // clip to hold.
    if (!appRootOf(*this).gameSetting.animationKelvit || !m_kelvitAnimationInfo)
        return;
    m_kelvitAnimationInfo->gotoAndStop(std::string(m_table.labels.clipNone));
}

// --- Protocol ----------------------------------------------------------------------------------------------

void vortandriver_base_56::playStartVortanDriver() {
    // Only the first call after a set-up requests the start LED; setUp clears the flag again.
    if (m_isFirtOpenBelt)
        return;
    m_isFirtOpenBelt = true;
    playAnimationLed(LED_BELT_START);
}

void vortandriver_base_56::playInsertKelvit() {
    // Must come before the insert sound starts, or it would cut that sound off together with its
    // callback.
    stopAllBeforeUserAction();
    ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    PlayableSoundPtr insertSound = m_sounds[m_table.insertSound];
    if (isSelectedItem(item, TWO_MODE_ITEM)) {
        insertSound = m_sounds[m_table.fiorioInsertSound];
    } else {
        // The flag is not cleared by the eject, which is what lets one more press through to
        // pressAfterEject.
        m_isEnableActiveButton = true;
        child(ACTIVE_BUTTON)->gotoAndPlay(std::string(m_table.labels.buttonInserted));
    }
    item.indriver = true;
    kb::Clip::Ptr slot = child(ANIMATION_SLOT);
    kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "kelvitAnimationReload")
        .kelvitAnimationReload(itemKeyOf(item));
    playAnimationLed(LED_BELT_INSERT);
    // The LED loop and the standby loop wait for the insert sound to complete, and the loop is
    // chosen only then.
    playThen(*this, insertSound, [this] {
        playAnimationLed(LED_LOOP_BELT);
        playBeltLoop(*this, choose(m_table.standbyLoop));
    });
}

void vortandriver_base_56::clearBeltData() {
    // Clears this driver's own charge state and the LED panels. The shared flags and the enabled
    // state of the active button are left as they are.
    m_isSuperFinish = false;
    m_numberActiveFinish = 0;
    clearLedPanels(*this);
}

kb::Clip::Ptr vortandriver_base_56::playKelvitAnimation(KelvitAnimationMove move) {
    return moveKelvitAnimation(*this, move, m_table.labels);
}

// --- The active button -------------------------------------------------------------------------------------

void vortandriver_base_56::onActiveButtonTap(const kb::TouchEvent&) {
    if (!m_isEnableActiveButton)
        return;
    AppRoot& root = appRootOf(*this);
    // The eject case is tested before the button animates, because pressAfterEject plays a label
    // of its own.
    if (!root.pilgoMember.itemSelect.indriver) {
        pressAfterEject();
        return;
    }
    child(ACTIVE_BUTTON)->gotoAndPlay(std::string(m_table.labels.buttonPressed));
    if (root.pilgoMember.isHenshin)
        chargePress();
    else
        readyPress();
}

void vortandriver_base_56::pressAfterEject() {
    stopAllBeforeUserAction();
    // Presses after this one are ignored until an insert enables the button again, so the clean-up
    // runs once per eject.
    m_isEnableActiveButton = false;
    child(ACTIVE_BUTTON)->gotoAndPlay(std::string(m_table.labels.buttonAfterEject));
    clearLedPanels(*this);
    clearFormBodies(*this);
    playThen(*this, m_sounds[m_table.afterEjectSound]);
}

void vortandriver_base_56::readyPress() {
    stopAllBeforeUserAction();
    // This is what opens the item tap: playHenshinKelvit returns early while it is false. The
    // driver is still not transformed, so another press runs this step again from the start.
    appRootOf(*this).pilgoMember.itemSelect.ready = true;
    // The returned clip is kept for stopKelvitAnimationAtNone, which a later step uses to rest it.
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::RestInDriver);
    playAnimationLed(buildLedName(LedStage::LoopBefore));

    // The loop starts only while the driver is still not transformed: a tap may have transformed it
    // meanwhile.
    auto nameCallThenLoop = [this] {
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.nameSound, [this] {
            if (appRootOf(*this).pilgoMember.isHenshin)
                return;
            playAnimationLed(buildLedName(LedStage::Loop));
            playBeltLoop(*this, choose(m_table.readyLoop));
        });
    };
    // The local callback is captured by copy because this function returns before the press sound
    // completes. Whether the unit call comes in between is decided at that moment, not at the
    // press.
    playThen(*this, m_sounds[m_table.pressSounds[0]], [this, nameCallThenLoop] {
        if (isUnitFittedNow())
            playThen(*this, m_sounds[m_table.unitCallSound], nameCallThenLoop);
        else
            nameCallThenLoop();
    });
}

void vortandriver_base_56::chargePress() {
    // The count goes up before the limit is tested, so surplus presses raise it without any other
    // effect here; fireFinisher and clearBeltData bring it back to 0.
    ++m_numberActiveFinish;
    if (m_numberActiveFinish > DriverTable::CHARGE_PRESSES)
        return;
    appRootOf(*this).pilgoMember.isFinish = true;
    // Sent with LedGate::Always, unlike the strip requests made through playAnimationLed, which
    // use LedGate::ByOption.
    sendLedRequest(*this, LedPanel::Strip, buildLedName(chargeLedStage(m_numberActiveFinish)),
                   LedGate::Always);
    // Press n uses entry n - 1, so the first charge press shares entry 0 with the ready press. The
    // return above keeps the index below CHARGE_PRESSES, and the table needs at least that many
    // entries.
    PlayableSoundPtr pressSound =
        m_sounds[m_table.pressSounds[static_cast<std::size_t>(m_numberActiveFinish - 1)]];
    if (m_numberActiveFinish == DriverTable::CHARGE_PRESSES)
        m_isSuperFinish = true;
    // The charge state is already updated here; the stop ends the previous loop, so the press
    // sound and the charge loop replace it.
    stopAllBeforeUserAction();
    playThen(*this, pressSound, [this] {
        playAnimationLed(buildLedName(LedStage::LoopFinish));
        playBeltLoop(*this, choose(m_table.chargeLoop));
    });
}

// --- The item tap ------------------------------------------------------------------------------------------

void vortandriver_base_56::playHenshinKelvit() {
    PlayableSoundPtr rotateSound = rotateSoundNow();
    AppRoot& root = appRootOf(*this);
    if (!root.pilgoMember.itemSelect.ready)
        return;
    // The order matters: the first tap after the ready press transforms, later ones fire the
    // finisher if there is a charge and use the ability otherwise. The rotate sound goes to the
    // last two; transform handles its own.
    if (!root.pilgoMember.isHenshin)
        transform();
    else if (hasChargeForFinisher(root.pilgoMember))
        fireFinisher(rotateSound);
    else
        useAbility(rotateSound);
}

void vortandriver_base_56::transform() {
    stopAllBeforeUserAction();
    // Set before any sound, so a ready chain still under way sees it and starts no loop, and the
    // next item tap no longer comes here.
    appRootOf(*this).pilgoMember.isHenshin = true;
    requestBothLeds(*this, LED_KELVIT_ROTATE);
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::PlayActive);
    if (isUnitFittedNow()) {
        kb::Clip::Ptr unitSlot = child(UNIT_SLOT);
        kb::operationsOf<UnitSlotOperations>(*unitSlot, "openWing").openWing();
    }
    // A rotor item skips the rotate sound and starts its song within this call; other items wait
    // for the common rotate sound to complete.
    if (conditionsNow().isRotorItem) {
        playHenshinSong();
        return;
    }
    playThen(*this, m_sounds[m_table.rotateSound], [this] { playHenshinSong(); });
}

void vortandriver_base_56::playHenshinSong() {
    stopKelvitAnimationAtNone();
    requestBothLedsAt(LedStage::Henshin);
    AppRoot& root = appRootOf(*this);
    showHenshinForm(*this, itemKeyOf(root.pilgoMember.itemSelect));
    // The form and the transformation LEDs appear as the song starts; the end LEDs and the closing
    // sound, chosen then, follow when it completes.
    playThen(*this, root.pilgoMember.itemSelect.henshinSound, [this] {
        requestBothLedsAt(LedStage::HenshinEnd);
        playThen(*this, choose(m_table.henshinClose));
    });
}

void vortandriver_base_56::fireFinisher(const PlayableSoundPtr& rotateSound) {
    stopAllBeforeUserAction();
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::PlayActive);
    requestBothLeds(*this, LED_KELVIT_ROTATE);
    // Copied because the member is cleared at the end of this function, while the callbacks below
    // still need to know which finisher was fired.
    const bool isSuper = m_isSuperFinish;
    playThen(*this, rotateSound, [this, isSuper] {
        if (isSuper)
            stopKelvitAnimationAtNone();
        requestBothLedsAt(LedStage::HenshinEnd);
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.nameSound, [this, isSuper] {
            // The same copy picks both the LED stage and the closing sound, so the two match.
            requestBothLedsAt(isSuper ? LedStage::FinishSuper : LedStage::Finish);
            playThen(*this, choose(isSuper ? m_table.superClose : m_table.finishClose));
        });
    });
    // Whether or not the rotate sound gave a channel, the finisher has spent the charge.
    m_isSuperFinish = false;
    appRootOf(*this).pilgoMember.isFinish = false;
    // With the count at 0, the next press of the active button is charge 1 again.
    m_numberActiveFinish = 0;
}

void vortandriver_base_56::useAbility(const PlayableSoundPtr& rotateSound) {
    stopAllBeforeUserAction();
    // The ability leaves the charge fields and the item animation alone; it changes only LEDs and
    // sound.
    requestBothLedsAt(LedStage::Ability);
    playThen(*this, rotateSound, [this] {
        // A fitted unit puts its call between the rotate sound and the item's name call, as in the
        // ready press.
        if (isUnitFittedNow())
            playThen(*this, m_sounds[m_table.unitCallSound], [this] { playAbilitySong(); });
        else
            playAbilitySong();
    });
}

void vortandriver_base_56::playAbilitySong() {
    playThen(*this, appRootOf(*this).pilgoMember.itemSelect.nameSound, [this] {
        // An item without an ability call ends here.
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.abilitySound);
    });
}
