// Embedded lookups, file paths and the two load strategies.
#include "sound/SoundFactory.h"

#include "sound/EmbeddedSound.h"
#include "sound/ManagedSound.h"
#include "sound/SoundDiagnostics.h"
#include "sound/SoundManager.h"

#include "runtime/EmbeddedSounds.h"

// Turns an id into a sound in one of two ways: an embedded lookup that answers at once, or a file
// sound that answers when its load settles. makeLoadStrategy wraps either as one function type, so
// a loader gets a sound or an error text through the same callback in both modes.
std::string SoundFactory::normalizeExt(const std::string& ext)
{
    if (ext.empty())
        return DEFAULT_EXT;
    if (ext.front() == '.')
        return ext;
    return "." + ext;
}

PlayableSoundPtr SoundFactory::fromLibrary(const std::string& id)
{
    if (id.empty())
        return nullptr;
    std::string className = id + CLASS_SUFFIX;
    std::string error;
    if (kb::EmbeddedSounds::hasCurrent()) {
        auto lookup = kb::EmbeddedSounds::current().find(className);
        if (!lookup.isError())
            return std::make_shared<EmbeddedSound>(std::move(lookup.sound));
        error = lookup.error;
    } else {
        error = "no embedded sound table";
    }
    SoundDiagnostics::write("[SoundFactory] failed to build Library '" + id + "': " + error);
    return nullptr;
}

std::string SoundFactory::urlFor(const std::string& id, const std::string& ext)
{
    if (id.empty())
        return {};
    // The id "hit" with "wav" gives "assets/sound/hit.wav"; with no extension it gives
    // "assets/sound/hit.mp3".
    return SOUND_DIR + id + normalizeExt(ext);
}

ManagedSoundPtr SoundFactory::beginExternal(const std::string& id, const std::string& ext)
{
    if (id.empty())
        return nullptr;
    return ManagedSound::create();
}

void SoundFactory::loadExternal(const std::string& id, OnExternalDone onDone, const std::string& ext)
{
    if (id.empty()) {
        if (onDone)
            onDone(nullptr, "empty sound name");
        return;
    }
    std::string url = urlFor(id, ext);
    auto sound = ManagedSound::create();
    // The sound comes in as an argument and is not captured: the sound stores this handler, so a
    // captured pointer would make it hold itself.
    sound->prepare(url, [onDone = std::move(onDone), url](const ManagedSoundPtr& settled) {
        if (!onDone)
            return;
        if (settled->isReady())
            onDone(settled, std::nullopt);
        else
            onDone(nullptr, "load failed (" + url + ")");
    });
    // Uses the path prepared above. The local pointer ends with this call; the running fetch then
    // keeps the sound alive.
    sound->beginLoad();
}

LoadFn SoundFactory::makeLoadStrategy(int mode, ExtLookup extLookup)
{
    if (mode == SoundManager::MODE_LIBRARY) {
        // Here done runs before the strategy returns, so a caller must be ready for an answer
        // inside its own call.
        return [](const std::string& id, LoadDone done) {
            auto sound = fromLibrary(id);
            if (sound)
                done(std::move(sound), std::nullopt);
            else
                done(nullptr, "missing Library symbol: " + id + CLASS_SUFFIX);
        };
    }
    // Any other mode loads files. The extension is looked up at each load, not when the strategy
    // is made.
    return [extLookup = std::move(extLookup)](const std::string& id, LoadDone done) {
        std::string ext = extLookup ? extLookup(id) : std::string();
        loadExternal(id, [done = std::move(done)](PlayableSoundPtr sound, std::optional<std::string> error) {
            done(std::move(sound), std::move(error));
        }, ext);
    };
}
