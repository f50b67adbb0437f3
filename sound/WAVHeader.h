// The header of a RIFF WAVE file: the checks that decide whether its data can be converted, and where it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct WAVHeaderResult;

/// What the chunk walk of a little-endian RIFF WAVE file found. Every position is 64-bit, so a chunk size near
/// 4 GiB cannot wrap; every read is bounds-checked.
struct WAVHeader {
    static constexpr int FORMAT_PCM = 1;
    static constexpr int FORMAT_FLOAT = 3;

    int format = 0;             ///< 16-bit format tag of the last "fmt " chunk; 0 without one.
    int channels = 0;           ///< Unsigned 16-bit channel count.
    std::int32_t sampleRate = 0; ///< Read as a signed 32-bit value.
    int bitsPerSample = 0;
    bool hasData = false;
    std::uint64_t dataOffset = 0; ///< First byte of the last "data" chunk.
    std::uint64_t dataSize = 0;   ///< Its size as the chunk states it (it may claim more than the file holds).
    std::int64_t frameCount = 0;

    bool isFloat() const { return format == FORMAT_FLOAT; }
    /// Bytes one sample takes in the data as read: 4 for float, else bits / 8 (0 below 8 bits).
    int readBytesPerSample() const { return isFloat() ? 4 : bitsPerSample / 8; }
    std::uint64_t sampleCount() const { return static_cast<std::uint64_t>(frameCount) * static_cast<std::uint64_t>(channels); }

    /// Walks the chunks and applies the header checks in order. The error texts are the trace's messages:
    /// "not a WAV file (too short)", "missing RIFF header", "missing WAVE tag", "read beyond end of file",
    /// "unsupported WAV format <format> (only PCM/float)", "malformed WAV (channels=<c>, rate=<r>)",
    /// "empty WAV data chunk", "unsupported bit depth: <bits>".
    static WAVHeaderResult parse(const std::uint8_t* data, std::size_t size);
};

struct WAVHeaderResult {
    WAVHeader header;
    std::string error; ///< Empty on success.
    bool isError() const { return !error.empty(); }
};
