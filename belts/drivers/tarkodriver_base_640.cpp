// The tarko driver's set-up, insert, base-button steps, charge presses and eject clear.
#include "belts/drivers/tarkodriver_base_640.h"

#include "belts/drivers/DriverSteps.h"
#include "belts/form/ShowHenshinForm.h"
#include "belts/drivers/TarkoDriverTable.h"

#include "shell/AppRoot.h"

namespace {

constexpr const char* BASE_BUTTON = "baseButton";
constexpr const char* BASE_BUTTON_LED = "tarkoLed";
constexpr const char* ACTIVE_BUTTON = "activeButton";
constexpr const char* ACTIVE_BUTTON_OVER = "activeButtonOver";
/// The base button's light plays from here on every tap.
constexpr const char* BASE_BUTTON_LED_LABEL = "active";

} // namespace

tarkodriver_base_640::tarkodriver_base_640() : m_table(tarkoDriverTable()) {
    addFrameScript(1, [this] { setUp(); });
}

void tarkodriver_base_640::setUp() {
    m_isFirtOpenBelt = false;
    m_sounds.pin(m_table.startSound);
    playThen(*this, m_sounds[m_table.startSound]);
    m_numberActiveFinish = 0;
    m_isSuperFinish = false;
    m_sounds.take(m_table.setUp, appRootOf(*this), [this] {
        child(BASE_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &tarkodriver_base_640::onBaseButtonTap);
        child(ACTIVE_BUTTON_OVER)
            ->addTouchHandler(kb::TouchKind::Tap, this, &tarkodriver_base_640::onActiveButtonTap);
    });
}

PlayableSoundPtr tarkodriver_base_640::choose(const SoundChoice& choice) {
    const ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    return chooseSound(choice, {.isDark = isDarkItem(item)}, m_sounds, item);
}

// --- Protocol ----------------------------------------------------------------------------------------------

void tarkodriver_base_640::playStartVortanDriver() {
    m_isFirtOpenBelt = true;
}

void tarkodriver_base_640::playInsertKelvit() {
    stopAllBeforeUserAction();
    PilgoMember& member = appRootOf(*this).pilgoMember;
    member.itemSelect.indriver = true;
    member.isHenshin = true;
    showHenshinForm(*this, member.itemSelect.name.value_or(""));
    // The pick has just asked for the item's sounds: on a first pick the call may still be loading.
    playThenWhenLoaded(*this, member.itemSelect.henshinSound,
                       [this] { playThen(*this, choose(tarkoInsertClose())); });
}

void tarkodriver_base_640::clearBeltData() {
    m_isSuperFinish = false;
    m_numberActiveFinish = 0;
}

// --- The base button ---------------------------------------------------------------------------------------

void tarkodriver_base_640::onBaseButtonTap(const kb::TouchEvent&) {
    child(BASE_BUTTON)->child(BASE_BUTTON_LED)->gotoAndPlay(BASE_BUTTON_LED_LABEL);
    playHenshinKelvit();
}

void tarkodriver_base_640::playHenshinKelvit() {
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    if (!member.itemSelect.indriver)
        return;
    if (!member.isHenshin)
        transform();
    else if (hasChargeForFinisher(member))
        fireFinisher();
    else
        useAbility();
}

void tarkodriver_base_640::transform() {
    stopAllBeforeUserAction();
    appRootOf(*this).pilgoMember.isHenshin = true;
    playThen(*this, m_sounds[m_table.rotateSound], [this] {
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.henshinSound,
                 [this] { playThen(*this, choose(m_table.henshinClose)); });
    });
}

void tarkodriver_base_640::fireFinisher() {
    stopAllBeforeUserAction();
    const bool isSuper = m_isSuperFinish;
    playThen(*this, m_sounds[m_table.rotateSound], [this, isSuper] {
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.nameSound, [this, isSuper] {
            playThen(*this, choose(isSuper ? m_table.superClose : m_table.finishClose));
        });
    });
    // Whether or not the rotate sound gave a channel, the finisher has spent the charge.
    m_isSuperFinish = false;
    appRootOf(*this).pilgoMember.isFinish = false;
    m_numberActiveFinish = 0;
}

void tarkodriver_base_640::useAbility() {
    stopAllBeforeUserAction();
    playThen(*this, m_sounds[m_table.rotateSound], [this] {
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.nameSound, [this] {
            // An item without an ability call ends here.
            playThen(*this, appRootOf(*this).pilgoMember.itemSelect.abilitySound);
        });
    });
}

// --- The active button -------------------------------------------------------------------------------------

void tarkodriver_base_640::onActiveButtonTap(const kb::TouchEvent&) {
    child(ACTIVE_BUTTON)->gotoAndPlay(std::string(m_table.labels.buttonPressed));
    PilgoMember& member = appRootOf(*this).pilgoMember;
    if (!member.isHenshin)
        return;
    ++m_numberActiveFinish;
    // Past the fourth press the count goes on rising, and nothing else happens: the charge loop plays on.
    if (m_numberActiveFinish > DriverTable::CHARGE_PRESSES)
        return;
    member.isFinish = true;
    if (m_numberActiveFinish == DriverTable::CHARGE_PRESSES)
        m_isSuperFinish = true;
    stopAllBeforeUserAction();
    PlayableSoundPtr pressSound =
        m_sounds[m_table.pressSounds[static_cast<std::size_t>(m_numberActiveFinish - 1)]];
    // The loop is chosen when the press sound ends.
    playThen(*this, pressSound, [this] { playBeltLoop(*this, choose(m_table.chargeLoop)); });
}
