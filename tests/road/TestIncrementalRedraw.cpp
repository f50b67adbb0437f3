// The window's incremental drawing on the road of one item on the vortan belt: the whole app in process, run
// by the built-in demo's text in virtual time; after every display frame the kept picture, redrawn only where
// the stage's damage record says, must equal a whole redraw of the same stage.
#include "app/AppClasses.h"
#include "app/AppServices.h"
#include "app/AssetLocation.h"
#include "app/DemoScript.h"
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Stage.h"
#include "runtime/platform/cairo/BannerOverlay.h"
#include "runtime/platform/cairo/Screenshot.h"
#include "runtime/platform/cairo/StageCanvas.h"
#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"
#include "sound/SoundManager.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kb;

namespace {

// The first pixel where the two stage images differ, as "x,y", or "".
std::string firstDifference(cairo_surface_t* first, cairo_surface_t* second)
{
    int stride = cairo_image_surface_get_stride(first);
    const unsigned char* firstData = cairo_image_surface_get_data(first);
    const unsigned char* secondData = cairo_image_surface_get_data(second);
    for (int y = 0; y < Stage::HEIGHT; ++y) {
        const unsigned char* firstRow = firstData + static_cast<std::ptrdiff_t>(y) * stride;
        const unsigned char* secondRow = secondData + static_cast<std::ptrdiff_t>(y) * stride;
        if (std::memcmp(firstRow, secondRow, 4 * Stage::WIDTH) == 0)
            continue;
        for (int x = 0; x < Stage::WIDTH; ++x) {
            if (std::memcmp(firstRow + 4 * x, secondRow + 4 * x, 4) != 0)
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

// What one run drew.
struct Drawn {
    std::uint64_t frames = 0;
    std::uint64_t framesDrawingNothing = 0;
    std::uint64_t framesDrawingPart = 0;
    long long areaDrawn = 0;
    std::uint64_t areasReused = 0; ///< Taken from the pixels kept of an earlier frame.
};

// A script at one stage quality (each antialiases its own way), every frame checked against a whole redraw.
void runScript(StageQuality quality, const char* scriptText, Drawn& drawn)
{
    test::TemporaryDirectory store;
    ASSERT_TRUE(store.isValid());
    KeyValueStore::setDirectory(store.path());
    SoundManager::reset();

    std::string error;
    auto assets = AssetLocation::resolve(std::string(KELVITBELT_SOURCE_DIR) + "/assets", error);
    ASSERT_TRUE(assets) << error;
    ASSERT_TRUE(assets->prepareFetchRoot(error)) << error;
    ClassRegistry registry;
    registerAppClasses(registry);
    auto loaded = AssetLibrary::loadDirectory(assets->clipsDirectory(), registry.classNames());
    ASSERT_FALSE(loaded.isError()) << loaded.error;
    registry.setLibrary(loaded.library.get());

    EventLoop loop(EventLoop::ClockKind::Virtual);
    AppServices services(ServicesKind::Headless, assets->fetchRoot(), assets->embeddedSoundsDirectory(), "");
    Stage stage;
    stage.setQuality(quality);
    stage.setRoot(registry.create("AppRoot"));
    stage.damage().setTracking(true);

    StageCanvas canvas;
    ASSERT_EQ(canvas.problem(), "");
    // The banner as the window draws it; its stated reach decides which areas may take kept pixels.
    const StageOverlay banner = bannerOverlay();
    std::uint64_t mismatches = 0;
    ScriptRunner runner(stage, loop);
    runner.setProbe(services.scriptedProbe());
    runner.driver().setFrameObserver([&] {
        std::vector<PixelRect> areas = stage.damage().collect();
        if (areas.empty())
            ++drawn.framesDrawingNothing;
        else if (areas.size() > 1 || areas.front() != PixelRect{0, 0, Stage::WIDTH, Stage::HEIGHT})
            ++drawn.framesDrawingPart;
        for (const PixelRect& area : areas)
            drawn.areaDrawn += area.area();
        canvas.redraw(stage.root().get(), stage.quality(), banner, areas);
        SurfacePtr whole = renderStageImage(*stage.root(), stage.quality(), banner);
        if (std::string at = firstDifference(canvas.image(), whole.get()); !at.empty() && ++mismatches <= 5)
            ADD_FAILURE() << "frame " << stage.frameCount() << ": the incremental picture differs at " << at
                          << " (" << areas.size() << " areas redrawn)";
    });

    auto parsed = ScriptParser::parse(scriptText, "(test script)");
    ASSERT_FALSE(parsed.isError()) << parsed.error;
    auto result = runner.run(parsed.script);
    ASSERT_FALSE(result.isError()) << result.error;

    EXPECT_EQ(mismatches, 0u);
    drawn.frames = stage.frameCount();
    drawn.areasReused = canvas.areasReused();
    EXPECT_EQ(stage.quality(), quality);
    SoundManager::reset();
    KeyValueStore::setDirectory("");
}

} // namespace

TEST(IncrementalRedraw, EveryFrameOfTheRoadEqualsAWholeRedraw)
{
    for (StageQuality quality : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        SCOPED_TRACE(toString(quality));
        Drawn drawn;
        runScript(quality, DEMO_SCRIPT, drawn);
        ASSERT_GT(drawn.frames, 1000u) << "the road takes some 40 s of virtual time";
        // The point of it all: most frames of the road change little or nothing.
        EXPECT_GT(drawn.framesDrawingNothing, drawn.frames / 4) << "of " << drawn.frames;
        EXPECT_GT(drawn.framesDrawingPart, drawn.frames / 4) << "of " << drawn.frames;
        long long wholeArea = static_cast<long long>(Stage::WIDTH) * Stage::HEIGHT;
        EXPECT_LT(drawn.areaDrawn, static_cast<long long>(drawn.frames) * wholeArea / 4);
    }
}

// The splash's ready loop shows the same 40 frames again and again: from its second round on, its areas take the
// pixels kept from the first, and still equal a whole redraw on every frame.
TEST(IncrementalRedraw, TheSplashLoopReusesItsFirstRoundAndEqualsAWholeRedraw)
{
    for (StageQuality quality : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        SCOPED_TRACE(toString(quality));
        Drawn drawn;
        // Its intro (83 frames), then five rounds of the loop.
        runScript(quality, "frames 283\n", drawn);
        ASSERT_EQ(drawn.frames, 283u);
        EXPECT_GE(drawn.areasReused, 4u * 40u - 5u);
        EXPECT_LE(drawn.areasReused, 4u * 40u + 5u);
    }
}
