// Play-to-first-sample latency of the SDL device: the wait for the audio thread to mix a play, measured, plus
// the device buffer the mixed block then sits in, beside the figure the device computes for itself.
#include "runtime/AudioDevice.h"
#include "runtime/Mixer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace kb;

/// A play of one frame ends on the audio side in the first block that mixes it, so the time until the channel
/// stops being active is the wait for the mixer. SDL's dummy driver stands in where no real device opens; it
/// paces its callbacks by the buffer's duration as a real device does.
static void BM_SdlPlayToFirstSampleLatency(benchmark::State& state)
{
    Mixer mixer;
    auto device = openSdlAudioDevice(mixer);
    bool dummy = false;
    if (!device) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = openSdlAudioDevice(mixer);
        dummy = true;
    }
    if (!device) {
        state.SkipWithError("no SDL audio device opens, not even the dummy driver");
        return;
    }
    auto blip = std::make_shared<PlatformSound>(std::vector<float>(1, 0.1f), 1, "blip");
    double bufferMs = device->latencyMs() / 2;
    double waitTotal = 0;
    double waitWorst = 0;
    int phaseMicroseconds = 0;
    for (auto _ : state) {
        auto channel = mixer.play(blip);
        auto start = std::chrono::steady_clock::now();
        auto limit = start + std::chrono::seconds(1);
        while (channel->isActive() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        double waitMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(waitMs / 1000 + bufferMs / 1000);
        waitTotal += waitMs;
        waitWorst = std::max(waitWorst, waitMs);
        // Land the next play at another point of the audio thread's cycle.
        phaseMicroseconds = (phaseMicroseconds + 1300) % 12000;
        std::this_thread::sleep_for(std::chrono::microseconds(phaseMicroseconds));
    }
    mixer.stopAll();
    auto iterations = static_cast<double>(state.iterations());
    state.counters["mix_wait_ms"] = waitTotal / iterations;
    state.counters["mix_wait_worst_ms"] = waitWorst;
    state.counters["latency_ms"] = waitTotal / iterations + bufferMs;
    state.counters["latency_worst_ms"] = waitWorst + bufferMs;
    state.counters["computed_ms"] = device->latencyMs();
    state.SetLabel(dummy ? "dummy driver" : "default driver");
    device.reset();
    if (dummy)
        ::unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_SdlPlayToFirstSampleLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
