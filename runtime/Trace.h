// The trace of a headless run: one event per line, "<ms> <frame> <event> <fields>", for tests to read.
// It is not the app's diagnostic output.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace kb {

class Trace {
public:
    /// Where events go; nullptr (the default) turns the trace off.
    static void setSink(std::ostream* sink);
    static bool isEnabled();
    /// Writes "<ms> <frame> " + event, where ms is the current loop's time and frame the stage's count.
    static void write(const std::string& event);

    // The standard events.
    static void swap(const std::string& containerPath, const std::string& className);
    static void gotoFrame(const std::string& path, int frame, const std::string& label);
    static void tap(const std::string& path);
    /// "play <source> loops=<n> ch=<id>", or "ch=none" when `channelId` is 0 (no channel came back).
    static void soundPlay(const std::string& source, int loops, std::uint64_t channelId);
    static void soundStop(std::uint64_t channelId);
    static void soundStopAll();
    static void soundEnd(std::uint64_t channelId);
};

} // namespace kb
