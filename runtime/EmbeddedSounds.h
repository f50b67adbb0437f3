// Embedded sounds: a table of class names "<id>Class" to always-ready sounds, read from a folder of the asset
// library (MP3 files named "<id>Class.mp3"), each decoded once on first use and shared.
#pragma once

#include "runtime/PlatformSound.h"

#include <map>
#include <mutex>
#include <string>

namespace kb {

struct EmbeddedLookup {
    PlatformSoundPtr sound;
    std::string error; ///< "no embedded sound named '<class>'", or why its file could not be read or decoded.
    /// True only on the lookup that found the sound's file undecodable; later lookups give the same error
    /// without it, so that the failure is reported once.
    bool firstFailure = false;
    bool isError() const { return !sound; }
};

/// The embedded sounds of the run; the table made last is current. A sound that fails to decode fails the
/// same way at every later lookup, without decoding again.
class EmbeddedSounds {
public:
    static constexpr const char* FILE_SUFFIX = "Class.mp3";

    EmbeddedSounds();
    ~EmbeddedSounds();
    EmbeddedSounds(const EmbeddedSounds&) = delete;
    EmbeddedSounds& operator=(const EmbeddedSounds&) = delete;
    static EmbeddedSounds& current();
    static bool hasCurrent();

    /// Lists the folder's "*Class.mp3" files; decoding waits for the first lookup of each. A folder that
    /// cannot be read adds nothing. Gives the number of files found.
    int loadFolder(const std::string& directory);
    /// Adds a ready sound under `className` (tests, and sounds made in memory).
    void add(const std::string& className, PlatformSoundPtr sound);
    bool has(const std::string& className) const;
    /// The sound of `className`, decoded once and shared; an error when there is none or it fails to decode
    /// (never a throw: a decode that runs out of memory or past the length cap is such an error).
    EmbeddedLookup find(const std::string& className);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, PlatformSoundPtr> m_decoded;
    std::map<std::string, std::string> m_errors;
};

} // namespace kb
