// Sine-tone MP3 files made at test time with sox and lame, and a reader for the bytes of a file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kb::test {

/// True when the sox and lame command-line tools can be run.
inline bool hasToneTools()
{
    return std::system("sox --version >/dev/null 2>&1") == 0 && std::system("lame --version >/dev/null 2>&1") == 0;
}

/// Makes `directory`/`name`.mp3: a tone of `seconds` at `rate` Hz, 440 Hz on the left (and only) channel and
/// 660 Hz on the right one when stereo, at `kilobitsPerSecond`. Gives the path, or "" when sox or lame failed.
inline std::string makeToneMp3(const std::string& directory, const std::string& name, int rate, int channels, double seconds,
    int kilobitsPerSecond = 64)
{
    std::string wav = directory + "/" + name + ".wav";
    std::string mp3 = directory + "/" + name + ".mp3";
    std::string tones = channels == 2 ? "sine 440 sine 660" : "sine 440";
    std::string make = "sox -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " '" + wav + "' synth "
        + std::to_string(seconds) + " " + tones + " >/dev/null 2>&1";
    // 64 kbit/s leaves room in the first frame, even at 8 kHz mono, for the encoder's tag with its delay and
    // padding, which the decoder needs to trim the tone back to its exact length.
    std::string encode = "lame --quiet -b " + std::to_string(kilobitsPerSecond) + " '" + wav + "' '" + mp3 + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 || std::system(encode.c_str()) != 0)
        return "";
    return mp3;
}

/// Sets the frame count that the Info/Xing header of an MP3 made by makeToneMp3 claims (a header that lies
/// about the length). False when the bytes have no such header with a frame count.
inline bool claimFrameCount(std::vector<std::uint8_t>& mp3, std::uint32_t frames)
{
    constexpr std::size_t SEARCH = 64; // The tag sits right after the first frame's side information.
    for (std::size_t at = 0; at + 12 <= mp3.size() && at < SEARCH; ++at) {
        bool tag = std::equal(mp3.begin() + at, mp3.begin() + at + 4, "Xing") || std::equal(mp3.begin() + at, mp3.begin() + at + 4, "Info");
        if (!tag || !(mp3[at + 7] & 1)) // Flag bit 0: the frame count follows the flags.
            continue;
        for (int index = 0; index < 4; ++index)
            mp3[at + 8 + index] = static_cast<std::uint8_t>(frames >> (24 - 8 * index));
        return true;
    }
    return false;
}

inline std::vector<std::uint8_t> readFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// Makes `directory`/`name`.mp3: a few frames of tone whose Info header claims 2^32 - 1 frames (about 20 TB of
/// samples). Gives the path, or "" when sox or lame failed.
inline std::string makeLengthLyingMp3(const std::string& directory, const std::string& name)
{
    std::string path = makeToneMp3(directory, name, 44100, 1, 0.01);
    std::vector<std::uint8_t> bytes = path.empty() ? std::vector<std::uint8_t>{} : readFileBytes(path);
    if (!claimFrameCount(bytes, 0xFFFFFFFFu))
        return "";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace kb::test
