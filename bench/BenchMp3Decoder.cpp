// MP3 decoding of a 30 s tone, ours against the mpg123 command-line decoder on the same file, and with
// resampling from 48 kHz.
#include "runtime/Mp3Decoder.h"

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/ToneFiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>

using namespace kb;

namespace {

constexpr double FILE_SECONDS = 30;

/// The 30 s stereo files at 128 kbit/s, made once per run; "" when sox or lame is missing.
const std::string& toneFile(int rate)
{
    static test::TemporaryDirectory s_directory;
    static std::map<int, std::string> s_paths;
    auto found = s_paths.find(rate);
    if (found == s_paths.end())
        found = s_paths.emplace(rate, test::makeToneMp3(s_directory.path(), "tone" + std::to_string(rate), rate, 2, FILE_SECONDS, 128)).first;
    return found->second;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void decodeFile(benchmark::State& state, int rate)
{
    const std::string& path = toneFile(rate);
    if (path.empty()) {
        state.SkipWithError("sox and lame are needed");
        return;
    }
    Bytes bytes = test::readFileBytes(path);
    for (auto _ : state) {
        DecodeResult result = decodeMp3(bytes.data(), bytes.size(), "tone");
        benchmark::DoNotOptimize(result.sound);
    }
    state.counters["audio_s_per_s"] = benchmark::Counter(FILE_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

static void BM_DecodeMp3_44100(benchmark::State& state) { decodeFile(state, 44100); }
BENCHMARK(BM_DecodeMp3_44100)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DecodeMp3_48000Resampled(benchmark::State& state) { decodeFile(state, 48000); }
BENCHMARK(BM_DecodeMp3_48000Resampled)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Each iteration times the whole mpg123 command (start-up, file read, decoding to 16-bit, output to
/// /dev/null) and our decoding of the same file from reading it to the finished sound; the counters give both
/// in milliseconds and their ratio, ours / mpg123.
static void BM_DecodeMp3VersusMpg123Command(benchmark::State& state)
{
    const std::string& path = toneFile(44100);
    if (path.empty() || std::system("mpg123 --version >/dev/null 2>&1") != 0) {
        state.SkipWithError("sox, lame and mpg123 are needed");
        return;
    }
    std::string command = "mpg123 -q -s '" + path + "' >/dev/null 2>&1";
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("mpg123 failed");
            return;
        }
        theirsTotal += secondsSince(start);
        start = std::chrono::steady_clock::now();
        Bytes bytes = test::readFileBytes(path);
        DecodeResult result = decodeMp3(bytes.data(), bytes.size(), "tone");
        benchmark::DoNotOptimize(result.sound);
        oursTotal += secondsSince(start);
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000 * oursTotal / iterations;
    state.counters["mpg123_ms"] = 1000 * theirsTotal / iterations;
    state.counters["ratio"] = oursTotal / theirsTotal;
}
BENCHMARK(BM_DecodeMp3VersusMpg123Command)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
