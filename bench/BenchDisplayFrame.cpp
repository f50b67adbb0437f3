// One display frame of a tree of 2,000 playing clips with frame scripts, tweened placed children and
// per-frame callbacks. The frame must stay well inside its 33 ms budget; the target is 1 ms.
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace kb;

namespace {

constexpr int GROUPS = 40;
constexpr int LEAVES_PER_GROUP = 49; // 40 groups + 1,960 leaves = 2,000 playing clips
constexpr int FRAMES = 10;

int g_scriptRuns = 0;
int g_callbackRuns = 0;

/// A clip with a script on every frame, as the app's scripted classes have on their labelled frames.
class ScriptedEverywhere : public Clip {
  public:
    ScriptedEverywhere()
    {
        for (int frame = 1; frame <= FRAMES; ++frame)
            addFrameScript(frame, [] { ++g_scriptRuns; });
    }
};

Symbol makeLeaf()
{
    Symbol leaf;
    leaf.name = "leaf";
    leaf.frameCount = FRAMES;
    leaf.labels = {{"start", 1}, {"middle", 5}};
    Shape square;
    square.width = square.height = 10;
    square.lastFrame = FRAMES;
    leaf.shapes.push_back(square);
    return leaf;
}

// Every leaf is placed over the whole timeline and tweened across it, so each frame updates all of them.
Symbol makeGroup()
{
    Symbol group;
    group.name = "group";
    group.frameCount = FRAMES;
    for (int i = 0; i < LEAVES_PER_GROUP; ++i) {
        Placement placement;
        placement.instanceName = "leaf" + std::to_string(i);
        placement.className = "leaf";
        placement.depth = i;
        placement.firstFrame = 1;
        placement.lastFrame = FRAMES;
        Keyframe first;
        first.frame = 1;
        first.tweenToNext = true;
        Keyframe last;
        last.frame = FRAMES;
        last.transform.x = 100;
        last.transform.rotation = 45;
        placement.keyframes = {first, last};
        group.placements.push_back(placement);
    }
    return group;
}

void displayFrameOf2000Clips(benchmark::State& state)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    AssetLibrary library;
    library.add(makeLeaf());
    library.add(makeGroup());
    ClassRegistry registry;
    registry.setLibrary(&library);
    registry.registerClass<ScriptedEverywhere>("leaf");
    registry.registerClass<ScriptedEverywhere>("group");
    Stage stage;
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);

    int clips = 0;
    for (int g = 0; g < GROUPS; ++g) {
        auto group = registry.create("group");
        group->setName("group" + std::to_string(g));
        root->addChild(group);
        clips += 1 + group->numChildren();
        for (const auto& leaf : group->children())
            stage.addFrameCallback(*leaf, HandlerKey::named(leaf.get(), "hold"), [] { ++g_callbackRuns; });
    }
    stage.runDisplayFrame(); // first-frame set-up of everything
    stage.runDisplayFrame();

    g_scriptRuns = 0;
    g_callbackRuns = 0;
    for (auto _ : state)
        stage.runDisplayFrame();
    state.counters["clips"] = clips;
    state.counters["scripts/frame"] = benchmark::Counter(g_scriptRuns, benchmark::Counter::kAvgIterations);
    state.counters["callbacks/frame"] =
        benchmark::Counter(g_callbackRuns, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(displayFrameOf2000Clips)->Unit(benchmark::kMicrosecond);
