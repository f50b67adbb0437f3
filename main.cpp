// Kelvit Belt: the window app, or a headless run driven by a script in virtual time (docs/headless.md).
#include "app/AppClasses.h"
#include "app/AppServices.h"
#include "app/AssetLocation.h"
#include "app/CommandLine.h"
#include "app/DemoScript.h"
#include "app/DemoSteps.h"
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"
#include "runtime/platform/cairo/BannerOverlay.h"
#include "runtime/platform/sdl/Window.h"
#include "runtime/platform/sdl/WindowLoop.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace kb;

namespace {

// Exit statuses (docs/headless.md).
constexpr int EXIT_OK = 0;
constexpr int EXIT_SCRIPT_ERROR = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_START_FAILED = 3;

int fail(int status, const std::string& message)
{
    std::cerr << "kelvitbelt: " << message << '\n';
    return status;
}

// The trace's destination: nothing, standard output, or a file opened only once start-up checks passed.
class TraceOutput {
public:
    bool open(const std::string& path, std::string& error)
    {
        if (path.empty())
            return true;
        if (path == "-") {
            Trace::setSink(&std::cout);
            return true;
        }
        m_file.open(path, std::ios::out | std::ios::trunc);
        if (!m_file) {
            error = "cannot write the trace to '" + path + "'";
            return false;
        }
        Trace::setSink(&m_file);
        return true;
    }
    ~TraceOutput() { Trace::setSink(nullptr); }

private:
    std::ofstream m_file;
};

// What start-up checked and loaded before anything outside the process changes.
struct Prepared {
    std::unique_ptr<AssetLocation> assets;
    std::unique_ptr<AssetLibrary> library;
};

// Why no window can show, or "" when one may. NOTE: SDL falls back to its invisible "offscreen" video driver
// when there is no display, so its own start-up succeeds; without a display server named in the environment
// (and no driver asked for by SDL_VIDEODRIVER) there is nothing to show a window on.
std::string missingDisplayReason()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return {};
    }
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// KELVITBELT_FULL_REDRAW set to anything but "" or "0" forces the window's full redraws, as --full-redraw does.
bool isFullRedrawForced()
{
    const char* value = std::getenv("KELVITBELT_FULL_REDRAW");
    return value && *value && std::string(value) != "0";
}

std::unique_ptr<Window> openWindow(std::string& reason)
{
    reason = missingDisplayReason();
    if (!reason.empty())
        return nullptr;
    return Window::open(reason);
}

// Makes the AppRoot and puts it on the stage. False with `error` set when the library has no AppRoot.
bool setUpRoot(Stage& stage, const ClassRegistry& registry, std::string& error)
{
    try {
        stage.setRoot(registry.create("AppRoot"));
        return true;
    } catch (const ClipError& clipError) {
        error = clipError.what();
        return false;
    }
}

int runHeadless(const CommandLine& options, Prepared& prepared, ClassRegistry& registry, const Script& script,
    bool isDemo, TraceOutput& trace)
{
    std::string error;
    if (!trace.open(options.tracePath.empty() && isDemo ? "-" : options.tracePath, error))
        return fail(EXIT_START_FAILED, error);
    if (!prepared.assets->prepareFetchRoot(error))
        return fail(EXIT_START_FAILED, error);

    EventLoop loop(EventLoop::ClockKind::Virtual);
    AppServices services(ServicesKind::Headless, prepared.assets->fetchRoot(),
        prepared.assets->embeddedSoundsDirectory(), options.audioOutPath);
    Stage stage;
    if (!setUpRoot(stage, registry, error))
        return fail(EXIT_START_FAILED, error);

    ScriptRunner runner(stage, loop);
    runner.setProbe(services.scriptedProbe());
    runner.setDumpOutput(&std::cout);
    // The demo prints what the user does at each step between its trace lines.
    auto result = isDemo ? DemoSteps(DEMO_SCRIPT).run(runner, script, std::cout) : runner.run(script);
    if (!services.finishAudio())
        return fail(EXIT_START_FAILED, "cannot write the audio to '" + options.audioOutPath + "'");
    if (result.isError())
        return fail(EXIT_SCRIPT_ERROR, result.error);
    return EXIT_OK;
}

int runWindow(const CommandLine& options, Prepared& prepared, ClassRegistry& registry, std::unique_ptr<Window> window,
    TraceOutput& trace)
{
    std::string error;
    if (!trace.open(options.tracePath, error))
        return fail(EXIT_START_FAILED, error);
    if (!prepared.assets->prepareFetchRoot(error))
        return fail(EXIT_START_FAILED, error);

    EventLoop loop(EventLoop::ClockKind::Real);
    AppServices services(ServicesKind::Window, prepared.assets->fetchRoot(),
        prepared.assets->embeddedSoundsDirectory(), options.audioOutPath);
    Stage stage;
    if (!setUpRoot(stage, registry, error))
        return fail(EXIT_START_FAILED, error);
    // The banner shows once the app's start-up asks for it.
    StageOverlay banner = bannerOverlay();
    window->setFullRedraw(options.fullRedraw || isFullRedrawForced());
    runWindowLoop(*window, loop, stage, banner);
    return EXIT_OK;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine options;
    if (std::string problem = options.parse(std::vector<std::string>(argv + 1, argv + argc)); !problem.empty()) {
        std::cerr << "kelvitbelt: " << problem << '\n' << CommandLine::usage();
        return EXIT_USAGE;
    }
    if (options.showHelp) {
        std::cout << CommandLine::usage();
        return EXIT_OK;
    }

    // Everything that can be checked is checked before the run touches any file or opens a window.
    Prepared prepared;
    std::string error;
    prepared.assets = AssetLocation::resolve(options.assetsDirectory, error);
    if (!prepared.assets)
        return fail(EXIT_START_FAILED, error);

    ClassRegistry registry;
    registerAppClasses(registry);
    auto loaded = AssetLibrary::loadDirectory(prepared.assets->clipsDirectory(), registry.classNames());
    if (loaded.isError())
        return fail(EXIT_START_FAILED, loaded.error);
    prepared.library = std::move(loaded.library);
    registry.setLibrary(prepared.library.get());
    if (!registry.has("AppRoot"))
        return fail(EXIT_START_FAILED, "the clip library in '" + prepared.assets->clipsDirectory() + "' has no AppRoot");

    bool isDemo = options.scriptPath.empty();
    ScriptParseResult parsed;
    if (options.platform == PlatformChoice::Headless) {
        parsed = isDemo ? ScriptParser::parse(DEMO_SCRIPT, DEMO_SCRIPT_NAME) : ScriptParser::parseFile(options.scriptPath);
        if (parsed.isError())
            return fail(EXIT_SCRIPT_ERROR, parsed.error);
    }

    if (!options.storeDirectory.empty())
        KeyValueStore::setDirectory(options.storeDirectory);

    TraceOutput trace;
    if (options.platform != PlatformChoice::Headless) {
        std::string reason;
        if (auto window = openWindow(reason))
            return runWindow(options, prepared, registry, std::move(window), trace);
        if (options.platform == PlatformChoice::Window)
            return fail(EXIT_START_FAILED, "platform 'window' is not available: " + reason);
        std::cerr << "kelvitbelt: no display (" << reason << "); running the headless demo instead\n";
        parsed = ScriptParser::parse(DEMO_SCRIPT, DEMO_SCRIPT_NAME);
    }
    return runHeadless(options, prepared, registry, parsed.script, isDemo, trace);
}
