// One headless runtime for tests and benchmarks: a virtual clock, a stage, a class registry and a code-built
// asset library, with helpers to run display frames and to register scripted classes.
#pragma once

#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/Stage.h"
#include "tests/support/ScriptedClip.h"
#include "tests/support/SymbolBuilder.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kb::test {

/// Owns the loop, the stage, the registry and the library, all current while it lives, and a root clip named
/// "AppRoot" on the stage. Add symbols before creating clips of them (replacing a symbol frees the old one).
///
///     RuntimeFixture runtime;
///     runtime.library.add(symbol("lamp").frames(4).label("on", 3).build());
///     runtime.registerScripted("lamp", [&](ScriptedClip& clip) { clip.addFrameScript(3, [&] { ... }); });
///     auto lamp = runtime.addToRoot("lamp");
///     runtime.runFrames(3);
///
/// Errors dropped at handler boundaries are counted in `droppedErrors` (and kept in `lastDroppedError`).
class RuntimeFixture {
  public:
    RuntimeFixture();
    ~RuntimeFixture();
    RuntimeFixture(const RuntimeFixture&) = delete;
    RuntimeFixture& operator=(const RuntimeFixture&) = delete;

    /// Runs `count` display frames: for each, the loop runs up to the frame's due time, then the stage's
    /// frame.
    void runFrames(int count);

    /// Registers `className` as a ScriptedClip whose frame scripts `attach` sets up, as a constructor would.
    void registerScripted(const std::string& className, std::function<void(ScriptedClip&)> attach);
    /// `registry.create(className)`, added on top of the root's children and named `instanceName`.
    Clip::Ptr addToRoot(const std::string& className, const std::string& instanceName = "");

    /// Sends the trace to an in-memory stream from now on; traceEvents() then reads it.
    void captureTrace();
    /// The events written since captureTrace(), without their "<ms> <frame> " stamps.
    std::vector<std::string> traceEvents() const;

    EventLoop loop{EventLoop::ClockKind::Virtual};
    AssetLibrary library;
    ClassRegistry registry;
    Stage stage;
    Clip::Ptr root;
    int droppedErrors = 0;
    std::exception_ptr lastDroppedError;

  private:
    std::ostringstream m_trace;
    bool m_tracing = false;
};

} // namespace kb::test
