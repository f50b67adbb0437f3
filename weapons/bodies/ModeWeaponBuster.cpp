// The buster's press, its per-frame test and its end step.
#include "weapons/bodies/ModeWeaponBuster.h"

#include "weapons/bodies/ModeWeaponParts.h"

#include "belts/drivers/DriverSteps.h"

using namespace ModeWeaponParts;

// The cap is the body's own: the count it tests is its own `frameCounter`, which the emptying resets while a
// hold goes on.
ModeWeaponBuster::ModeWeaponBuster(const ModeWeaponTable& table)
    : ModeWeaponBody(table), m_trigger(*this, HoldTrigger::Options{.cap = 0})
{
}

void ModeWeaponBuster::resetOwnState()
{
    m_nameOfKelvit.reset();
    m_isFinishSpecial = false;
    m_isRotatingLever = false;
    m_frameCounter = 0;
    m_soundAttack.reset();
    m_soundFinishName.reset();
    m_soundKeepEnd.reset();
}

void ModeWeaponBuster::armTrigger()
{
    m_trigger.onPress = [this] { onPress(); };
    m_trigger.onHoldFrame = [this](int) { onHoldFrame(); };
    m_trigger.onRelease = [this] { endStep(); };
    m_trigger.arm(*part(TRIGGER_AREA));
}

void ModeWeaponBuster::onPress()
{
    // The trigger ignores a press while one is being counted, so this runs only for a counted press.
    m_isRotatingLever = true;
    part(TRIGGER)->gotoAndStop(TRIGGER_ACTIVE);
}

void ModeWeaponBuster::onHoldFrame()
{
    ++m_frameCounter;
    bool empty = !m_nameOfKelvit || m_nameOfKelvit->empty();
    if (m_frameCounter >= KEEP_ATTACK_FRAMES && !isFinish() && empty && !m_isFinishSpecial) {
        stopAllBeforeUserAction();
        m_isFinishSpecial = true;
        playLoop(loop(table().keepLoop));
    } else if (m_frameCounter >= CAP_FRAMES) {
        m_trigger.release();
    }
}

void ModeWeaponBuster::endStep()
{
    part(TRIGGER)->gotoAndStop(TRIGGER_NONE);
    m_frameCounter = 0;
    m_isRotatingLever = false;
    const ModeWeaponModeRow& row = modeWeaponRowOf(table(), mode());
    m_soundAttack = sound(row.attack);
    m_soundFinishName = sound(row.finisher);
    m_soundKeepEnd = sound(row.keepEnd);
    if (m_isFinishSpecial) {
        stopAllBeforeUserAction();
        m_isFinishSpecial = false;
        playThen(*this, m_soundKeepEnd);
    } else if (isFinish()) {
        stopAllBeforeUserAction();
        setFinish(false);
        playChain(finisherChain(m_soundFinishName));
    } else {
        playThen(*this, m_soundAttack);
    }
}
