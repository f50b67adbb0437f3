// The chunk walk and the header checks, in the order the loader reports them.
#include "sound/WAVHeader.h"

#include <cstring>

namespace {

// Little-endian reads at 64-bit positions; each says whether it stayed inside the bytes.
struct ByteReader {
    const std::uint8_t* data;
    std::uint64_t size;

    // Written as a subtraction so that a huge `count` cannot overflow a sum. With size 44 and
    // position 40, a count of 8 fails because only 4 bytes are left.
    bool has(std::uint64_t position, std::uint64_t count) const { return position <= size && count <= size - position; }
    // Does no bounds check; call has() first. The casts come before the shifts so that a top byte
    // of 128 or more does not shift into the sign of an int.
    std::uint32_t u32(std::uint64_t position) const
    {
        const std::uint8_t* bytes = data + position;
        return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
            | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    }
    std::uint16_t u16(std::uint64_t position) const
    {
        return static_cast<std::uint16_t>(data[position] | data[position + 1] << 8);
    }
    bool tagIs(std::uint64_t position, const char* tag) const { return std::memcmp(data + position, tag, 4) == 0; }
};

constexpr std::uint64_t FMT_FIELDS_SIZE = 16;
constexpr const char* READ_BEYOND_END = "read beyond end of file";

} // namespace

// The PCM depths must match the branches of WAVConversion::convertSlice(), which treats any depth
// other than 8 or 16 as 24-bit.
static bool isSupportedDepth(const WAVHeader& header)
{
    if (header.isFloat())
        return header.bitsPerSample != 64; // 64-bit floats would be read as 32-bit ones and sound as noise.
    return header.bitsPerSample == 8 || header.bitsPerSample == 16 || header.bitsPerSample == 24;
}

// Returns the first failed check as the error, along with the fields read so far. If a chunk kind
// occurs twice, the later one wins. The size of the data chunk is taken as declared.
WAVHeaderResult WAVHeader::parse(const std::uint8_t* data, std::size_t size)
{
    WAVHeaderResult result;
    WAVHeader& header = result.header;
    ByteReader reader{data, size};
    if (size < 12)
        return {header, "not a WAV file (too short)"};
    if (!reader.tagIs(0, "RIFF"))
        return {header, "missing RIFF header"};
    if (!reader.tagIs(8, "WAVE"))
        return {header, "missing WAVE tag"};

    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE"; the size in between is not
    // used.
    std::uint64_t position = 12;
    while (reader.has(position, 8)) {
        std::uint64_t chunkSize = reader.u32(position + 4);
        std::uint64_t chunkStart = position + 8;
        // Chunks are padded to an even length: one of 5 bytes starting at 20 ends at 26. In 64
        // bits the sum cannot wrap, so an oversized chunk simply ends the walk.
        std::uint64_t paddedEnd = chunkStart + chunkSize + (chunkSize & 1);
        if (reader.tagIs(position, "fmt ")) {
            // A short fmt chunk is still read for 16 bytes, into whatever follows it.
            if (!reader.has(chunkStart, FMT_FIELDS_SIZE))
                return {header, READ_BEYOND_END};
            header.format = reader.u16(chunkStart);
            header.channels = reader.u16(chunkStart + 2);
            // A rate of 2^31 or more turns negative here and is refused below as malformed.
            header.sampleRate = static_cast<std::int32_t>(reader.u32(chunkStart + 4));
            header.bitsPerSample = reader.u16(chunkStart + 14);
        } else if (reader.tagIs(position, "data")) {
            header.hasData = true;
            header.dataOffset = chunkStart;
            header.dataSize = chunkSize;
        }
        position = paddedEnd;
    }

    if (header.format != FORMAT_PCM && header.format != FORMAT_FLOAT)
        return {header, "unsupported WAV format " + std::to_string(header.format) + " (only PCM/float)"};
    if (header.channels < 1 || header.channels > 2 || !header.hasData || header.sampleRate <= 0)
        return {header, "malformed WAV (channels=" + std::to_string(header.channels) + ", rate=" + std::to_string(header.sampleRate) + ")"};
    std::uint64_t frameBytes = static_cast<std::uint64_t>(header.bitsPerSample / 8) * static_cast<std::uint64_t>(header.channels);
    // Rounds down: 1003 bytes of 16-bit stereo are 250 frames of 4 bytes, and the last 3 are
    // ignored. A depth below 8 bits makes the frame size 0, so it is reported as an empty data
    // chunk.
    header.frameCount = frameBytes == 0 ? 0 : static_cast<std::int64_t>(header.dataSize / frameBytes);
    if (header.frameCount <= 0)
        return {header, "empty WAV data chunk"};
    if (!isSupportedDepth(header))
        return {header, "unsupported bit depth: " + std::to_string(header.bitsPerSample)};
    return result;
}
