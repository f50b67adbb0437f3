// From commonSound to a loaded sound for a 3 s MP3 on local disk (real clock), and the memory of 10,000 cycles
// of play and stopAll.
#include "sound/EmbeddedSound.h"
#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundDiagnostics.h"
#include "sound/SoundManager.h"

#include "runtime/AudioDevice.h"
#include "runtime/EventLoop.h"
#include "runtime/Fetcher.h"
#include "runtime/Mixer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// An asset root holding assets/sound/tone.mp3 (3 s, 44100 Hz mono, lame's default 128 kbit/s) and
/// assets/sound/short.wav; "" without sox and lame.
const std::string& assetRoot()
{
    static std::string s_root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kb-bench-load-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return std::string();
        std::filesystem::path sounds = std::filesystem::path(pattern) / "assets" / "sound";
        std::filesystem::create_directories(sounds);
        std::string wav = (sounds / "tone.source.wav").string();
        std::string command = "sox -n -r 44100 -c 1 '" + wav + "' synth 3 sine 440 >/dev/null 2>&1 && lame --quiet '" + wav + "' '"
            + (sounds / "tone.mp3").string() + "' && sox -n -r 44100 -c 1 -b 16 '" + (sounds / "short.wav").string()
            + "' synth 0.05 sine 440 >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return std::string();
        return pattern;
    }();
    return s_root;
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

/// Real clock: the fetch and the MP3 decoding run on worker threads; the main loop waits for their results.
static void BM_CommonSoundToLoadedMp3ThreeSeconds(benchmark::State& state)
{
    if (assetRoot().empty()) {
        state.SkipWithError("sox and lame are needed");
        return;
    }
    SoundDiagnostics::setSink([](const std::string&) {});
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        kb::EventLoop loop(kb::EventLoop::ClockKind::Real);
        kb::Fetcher fetcher(assetRoot());
        SoundManager::reset();
        auto start = Clock::now();
        auto sound = std::dynamic_pointer_cast<ManagedSound>(commonSound("tone"));
        while (!sound->isSettled() && secondsSince(start) < 5) {
            loop.waitForPost(1);
            loop.runDueNow();
        }
        double seconds = secondsSince(start);
        if (!sound->isLoaded()) {
            state.SkipWithError("the MP3 did not load");
            break;
        }
        longest = std::max(longest, seconds);
        total += seconds;
        SoundManager::reset();
    }
    SoundDiagnostics::setSink({});
    state.counters["mean_ms"] = 1000 * total / static_cast<double>(state.iterations());
    state.counters["max_ms"] = 1000 * longest;
}
BENCHMARK(BM_CommonSoundToLoadedMp3ThreeSeconds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

/// Each cycle plays a loaded file sound twice with a continuation, an embedded loop, a play of a sound still
/// loading (a deferred play), then stops everything. Counters: resident memory before and after, in kB.
static void BM_PlayAndStopAllCycles(benchmark::State& state)
{
    if (assetRoot().empty()) {
        state.SkipWithError("sox and lame are needed");
        return;
    }
    kb::EventLoop loop(kb::EventLoop::ClockKind::Virtual);
    kb::Fetcher fetcher(assetRoot());
    kb::Mixer mixer;
    auto device = kb::openOfflineAudioDevice(mixer);
    SoundManager::reset();
    auto sound = std::dynamic_pointer_cast<ManagedSound>(commonSound("short", "wav"));
    loop.runUntil(loop.nowMs() + 10);
    auto loopSound = std::make_shared<EmbeddedSound>(std::make_shared<kb::PlatformSound>(std::vector<float>(44100), 1, "loopClass"));
    long channels = 0;
    auto cycle = [&] {
        int continued = 0;
        for (int play = 0; play < 2; ++play) {
            if (auto channel = sound->play()) {
                channel->onComplete = [&continued] { ++continued; };
                ++channels;
            }
        }
        channels += loopSound->play(0, 9999) ? 1 : 0;
        ManagedSound::create()->play(); // Deferred, never loads (no path), dropped by the stop.
        SoundManager::stopAll();
        loop.runUntil(loop.nowMs() + 1);
        benchmark::DoNotOptimize(continued);
    };
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        cycle();
    if (!sound->isLoaded()) {
        state.SkipWithError("the WAV did not load");
        return;
    }
    long before = residentKilobytes();
    channels = 0;
    long useBefore = sound->platformSound().use_count();
    for (auto _ : state) {
        for (int index = 0; index < 10000; ++index)
            cycle();
    }
    long after = residentKilobytes();
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(after);
    state.counters["rss_growth_kB"] = static_cast<double>(after - before);
    state.counters["sound_refs_growth"] = static_cast<double>(sound->platformSound().use_count() - useBefore);
    state.counters["channels_per_cycle"] = static_cast<double>(channels) / 10000.0;
    state.counters["idle_voices"] = static_cast<double>(sound->idleVoiceCount());
    state.counters["pending_replays"] = static_cast<double>(ManagedSound::pendingReplayCount());
    SoundManager::reset();
}
BENCHMARK(BM_PlayAndStopAllCycles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
