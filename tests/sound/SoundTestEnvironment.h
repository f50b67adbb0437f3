// The headless platform for sound tests: a virtual loop, a mixer with the offline device, a fetcher over a
// temporary asset root, an embedded table, and captures of the diagnostic output and the event trace.
#pragma once

#include "sound/SoundDiagnostics.h"
#include "sound/SoundManager.h"

#include "runtime/AudioDevice.h"
#include "runtime/EmbeddedSounds.h"
#include "runtime/EventLoop.h"
#include "runtime/Fetcher.h"
#include "runtime/Mixer.h"
#include "runtime/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace soundtest {

// Sets up a headless sound platform for one test and takes it down again. Assets written under a
// fresh temporary root reach the code through the fetcher, playback goes through the mixer to an
// offline device, and a virtual loop lets the test decide how far time moves. Results come back as
// text by two routes: diagnostic lines in a vector, trace events in a string stream. Both sinks
// and the SoundManager state are static, so two environments must not be alive at once.
inline std::filesystem::path makeTemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kb-sound-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
    // ending in a null.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    return std::filesystem::path(buffer.data());
}

/// Runs a shell command bounded by `timeout`; true when it exited with 0.
inline bool runCommand(const std::string& command, int timeoutSeconds = 60)
{
    // The inner sh puts a whole "a && b" chain under the one time limit. The command stands
    // between single quotes and so must contain none itself.
    std::string bounded = "timeout " + std::to_string(timeoutSeconds) + " sh -c '" + command + "' >/dev/null 2>&1";
    return std::system(bounded.c_str()) == 0;
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SoundTestEnvironment {
public:
    SoundTestEnvironment()
        : root(makeTemporaryDirectory())
        , fetcher(root.string())
    {
        std::filesystem::create_directories(root / "assets" / "sound");
        device = kb::openOfflineAudioDevice(mixer);
        // The mixer gets a raw pointer; ownership stays in `device`, so the destructor detaches it
        // before the reset.
        mixer.setDevice(device.get());
        SoundManager::reset();
        SoundDiagnostics::setSink([this](const std::string& line) { diagnostics.push_back(line); });
        kb::Trace::setSink(&trace);
    }

    ~SoundTestEnvironment()
    {
        SoundManager::reset();
        // The diagnostic sink captures `this` and the trace sink points at a member, so both are
        // taken away before the members die.
        SoundDiagnostics::setSink({});
        kb::Trace::setSink(nullptr);
        mixer.stopAll();
        mixer.setDevice(nullptr);
        device.reset();
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// Writes `bytes` as the asset "assets/sound/<name>" and gives its path relative to the root.
    std::string writeAsset(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(root / "assets" / "sound" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return "assets/sound/" + name;
    }
    std::filesystem::path assetPath(const std::string& name) const { return root / "assets" / "sound" / name; }

    void runUntil(std::int64_t ms) { loop.runUntil(ms); }
    // With 0 this runs what is due now without moving the clock.
    void runFor(std::int64_t ms) { loop.runUntil(loop.nowMs() + ms); }
    std::int64_t now() const { return loop.nowMs(); }

    std::vector<std::string> traceLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(trace.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    /// Trace events without their "<ms> <frame> " stamp.
    std::vector<std::string> traceEvents() const
    {
        std::vector<std::string> events;
        for (auto& line : traceLines()) {
            auto first = line.find(' ');
            auto second = line.find(' ', first + 1);
            // For "120 7 play x" the spaces are at 3 and 5, so the event starts at 6: "play x".
            events.push_back(line.substr(second + 1));
        }
        return events;
    }
    int countEventsStartingWith(const std::string& prefix) const
    {
        auto events = traceEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) { return event.rfind(prefix, 0) == 0; }));
    }
    int countDiagnostics(const std::string& line) const { return static_cast<int>(std::count(diagnostics.begin(), diagnostics.end(), line)); }

    kb::EventLoop loop{kb::EventLoop::ClockKind::Virtual};
    std::filesystem::path root;
    kb::Fetcher fetcher;
    kb::Mixer mixer;
    std::unique_ptr<kb::AudioDevice> device;
    kb::EmbeddedSounds embedded;
    std::vector<std::string> diagnostics;
    std::ostringstream trace;
};

} // namespace soundtest
