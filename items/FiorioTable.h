// The two-mode item's data: its two modes with their sounds and pictures, its parts, its one-shot and loop
// sound ids.
#pragma once

#include <array>

/// One mode of `fiorio`: the name written to `originName` of `itemSelect`, the label of `areaBg`, and the
/// mode's ability, name, transformation, finisher and loop sounds.
struct FiorioMode {
    const char* originName;
    const char* backgroundLabel;
    const char* abilitySound;
    const char* nameSound;
    const char* henshinSound;
    const char* finishSound;
    const char* loopSound;
};

inline constexpr FiorioMode FIORIO_MERVINTA = {
    "mervinta",
    "mervinta",
    "fiorioMervintaAbilitySound",
    "fiorioMervintaNameSound",
    "fiorioMervintaHenshinSound",
    "fiorioMervintaFinishSound",
    "fiorioMervintaLoopSound",
};
inline constexpr FiorioMode FIORIO_ABLUSK = {
    "ablusk",
    "ablusk",
    "fiorioAbluskAbilitySound",
    "fiorioAbluskNameSound",
    "fiorioAbluskHenshinSound",
    "fiorioAbluskFinishSound",
    "fiorioAbluskLoopSound",
};

inline constexpr const char* FIORIO_ACTIVE_SOUND = "fiorioActiveSound";
inline constexpr const char* FIORIO_ROTATE_SOUND = "fiorioRotateSound";
inline constexpr const char* FIORIO_LOOP_FINISH_SOUND = "fiorioLoopFinishSound";

/// The one-shot sounds, pinned at the first frame, each kept under its id.
inline constexpr std::array<const char*, 10> FIORIO_ONE_SHOT_SOUNDS = {
    FIORIO_ACTIVE_SOUND,
    FIORIO_ROTATE_SOUND,
    FIORIO_MERVINTA.abilitySound,
    FIORIO_MERVINTA.nameSound,
    FIORIO_MERVINTA.henshinSound,
    FIORIO_MERVINTA.finishSound,
    FIORIO_ABLUSK.abilitySound,
    FIORIO_ABLUSK.nameSound,
    FIORIO_ABLUSK.henshinSound,
    FIORIO_ABLUSK.finishSound,
};
/// The loop sounds, new embedded instances at the first frame.
inline constexpr std::array<const char*, 3> FIORIO_LOOP_SOUNDS = {
    FIORIO_MERVINTA.loopSound,
    FIORIO_ABLUSK.loopSound,
    FIORIO_LOOP_FINISH_SOUND,
};

/// The repeat count of the item's own loops (played directly, not as the belt loop).
inline constexpr int FIORIO_LOOP_REPEATS = 999;
/// Display frames a hold must last before it fires the ability.
inline constexpr int FIORIO_HOLD_FRAMES = 10;
/// The frame of `fiorioRotate` that shows the ablusk mode at rest.
inline constexpr int FIORIO_ROTATE_ABLUSK_FRAME = 5;

// Parts of the `fiorio` clip and the labels played on them.
inline constexpr const char* FIORIO_HOLD_AREA_PART = "activebuttonOver";
inline constexpr const char* FIORIO_BUTTON_PART = "fiorioButton";
inline constexpr const char* FIORIO_ROTATE_AREA_PART = "areaRotateTwo";
inline constexpr const char* FIORIO_BACKGROUND_PART = "areaBg";
inline constexpr const char* FIORIO_ROTOR_PART = "activeRotate";
inline constexpr const char* FIORIO_MODE_SWITCH_PART = "fiorioRotate";
inline constexpr const char* FIORIO_LEFT_BUTTON_PART = "buttonLeft";
inline constexpr const char* FIORIO_RIGHT_BUTTON_PART = "buttonRight";
inline constexpr const char* FIORIO_LABEL_ACTIVE = "active";
inline constexpr const char* FIORIO_LABEL_UNACTIVE = "unactive";
inline constexpr const char* FIORIO_LABEL_NONE = "none";
