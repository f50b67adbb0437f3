// A headless run of an item clip shown in a placeholder holder: scripted taps through the stage's hit testing,
// dumps of the item's parts and screenshots of its capsule.
#include "tests/items/ItemFixture.h"

#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"
#include "tests/support/PictureClips.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <sstream>

using namespace kb;
using namespace kb::test;

namespace {

constexpr const char* ITEM_PATH = "itemHolder/lumbret/tamblet";

/// The fields of one dump line: path, class, frame, label, playing, visible.
struct DumpLine {
    std::string path;
    std::string className;
    int frame = 0;
    std::string label;
    std::string state;
};

} // namespace

struct ItemsHeadlessTest : ::testing::Test {
    ItemFixture fixture;
    ScriptRunner runner{fixture.runtime.stage, fixture.runtime.loop};
    std::ostringstream dumpOutput;
    TemporaryDirectory folder;

    ItemsHeadlessTest() { runner.setDumpOutput(&dumpOutput); }

    void run(const std::string& text)
    {
        auto parsed = ScriptParser::parse(text, "items.script");
        ASSERT_FALSE(parsed.isError()) << parsed.error;
        ScriptRunResult result = runner.run(parsed.script);
        ASSERT_FALSE(result.isError()) << result.error;
    }

    /// The last dump line of the clip at `path` (below AppRoot), from the dumps written so far.
    DumpLine lastDumpOf(const std::string& path) const
    {
        DumpLine found;
        std::istringstream lines(dumpOutput.str());
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string ms, frame, dump;
            DumpLine parsed;
            words >> ms >> frame >> dump >> parsed.path >> parsed.className >> parsed.frame >> parsed.label >> parsed.state;
            if (parsed.path == path)
                found = parsed;
        }
        return found;
    }

    /// The pixel at (x, y) of a screenshot file.
    static Pixel pixelOfFile(const std::string& file, int x, int y)
    {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        Pixel pixel = pixelAt(surface, x, y);
        cairo_surface_destroy(surface);
        return pixel;
    }
};

TEST_F(ItemsHeadlessTest, ItemInAHolderTurnsOnlyWhileInTheDriver)
{
    ASSERT_TRUE(folder.isValid());
    fixture.showItem("diobu");
    const std::string before = folder.path() + "/before.png";
    const std::string after = folder.path() + "/after.png";
    const std::string item = ITEM_PATH;

    // Over the belt: the tap lands on the item's touch area and changes nothing.
    run("tap " + item + "/activeButton\nframes 2\ndump itemHolder\nscreenshot " + before + "\n");
    EXPECT_EQ(lastDumpOf(item).className, "diobu");
    EXPECT_EQ(lastDumpOf(item + "/activeButton").frame, 1);
    EXPECT_EQ(lastDumpOf(item + "/kelvitAnimation").label, "ready");
    EXPECT_EQ(fixture.henshinTouches(), 0);
    // The capsule's right half, clear of the key and the lens, in the item's belt colour (red).
    Pixel capsule = pixelOfFile(before, static_cast<int>(ItemFixture::HOLDER_X) + 46,
                                static_cast<int>(ItemFixture::HOLDER_Y) - 10);
    EXPECT_GT(capsule.red, capsule.green + 80) << capsule;

    // In the driver: the button and the animation run, the touch goes to the belt, the flip ends at rest.
    fixture.setInDriver(true);
    run("tap " + item + "/activeButton\nframes 1\ndump itemHolder\n");
    DumpLine animation = lastDumpOf(item + "/kelvitAnimation");
    EXPECT_EQ(animation.className, "kelvitani_diobu");
    EXPECT_EQ(animation.state, "playing");
    EXPECT_GT(animation.frame, 45) << "inside the \"active\" run";
    EXPECT_EQ(lastDumpOf(item + "/activeButton").state, "playing");
    EXPECT_EQ(fixture.henshinTouches(), 1);

    run("wait 4000\ndump itemHolder\nscreenshot " + after + "\n");
    EXPECT_EQ(lastDumpOf(item + "/activeButton").label, "none");
    EXPECT_EQ(lastDumpOf(item + "/kelvitAnimation").label, "ready");
    EXPECT_EQ(lastDumpOf(item + "/kelvitAnimation").state, "stopped");
    EXPECT_EQ(pixelOfFile(after, static_cast<int>(ItemFixture::HOLDER_X) + 46,
                          static_cast<int>(ItemFixture::HOLDER_Y) - 10),
              capsule)
        << "the flip leaves the capsule facing front";
}
