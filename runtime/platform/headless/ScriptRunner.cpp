// Running script commands: time, touches by path or point, dumps, screenshots and the scripted probe.
#include "runtime/platform/headless/ScriptRunner.h"

#include "runtime/Clip.h"
#include "runtime/EventLoop.h"
#include "runtime/Probe.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/platform/cairo/BannerOverlay.h"
#include "runtime/platform/cairo/Screenshot.h"
#include "runtime/platform/headless/ClipDump.h"
#include "runtime/platform/headless/ScriptPath.h"

#include <ostream>

namespace kb {

// Carries out parsed script commands one after another as virtual time, touches, output or a probe
// setting. run() hands each command to runCommand(), which dispatches on its kind to a helper; a
// non-empty string coming back is a failure, and run() then returns without reaching the later
// commands. Waits and frame counts move the loop through the driver, so a touch, dump or
// screenshot acts on the stage as the commands before it left it. Touches by path are first turned
// into a point and then take the same route as touches by point.
ScriptRunner::ScriptRunner(Stage& stage, EventLoop& loop) : m_stage(stage), m_loop(loop), m_driver(stage, loop) {}

ScriptRunResult ScriptRunner::run(const Script& script)
{
    for (const auto& command : script.commands) {
        // Flushed before the command runs, so the echo is already out if the command takes long or
        // ends the process.
        if (m_echo)
            *m_echo << "> " << command.text << '\n' << std::flush;
        if (std::string problem = runCommand(command); !problem.empty())
            return {script.fileName + ":" + std::to_string(command.line) + ": " + problem};
    }
    return {};
}

std::string ScriptRunner::runCommand(const ScriptCommand& command)
{
    switch (command.kind) {
    case ScriptCommandKind::Wait:
        m_driver.advanceBy(command.amount);
        return {};
    case ScriptCommandKind::Frames:
        m_driver.runFrames(command.amount);
        return {};
    case ScriptCommandKind::Tap:
    case ScriptCommandKind::Press:
    case ScriptCommandKind::Release:
        return touchClip(command.kind, command.path);
    case ScriptCommandKind::TapAt:
    case ScriptCommandKind::PressAt:
    case ScriptCommandKind::ReleaseAt:
        touchPoint(command.kind, command.x, command.y);
        return {};
    case ScriptCommandKind::Dump:
        return dump(command.path);
    case ScriptCommandKind::Screenshot:
        return screenshot(command.path);
    case ScriptCommandKind::Probe:
        return setProbeOutcome(command.probeOutcome);
    }
    // A kind without a case above would end here and count as success, so a new kind needs its own
    // case.
    return {};
}

std::string ScriptRunner::touchClip(ScriptCommandKind kind, const std::string& path)
{
    const auto& root = m_stage.root();
    Clip::Ptr clip = findByScriptPath(root, path);
    if (!clip)
        return std::string(toString(kind)) + ": no clip at path '" + path + "'";
    auto bounds = clip->boundsOnStage();
    if (!bounds)
        return std::string(toString(kind)) + ": the clip at '" + path + "' has no bounds on the stage";
    // Bounds with x 100 and width 40 give a centre of 120.
    double centreX = bounds->x + bounds->width / 2;
    double centreY = bounds->y + bounds->height / 2;
    // Anything but Tap and Press becomes ReleaseAt, so callers must pass one of the three path
    // kinds.
    ScriptCommandKind pointKind = kind == ScriptCommandKind::Tap       ? ScriptCommandKind::TapAt
                                  : kind == ScriptCommandKind::Press   ? ScriptCommandKind::PressAt
                                                                       : ScriptCommandKind::ReleaseAt;
    touchPoint(pointKind, centreX, centreY);
    return {};
}

void ScriptRunner::touchPoint(ScriptCommandKind kind, double x, double y)
{
    // TapAt passes both tests, so the press has to stay ahead of the release.
    if (kind == ScriptCommandKind::TapAt || kind == ScriptCommandKind::PressAt)
        m_stage.pressAt(x, y);
    if (kind == ScriptCommandKind::TapAt || kind == ScriptCommandKind::ReleaseAt)
        m_stage.releaseAt(x, y);
}

std::string ScriptRunner::dump(const std::string& path)
{
    const auto& root = m_stage.root();
    if (!root)
        return "dump: the stage has no root";
    Clip::Ptr clip = findByScriptPath(root, path);
    if (!clip)
        return "dump: no clip at path '" + path + "'";
    for (const auto& line : ClipDump::subtreeLines(*clip))
        writeDumpLine("dump " + line);
    return {};
}

void ScriptRunner::writeDumpLine(const std::string& line)
{
    // The trace takes precedence even when a dump output is set.
    if (Trace::isEnabled()) {
        Trace::write(line);
        return;
    }
    // The stamp is written by hand here: after 31 frames at 1000 ms a line starts "1000 31 dump ".
    if (m_dumpOutput)
        *m_dumpOutput << m_loop.nowMs() << ' ' << m_stage.frameCount() << ' ' << line << '\n' << std::flush;
}

std::string ScriptRunner::screenshot(const std::string& file)
{
    const auto& root = m_stage.root();
    if (!root)
        return "screenshot: the stage has no root";
    std::string error;
    if (!writeScreenshot(*root, m_stage.quality(), file, error, bannerOverlay()))
        return "screenshot: " + error;
    return {};
}

std::string ScriptRunner::setProbeOutcome(ScriptProbeOutcome outcome)
{
    // Checked before the switch because its cases dereference the pointer, which stays null until
    // setProbe() is called.
    if (!m_probe)
        return "probe: this run has no scripted probe";
    switch (outcome) {
    case ScriptProbeOutcome::Ok:
        m_probe->setOutcome(ScriptedProbe::Outcome::Ok);
        break;
    case ScriptProbeOutcome::Fail:
        m_probe->setOutcome(ScriptedProbe::Outcome::Fail);
        break;
    case ScriptProbeOutcome::Silent:
        m_probe->setOutcome(ScriptedProbe::Outcome::Silent);
        break;
    }
    return {};
}

} // namespace kb
