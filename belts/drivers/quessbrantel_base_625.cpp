// The quessbrantel driver's set-up, insert, active-button presses, item taps and eject clear.
#include "belts/drivers/quessbrantel_base_625.h"

#include "belts/drivers/DriverKelvitAnimation.h"
#include "belts/drivers/DriverLeds.h"
#include "belts/drivers/DriverSteps.h"
#include "belts/drivers/DriverTableSteps.h"
#include "belts/drivers/QuessbrantelDriverTable.h"
#include "belts/form/ShowHenshinForm.h"
#include "belts/slots/SlotOperations.h"

#include "shell/AppRoot.h"

namespace {

constexpr const char* ACTIVE_BUTTON = "activeButton";
constexpr const char* ACTIVE_BUTTON_OVER = "activeButtonOver";
constexpr const char* ANIMATION_SLOT = "areaAnimation";
/// The two-mode item: its own insert sound.
constexpr const char* TWO_MODE_ITEM = "fiorio";

std::string itemKeyOf(const ItemSelect& item) {
    return item.name.value_or("");
}

} // namespace

// Set-up waits for frame 1 because it needs the app root and a child of this clip, which the
// constructor cannot count on.
quessbrantel_base_625::quessbrantel_base_625() : m_table(quessbrantelDriverTable()) {
    addFrameScript(1, [this] { setUp(); });
}

void quessbrantel_base_625::setUp() {
    const DriverTable& table = m_table.driver;
    m_isFirtOpenBelt = false;
    m_sounds.pin(table.startSound);
    playThen(*this, m_sounds[table.startSound]);
    m_numberActiveFinish = 0;
    m_isSuperFinish = false;
    m_soundVortanInsert = nullptr;
    m_sounds.take(table.setUp, appRootOf(*this), [this] {
        // Taps are taken by `activeButtonOver`, while the press animation runs on the separate
        // clip `activeButton`; the art must hold both.
        child(ACTIVE_BUTTON_OVER)
            ->addTouchHandler(kb::TouchKind::Tap, this, &quessbrantel_base_625::onActiveButtonTap);
    });
}

// --- Helpers -----------------------------------------------------------------------------------------------

void quessbrantel_base_625::playAnimationLed(const std::string& name) {
    sendLedRequest(*this, LedPanel::Strip, name, LedGate::ByOption);
}

void quessbrantel_base_625::playAnimationLedBelt(const std::string& /*name*/) {}

void quessbrantel_base_625::playAnimationLedAt(LedStage stage) {
    // The name is kept even when the `animationLed` option stops it from being shown, so
    // `ledName()` tells the last stage built, not what the panel displays. Fixed names sent
    // straight to `playAnimationLed`, such as `LED_BELT_INSERT`, do not change it.
    m_ledName = ledNameOf(stage, appRootOf(*this).pilgoMember.itemSelect);
    playAnimationLed(m_ledName);
}

PlayableSoundPtr quessbrantel_base_625::soundOf(const SoundSource& source) {
    return soundOfSource(source, m_sounds, appRootOf(*this).pilgoMember.itemSelect);
}

// The conditions are read from the member at the moment of the call. The chains therefore call
// this inside their callbacks, so that a loop fits the state in which it starts, not the one in
// which the chain began.
PlayableSoundPtr quessbrantel_base_625::choose(const SoundChoice& choice) {
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    return chooseSound(choice, soundConditionsOf(m_table.driver, member), m_sounds, member.itemSelect);
}

// `nameCall` is a pointer to member: the table says which sound field of the item holds this
// belt's name call, and the item selected at the moment of the call supplies it.
PlayableSoundPtr quessbrantel_base_625::nameCallNow() {
    return appRootOf(*this).pilgoMember.itemSelect.*m_table.nameCall;
}

// --- Protocol ----------------------------------------------------------------------------------------------

void quessbrantel_base_625::playStartVortanDriver() {
    // Only `setUp` lowers this flag; `clearBeltData` leaves it up, so an eject does not make the
    // start LED show again.
    if (m_isFirtOpenBelt)
        return;
    m_isFirtOpenBelt = true;
    playAnimationLed(LED_BELT_START);
}

