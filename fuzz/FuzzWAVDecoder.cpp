// The WAV decoder on arbitrary bytes: the header checks, then every conversion slice and the resampling, as a
// file sound's load runs them.
#include "sound/ManagedSound.h"
#include "sound/WAVConversion.h"
#include "sound/WAVHeader.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto parsed = WAVHeader::parse(data, size);
    if (parsed.isError())
        return 0;
    auto bytes = std::make_shared<const kb::Bytes>(data, data + size);
    auto started = WAVConversion::start(bytes, parsed.header);
    if (started.isError())
        return 0;
    while (!started.conversion->convertSlice(ManagedSound::SAMPLES_PER_SLICE)) {
    }
    std::vector<float> samples = started.conversion->takeResult();
    if (samples.size() % static_cast<std::size_t>(parsed.header.channels) != 0)
        std::abort(); // Frames are whole.
    return 0;
}
