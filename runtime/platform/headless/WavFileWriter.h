// A 16-bit stereo 44100 Hz WAV file written as a stream: frames are appended as they are mixed and the sizes
// in the header are filled in when the file is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace kb {

/// Streams stereo float frames into a 16-bit PCM WAV file. A write error makes the writer failed; later
/// writes do nothing and close() reports it.
class WavFileWriter {
public:
    static constexpr int CHANNELS = 2;
    static constexpr int BITS_PER_SAMPLE = 16;

    /// Creates (or truncates) the file at `path` and writes a header with empty sizes.
    explicit WavFileWriter(const std::string& path);
    ~WavFileWriter();

    /// Appends `frameCount` interleaved stereo frames of floats in [-1, 1].
    void write(const float* frames, std::size_t frameCount);
    /// Fills in the header's sizes and closes the file. True when every write succeeded.
    bool close();

    bool isFailed() const { return m_failed; }
    std::uint64_t framesWritten() const { return m_framesWritten; }

private:
    void writeHeader(std::uint32_t dataBytes);

    std::ofstream m_file;
    std::vector<std::int16_t> m_buffer;
    std::uint64_t m_framesWritten = 0;
    bool m_failed = false;
    bool m_closed = false;
};

} // namespace kb
