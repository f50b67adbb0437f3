// Builds WAV files byte by byte for the decoder's tests: a RIFF header and a list of chunks, each written as
// stated (declared size, body, pad byte) so that broken files can be made on purpose.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

using ByteVector = std::vector<std::uint8_t>;

inline void appendU16(ByteVector& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendU32(ByteVector& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void appendTag(ByteVector& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

struct Chunk {
    std::string id;
    ByteVector body;
    std::optional<std::uint32_t> declaredSize = std::nullopt; ///< The size field; the body's size when unset.
    bool padded = true;                        ///< Write the pad byte after an odd body.
};

/// The 16 bytes of a fmt chunk, plus `extraBytes` more (an extension size field and what follows).
inline ByteVector fmtBody(int format, int channels, std::uint32_t rate, int bits, const ByteVector& extraBytes = {})
{
    ByteVector body;
    appendU16(body, static_cast<std::uint32_t>(format));
    appendU16(body, static_cast<std::uint32_t>(channels));
    appendU32(body, rate);
    int blockAlign = channels * (bits / 8);
    appendU32(body, rate * static_cast<std::uint32_t>(blockAlign));
    appendU16(body, static_cast<std::uint32_t>(blockAlign));
    appendU16(body, static_cast<std::uint32_t>(bits));
    body.insert(body.end(), extraBytes.begin(), extraBytes.end());
    return body;
}

inline Chunk fmtChunk(int format, int channels, std::uint32_t rate, int bits) { return {"fmt ", fmtBody(format, channels, rate, bits)}; }
inline Chunk dataChunk(ByteVector body) { return {"data", std::move(body)}; }

inline ByteVector riffFile(const std::vector<Chunk>& chunks, const char* riffTag = "RIFF", const char* waveTag = "WAVE")
{
    ByteVector bytes;
    appendTag(bytes, riffTag);
    appendU32(bytes, 0); // The RIFF size is read and ignored.
    appendTag(bytes, waveTag);
    for (auto& chunk : chunks) {
        appendTag(bytes, chunk.id.c_str());
        appendU32(bytes, chunk.declaredSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        bytes.insert(bytes.end(), chunk.body.begin(), chunk.body.end());
        if (chunk.padded && chunk.body.size() % 2 == 1)
            bytes.push_back(0);
    }
    return bytes;
}

/// 16-bit little-endian samples.
inline ByteVector pcm16(const std::vector<int>& samples)
{
    ByteVector bytes;
    for (int sample : samples)
        appendU16(bytes, static_cast<std::uint32_t>(sample) & 0xFFFF);
    return bytes;
}

inline ByteVector float32(const std::vector<float>& samples)
{
    ByteVector bytes(samples.size() * 4);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

/// A whole PCM or float file with one fmt and one data chunk.
inline ByteVector simpleWav(int format, int channels, std::uint32_t rate, int bits, ByteVector data)
{
    return riffFile({fmtChunk(format, channels, rate, bits), dataChunk(std::move(data))});
}

} // namespace soundtest
