// Trace lines, stamped with virtual time and display frame.
#include "runtime/Trace.h"

#include "runtime/EventLoop.h"
#include "runtime/Stage.h"

namespace kb {

// Turns runtime events into text lines on a single sink shared by the whole process. The event
// methods build their text and pass it to write, which puts the time and frame in front. With no
// sink set, they return before building any string. The stream is not owned, so it must outlive
// its use here or be replaced through setSink first.
static std::ostream*& sinkSlot()
{
    static std::ostream* s_sink = nullptr;
    return s_sink;
}

void Trace::setSink(std::ostream* sink) { sinkSlot() = sink; }

bool Trace::isEnabled() { return sinkSlot() != nullptr; }

void Trace::write(const std::string& event)
{
    auto* sink = sinkSlot();
    if (!sink)
        return;
    // With no current loop or stage the number is 0, so a line still starts with two numbers.
    long long ms = EventLoop::hasCurrent() ? static_cast<long long>(EventLoop::current().nowMs()) : 0;
    unsigned long long frame = Stage::hasCurrent() ? Stage::current().frameCount() : 0;
    *sink << ms << ' ' << frame << ' ' << event << '\n';
    sink->flush();
}

// Keeps the field count fixed when a text is empty: a goto to frame 5 with neither path nor label
// reads "goto - 5 -".
static std::string orDash(const std::string& text) { return text.empty() ? "-" : text; }

void Trace::swap(const std::string& containerPath, const std::string& className)
{
    if (isEnabled())
        write("swap " + orDash(containerPath) + " " + className);
}

void Trace::gotoFrame(const std::string& path, int frame, const std::string& label)
{
    if (isEnabled())
        write("goto " + orDash(path) + " " + std::to_string(frame) + " " + orDash(label));
}

void Trace::tap(const std::string& path)
{
    if (isEnabled())
        write("tap " + orDash(path));
}

void Trace::soundPlay(const std::string& source, int loops, std::uint64_t channelId)
{
    if (isEnabled())
        write("play " + source + " loops=" + std::to_string(loops) + " ch=" + (channelId ? std::to_string(channelId) : std::string("none")));
}

void Trace::soundStop(std::uint64_t channelId)
{
    if (isEnabled())
        write("stop ch=" + std::to_string(channelId));
}

void Trace::soundStopAll()
{
    if (isEnabled())
        write("stopall");
}

void Trace::soundEnd(std::uint64_t channelId)
{
    if (isEnabled())
        write("end ch=" + std::to_string(channelId));
}

} // namespace kb