void quessbrantel_base_625::playInsertKelvit() {
    stopAllBeforeUserAction();
    ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    const DriverTable& table = m_table.driver;
    m_soundVortanInsert =
        m_sounds[isSelectedItem(item, TWO_MODE_ITEM) ? table.fiorioInsertSound : table.insertSound];
    item.indriver = true;
    kb::Clip::Ptr slot = child(ANIMATION_SLOT);
    kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "kelvitAnimationReload")
        .kelvitAnimationReload(itemKeyOf(item));
    playAnimationLed(LED_BELT_INSERT);
    playThen(*this, m_soundVortanInsert, [this] {
        playAnimationLed(LED_LOOP_BELT);
        playBeltLoop(*this, choose(m_table.driver.standbyLoop));
    });
}

// Resets the driver's own count and super charge only; the shared `indriver`, `ready`, `isHenshin`
// and `isFinish` are not written here. The LED request goes out with `Always`, so the strip is
// cleared even with `animationLed` off.
void quessbrantel_base_625::clearBeltData() {
    m_isSuperFinish = false;
    m_numberActiveFinish = 0;
    sendLedRequest(*this, LedPanel::Strip, LED_NONE, LedGate::Always);
}

kb::Clip::Ptr quessbrantel_base_625::playKelvitAnimation(KelvitAnimationMove move) {
    return moveKelvitAnimation(*this, move, m_table.driver.labels);
}

// --- The active button -------------------------------------------------------------------------------------

void quessbrantel_base_625::onActiveButtonTap(const kb::TouchEvent&) {
    child(ACTIVE_BUTTON)->gotoAndPlay(std::string(m_table.driver.labels.buttonPressed));
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    if (!member.itemSelect.indriver)
        pressWithoutItem();
    else if (!member.isHenshin)
        readyPress();
    else
        chargePress();
}

void quessbrantel_base_625::pressWithoutItem() {
    stopAllBeforeUserAction();
    clearLedPanels(*this);
    clearFormBodies(*this);
    playThen(*this, m_sounds[m_table.driver.afterEjectSound]);
}

void quessbrantel_base_625::readyPress() {
    stopAllBeforeUserAction();
    // Opens the item tap: `playHenshinKelvit` starts nothing until this is set, and no step of
    // this driver lowers it again.
    appRootOf(*this).pilgoMember.itemSelect.ready = true;
    m_ledName = ledNameOf(LedStage::LoopBefore, appRootOf(*this).pilgoMember.itemSelect);
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::RestInDriver);
    playAnimationLed(m_ledName);
    // Sound 0 is shared: the first charge press after the transformation plays it too.
    playThen(*this, m_sounds[m_table.driver.pressSounds[0]], [this] {
        playThen(*this, nameCallNow(), [this] {
            // A tap may have transformed the driver meanwhile: then no standby loop.
            if (appRootOf(*this).pilgoMember.isHenshin)
                return;
            playAnimationLedAt(LedStage::Loop);
            playBeltLoop(*this, choose(m_table.driver.readyLoop));
        });
    });
}

// Traced with the limit of 4: press 1 sets `isFinish` and plays `pressSounds[0]`; press 4 plays
// `pressSounds[3]` and arms the super finisher; press 5 raises the count to 5 and returns before
// the global stop, so whatever is sounding plays on.
void quessbrantel_base_625::chargePress() {
    ++m_numberActiveFinish;
    if (m_numberActiveFinish > DriverTable::CHARGE_PRESSES)
        return;
    appRootOf(*this).pilgoMember.isFinish = true;
    m_ledName = ledNameOf(chargeLedStage(m_numberActiveFinish), appRootOf(*this).pilgoMember.itemSelect);
    // Sent with `Always`, so the charge stage shows with `animationLed` off too; the `LoopFinish`
    // LED after the press sound does obey that option.
    sendLedRequest(*this, LedPanel::Strip, m_ledName, LedGate::Always);
    // The count is at least 1 here and the early return caps it at 4, so the index stays within 0
    // to 3.
    PlayableSoundPtr pressSound =
        m_sounds[m_table.driver.pressSounds[static_cast<std::size_t>(m_numberActiveFinish - 1)]];
    if (m_numberActiveFinish == DriverTable::CHARGE_PRESSES)
        m_isSuperFinish = true;
    stopAllBeforeUserAction();
    playThen(*this, pressSound, [this] {
        playAnimationLedAt(LedStage::LoopFinish);
        // Read as the sound ends: a finisher in between has disarmed the super charge.
        playBeltLoop(*this, choose(m_isSuperFinish ? m_table.superChargeLoop : m_table.driver.chargeLoop));
    });
}

// --- The item tap ------------------------------------------------------------------------------------------

