// The shared headless runtime of the tests.
#include "tests/support/RuntimeFixture.h"

#include "runtime/HandlerGuard.h"
#include "runtime/Trace.h"

namespace kb::test {

// Drives a headless runtime by hand in virtual time and reads its trace back as plain events. The
// constructor binds the library to the registry, puts an empty root on the stage and routes
// dropped handler errors into the fixture's own counters; the destructor takes its hooks out
// again. captureTrace() has to come first for traceEvents() to return anything.
RuntimeFixture::RuntimeFixture()
{
    registry.setLibrary(&library);
    root = std::make_shared<Clip>();
    root->setName("AppRoot");
    stage.setRoot(root);
    setDroppedErrorObserver([this](std::exception_ptr error) {
        ++droppedErrors;
        lastDroppedError = std::move(error);
    });
}

RuntimeFixture::~RuntimeFixture()
{
    // The observer captures `this`, so it has to go before the fixture's members do.
    setDroppedErrorObserver({});
    if (m_tracing)
        Trace::setSink(nullptr);
}

void RuntimeFixture::runFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        loop.runUntil(Stage::frameDueMs(stage.frameCount()));
        stage.runDisplayFrame();
    }
}

void RuntimeFixture::registerScripted(const std::string& className, std::function<void(ScriptedClip&)> attach)
{
    registry.registerClass(className, [attach = std::move(attach)] {
        auto clip = std::make_shared<ScriptedClip>();
        if (attach)
            attach(*clip);
        return clip;
    });
}

Clip::Ptr RuntimeFixture::addToRoot(const std::string& className, const std::string& instanceName)
{
    Clip::Ptr clip = registry.create(className);
    clip->setName(instanceName);
    root->addChild(clip);
    return clip;
}

void RuntimeFixture::captureTrace()
{
    m_tracing = true;
    Trace::setSink(&m_trace);
}

std::vector<std::string> RuntimeFixture::traceEvents() const
{
    std::vector<std::string> events;
    std::istringstream lines(m_trace.str());
    std::string line;
    while (std::getline(lines, line)) {
        // Drop the two stamps: "<ms> <frame> ".
        std::size_t first = line.find(' ');
        // "40 1 play x" has its spaces at 2 and 4, leaving "play x"; a line with fewer than two
        // spaces stays whole.
        std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        events.push_back(second == std::string::npos ? line : line.substr(second + 1));
    }
    return events;
}

} // namespace kb::test
