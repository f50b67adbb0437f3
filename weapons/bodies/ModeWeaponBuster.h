// The buster body: the blade body with a press-and-hold trigger and a keep-attack on an empty weapon.
#pragma once

#include "weapons/bodies/ModeWeaponBody.h"

#include "items/HoldTrigger.h"

#include <optional>
#include <string>

/// `holvaneMC_buster_792`. As ModeWeaponBody, but its trigger is a HoldTrigger on `activeButtonOver`: a press
/// (ignored while one is counted) lights the trigger and counts display frames; an empty, unarmed weapon held
/// for 40 frames stops every sound and starts the keep-attack loop; the release, or the 500th frame while
/// still held, runs the end step, which fires the keep-end, the finisher chain or the attack of the mode.
class ModeWeaponBuster : public ModeWeaponBody {
public:
    static constexpr int KEEP_ATTACK_FRAMES = 40;
    static constexpr int CAP_FRAMES = 500;

    explicit ModeWeaponBuster(const ModeWeaponTable& table);

    const std::optional<std::string>& nameOfKelvit() const { return m_nameOfKelvit; }
    bool isFinishSpecial() const { return m_isFinishSpecial; }
    int frameCounter() const { return m_frameCounter; }
    bool isRotatingLever() const { return m_isRotatingLever; }

protected:
    void resetOwnState() override;
    void onLoadStart(const std::string& key) override { m_nameOfKelvit = key; }
    /// Throws kb::ClipError (NoSuchChild).
    void armTrigger() override;

private:
    void onPress();
    void onHoldFrame();
    void endStep();

    HoldTrigger m_trigger;
    std::optional<std::string> m_nameOfKelvit;
    bool m_isFinishSpecial = false;
    PlayableSoundPtr m_soundAttack;
    PlayableSoundPtr m_soundFinishName;
    PlayableSoundPtr m_soundKeepEnd;
    int m_frameCounter = 0;
    bool m_isRotatingLever = false;
};
