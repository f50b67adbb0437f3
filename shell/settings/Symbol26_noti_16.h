// The settings panel (`areaNoti` of AppRoot): the drawing quality and the four animation options.
#pragma once

#include "runtime/Clip.h"
#include "shell/GameSetting.h"

#include <string>

/// The settings panel, two frames: "none" (hidden) and "active" (shown). Every entry to "active" (an opening)
/// runs clearButtonActive and loadQualitySettings, then arms the taps of its controls, which are placed on
/// that frame only, each a clip with the labels "none" (off) and "active" (on):
/// - `lowButton`, `mediumButton`, `highButton`: lights the tapped one alone, then applyQuality;
/// - `animationLed`, `animationLedBelt`, `animationKelvit`, `animationForm`: toggles the flag of the same name
///   in `gameSetting` and the box with it, then saveAnimationSettings;
/// - `buttonClose`: the panel to "none".
/// The options live in `gameSetting` of AppRoot; a missing control or label ends the step that needs it.
class Symbol26_noti_16 : public kb::Clip {
public:
    Symbol26_noti_16();

    /// The three quality buttons to "none". Throws kb::ClipError (NoSuchChild, NoSuchLabel) on a missing button.
    void clearButtonActive();
    /// Lights the stored quality's button ("medium" with none stored, no button for another stored value) and
    /// shows each check box: the live flag when the store holds `gameSetting`, else its start value.
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) on a missing control.
    void loadQualitySettings();
    /// Sets the stage's drawing quality to "low", "medium" or "high" at once, then saveQualitySettings. Any
    /// other value changes nothing.
    void applyQuality(const std::string& quality);
    /// Stores `quality` under the key `quality` and flushes.
    void saveQualitySettings(const std::string& quality);
    /// Stores a copy of the whole `gameSetting` under the key `gameSetting` and flushes.
    /// Throws what gameSetting() throws.
    void saveAnimationSettings();

    /// The record the panel acts on: `gameSetting` of AppRoot, or the one given to setGameSettingTarget.
    /// Throws kb::ClipError (NoSuchOperation) when the panel's root is not AppRoot and no target is set.
    GameSetting& gameSetting();
    /// Points the panel at another record (for a panel shown without AppRoot); nullptr goes back to AppRoot's.
    void setGameSettingTarget(GameSetting* target) { m_gameSettingTarget = target; }

private:
    void openPanel();
    void armControls();
    void pressQualityButton(const std::string& buttonName, const std::string& quality);
    void pressCheckBox(const std::string& boxName, bool GameSetting::*flag);

    GameSetting* m_gameSettingTarget = nullptr;
};
