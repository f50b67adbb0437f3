// The lever blaster's set-up, item load, lever pulls, blade toggle, trigger hold and release, and clear.
#include "weapons/bodies/corvethblasterMC_799.h"

#include "weapons/WeaponParts.h"

#include "belts/drivers/DriverSteps.h"
#include "belts/holders/ItemHolderOperations.h"
#include "belts/drivers/TurnKelvit.h"

#include "shell/AppRoot.h"
#include "shell/menus/Symbol16_3.h"

#include "sound/PlayableSound.h"

namespace {

constexpr const char* ITEM_HOLDER = "kelvitItem";
constexpr const char* SUMMON_BUTTON = "summonButton";
constexpr const char* ARM_BUTTON = "activeKelvitButton";
constexpr const char* LEVER_BUTTON = "leverButton";
constexpr const char* BLADE_BUTTON = "summonBlade";
constexpr const char* BLADE_INDICATOR = "changeModeBlade";
constexpr const char* TRIGGER = "activeButton";
constexpr const char* TRIGGER_AREA = "activeButtonOver";
constexpr const char* ITEM_MENU = "areaMenuList";
constexpr const char* LABEL_ACTIVE = "active";
constexpr const char* LABEL_NONE = "none";

} // namespace

corvethblasterMC_799::corvethblasterMC_799()
    : m_table(corvethBlasterTable()),
      // No cap in the trigger: the blaster tests its cap itself, only on a frame where the keep loop did not start.
      m_trigger(*this, HoldTrigger::Options{.cap = 0})
{
    addFrameScript(1, [this] { setUp(); });
    m_trigger.onPress = [this] { onTriggerPress(); };
    m_trigger.onHoldFrame = [this](int frameCounter) { onHoldFrame(frameCounter); };
    m_trigger.onRelease = [this] { onTriggerEnd(); };
}

void corvethblasterMC_799::setUp()
{
    stop();
    m_sounds.pin(m_table.startSound);
    playThen(*this, m_sounds[m_table.startSound]);
    child(ITEM_HOLDER)->setTouchEnabled(false);
    m_isFinish = false;
    m_isFinishSpecial = false;
    m_isBladeOn = false;
    m_holvaneParent = parent() ? parent()->weak_from_this() : std::weak_ptr<kb::Clip>();
    child(ARM_BUTTON)->setTouchEnabled(false);
    showRemoveButton(false);
    m_nameOfKelvit.reset();
    m_numberLeverButton = 0;
    m_isRotatingLever = false;
    m_mode = "sword";
    m_sounds.take(m_table.setUp, appRootOf(*this), [this] { wireControls(); });
}

void corvethblasterMC_799::wireControls()
{
    child(SUMMON_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &corvethblasterMC_799::onSummonTap);
    child(LEVER_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &corvethblasterMC_799::onLeverTap);
    child(BLADE_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &corvethblasterMC_799::onBladeTap);
    // The arm button takes touches while an item is loaded, but a tap on it does nothing.
    m_trigger.arm(*child(TRIGGER_AREA));
}

// --- Helpers -----------------------------------------------------------------------------------------------

void corvethblasterMC_799::showRemoveButton(bool visible)
{
    if (kb::Clip::Ptr wrapper = m_holvaneParent.lock())
        wrapper->child(WeaponParts::REMOVE_BUTTON)->setVisible(visible);
}

void corvethblasterMC_799::playLoop(std::string_view id)
{
    // A direct loop: only the global stop ends it.
    if (PlayableSoundPtr sound = m_sounds[id])
        sound->play(0, m_table.loopRepeats);
}

void corvethblasterMC_799::playThenLoop(std::string_view id, std::function<std::string_view()> loopId)
{
    playThen(*this, m_sounds[id], [this, loopId = std::move(loopId)] { playLoop(loopId()); });
}

// --- The item ----------------------------------------------------------------------------------------------

void corvethblasterMC_799::onSummonTap(const kb::TouchEvent&)
{
    kb::Clip::Ptr menu = appRootOf(*this).child(ITEM_MENU);
    kb::operationsOf<Symbol16_3>(*menu, "setIsOtherMenu").setIsOtherMenu(std::string(m_table.menuToken));
    menu->gotoAndStop(Symbol16_3::LABEL_OPEN);
}

void corvethblasterMC_799::playSummonKelvit(const std::string& key)
{
    stopAllBeforeUserAction();
    m_nameOfKelvit = key;
    kb::operationsOf<ItemHolderOperations>(*child(ITEM_HOLDER), "lumbretReload").lumbretReload(key);
    child(SUMMON_BUTTON)->setTouchEnabled(false);
    child(ARM_BUTTON)->setTouchEnabled(true);
    showRemoveButton(true);
    std::string_view sparkingLoop = m_table.sparkingLoop;
    playThenLoop(corvethItemRowOf(m_table, key).onSound, [sparkingLoop] { return sparkingLoop; });
}

