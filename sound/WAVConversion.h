// The conversion of a WAV file's data to 32-bit floats, slice by slice, then resampled to 44100 Hz.
#pragma once

#include "sound/WAVHeader.h"

#include "runtime/Mp3Decoder.h"

#include <memory>
#include <string>
#include <vector>

struct WAVConversionStart;

/// One WAV file being converted. `start` checks everything that could go wrong before it allocates: the
/// samples' bytes must lie inside the file and the resampled output under LinearResampler::MAX_OUTPUT_FRAMES.
/// Float data is read as 32-bit floats; 16-bit as the signed value / 32768; 8-bit as (value - 128) / 128;
/// 24-bit (least significant byte first, sign from bit 23) / 8388608.
class WAVConversion {
public:
    /// Fails with "read beyond end of file", "resampled output too long: ..." or "out of memory".
    static WAVConversionStart start(kb::SharedBytes bytes, const WAVHeader& header);

    /// Converts up to `maxSamples` more samples. Returns true once every sample is converted.
    bool convertSlice(std::size_t maxSamples);
    bool isConverted() const { return m_nextSample == m_sampleCount; }
    /// After the last slice: the floats at 44100 Hz (resampled unless the file already was). Leaves this
    /// conversion empty.
    std::vector<float> takeResult();

    const WAVHeader& header() const { return m_header; }

    WAVConversion(kb::SharedBytes bytes, const WAVHeader& header);

private:
    kb::SharedBytes m_bytes;
    WAVHeader m_header;
    std::vector<float> m_samples; // Reserved for every sample; grows slice by slice.
    std::size_t m_sampleCount = 0;
    std::size_t m_nextSample = 0;
};

struct WAVConversionStart {
    std::unique_ptr<WAVConversion> conversion;
    std::string error; ///< Set when `conversion` is null.
    bool isError() const { return !conversion; }
};
