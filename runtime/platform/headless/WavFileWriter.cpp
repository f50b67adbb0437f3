// WAV header layout and float to 16-bit conversion for the offline mixer's session file.
#include "runtime/platform/headless/WavFileWriter.h"

#include "runtime/PlatformSound.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace kb {

// Streams float audio to disk as 16-bit PCM behind a header whose sizes are known only at the end.
// The constructor writes a header for zero bytes of data to reserve its place, write() converts
// and appends samples after it, and close() goes back to the start to write the real sizes. A
// failure is remembered in m_failed, which turns later writes, the final header included, into
// no-ops.
static constexpr std::uint32_t HEADER_BYTES = 44;
static constexpr std::uint32_t BLOCK_ALIGN = WavFileWriter::CHANNELS * WavFileWriter::BITS_PER_SAMPLE / 8;

// Emits the lowest byte first and leaves the cursor after the last one: 44 in 4 bytes becomes 2C
// 00 00 00.
template <typename Value>
static void putLittleEndian(char*& cursor, Value value, int bytes)
{
    for (int index = 0; index < bytes; ++index)
        *cursor++ = static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * index)) & 0xff);
}

static void putTag(char*& cursor, const char* tag)
{
    cursor = std::copy(tag, tag + 4, cursor);
}

WavFileWriter::WavFileWriter(const std::string& path) : m_file(path, std::ios::binary | std::ios::trunc)
{
    m_failed = !m_file;
    writeHeader(0);
}

WavFileWriter::~WavFileWriter() { close(); }

void WavFileWriter::writeHeader(std::uint32_t dataBytes)
{
    if (m_failed)
        return;
    char header[HEADER_BYTES];
    char* cursor = header;
    putTag(cursor, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 400 bytes of data give 436.
    putLittleEndian(cursor, HEADER_BYTES - 8 + dataBytes, 4);
    putTag(cursor, "WAVE");
    putTag(cursor, "fmt ");
    putLittleEndian(cursor, 16, 4);
    putLittleEndian(cursor, 1, 2); // Integer PCM.
    putLittleEndian(cursor, CHANNELS, 2);
    putLittleEndian(cursor, PlatformSound::SAMPLE_RATE, 4);
    putLittleEndian(cursor, PlatformSound::SAMPLE_RATE * BLOCK_ALIGN, 4);
    putLittleEndian(cursor, BLOCK_ALIGN, 2);
    putLittleEndian(cursor, BITS_PER_SAMPLE, 2);
    putTag(cursor, "data");
    putLittleEndian(cursor, dataBytes, 4);
    // The first call leaves the position at byte 44, where the samples then follow.
    m_file.seekp(0);
    m_file.write(header, HEADER_BYTES);
    m_failed = !m_file;
}

void WavFileWriter::write(const float* frames, std::size_t frameCount)
{
    if (m_failed || m_closed)
        return;
    std::size_t sampleCount = frameCount * CHANNELS;
    m_buffer.resize(sampleCount);
    for (std::size_t index = 0; index < sampleCount; ++index) {
        // Tested before clamping, since a NaN would pass through clamp and has no integer value
        // for lrint.
        float value = std::isfinite(frames[index]) ? std::clamp(frames[index], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767 and 1 becomes 32767.
        m_buffer[index] = static_cast<std::int16_t>(std::lrint(value * 32767.0f));
    }
    static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");
    m_file.write(reinterpret_cast<const char*>(m_buffer.data()), static_cast<std::streamsize>(sampleCount * sizeof(std::int16_t)));
    m_failed = !m_file;
    m_framesWritten += frameCount;
}

bool WavFileWriter::close()
{
    // A repeated call, such as the destructor's after an explicit close, just returns the earlier
    // result.
    if (m_closed)
        return !m_failed;
    m_closed = true;
    std::uint64_t dataBytes = m_framesWritten * BLOCK_ALIGN;
    // A WAV file cannot say more than 4 GiB; the header then holds the largest size it can.
    std::uint64_t limit = std::numeric_limits<std::uint32_t>::max() - HEADER_BYTES;
    writeHeader(static_cast<std::uint32_t>(std::min(dataBytes, limit)));
    m_file.close();
    // Closing flushes buffered data, so a write error may first show here.
    if (!m_file)
        m_failed = true;
    return !m_failed;
}

} // namespace kb