void corvethblasterMC_799::clearData()
{
    child(ITEM_HOLDER)->gotoAndStop(LABEL_NONE);
    m_isFinish = false;
    child(SUMMON_BUTTON)->setTouchEnabled(true);
    child(ARM_BUTTON)->setTouchEnabled(false);
    showRemoveButton(false);
    m_isFinishSpecial = false;
    m_nameOfKelvit.reset();
    m_trigger.resetCount(); // A hold in progress goes on counting from 0.
    m_numberLeverButton = 0;
}

// --- The lever and the blade -------------------------------------------------------------------------------

void corvethblasterMC_799::onLeverTap(const kb::TouchEvent&) { pullLever(); }

void corvethblasterMC_799::pullLever()
{
    child(LEVER_BUTTON)->gotoAndPlay(LABEL_ACTIVE);
    if (m_nameOfKelvit) {
        kb::Clip::Ptr item = kb::operationsOf<ItemHolderOperations>(*child(ITEM_HOLDER), "getInfoKelvit").getInfoKelvit();
        turnKelvit(appRootOf(*this), *item);
    }
    ++m_numberLeverButton;
    if (m_numberLeverButton == 1) {
        playThen(*this, m_sounds[m_table.lever1Sound]);
    } else if (m_numberLeverButton == 2) {
        playThen(*this, m_sounds[m_table.lever2Sound]);
    } else if (m_numberLeverButton == m_table.chargePull) {
        m_isFinish = true;
        stopAllBeforeUserAction();
        if (!m_nameOfKelvit) {
            std::string_view sparkingLoop = m_table.sparkingLoop;
            playThenLoop(m_table.lever3SparkingSound, [sparkingLoop] { return sparkingLoop; });
        } else {
            // The loop follows the blade as it stands when the charge sound ends.
            playThenLoop(m_table.lever3FullSound,
                         [this] { return m_isBladeOn ? m_table.bladeFullLoop : m_table.fullLoop; });
        }
    }
    // Later pulls: no sound; the blaster stays charged.
}

void corvethblasterMC_799::onBladeTap(const kb::TouchEvent&) { summonBladeeee(); }

void corvethblasterMC_799::summonBladeeee()
{
    if (!m_isBladeOn) {
        playThen(*this, m_sounds[m_table.bladeModeSound]);
        child(BLADE_INDICATOR)->gotoAndPlay(LABEL_ACTIVE);
        m_isBladeOn = true;
    } else {
        playThen(*this, m_sounds[m_table.bladeOutSound]);
        child(BLADE_INDICATOR)->gotoAndStop(LABEL_NONE);
        m_isBladeOn = false;
    }
}

// --- The trigger -------------------------------------------------------------------------------------------

void corvethblasterMC_799::onTriggerPress()
{
    // The trigger ignores a press while one is being counted, so this runs only for a counted press.
    m_isRotatingLever = true;
    child(TRIGGER)->gotoAndStop(LABEL_ACTIVE);
}

void corvethblasterMC_799::onHoldFrame(int frameCounter)
{
    if (frameCounter >= m_table.holdThreshold && m_isFinish && !m_nameOfKelvit && !m_isFinishSpecial) {
        stopAllBeforeUserAction();
        m_isFinishSpecial = true;
        playLoop(m_table.keepLoop);
    } else if (frameCounter >= m_table.holdCap) {
        m_trigger.release(); // The end step with the release action, while the touch is still down.
    }
}

std::string_view corvethblasterMC_799::chargedReleaseSound() const
{
    if (m_nameOfKelvit) {
        const CorvethItemRow& row = corvethItemRowOf(m_table, *m_nameOfKelvit);
        return m_isBladeOn ? row.bladeFinishSound : row.finishSound;
    }
    if (m_isFinishSpecial)
        return m_isBladeOn ? m_table.keepBladeAttack : m_table.keepAttack;
    return m_isBladeOn ? m_table.bladeSparkingFinish : m_table.sparkingFinish;
}

void corvethblasterMC_799::onTriggerEnd()
{
    // The count is already back to 0 and the per-frame handler stopped by the trigger's end step.
    child(TRIGGER)->gotoAndStop(LABEL_NONE);
    m_numberLeverButton = 0;
    m_isRotatingLever = false;
    if (m_isFinish) {
        stopAllBeforeUserAction();
        m_isFinish = false;
        std::string_view sound = chargedReleaseSound();
        if (!m_nameOfKelvit && m_isFinishSpecial)
            m_isFinishSpecial = false;
        playThen(*this, m_sounds[sound]);
    } else {
        playThen(*this, m_sounds[m_isBladeOn ? m_table.bladeAttack : m_table.attack]);
    }
}
