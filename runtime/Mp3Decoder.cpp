// MP3 bytes to a platform sound with libmpg123, reading from memory through a replaced reader, then linear
// resampling to 44100 Hz.
#include "runtime/Mp3Decoder.h"

#include "runtime/EventLoop.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

namespace kb {

static constexpr const char* NO_FRAME_ERROR = "no MP3 frame found";

namespace {

/// The bytes mpg123 reads, as a seekable file in memory.
struct MemoryFile {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

using HandlePtr = std::unique_ptr<mpg123_handle, HandleDeleter>;

} // namespace

static mpg123_ssize_t readMemory(void* file, void* buffer, std::size_t count)
{
    auto& memory = *static_cast<MemoryFile*>(file);
    std::size_t available = memory.size - memory.position;
    std::size_t taken = std::min(count, available);
    std::memcpy(buffer, memory.data + memory.position, taken);
    memory.position += taken;
    return static_cast<mpg123_ssize_t>(taken);
}

static off_t seekMemory(void* file, off_t offset, int whence)
{
    auto& memory = *static_cast<MemoryFile*>(file);
    off_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<off_t>(memory.position);
    else if (whence == SEEK_END)
        base = static_cast<off_t>(memory.size);
    else if (whence != SEEK_SET)
        return -1;
    off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(memory.size))
        return -1;
    memory.position = static_cast<std::size_t>(target);
    return target;
}

/// mpg123_init's result; the library is set up once per process, whichever thread asks first.
static int initialiseLibrary()
{
    static std::once_flag s_once;
    static int s_result = MPG123_ERR;
    std::call_once(s_once, [] { s_result = mpg123_init(); });
    return s_result;
}

static DecodeResult failure(std::string message)
{
    DecodeResult result;
    result.error = std::move(message);
    return result;
}

/// A decoder that takes every rate mpg123 knows, mono or stereo, as 32-bit floats.
static HandlePtr makeHandle(std::string& error)
{
    int code = initialiseLibrary();
    if (code != MPG123_OK) {
        error = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
        return nullptr;
    }
    HandlePtr handle(mpg123_new(nullptr, &code));
    if (!handle) {
        error = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
        return nullptr;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t index = 0; index < rateCount; ++index)
        mpg123_format(handle.get(), rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    return handle;
}

/// Linear interpolation between neighbouring frames; the last input frame is held at the end.
static std::vector<float> resampleTo44100(const std::vector<float>& input, int channelCount, long rate)
{
    std::size_t inputFrames = input.size() / static_cast<std::size_t>(channelCount);
    double ratio = static_cast<double>(rate) / PlatformSound::SAMPLE_RATE;
    auto outputFrames = static_cast<std::size_t>(static_cast<double>(inputFrames) / ratio);
    std::vector<float> output(outputFrames * static_cast<std::size_t>(channelCount));
    for (std::size_t frame = 0; frame < outputFrames; ++frame) {
        double position = static_cast<double>(frame) * ratio;
        auto first = static_cast<std::size_t>(position);
        double fraction = position - static_cast<double>(first);
        std::size_t second = first + 1 < inputFrames ? first + 1 : first;
        for (int channel = 0; channel < channelCount; ++channel) {
            double a = input[first * channelCount + channel];
            double b = input[second * channelCount + channel];
            output[frame * channelCount + channel] = static_cast<float>(a + (b - a) * fraction);
        }
    }
    return output;
}

/// The most frames at `rate` that stay within the cap once resampled to 44100 Hz.
static std::uint64_t maxSourceFrames(long rate)
{
    return static_cast<std::uint64_t>(PlatformSound::MAX_FRAME_COUNT) * static_cast<std::uint64_t>(rate)
        / PlatformSound::SAMPLE_RATE;
}

static std::string tooLongError()
{
    return "decoded stream too long (limit " + std::to_string(PlatformSound::MAX_FRAME_COUNT) + " frames at 44100 Hz)";
}

/// Room to reserve for the decoded samples. The length a stream's Info/Xing header claims is only a hint, and
/// may lie: it is trusted no further than the bytes could hold (at the lowest standard bitrates an MPEG audio
/// frame holds 12 sample frames per byte; 16 leaves a margin) nor than the cap. Past the reserve the buffer
/// grows as frames arrive.
static std::size_t reserveFor(off_t claimedFrames, std::size_t fileSize, int channelCount, long rate)
{
    constexpr std::uint64_t MAX_FRAMES_PER_BYTE = 16;
    if (claimedFrames <= 0)
        return 0;
    std::uint64_t frames = static_cast<std::uint64_t>(claimedFrames);
    frames = std::min(frames, static_cast<std::uint64_t>(fileSize) * MAX_FRAMES_PER_BYTE);
    frames = std::min(frames, maxSourceFrames(rate));
    return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channelCount);
}

static DecodeResult decodeFrames(const std::uint8_t* data, std::size_t size, const std::string& source)
{
    if (!data || size == 0)
        return failure(NO_FRAME_ERROR);
    std::string error;
    HandlePtr handle = makeHandle(error);
    if (!handle)
        return failure(error);
    MemoryFile file{data, size, 0};
    if (mpg123_replace_reader_handle(handle.get(), readMemory, seekMemory, nullptr) != MPG123_OK
        || mpg123_open_handle(handle.get(), &file) != MPG123_OK)
        return failure(std::string("MP3 decoder: ") + mpg123_strerror(handle.get()));

    std::vector<float> samples;
    long rate = 0;
    int channelCount = 0;
    for (;;) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        int code = mpg123_decode_frame(handle.get(), &frameNumber, &audio, &bytes);
        if (code == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &newRate, &newChannels, &encoding);
            if (channelCount != 0 && (newRate != rate || newChannels != channelCount))
                return failure("MP3 decoder: the format changes inside the stream");
            rate = newRate;
            channelCount = newChannels;
            if (rate <= 0 || channelCount < 1 || channelCount > 2)
                return failure("MP3 decoder: unsupported format (" + std::to_string(channelCount) + " channels, "
                    + std::to_string(rate) + " Hz)");
            if (samples.empty())
                samples.reserve(reserveFor(mpg123_length(handle.get()), size, channelCount, rate));
            continue;
        }
        if (code == MPG123_DONE)
            break;
        if (code != MPG123_OK) {
            // A damaged tail after good frames keeps what was decoded.
            if (!samples.empty())
                break;
            return failure(NO_FRAME_ERROR);
        }
        if (audio && bytes > 0 && channelCount > 0) {
            auto* floats = reinterpret_cast<const float*>(audio);
            samples.insert(samples.end(), floats, floats + bytes / sizeof(float));
            if (samples.size() / static_cast<std::size_t>(channelCount) > maxSourceFrames(rate))
                return failure(tooLongError());
        }
    }
    if (samples.empty() || channelCount == 0)
        return failure(NO_FRAME_ERROR);
    if (rate != PlatformSound::SAMPLE_RATE)
        samples = resampleTo44100(samples, channelCount, rate);
    DecodeResult result;
    result.sound = std::make_shared<PlatformSound>(std::move(samples), channelCount, source);
    return result;
}

DecodeResult decodeMp3(const std::uint8_t* data, std::size_t size, const std::string& source)
{
    try {
        return decodeFrames(data, size, source);
    } catch (const std::bad_alloc&) {
        return failure("out of memory");
    }
}

void decodeMp3Async(SharedBytes bytes, std::string source, std::function<void(DecodeResult)> onDone)
{
    auto shared = std::make_shared<std::function<void(DecodeResult)>>(std::move(onDone));
    EventLoop::current().runInBackground(
        [bytes = std::move(bytes), source = std::move(source), shared] {
            DecodeResult result = bytes ? decodeMp3(bytes->data(), bytes->size(), source) : failure(NO_FRAME_ERROR);
            return EventLoop::Continuation([result = std::move(result), shared] { (*shared)(result); });
        },
        [shared](const std::string& error) { (*shared)(failure("MP3 decoder: " + error)); });
}

} // namespace kb
