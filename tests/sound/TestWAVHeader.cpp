// The WAV header checks and the chunk walk, on files made byte by byte: each row gives the bytes and either
// the error text or what the walk must have found.
#include "sound/WAVHeader.h"

#include "WAVBuilder.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

// The numbers matter for accepted rows only; rows with an error text leave them at 0 and the test
// does not look at them.
struct HeaderCase {
    const char* name;
    ByteVector bytes;
    std::string error; // Empty: the header is accepted.
    int channels = 0;
    int bits = 0;
    // Position of the first data byte, after the chunk's id and size. The plain layout gives 12
    // (RIFF header) + 8 + 16 (fmt) + 8 = 44.
    std::uint64_t dataOffset = 0;
    // Whole frames by the stated data size and the bits field, even where the file is shorter or
    // float samples are read 4 bytes wide.
    std::int64_t frames = 0;
};

ByteVector twoSamples() { return pcm16({1000, -1000}); }

// Works on its own copy of the bytes. The count must not exceed their number, or the erase would
// start before the beginning.
ByteVector truncatedBy(ByteVector bytes, std::size_t count)
{
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
    return bytes;
}

// The expected texts also fix the order of the checks: length, RIFF, WAVE, format, then channels,
// rate and a missing data chunk, then zero frames, then bit depth. For example, 4 bits gives 4 / 8
// = 0 bytes a sample and is reported as empty, while 12 bits gives 1 byte, so 8 frames, and gets
// as far as the depth check. Moving a check in the parser changes which text a file with two
// faults gets.
std::vector<HeaderCase> headerCases()
{
    // Just the 12 bytes of tag, size and form type; the first row cuts it to 11, one short of the
    // minimum.
    ByteVector riffOnly = riffFile({});
    ByteVector monoFmt = fmtBody(1, 1, 44100, 16);
    // A 14-byte fmt chunk (no bits field): its 16-byte read takes the next chunk id's "da" as the bits.
    ByteVector shortFmt(monoFmt.begin(), monoFmt.begin() + 14);
    // A complete data chunk of its own, with a stated size of 2 and one 16-bit sample. It lies at
    // offset 56 as the body of the junk chunk, so a walk that fell for it would report offset 64
    // and 1 frame, not 44 and 2.
    ByteVector hiddenDataChunk{'d', 'a', 't', 'a', 2, 0, 0, 0, 5, 0};
    // Accepted rows end with channels, bits, data offset and frames. Offsets add up from the
    // chunks: the padded LIST chunk moves the data to 12 + 24 + 8 + 3 + 1 + 8 = 56. Frames round
    // down: 10 bytes of 24-bit mono are 3 frames, and 0xFFFFFFFF bytes of 16-bit mono are
    // 0x7FFFFFFF. In the truncated row, 64 bytes less 9 leave 55, which is 7 past the end of the
    // data chunk at 48 and too few for an 8-byte chunk header.
    return {
        {"eleven bytes", ByteVector(riffOnly.begin(), riffOnly.begin() + 11), "not a WAV file (too short)"},
        {"empty file", {}, "not a WAV file (too short)"},
        {"RIFX (big-endian) header", riffFile({fmtChunk(1, 1, 44100, 16), dataChunk(twoSamples())}, "RIFX"), "missing RIFF header"},
        {"WAVF form type", riffFile({fmtChunk(1, 1, 44100, 16), dataChunk(twoSamples())}, "RIFF", "WAVF"), "missing WAVE tag"},
        {"header only: format stays 0", riffOnly, "unsupported WAV format 0 (only PCM/float)"},
        {"format 2 (ADPCM)", simpleWav(2, 1, 44100, 16, twoSamples()), "unsupported WAV format 2 (only PCM/float)"},
        {"format 65534 (extensible)", simpleWav(65534, 2, 44100, 24, ByteVector(12)), "unsupported WAV format 65534 (only PCM/float)"},
        {"channels 0", simpleWav(1, 0, 44100, 16, twoSamples()), "malformed WAV (channels=0, rate=44100)"},
        {"channels 3", simpleWav(1, 3, 44100, 16, pcm16({1, 2, 3})), "malformed WAV (channels=3, rate=44100)"},
        {"rate 0", simpleWav(1, 1, 0, 16, twoSamples()), "malformed WAV (channels=1, rate=0)"},
        {"rate -1 (printed signed)", simpleWav(1, 1, 0xFFFFFFFFu, 16, twoSamples()), "malformed WAV (channels=1, rate=-1)"},
        {"rate 2^31 reads as the most negative", simpleWav(1, 2, 0x80000000u, 16, twoSamples()), "malformed WAV (channels=2, rate=-2147483648)"},
        {"no data chunk", riffFile({fmtChunk(1, 1, 44100, 16)}), "malformed WAV (channels=1, rate=44100)"},
        {"channels are tested before the missing data chunk", riffFile({fmtChunk(1, 0, 22050, 16)}), "malformed WAV (channels=0, rate=22050)"},
        {"data size 0", simpleWav(1, 1, 44100, 16, {}), "empty WAV data chunk"},
        {"one byte of 16-bit data is 0 frames", simpleWav(1, 1, 44100, 16, {7}), "empty WAV data chunk"},
        {"three bytes of 16-bit stereo is 0 frames", simpleWav(1, 2, 44100, 16, {1, 2, 3}), "empty WAV data chunk"},
        {"bits 4: 0 bytes a sample, never a division by 0", simpleWav(1, 1, 44100, 4, ByteVector(8)), "empty WAV data chunk"},
        {"bits 0 float", simpleWav(3, 1, 44100, 0, ByteVector(8)), "empty WAV data chunk"},
        {"bits 12", simpleWav(1, 1, 44100, 12, ByteVector(8)), "unsupported bit depth: 12"},
        {"bits 32 integer", simpleWav(1, 1, 44100, 32, ByteVector(8)), "unsupported bit depth: 32"},
        {"bits 64 float", simpleWav(3, 1, 44100, 64, ByteVector(16)), "unsupported bit depth: 64"},
        {"bits 16 float: the bits field of float data is not tested", simpleWav(3, 1, 44100, 16, ByteVector(8)), "", 1, 16, 44, 4},
        {"14-byte fmt chunk reads into the next chunk id", riffFile({{"fmt ", shortFmt}, dataChunk(twoSamples())}), "empty WAV data chunk"},
        {"14-byte fmt chunk at the end of the file", riffFile({dataChunk(twoSamples()), {"fmt ", shortFmt}}), "read beyond end of file"},
        {"16-bit mono", simpleWav(1, 1, 44100, 16, twoSamples()), "", 1, 16, 44, 2},
        {"8-bit stereo", simpleWav(1, 2, 8000, 8, ByteVector(10)), "", 2, 8, 44, 5},
        {"24-bit: frames cut to whole ones", simpleWav(1, 1, 48000, 24, ByteVector(10)), "", 1, 24, 44, 3},
        {"18-byte fmt chunk with an extension size", riffFile({{"fmt ", fmtBody(3, 2, 48000, 32, {0, 0})}, dataChunk(ByteVector(16))}), "", 2, 32, 46, 2},
        {"odd chunk: the pad byte comes before the next id",
            riffFile({fmtChunk(1, 1, 44100, 16), {"LIST", {'a', 'b', 'c'}}, dataChunk(twoSamples())}), "", 1, 16, 56, 2},
        {"odd chunk without its pad byte misplaces the walk",
            riffFile({fmtChunk(1, 1, 44100, 16), {"LIST", {'a', 'b', 'c'}, std::nullopt, false}, dataChunk(twoSamples())}),
            "malformed WAV (channels=1, rate=44100)"},
        {"two data chunks: the later one counts",
            riffFile({fmtChunk(1, 1, 44100, 16), dataChunk(twoSamples()), dataChunk(pcm16({1, 2, 3}))}), "", 1, 16, 56, 3},
        {"fmt after data", riffFile({dataChunk(pcm16({1, 2, 3})), fmtChunk(1, 1, 44100, 16)}), "", 1, 16, 20, 3},
        {"two fmt chunks: the later one counts",
            riffFile({fmtChunk(2, 1, 44100, 16), fmtChunk(1, 2, 44100, 8), dataChunk(ByteVector(6))}), "", 2, 8, 68, 3},
        {"data larger than the file: frames from the stated size",
            riffFile({fmtChunk(1, 1, 44100, 16), {"data", twoSamples(), 4000u}}), "", 1, 16, 44, 2000},
        // 56 + 0xFFFFFFFF + 1 wraps to 56 in 32 bits: a walk that wrapped would find the data chunk hidden there.
        {"a padded end beyond the file ends the walk (64-bit positions, no wrap)",
            riffFile({fmtChunk(1, 1, 44100, 16), dataChunk(twoSamples()), {"junk", hiddenDataChunk, 0xFFFFFFFFu}}), "", 1, 16, 44, 2},
        {"a data chunk of 4 GiB - 1 ends the walk", riffFile({fmtChunk(1, 1, 44100, 16), {"data", twoSamples(), 0xFFFFFFFFu}}), "", 1, 16, 44,
            0x7FFFFFFF},
        {"seven bytes left after the last chunk are not a chunk", truncatedBy(riffFile({fmtChunk(1, 1, 44100, 16), dataChunk(twoSamples()),
            {"junk", ByteVector(8)}}), 9), "", 1, 16, 44, 2},
    };
}

} // namespace

