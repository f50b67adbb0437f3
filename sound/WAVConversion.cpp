// Sample conversion per bit depth, the checks made before allocating, and the hand-over to the resampler.
#include "sound/WAVConversion.h"

#include "sound/LinearResampler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

// Turns a parsed WAV header and the file's bytes into floats at the resampler's target rate.
// start() checks the sizes and reserves the memory, convertSlice() is called until it returns
// true, and takeResult() then resamples if needed and hands the floats over. The slices share one
// position and one growing buffer, so they run in order. The assertion guards the copies of float
// and 16-bit data, which do no byte swapping.
static_assert(std::endian::native == std::endian::little, "float WAV data is copied as it lies in the file");

WAVConversion::WAVConversion(kb::SharedBytes bytes, const WAVHeader& header) : m_bytes(std::move(bytes)), m_header(header) {}

WAVConversionStart WAVConversion::start(kb::SharedBytes bytes, const WAVHeader& header)
{
    std::uint64_t samples = header.sampleCount();
    std::uint64_t bytesRead = samples * static_cast<std::uint64_t>(header.readBytesPerSample());
    std::uint64_t size = bytes ? bytes->size() : 0;
    // The offset is tested first so the subtraction cannot wrap below zero. Missing bytes count as
    // size 0. The header parser does not check that the data chunk fits in the file; this does.
    if (header.dataOffset > size || bytesRead > size - header.dataOffset)
        return {nullptr, "read beyond end of file"};
    if (header.sampleRate != LinearResampler::TARGET_RATE) {
        std::int64_t frames = LinearResampler::outputFrameCount(header.frameCount, header.sampleRate);
        if (frames > LinearResampler::MAX_OUTPUT_FRAMES)
            return {nullptr, "resampled output too long: " + std::to_string(frames) + " frames (limit "
                    + std::to_string(LinearResampler::MAX_OUTPUT_FRAMES) + ")"};
    }
    try {
        auto conversion = std::make_unique<WAVConversion>(std::move(bytes), header);
        // Reserved, not filled: each slice writes only its own part, so no step touches the whole buffer.
        std::size_t working = static_cast<std::size_t>(samples);
        // Resampling happens in place, so the buffer is reserved at the size the resampler asks
        // for, not just for the samples read.
        if (header.sampleRate != LinearResampler::TARGET_RATE)
            working = LinearResampler::workingSampleCount(header.frameCount, header.channels, header.sampleRate);
        conversion->m_samples.reserve(working);
        conversion->m_sampleCount = static_cast<std::size_t>(samples);
        return {std::move(conversion), {}};
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory"};
    }
}

// Unsigned with 128 as silence: 0 gives -1, 128 gives 0 and 255 gives 0.9921875.
static void convert8(const std::uint8_t* in, float* out, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index)
        out[index] = static_cast<float>(static_cast<int>(in[index]) - 128) / 128.0f;
}

static void convert16(const std::uint8_t* in, float* out, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        std::int16_t value;
        // Copied with memcpy because the data may start at an odd address. -32768 becomes -1 and
        // 16384 becomes 0.5.
        std::memcpy(&value, in + 2 * index, sizeof value); // Little-endian, as the file.
        out[index] = static_cast<float>(value) / 32768.0f;
    }
}

static void convert24(const std::uint8_t* in, float* out, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint8_t* bytes = in + 3 * index;
        std::int32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
        // Extends the sign from bit 23: bytes 00 00 C0 give 12582912, less 16777216 is -4194304,
        // which becomes -0.5.
        if (value & 0x800000)
            value -= 0x1000000;
        out[index] = static_cast<float>(value) / 8388608.0f;
    }
}

// Counts single samples, not frames, so a slice may end between two channels. 10000 samples in
// slices of 4096 take 4096, 4096 and 1808. Not to be called after takeResult(), which lets go of
// the bytes.
bool WAVConversion::convertSlice(std::size_t maxSamples)
{
    std::size_t count = std::min(maxSamples, m_sampleCount - m_nextSample);
    std::size_t width = static_cast<std::size_t>(m_header.readBytesPerSample());
    const std::uint8_t* in = m_bytes->data() + m_header.dataOffset + m_nextSample * width;
    m_samples.resize(m_nextSample + count);
    float* out = m_samples.data() + m_nextSample;
    if (m_header.isFloat())
        std::memcpy(out, in, count * sizeof(float));
    else if (m_header.bitsPerSample == 8)
        convert8(in, out, count);
    else if (m_header.bitsPerSample == 16)
        convert16(in, out, count);
    else
        convert24(in, out, count);
    m_nextSample += count;
    return isConverted();
}

// Call once isConverted() is true; earlier, the floats would cover only part of the file. The
// file's bytes are released before resampling starts.
std::vector<float> WAVConversion::takeResult()
{
    std::vector<float> samples = std::move(m_samples);
    m_samples.clear();
    m_nextSample = 0;
    m_sampleCount = 0;
    m_bytes.reset();
    if (m_header.sampleRate != LinearResampler::TARGET_RATE)
        LinearResampler::resampleInPlace(samples, m_header.channels, m_header.sampleRate);
    return samples;
}
