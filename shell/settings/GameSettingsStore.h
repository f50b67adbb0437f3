// The store "gameSettings": the options kept across runs (`gameSetting` and the drawing quality `quality`).
#pragma once

#include "shell/GameSetting.h"

#include <optional>
#include <string>

/// Reading and writing the app's one options store. Stored values are checked on reading: a `gameSetting`
/// that is not a JSON object counts as an absent key, a flag in it that is not a boolean as missing (off),
/// and a `quality` other than "low", "medium" or "high" as another stored value. A store that cannot be read
/// counts as empty: the runtime moves a corrupt file aside, and so one that is not a regular file, is over
/// kb::KeyValueStore::MAX_FILE_BYTES or nests deeper than MAX_NESTING_DEPTH (so a deep value never reaches a
/// save). Nothing here throws.
class GameSettingsStore {
public:
    static constexpr const char* STORE_NAME = "gameSettings";
    static constexpr const char* GAME_SETTING_KEY = "gameSetting";
    static constexpr const char* QUALITY_KEY = "quality";

    /// The start-up restore (`loadSetting` of AppRoot): with a stored `gameSetting`, its four flags (a missing
    /// or non-boolean flag comes back off); without one, true, false, true, false. `quality` is left alone.
    static void restore(GameSetting& setting);
    /// Sets the current stage's drawing quality to a valid stored `quality`; anything else changes nothing.
    /// Writes nothing.
    static void applyStoredQuality();

    /// The stored `quality`: nullopt when the key is absent, else its text ("" when the value is not a
    /// string, which names no quality).
    static std::optional<std::string> storedQuality();
    /// True when the store holds a `gameSetting` that is a JSON object.
    static bool hasStoredGameSetting();

    /// Stores `quality` under the key `quality` and flushes. False when the flush failed.
    static bool saveQualitySettings(const std::string& quality);
    /// Stores a copy of the whole record under the key `gameSetting` and flushes. False when the flush failed.
    static bool saveAnimationSettings(const GameSetting& setting);
};