TEST(WAVHeader, ChecksAndChunkWalk)
{
    for (auto& row : headerCases()) {
        SCOPED_TRACE(row.name);
        // For the empty file row, data() may be null, so parse has to refuse by size before it
        // reads anything.
        auto result = WAVHeader::parse(row.bytes.data(), row.bytes.size());
        // Compared for accepted rows too, where any text is a failure and tells which check
        // refused the file.
        EXPECT_EQ(result.error, row.error);
        // A refused header has no fields worth comparing.
        if (!row.error.empty())
            continue;
        EXPECT_EQ(result.header.channels, row.channels);
        EXPECT_EQ(result.header.bitsPerSample, row.bits);
        EXPECT_EQ(result.header.dataOffset, row.dataOffset);
        EXPECT_EQ(result.header.frameCount, row.frames);
    }
}

TEST(WAVHeader, FieldsOfTheLastFmtChunk)
{
    // Two floats in stereo are a single frame, which keeps the counts below distinct: 8 bytes of
    // data, 4 bytes read per sample, 2 samples.
    auto bytes = simpleWav(3, 2, 96000, 32, float32({0.5f, -0.5f}));
    auto result = WAVHeader::parse(bytes.data(), bytes.size());
    // Fatal, so that a refused file shows its error text and not a list of wrong fields.
    ASSERT_FALSE(result.isError()) << result.error;
    EXPECT_TRUE(result.header.isFloat());
    EXPECT_EQ(result.header.sampleRate, 96000);
    EXPECT_EQ(result.header.dataSize, 8u);
    EXPECT_EQ(result.header.readBytesPerSample(), 4);
    // Samples count every channel: 1 frame * 2 channels.
    EXPECT_EQ(result.header.sampleCount(), 2u);
}
