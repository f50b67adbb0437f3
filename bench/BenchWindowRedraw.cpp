// The window app's cost when little changes, by hand under a display (xvfb-run): ten seconds of wall time in
// each of three states (the splash's pulsing loop, the main screen still, the main screen with one LED
// animation), each with the window drawing only what changed and then with full redraws forced. Prints the
// process's CPU time per second of wall time (getrusage, all threads: drawing, audio, everything) and the
// frames presented. Not a test: the figures depend on the machine and its load.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/BenchWindowRedraw [seconds per measurement]
#include "app/AppClasses.h"
#include "app/AppServices.h"
#include "app/AssetLocation.h"
#include "belts/slots/SlotOperations.h"
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Stage.h"
#include "runtime/platform/cairo/BannerOverlay.h"
#include "runtime/platform/sdl/Window.h"
#include "runtime/platform/sdl/WindowLoop.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace kb;

namespace {

const std::string LED_STRIP = "areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/areaLed";

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A tap at the centre of the clip at `path`, as the mouse would give it.
bool tap(Stage& stage, const std::string& path)
{
    Clip::Ptr clip = stage.root()->findByPath(path);
    auto bounds = clip ? clip->boundsOnStage() : std::nullopt;
    if (!bounds)
        return false;
    stage.pressAt(bounds->x + bounds->width / 2, bounds->y + bounds->height / 2);
    stage.releaseAt(bounds->x + bounds->width / 2, bounds->y + bounds->height / 2);
    return true;
}

// One step of the run: something to do, then how long to wait before the next step.
struct Step {
    std::function<void()> action;
    std::int64_t waitMs;
};

} // namespace

int main(int argc, char** argv)
{
    const std::int64_t measureMs = argc > 1 ? std::atoll(argv[1]) * 1000 : 10000;
    std::string error;
    auto assets = AssetLocation::resolve(std::string(KELVITBELT_SOURCE_DIR) + "/assets", error);
    if (!assets || !assets->prepareFetchRoot(error)) {
        std::fprintf(stderr, "BenchWindowRedraw: %s\n", error.c_str());
        return 1;
    }
    std::string store = (std::filesystem::temp_directory_path() / "kelvitbelt-bench-window-redraw").string();
    std::filesystem::remove_all(store);
    KeyValueStore::setDirectory(store);
    ClassRegistry registry;
    registerAppClasses(registry);
    auto loaded = AssetLibrary::loadDirectory(assets->clipsDirectory(), registry.classNames());
    if (loaded.isError()) {
        std::fprintf(stderr, "BenchWindowRedraw: %s\n", loaded.error.c_str());
        return 1;
    }
    registry.setLibrary(loaded.library.get());

    std::string reason;
    std::unique_ptr<Window> window = Window::open(reason);
    if (!window) {
        std::fprintf(stderr, "BenchWindowRedraw: %s (run it under xvfb-run)\n", reason.c_str());
        return 1;
    }
    EventLoop loop(EventLoop::ClockKind::Real);
    AppServices services(ServicesKind::Window, assets->fetchRoot(), assets->embeddedSoundsDirectory(), "");
    Stage stage;
    stage.setRoot(registry.create("AppRoot"));
    StageOverlay banner = bannerOverlay();
    std::printf("presenting through: %s; %lld s per measurement\n", window->presenterName().c_str(),
        static_cast<long long>(measureMs / 1000));
    std::printf("%-28s %-12s %14s %16s\n", "state", "redraw", "CPU % of core", "frames presented");

    double startCpu = 0;
    double startWall = 0;
    std::uint64_t startFrames = 0;
    auto begin = [&](bool full) {
        window->setFullRedraw(full);
        startCpu = cpuSeconds();
        startWall = wallSeconds();
        startFrames = window->framesPresented();
    };
    auto report = [&](const char* state, bool full) {
        double wall = wallSeconds() - startWall;
        std::printf("%-28s %-12s %14.2f %16llu\n", state, full ? "full" : "incremental",
            100 * (cpuSeconds() - startCpu) / wall, static_cast<unsigned long long>(window->framesPresented() - startFrames));
        std::fflush(stdout);
    };
    // Each state: settle, measure incremental, measure forced full.
    auto measure = [&](const char* state) {
        return std::vector<Step>{
            {[&begin] { begin(false); }, measureMs},
            {[&report, state, &begin] { report(state, false); begin(true); }, measureMs},
            {[&report, state] { report(state, true); }, 0},
        };
    };
    bool ok = true;
    std::vector<Step> steps;
    // The splash's intro takes 83 frames; its ready loop pulses from then on.
    steps.push_back({[] {}, 3500});
    for (Step& step : measure("splash, pulsing loop"))
        steps.push_back(step);
    steps.push_back({[&] { ok = ok && tap(stage, "playButton"); }, 5000}); // The driver's start sound ends.
    for (Step& step : measure("main screen, still"))
        steps.push_back(step);
    steps.push_back({[&] {
        Clip::Ptr strip = stage.root()->findByPath(LED_STRIP);
        if (!strip) {
            ok = false;
            return;
        }
        operationsOf<LedSlotOperations>(*strip, "ledAnimationReload").ledAnimationReload("loop_diobu");
    }, 1000});
    for (Step& step : measure("main screen, one LED loop"))
        steps.push_back(step);
    steps.push_back({[&] { window->requestClose(); }, 0});

    std::function<void(std::size_t)> runStep = [&](std::size_t index) {
        if (index >= steps.size())
            return;
        steps[index].action();
        loop.scheduleAfter(steps[index].waitMs, [&runStep, index] { runStep(index + 1); });
    };
    loop.scheduleAfter(0, [&] { runStep(0); });
    runWindowLoop(*window, loop, stage, banner);
    std::filesystem::remove_all(store);
    if (!ok) {
        std::fprintf(stderr, "BenchWindowRedraw: the app's clips were not where the run expects them\n");
        return 1;
    }
    return 0;
}
