// Headless speed: ten minutes of virtual time (`wait 600000`, 18,000 display frames) on a quiet scene, which
// must run at least 200 times faster than real time (under 3 s). The counter "speedup" is virtual over real.
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/Stage.h"
#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace kb;

static constexpr std::int64_t TEN_MINUTES_MS = 600000;

// The headless runner's own test scene: AppRoot with a playing lamp and a stopped button.
static void BM_HeadlessWaitTenMinutesQuietScene(benchmark::State& state)
{
    auto loaded = AssetLibrary::loadDirectory(std::string(KELVITBELT_SOURCE_DIR) + "/tests/runtime/headless/app/clips");
    if (loaded.isError()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    auto script = ScriptParser::parse("wait " + std::to_string(TEN_MINUTES_MS) + "\n", "bench.script");
    double realSeconds = 0;
    for (auto _ : state) {
        EventLoop loop(EventLoop::ClockKind::Virtual);
        ClassRegistry registry;
        registry.setLibrary(loaded.library.get());
        Stage stage;
        stage.setRoot(registry.create("AppRoot"));
        ScriptRunner runner(stage, loop);

        auto start = std::chrono::steady_clock::now();
        auto result = runner.run(script.script);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        realSeconds += seconds;
        benchmark::DoNotOptimize(result);
        if (stage.frameCount() != 18000)
            state.SkipWithError("wrong number of display frames");
    }
    state.counters["speedup"] = static_cast<double>(TEN_MINUTES_MS) / 1000.0 * state.iterations() / realSeconds;
}
BENCHMARK(BM_HeadlessWaitTenMinutesQuietScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
