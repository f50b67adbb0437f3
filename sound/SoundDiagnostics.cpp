// The diagnostic output: stderr, or the sink a test installed.
#include "sound/SoundDiagnostics.h"

#include <cstdio>

static SoundDiagnostics::Sink& sinkSlot()
{
    static SoundDiagnostics::Sink s_sink;
    return s_sink;
}

void SoundDiagnostics::write(const std::string& line)
{
    if (auto& sink = sinkSlot()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void SoundDiagnostics::setSink(Sink sink) { sinkSlot() = std::move(sink); }
