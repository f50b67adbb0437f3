// Start-up speed: the in-process share of "process start to the first drawn frame of the splash" (at most
// 150 ms in all): reading the whole clip library from assets/clips, making AppRoot, its start-up on the first
// display frame and drawing that frame. The counters split the time between the steps.
#include "shell/AppRoot.h"
#include "shell/ShellClasses.h"

#include "runtime/AssetLibrary.h"
#include "runtime/Banner.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Probe.h"
#include "runtime/Stage.h"
#include "runtime/platform/cairo/Screenshot.h"
#include "sound/SoundManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

using Clock = std::chrono::steady_clock;

// Elapsed time as a fraction of a millisecond, from the monotonic steady_clock, so a change of the
// system time cannot distort a step.
static double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

static void BM_AppStartToFirstDrawnSplashFrame(benchmark::State& state)
{
    // The store is set once for the whole run and deleted only after the loop, so whatever one
    // iteration saves there is still present for the next.
    const std::string store = (std::filesystem::temp_directory_path() / "kelvitbelt-bench-startup").string();
    kb::KeyValueStore::setDirectory(store);
    double loadMs = 0, startUpMs = 0, drawMs = 0;
    for (auto _ : state) {
        // Runs before the clock is read, so clearing the sound state of the previous iteration is
        // not counted.
        SoundManager::reset();
        auto begin = Clock::now();
        kb::EventLoop loop(kb::EventLoop::ClockKind::Virtual);
        kb::Banner banner;
        kb::ScriptedProbe probe;
        kb::ClassRegistry registry;
        // Has to come before the load, which is given registry.classNames() as the class names it
        // may meet.
        registerShellClasses(registry);
        auto loaded = kb::AssetLibrary::loadDirectory(std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips", registry.classNames());
        if (loaded.isError()) {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
        // The registry gets a raw pointer while `loaded` keeps the library, so `loaded` must
        // outlive each clip the registry creates.
        registry.setLibrary(loaded.library.get());
        loadMs += millisecondsSince(begin);

        auto startUp = Clock::now();
        kb::Stage stage;
        stage.setRoot(registry.create(AppRoot::CLASS_NAME));
        stage.runDisplayFrame();
        startUpMs += millisecondsSince(startUp);

        auto draw = Clock::now();
        auto image = kb::renderStageImage(*stage.root(), stage.quality());
        benchmark::DoNotOptimize(image.get());
        drawMs += millisecondsSince(draw);
        // Covers everything from `begin`, that is loading, start-up and drawing together.
        // Releasing the clip tree on the next line falls outside it, and happens while the library
        // and registry still exist.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        stage.setRoot(nullptr);
    }
    SoundManager::reset();
    kb::KeyValueStore::setDirectory("");
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
    // The sums become means per iteration, so the three counters add up to roughly the reported
    // time.
    double iterations = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / iterations;
    state.counters["startup_ms"] = startUpMs / iterations;
    state.counters["draw_ms"] = drawMs / iterations;
}
// Manual time makes the benchmark report what SetIterationTime was given instead of the whole loop
// body.
BENCHMARK(BM_AppStartToFirstDrawnSplashFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
