// A whole file sound's load through the sound library in file mode: fetch from a temporary asset folder, MP3
// or sliced WAV decoding, the settle steps and the deferred play. The first byte picks the file's kind (even:
// "fuzzSound.mp3", odd: "fuzzSound.wav"); the rest is the file. Every load must settle, loaded or failed,
// within a bounded stretch of virtual time.
#include "sound/PlayChannel.h"
#include "sound/PlayableSound.h"
#include "sound/SoundDiagnostics.h"
#include "sound/SoundFactory.h"
#include "sound/SoundManager.h"

#include "runtime/EventLoop.h"
#include "runtime/Fetcher.h"
#include "FuzzTemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Sliced WAV decoding runs 1 ms per slice of 49152 samples: far less than this for any input libFuzzer makes.
    constexpr std::int64_t SETTLE_LIMIT_MS = 10 * 60 * 1000;
    static const bool s_setUp = [] {
        std::filesystem::create_directories(kb::fuzz::temporaryFolder() + "/assets/sound");
        SoundDiagnostics::setSink([](const std::string&) {});
        return true;
    }();
    (void)s_setUp;
    if (size == 0)
        return 0;
    const std::string extension = (data[0] & 1) ? ".wav" : ".mp3";
    {
        std::ofstream file(kb::fuzz::temporaryFolder() + "/assets/sound/fuzzSound" + extension, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }

    kb::EventLoop loop(kb::EventLoop::ClockKind::Virtual);
    kb::Fetcher fetcher(kb::fuzz::temporaryFolder());
    SoundManager::reset();
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    std::optional<bool> loaded;
    SoundFactory::loadExternal("fuzzSound", [&](PlayableSoundPtr sound, std::optional<std::string>) {
        loaded = sound != nullptr;
        if (sound)
            sound->play(); // No mixer: the play is only traced.
    }, extension);
    while (!loaded && loop.nowMs() < SETTLE_LIMIT_MS)
        loop.runUntil(loop.nowMs() + 1000);
    SoundManager::reset();
    if (!loaded)
        std::abort(); // Neither loaded nor failed: the sound would never settle.
    return 0;
}
