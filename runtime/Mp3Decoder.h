// MP3 decoding from bytes (libmpg123), off the main thread, into a platform sound at 44100 Hz.
#pragma once

#include "runtime/PlatformSound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kb {

using Bytes = std::vector<std::uint8_t>;
using SharedBytes = std::shared_ptr<const Bytes>;

struct DecodeResult {
    PlatformSoundPtr sound; ///< Set on success.
    std::string error;      ///< Set on failure: "no MP3 frame found", the decoder's own text, and the like.
    bool isError() const { return !sound; }
};

/// Decodes on the calling thread. Other sample rates are resampled to 44100 Hz. Bytes with no decodable MP3
/// frame are an error, never an empty sound.
DecodeResult decodeMp3(const std::uint8_t* data, std::size_t size, const std::string& source);

/// Decodes on a worker thread; `onDone` runs on the main thread (through EventLoop::runInBackground).
void decodeMp3Async(SharedBytes bytes, std::string source, std::function<void(DecodeResult)> onDone);

} // namespace kb
