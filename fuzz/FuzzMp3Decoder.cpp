// The MP3 decoder on arbitrary bytes: a sound within the length cap, or an error text; never a throw.
#include "runtime/Mp3Decoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kb::DecodeResult result = kb::decodeMp3(data, size, "assets/sound/fuzz.mp3");
    if (result.isError())
        return result.error.empty() ? (std::abort(), 0) : 0;
    const kb::PlatformSound& sound = *result.sound;
    if (sound.frameCount() == 0 || static_cast<std::int64_t>(sound.frameCount()) > kb::PlatformSound::MAX_FRAME_COUNT)
        std::abort();
    return 0;
}
