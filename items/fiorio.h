// The two-mode super item `fiorio`: two modes with their own sounds, a mode switch, two insert buttons and a
// press-and-hold button that transforms, calls the ability and runs a two-step finisher.
#pragma once

#include "items/FiorioTable.h"
#include "items/HoldTrigger.h"
#include "items/KelvitOperations.h"

#include "runtime/Clip.h"

#include "sound/Forward.h"

#include <map>
#include <string>

class AppRoot;

/// The item clip of `fiorio`. It has no `activeButton`, `mirrorButton` or `kelvitAnimation`; its parts are
/// the hold button (`activebuttonOver` hit area, `fiorioButton` picture), `areaRotateTwo` with the mode
/// picture `areaBg` and the rotor `activeRotate`, the mode switch `fiorioRotate` and the insert buttons
/// `buttonLeft` and `buttonRight`.
///
/// Its first frame takes the mode from `originName` of `itemSelect` and writes the mode's ability, loop,
/// transformation and name sounds into `itemSelect`, and sets `isHenshin` and `isFinish` of `pilgoMember`
/// false, wherever the clip is shown (over the belt, in a driver, a weapon, the phone, a form slot).
///
/// A release on the hold area runs, first match only: reset of a fired ability; over the belt the name and
/// ability chain; in the driver the transformation, the first and second finisher presses and the finisher.
/// A hold of FIORIO_HOLD_FRAMES display frames (no cap) fires the ability once while transformed before the
/// first finisher press. The item's loops play directly, 999 times, never as the belt loop. Missing parts or
/// labels end the handler that needs them (kb::ClipError NoSuchChild, NoSuchLabel).
class fiorio : public kb::Clip, public KelvitOperations {
  public:
    static constexpr const char* CLASS_NAME = "fiorio";

    fiorio();

    /// The rotor `activeRotate` of `areaRotateTwo` plays from "active". Throws kb::ClipError (NoSuchChild,
    /// NoSuchLabel) when the art lacks it.
    void rotateKelvit() override;
    /// The mode from `originName` of `itemSelect`: none or "mervinta" is mervinta, anything else ablusk; the
    /// mode picture and the switch rest on it. Throws kb::ClipError (NoSuchChild, NoSuchLabel, NoSuchFrame)
    /// when the art lacks a part or label, (NoSuchOperation) when the root is no AppRoot.
    void initialize();
    /// The current mode's sounds, also into `itemSelect`; both finisher flags and `isHenshin` false. Throws
    /// kb::ClipError (NoSuchOperation) when the root is no AppRoot.
    void updateSoundKelvit();

    bool isMervinta() const { return m_isMervinta; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    bool isAbility() const { return m_isAbility; }
    int frameCounter() const { return m_hold.frameCounter(); }
    bool isCounting() const { return m_hold.isCounting(); }
    /// The sound pinned or made under `id` at the first frame, or null.
    PlayableSoundPtr soundOf(const std::string& id) const;

    /// The current mode's sounds.
    PlayableSoundPtr soundKelvitAbility;
    PlayableSoundPtr soundKelvitName;
    PlayableSoundPtr soundKelvitHenshin;
    PlayableSoundPtr soundKelvitFinish;
    PlayableSoundPtr soundKelvitLoop;

  private:
    void setUp();
    const FiorioMode& mode() const { return m_isMervinta ? FIORIO_MERVINTA : FIORIO_ABLUSK; }
    AppRoot& appRoot();
    kb::Clip::Ptr rotorPart(const char* name) const;

    void onInsertTap(const kb::TouchEvent& event);
    void onModeSwitchTap(const kb::TouchEvent& event);
    void onHoldPress();
    void onHoldFrame(int frameCounter);
    void onHoldRelease();
    void playActiveThen(std::initializer_list<PlayableSoundPtr> sounds, int lastLoops = 0);
    void transform();

    std::map<std::string, PlayableSoundPtr, std::less<>> m_sounds;
    bool m_isMervinta = true;
    bool m_isSuperFinish = false;
    bool m_isAbility = false;
    HoldTrigger m_hold;
};
