// The table of embedded sounds: file names listed up front, each MP3 decoded on its first lookup.
#include "runtime/EmbeddedSounds.h"

#include "runtime/Mp3Decoder.h"

#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

namespace kb {

// Keeps a table from class names to sounds, shared through one current-instance slot. Listing a
// folder only records paths; a lookup then tries the decoded sounds, the remembered failures and
// the recorded paths in that order, and reads and decodes a file only when the first two have
// nothing. Each lookup or change of the three maps runs under one mutex. A table must exist before
// the current one is asked for.
static EmbeddedSounds*& currentSlot()
{
    static EmbeddedSounds* s_current = nullptr;
    return s_current;
}

EmbeddedSounds::EmbeddedSounds() { currentSlot() = this; }

EmbeddedSounds::~EmbeddedSounds()
{
    // A table made later may have taken the slot; destroying the older one must leave that newer
    // entry alone.
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

EmbeddedSounds& EmbeddedSounds::current()
{
    assert(currentSlot() && "an EmbeddedSounds table must exist");
    return *currentSlot();
}

bool EmbeddedSounds::hasCurrent() { return currentSlot() != nullptr; }

static bool endsWith(const std::string& text, const std::string& suffix)
{
    // The strict size test demands something before the suffix: "12Class.mp3" matches, a bare
    // "Class.mp3" does not.
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int EmbeddedSounds::loadFolder(const std::string& directory)
{
    static const std::string suffix = FILE_SUFFIX;
    static const std::string extension = ".mp3";
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error)
        return 0;
    int found = 0;
    std::lock_guard lock(m_mutex);
    for (const auto& entry : entries) {
        std::string fileName = entry.path().filename().string();
        if (!endsWith(fileName, suffix) || !entry.is_regular_file(error))
            continue;
        // Drops the extension alone, so "12Class.mp3" is listed as "12Class".
        std::string className = fileName.substr(0, fileName.size() - extension.size());
        m_files[className] = entry.path().string();
        // Forgetting the old sound and the old failure makes the next find() read the newly listed
        // file.
        m_decoded.erase(className);
        m_errors.erase(className);
        ++found;
    }
    return found;
}

void EmbeddedSounds::add(const std::string& className, PlatformSoundPtr sound)
{
    std::lock_guard lock(m_mutex);
    m_decoded[className] = std::move(sound);
    m_errors.erase(className);
}

bool EmbeddedSounds::has(const std::string& className) const
{
    std::lock_guard lock(m_mutex);
    // Counts a listed file even if its decoding has already failed.
    return m_decoded.count(className) || m_files.count(className);
}

static bool readWholeFile(const std::string& path, Bytes& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

EmbeddedLookup EmbeddedSounds::find(const std::string& className)
{
    // Held through the read and the decode, so a second thread asking for the same name waits and
    // gets the finished sound instead of decoding again.
    std::lock_guard lock(m_mutex);
    EmbeddedLookup lookup;
    if (auto decoded = m_decoded.find(className); decoded != m_decoded.end()) {
        lookup.sound = decoded->second;
        return lookup;
    }
    if (auto failed = m_errors.find(className); failed != m_errors.end()) {
        lookup.error = failed->second;
        return lookup;
    }
    auto file = m_files.find(className);
    if (file == m_files.end()) {
        // Not stored in m_errors, so the name works once a sound or file is added for it.
        lookup.error = "no embedded sound named '" + className + "'";
        return lookup;
    }
    const std::string& path = file->second;
    Bytes bytes;
    DecodeResult result;
    try {
        if (!readWholeFile(path, bytes)) {
            // Not remembered: the file may come back.
            lookup.error = "embedded sound '" + className + "': cannot read " + path;
            return lookup;
        }
        result = decodeMp3(bytes.data(), bytes.size(), className);
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    if (result.isError()) {
        lookup.error = "embedded sound '" + className + "' (" + path + "): " + result.error;
        lookup.firstFailure = true;
        m_errors[className] = lookup.error;
        return lookup;
    }
    m_decoded[className] = result.sound;
    lookup.sound = result.sound;
    return lookup;
}

} // namespace kb
