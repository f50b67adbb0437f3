// WAV decoding with resampling to 44100 Hz against sox on the same conversion, the longest decoding slice
// on the main thread, and the one resampling pass of a 60 s 48 kHz stereo file.
#include "sound/LinearResampler.h"
#include "sound/ManagedSound.h"
#include "sound/WAVConversion.h"
#include "sound/WAVHeader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::filesystem::path benchDirectory()
{
    static std::filesystem::path s_directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kb-bench-wav-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return std::filesystem::path();
        return std::filesystem::path(pattern);
    }();
    return s_directory;
}

/// A 60 s 16-bit stereo sine file at `rate`, made once per run by sox; "" without sox.
const std::string& wavFile(int rate)
{
    static std::map<int, std::string> s_paths;
    auto found = s_paths.find(rate);
    if (found != s_paths.end())
        return found->second;
    std::string path = (benchDirectory() / ("tone" + std::to_string(rate) + ".wav")).string();
    std::string command = "sox -n -r " + std::to_string(rate) + " -c 2 -b 16 '" + path + "' synth 60 sine 440 sine 660 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        path.clear();
    return s_paths.emplace(rate, path).first->second;
}

/// Reads the file in one call, as the fetcher does.
kb::SharedBytes readBytes(const std::string& path)
{
    auto bytes = std::make_shared<kb::Bytes>(std::filesystem::file_size(path));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return bytes;
}

/// Everything the loader does with the bytes, with the slices run back to back (their 1 ms gaps are the loop's
/// idle time, not work).
std::vector<float> decodeWhole(const kb::SharedBytes& bytes)
{
    auto parsed = WAVHeader::parse(bytes->data(), bytes->size());
    auto started = WAVConversion::start(bytes, parsed.header);
    if (started.isError())
        return {};
    while (!started.conversion->convertSlice(ManagedSound::SAMPLES_PER_SLICE))
        ;
    return started.conversion->takeResult();
}

/// Each iteration times the whole sox command (start-up, reading the file, conversion to 32-bit floats at
/// 44100 Hz, output to /dev/null) and ours from reading the file to the resampled floats, in fresh memory. `soxRate` is the
/// rate effect's options ("" for none when the file is already at 44100 Hz).
void versusSox(benchmark::State& state, int rate, const std::string& soxRate)
{
    const std::string& path = wavFile(rate);
    if (path.empty()) {
        state.SkipWithError("sox is needed");
        return;
    }
    std::string command = "sox '" + path + "' -t f32 /dev/null " + soxRate + " >/dev/null 2>&1";
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("sox failed");
            return;
        }
        theirs += secondsSince(start);
        start = Clock::now();
        {
            auto samples = decodeWhole(readBytes(path));
            benchmark::DoNotOptimize(samples.data());
            ours += secondsSince(start);
        }
        // Give the freed buffers back, so the next iteration pays for fresh pages as each sox process does.
        ::malloc_trim(0);
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000 * ours / iterations;
    state.counters["sox_ms"] = 1000 * theirs / iterations;
    state.counters["ratio"] = ours / theirs;
}

} // namespace

static void BM_WAV48000StereoVersusSoxRate(benchmark::State& state) { versusSox(state, 48000, "rate 44100"); }
BENCHMARK(BM_WAV48000StereoVersusSoxRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_WAV48000StereoVersusSoxQuickRate(benchmark::State& state) { versusSox(state, 48000, "rate -q 44100"); }
BENCHMARK(BM_WAV48000StereoVersusSoxQuickRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_WAV22050StereoVersusSoxRate(benchmark::State& state) { versusSox(state, 22050, "rate 44100"); }
BENCHMARK(BM_WAV22050StereoVersusSoxRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_WAV22050StereoVersusSoxQuickRate(benchmark::State& state) { versusSox(state, 22050, "rate -q 44100"); }
BENCHMARK(BM_WAV22050StereoVersusSoxQuickRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_WAV44100StereoVersusSoxNoRate(benchmark::State& state) { versusSox(state, 44100, ""); }
BENCHMARK(BM_WAV44100StereoVersusSoxNoRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The work the main thread does at each turn of a 60 s 48 kHz stereo load: the first turn (header, checks,
/// reserving the output, first slice), every later slice, and the one resampling pass after the last slice.
/// Counters: the longest first turn and the longest later slice (limit 1 ms), the resampling pass, all in ms.
static void BM_WAVMainThreadTurns(benchmark::State& state)
{
    const std::string& path = wavFile(48000);
    if (path.empty()) {
        state.SkipWithError("sox is needed");
        return;
    }
    auto bytes = readBytes(path);
    double longestFirst = 0;
    double longestSlice = 0;
    double longestResample = 0;
    int slices = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto parsed = WAVHeader::parse(bytes->data(), bytes->size());
        auto started = WAVConversion::start(bytes, parsed.header);
        bool done = started.conversion->convertSlice(ManagedSound::SAMPLES_PER_SLICE);
        longestFirst = std::max(longestFirst, secondsSince(start));
        slices = 1;
        while (!done) {
            start = Clock::now();
            done = started.conversion->convertSlice(ManagedSound::SAMPLES_PER_SLICE);
            longestSlice = std::max(longestSlice, secondsSince(start));
            ++slices;
        }
        start = Clock::now();
        {
            auto samples = started.conversion->takeResult();
            benchmark::DoNotOptimize(samples.data());
            longestResample = std::max(longestResample, secondsSince(start));
        }
        started.conversion.reset();
        ::malloc_trim(0); // Fresh pages each iteration, as a real load gets.
    }
    state.counters["first_turn_max_ms"] = 1000 * longestFirst;
    state.counters["slice_max_ms"] = 1000 * longestSlice;
    state.counters["resample_pass_max_ms"] = 1000 * longestResample;
    state.counters["slices"] = slices;
}
BENCHMARK(BM_WAVMainThreadTurns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The resampling pass alone, in a buffer already touched (60 s, 48 kHz, stereo): the arithmetic without the
/// kernel's first-touch cost of fresh pages.
static void BM_ResamplePass60sStereo48000(benchmark::State& state)
{
    const std::int64_t frames = 60 * 48000;
    std::vector<float> input(static_cast<std::size_t>(frames) * 2);
    for (std::size_t index = 0; index < input.size(); ++index)
        input[index] = static_cast<float>(index % 1000) / 1000.0f;
    std::vector<float> buffer;
    buffer.reserve(input.size());
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(input.begin(), input.end());
        state.ResumeTiming();
        LinearResampler::resampleInPlace(buffer, 2, 48000);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_ResamplePass60sStereo48000)->Unit(benchmark::kMillisecond)->UseRealTime();
