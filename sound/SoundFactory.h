// Maps a sound id to an embedded sound, a file path, a new file sound, or a load strategy.
#pragma once

#include "sound/SoundLoader.h"

#include <functional>
#include <optional>
#include <string>

/// Static helpers of both modes. An empty id gives none everywhere.
class SoundFactory {
public:
    static constexpr const char* CLASS_SUFFIX = "Class";
    static constexpr const char* SOUND_DIR = "assets/sound/";
    static constexpr const char* DEFAULT_EXT = ".mp3";

    using ExtLookup = std::function<std::string(const std::string& id)>;
    using OnExternalDone = std::function<void(PlayableSoundPtr sound, std::optional<std::string> error)>;

    /// "" gives ".mp3"; an extension beginning with "." is kept; any other gets "." in front.
    static std::string normalizeExt(const std::string& ext);
    /// A new playable instance of the embedded sound id + "Class"; none, traced as "[SoundFactory] failed to
    /// build Library '<id>': <message>", when there is none.
    static PlayableSoundPtr fromLibrary(const std::string& id);
    /// "assets/sound/" + id + normalizeExt(ext); "" for an empty id.
    static std::string urlFor(const std::string& id, const std::string& ext = "");
    /// A new file sound, not yet prepared; null for an empty id.
    static ManagedSoundPtr beginExternal(const std::string& id, const std::string& ext = "");
    /// Prepares a new file sound and begins its load at once, outside the auto-load queue; `onDone` gets the
    /// sound, or none and "load failed (<url>)"; an empty id gives none and "empty sound name" at once.
    static void loadExternal(const std::string& id, OnExternalDone onDone, const std::string& ext = "");
    /// Embedded mode: answers at once with fromLibrary(id), or none and "missing Library symbol: <id>Class".
    /// File mode: loadExternal with the extension `extLookup` gives (none: "").
    static LoadFn makeLoadStrategy(int mode, ExtLookup extLookup = {});
};