void quessbrantel_base_625::playHenshinKelvit() {
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    const DriverTable& table = m_table.driver;
    PlayableSoundPtr rotateSound = rotateSoundOf(table, m_sounds, member.itemSelect, table.rotateSound);
    PlayableSoundPtr rotate2Sound = rotateSoundOf(table, m_sounds, member.itemSelect, m_table.rotate2Sound);
    if (!member.itemSelect.ready)
        return;
    const QuessItemRow& row = m_table.rowOf(member.itemSelect);
    if (!member.isHenshin)
        transform(row, rotateSound);
    else if (member.isFinish)
        fireFinisher(rotateSound);
    else
        useAbility(row, rotate2Sound);
}

void quessbrantel_base_625::transform(const QuessItemRow& row, const PlayableSoundPtr& rotateSound) {
    stopAllBeforeUserAction();
    // Set before any sound starts, so a second tap during the rotate sound is handled as a tap on
    // a transformed driver and cannot transform again.
    appRootOf(*this).pilgoMember.isHenshin = true;
    playAnimationLed(LED_KELVIT_ROTATE);
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::PlayActive);
    // Without the turn the song starts at once, and its first step puts the clip just set playing
    // to rest; with it, the clip plays for as long as the rotate sound lasts.
    if (!row.rotatesBeforeHenshin) {
        playHenshinSong();
        return;
    }
    playThen(*this, rotateSound, [this] { playHenshinSong(); });
}

void quessbrantel_base_625::playHenshinSong() {
    restKelvitAnimation(*this, m_kelvitAnimationInfo, m_table.driver.labels);
    playAnimationLedAt(LedStage::Henshin);
    const ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    showHenshinForm(*this, itemKeyOf(item));
    const QuessItemRow& row = m_table.rowOf(item);
    // Nothing is chained to this sound: it starts together with the row's start sound, and the LED
    // change and the later sounds wait for the start sound alone.
    if (row.playsOwnHenshinSound)
        playThen(*this, item.henshinSound);
    playThen(*this, soundOf(row.henshinStart), [this, &row] {
        playAnimationLedAt(LedStage::HenshinEnd);
        playThen(*this, soundOf(row.henshinMiddle), [this, &row] { playThen(*this, soundOf(row.henshinEnd)); });
    });
}

// A super finisher plays the rotate sound, the verdict, the name call and `superClose`; a normal
// one leaves out the verdict and ends with `finishClose`.
void quessbrantel_base_625::fireFinisher(const PlayableSoundPtr& rotateSound) {
    stopAllBeforeUserAction();
    m_kelvitAnimationInfo = playKelvitAnimation(KelvitAnimationMove::PlayActive);
    playAnimationLed(LED_KELVIT_ROTATE);
    // Tested here, while the flag still stands. The callbacks run as sounds end, after the reset
    // at the bottom of this method, so a test inside them would no longer tell the two finishers
    // apart.
    if (m_isSuperFinish) {
        playThen(*this, rotateSound, [this] {
            restKelvitAnimation(*this, m_kelvitAnimationInfo, m_table.driver.labels);
            playAnimationLedAt(LedStage::HenshinEnd);
            playThen(*this, m_sounds[m_table.verdictSound], [this] {
                playThen(*this, nameCallNow(), [this] {
                    playAnimationLedAt(LedStage::FinishSuper);
                    playThen(*this, choose(m_table.driver.superClose));
                });
            });
        });
    } else {
        playThen(*this, rotateSound, [this] {
            playAnimationLedAt(LedStage::HenshinEnd);
            playThen(*this, nameCallNow(), [this] {
                playAnimationLedAt(LedStage::Finish);
                playThen(*this, choose(m_table.driver.finishClose));
            });
        });
    }
    // Whether or not the rotate sound gave a channel, the finisher has spent the charge.
    m_isSuperFinish = false;
    // With this false the next item tap is the ability again, and the count back at 0 makes the
    // next button press charge 1.
    appRootOf(*this).pilgoMember.isFinish = false;
    m_numberActiveFinish = 0;
}

void quessbrantel_base_625::useAbility(const QuessItemRow& row, const PlayableSoundPtr& rotate2Sound) {
    stopAllBeforeUserAction();
    playAnimationLedAt(LedStage::Ability);
    // Picked now and carried through the chain, so it stays the ability of the item that was
    // tapped even if the selection changes; the name call is read only when the turning sound
    // ends.
    PlayableSoundPtr abilitySound = soundOf(row.ability);
    playThen(*this, rotate2Sound, [this, abilitySound] {
        // An item without an ability sound ends after its name call.
        playThen(*this, nameCallNow(), [this, abilitySound] { playThen(*this, abilitySound); });
    });
}
