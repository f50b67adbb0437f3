// The wrapper's first frame, its forwards to the body, the remove button and the mode switch.
#include "weapons/WeaponWrapper.h"

#include "weapons/WeaponParts.h"

#include "belts/drivers/DriverSteps.h"

WeaponWrapper::WeaponWrapper(const WeaponTable& table) : m_table(table)
{
    addFrameScript(1, [this] { setUp(); });
}

void WeaponWrapper::setUp()
{
    if (m_table.firstFrame == WrapperFirstFrame::Stops)
        stop();
    // Mode sounds are pinned up front, so that changeModeHolvane can later fetch them from
    // m_sounds by id.
    for (const WeaponModeRow& row : m_table.modes)
        m_sounds.pin(row.sound);
    if (!m_table.removeSound.empty())
        m_sounds.pin(m_table.removeSound);
    if (!m_table.startSound.empty()) {
        m_sounds.pin(m_table.startSound);
        playThen(*this, m_sounds[m_table.startSound]);
    }
    // Only wrappers with a remove sound have this button; the phone and triplevortaner rows skip
    // the lookup.
    if (!m_table.removeSound.empty())
        child(WeaponParts::REMOVE_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &WeaponWrapper::onRemoveTap);
}

// Looked up by instance name at each call instead of being stored, so it follows whatever body the
// artwork currently places.
kb::Clip::Ptr WeaponWrapper::body() const
{
    return child(std::string(m_table.bodyName));
}

WeaponBodyOperations& WeaponWrapper::bodyOperations(const char* operation) const
{
    return kb::operationsOf<WeaponBodyOperations>(*body(), operation);
}

// The form is checked before the body is touched, so a mismatched pick leaves the loaded item as
// it was.
void WeaponWrapper::reloadKelvit(const std::string& key)
{
    if (m_table.pickForm != WrapperPickForm::KeyOnly)
        throw kb::ClipError::noSuchOperation("reloadKelvit", className());
    bodyOperations("playSummonKelvit").playSummonKelvit(key);
}

void WeaponWrapper::reloadKelvit(const std::string& key, const std::string& slotToken)
{
    if (m_table.pickForm != WrapperPickForm::KeyAndToken)
        throw kb::ClipError::noSuchOperation("reloadKelvit", className());
    bodyOperations("playSummonKelvit").playSummonKelvit(key, slotToken);
}

// The remove sound comes last: if clearData throws, nothing is played.
void WeaponWrapper::onRemoveTap(const kb::TouchEvent&)
{
    stopAllBeforeUserAction();
    bodyOperations("clearData").clearData();
    playThen(*this, m_sounds[m_table.removeSound]);
}

// On weapon_holvane, going from "sword" to "gun" empties the body, stores "gun", moves the
// indicator to that label, sets the rotation to -45 and plays holvaneModeGunSound.
void WeaponWrapper::changeModeHolvane(const std::string& mode)
{
    if (m_table.modes.empty())
        throw kb::ClipError::noSuchOperation("changeModeHolvane", className());
    WeaponBodyOperations& operations = bodyOperations("changeModeHolvane");
    // Picking the current mode returns before anything is stopped or cleared, so the loaded item
    // stays.
    if (operations.mode() == mode)
        return;
    stopAllBeforeUserAction();
    // Switching mode always drops the loaded item.
    operations.clearData();
    // The word is stored as given, even if no row matches; the fallback affects only rotation and
    // sound.
    operations.setMode(mode);
    kb::Clip::Ptr bodyClip = body();
    bodyClip->child(WeaponParts::MODE_INDICATOR)->gotoAndStop(mode);
    const WeaponModeRow& row = modeRowOf(m_table.modes, mode);
    bodyClip->setRotation(row.rotation);
    playThen(*this, m_sounds[row.sound]);
}
