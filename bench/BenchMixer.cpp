// Mixing 32 channels, the mixer's limit, in the 512-frame blocks the devices pull; the share of one core that
// a second of audio costs.
#include "runtime/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace kb;

static PlatformSoundPtr makeTone(int channels, double seconds, double frequency)
{
    auto frames = static_cast<std::size_t>(seconds * PlatformSound::SAMPLE_RATE);
    std::vector<float> samples(frames * channels);
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples[frame * channels + channel] = static_cast<float>(0.05 * std::sin(frame * frequency * 2 * M_PI / PlatformSound::SAMPLE_RATE));
    return std::make_shared<PlatformSound>(std::move(samples), channels, "tone");
}

/// One iteration mixes one second of audio; "core_percent" is the CPU time that takes, as a share of the second.
static void BM_Mix32ChannelsOneSecond(benchmark::State& state)
{
    Mixer mixer;
    auto mono = makeTone(1, 2.0, 440);
    auto stereo = makeTone(2, 3.0, 660);
    for (int index = 0; index < Mixer::DEFAULT_MAX_CHANNELS; ++index)
        mixer.play(index % 2 ? stereo : mono, index * 7.0, 9999, {0.8, (index % 5 - 2) / 2.0});
    std::vector<float> block(2 * 512);
    for (auto _ : state) {
        for (int frames = 0; frames < PlatformSound::SAMPLE_RATE; frames += 512)
            mixer.render(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
    if (mixer.activeChannelCount() != Mixer::DEFAULT_MAX_CHANNELS)
        state.SkipWithError("a channel ended");
    state.counters["core_percent"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix32ChannelsOneSecond)->Unit(benchmark::kMillisecond);
