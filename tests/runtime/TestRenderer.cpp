// Drawing the clip tree with cairo: a known scene checked pixel by pixel (through a PNG round trip), stage
// quality's antialiasing, text alignment, the banner placeholder, screenshot failures, and the kept picture
// taking the pixels of an area drawn by the same steps before, and only then.
#include "runtime/Banner.h"
#include "runtime/platform/cairo/BannerOverlay.h"
#include "runtime/platform/cairo/Renderer.h"
#include "runtime/platform/cairo/Screenshot.h"
#include "runtime/platform/cairo/StageCanvas.h"
#include "tests/support/PictureClips.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

using namespace kb;
using namespace kb::test;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color YELLOW{1, 1, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color MAGENTA{1, 0, 1, 1};
constexpr Color CYAN{0, 1, 1, 1};
constexpr Color ORANGE{1, 0.5, 0, 1};

Pixel background() { return pixelOf(Renderer::BACKGROUND); }

// White drawn at `alpha` over the background.
Pixel whiteOverBackground(double alpha)
{
    const Color& under = Renderer::BACKGROUND;
    // White is 1 in each channel, so its share is `alpha` itself: at 0.5 a background channel of
    // 0.2 becomes 0.6. The result is opaque.
    return pixelOf(Color{alpha + (1 - alpha) * under.red, alpha + (1 - alpha) * under.green, alpha + (1 - alpha) * under.blue, 1});
}

Transform at(double x, double y)
{
    Transform transform;
    transform.x = x;
    transform.y = y;
    return transform;
}

SurfacePtr readPng(const std::string& path)
{
    // On failure cairo returns a surface in an error state, not null, so the caller must check its
    // status before reading pixels.
    return SurfacePtr(cairo_image_surface_create_from_png(path.c_str()));
}

// Counts pixels that are neither the background nor one of `solids`: the antialiased edge pixels.
int countBlendedPixels(cairo_surface_t* surface, const std::vector<Pixel>& solids, int left = 0, int top = 0,
    int right = Stage::WIDTH, int bottom = Stage::HEIGHT)
{
    int blended = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Pixel pixel = pixelAt(surface, x, y);
            // Colours are compared exactly: an edge pixel only slightly off a solid colour is
            // still a blend.
            bool solid = pixel == background();
            for (const Pixel& color : solids)
                solid = solid || pixel == color;
            blended += solid ? 0 : 1;
        }
    }
    return blended;
}

// A scene with one case of each drawing rule; every check point sits well inside or outside a picture.
Clip::Ptr makeScene(PictureClips& clips)
{
    Clip::Ptr root = clips.make("root", {hitAreaShape(0, 0, Stage::WIDTH, Stage::HEIGHT)});

    // cairo cannot invert a matrix with a zero scale and puts the context into an error state when
    // given one, after which nothing more is drawn. The clip comes first among the children so
    // that such an error would blank the rest of the scene and be noticed.
    Transform zeroScale = at(200, 20);
    zeroScale.scaleX = 0;
    root->addChild(clips.make("zeroScale", {rectShape(0, 0, 100, 100, YELLOW)}, zeroScale));

    // Red covers x 20 to 120 and blue lies inside it at 60 to 80, so (70, 50) is blue only if
    // shapes are drawn in list order.
    root->addChild(clips.make("box", {rectShape(20, 20, 100, 60, RED), rectShape(60, 40, 20, 20, BLUE)}));

    // Mirrored about x = 300, the local span 10 to 60 lands on 240 to 290. Unmirrored it would be
    // 310 to 360, where the check at 335 expects background.
    Transform flipped = at(300, 100);
    flipped.scaleX = -1;
    root->addChild(clips.make("flipped", {rectShape(10, 0, 50, 40, GREEN)}, flipped));

    // The child is not hidden itself. It covers x 120 to 200, away from its parent's square, so
    // (160, 240) shows whether hiding reaches down the tree.
    auto hidden = clips.make("hidden", {rectShape(0, 0, 80, 80, BLUE)}, at(20, 200));
    hidden->addChild(clips.make("hiddenChild", {rectShape(0, 0, 80, 80, YELLOW)}, at(100, 0)));
    hidden->setVisible(false);
    root->addChild(hidden);

    // The two rects overlap at x 240 to 280 and the child covers 280 to 360. The fade has to apply
    // to the clip as a group: fading each picture alone would make the overlap 75% white instead
    // of 50%.
    Transform half = at(200, 200);
    half.alpha = 0.5;
    auto faded = clips.make("faded", {rectShape(0, 0, 80, 40, WHITE), rectShape(40, 0, 80, 40, WHITE)}, half);
    faded->addChild(clips.make("fadedChild", {rectShape(0, 0, 80, 40, WHITE)}, at(80, 0)));
    root->addChild(faded);

    Transform halfStroked = at(150, 520);
    halfStroked.alpha = 0.5;
    // Half of the 10 pixel stroke lies outside the rect, so paint begins at x 145. The check at
    // 147 sees stroke only, the one at 140 nothing.
    Shape stroked = rectShape(0, 0, 60, 40, WHITE);
    stroked.hasStroke = true;
    stroked.stroke = WHITE;
    stroked.strokeWidth = 10;
    root->addChild(clips.make("fadedStroke", {stroked}, halfStroked));

    Transform outer = at(20, 700);
    outer.alpha = 0.5;
    // 0.5 inside 0.5 must come out as 0.25. The outer clip has no pictures of its own, so its fade
    // shows only through the child.
    Transform inner;
    inner.alpha = 0.5;
    auto fadedOuter = clips.make("fadedOuter", {}, outer);
    fadedOuter->addChild(clips.make("fadedInner", {rectShape(0, 0, 60, 40, WHITE)}, inner));
    root->addChild(fadedOuter);

    Transform transparent = at(200, 300);
    transparent.alpha = 0;
    root->addChild(clips.make("transparent", {rectShape(0, 0, 80, 40, WHITE)}, transparent));

    // With y pointing down, 90 degrees clockwise takes a local (x, y) to (100 - y, 400 + x). The
    // 80 by 20 rect ends up at x 80 to 100 and y 400 to 480.
    Transform rotated = at(100, 400);
    rotated.rotation = 90;
    root->addChild(clips.make("rotated", {rectShape(0, 0, 80, 20, MAGENTA)}, rotated));

    root->addChild(clips.make("ellipse", {ellipseShape(0, 0, 100, 60, CYAN)}, at(300, 400)));
    // The corner circle of radius 20 is centred on (320, 570). The check at (302, 552) is about 25
    // pixels from there, so it lies outside the curve, yet inside the square box.
    root->addChild(clips.make("rounded", {rectShape(0, 0, 100, 60, ORANGE, 20)}, at(300, 550)));

    // The scale reaches children and their offsets: the child at (10, 10) with side 10 covers x 40
    // to 60 and y 620 to 640 on the stage, and the parent's side of 30 becomes 60.
    Transform doubled = at(20, 600);
    doubled.scaleX = 2;
    doubled.scaleY = 2;
    auto scaled = clips.make("scaled", {rectShape(0, 0, 30, 30, GREEN)}, doubled);
    scaled->addChild(clips.make("scaledChild", {rectShape(0, 0, 10, 10, YELLOW)}, at(10, 10)));
    root->addChild(scaled);

    // The long side runs from (460, 700) to (400, 760). The point (455, 755) is within the
    // bounding box but beyond that line.
    root->addChild(clips.make("triangle", {polygonShape({0, 0, 60, 0, 0, 60}, BLUE)}, at(400, 700)));
    // Each clip's instance name is its class's, for finding it by path.
    std::function<void(Clip&)> name = [&name](Clip& clip) {
        clip.setName(clip.className());
        for (const Clip::Ptr& child : clip.children())
            name(*child);
    };
    // The function holds itself by reference in order to recurse. The names make paths such as
    // scaled/scaledChild work in findByPath().
    name(*root);
    return root;
}

class RenderedScene : public ::testing::Test {
protected:
    void SetUp() override { m_root = makeScene(m_clips); }

    PictureClips m_clips;
    Clip::Ptr m_root;
};

struct PixelCase {
    const char* name;
    int x;
    int y;
    Pixel expected;
};

std::vector<PixelCase> sceneCases()
{
    Pixel half = whiteOverBackground(0.5);
    return {
        {"rect fill", 30, 30, pixelOf(RED)},
        {"later picture over earlier", 70, 50, pixelOf(BLUE)},
        {"beside the rect", 130, 50, background()},
        {"zero-scale clip draws nothing and breaks nothing", 250, 70, background()},
        {"flipped child lands mirrored, left of its x", 265, 120, pixelOf(GREEN)},
        {"flipped child is not where it would be unflipped", 335, 120, background()},
        {"hidden clip", 60, 240, background()},
        {"visible child of a hidden clip", 160, 240, background()},
        {"faded rect alone", 220, 220, half},
        {"faded rects overlapping compose before the fade", 260, 220, half},
        {"faded parent's rect under its child", 300, 220, half},
        {"faded child beyond its parent's own pictures", 340, 220, half},
        {"beside the faded clip", 380, 220, background()},
        {"faded stroke outside its rect", 147, 540, half},
        {"beside the faded stroke", 140, 540, background()},
        {"alpha inside alpha multiplies", 50, 720, whiteOverBackground(0.25)},
        {"alpha 0 draws nothing", 240, 320, background()},
        {"rotated 90 degrees clockwise", 90, 440, pixelOf(MAGENTA)},
        {"not where it would be unrotated", 140, 410, background()},
        {"ellipse centre", 350, 430, pixelOf(CYAN)},
        {"ellipse box corner", 303, 403, background()},
        {"rounded rect corner is cut", 302, 552, background()},
        {"rounded rect side is straight", 301, 580, pixelOf(ORANGE)},
        {"rounded rect centre", 350, 580, pixelOf(ORANGE)},
        {"child of a scaled parent, scaled and over it", 50, 630, pixelOf(YELLOW)},
        {"scaled parent's rect", 30, 610, pixelOf(GREEN)},
        {"scaled parent's rect reaches twice as far", 75, 655, pixelOf(GREEN)},
        {"path inside the triangle", 405, 705, pixelOf(BLUE)},
        {"path beyond the diagonal", 455, 755, background()},
        {"hit areas are invisible", 240, 780, background()},
    };
}

void expectScene(cairo_surface_t* surface)
{
    // Near matches are accepted, as blending and storage in whole numbers round the channels.
    // EXPECT lets one run list all the points that are wrong.
    for (const PixelCase& row : sceneCases()) {
        SCOPED_TRACE(row.name);
        Pixel got = pixelAt(surface, row.x, row.y);
        EXPECT_TRUE(got.isNear(row.expected)) << "at (" << row.x << ", " << row.y << ") expected " << row.expected
                                              << " got " << got;
    }
}

} // namespace

TEST_F(RenderedScene, ScreenshotReadBackFromPngMatchesTheScene)
{
    TemporaryDirectory folder;
    ASSERT_TRUE(folder.isValid());
    std::string path = folder.path() + "/scene.png";
    std::string error;
    ASSERT_TRUE(writeScreenshot(*m_root, StageQuality::High, path, error)) << error;

    SurfacePtr image = readPng(path);
    // Has to come before the size checks and the pixel reads, since a surface in an error state
    // has no pixels.
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(image.get()), Stage::WIDTH);
    ASSERT_EQ(cairo_image_surface_get_height(image.get()), Stage::HEIGHT);
    expectScene(image.get());
}

TEST_F(RenderedScene, EveryQualityDrawsTheSameInteriors)
{
    for (StageQuality quality : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        SCOPED_TRACE(toString(quality));
        expectScene(renderStageImage(*m_root, quality).get());
    }
}

TEST(Renderer, QualityLowDrawsHardEdgesAndHigherQualitiesSmoothThem)
{
    PictureClips clips;
    // The three shapes sit in separate bands for the regions below: a disc with edges at all
    // angles, a long triangle with nearly flat edges, and text, which cairo antialiases by a
    // setting apart from that for shapes.
    auto root = clips.make("root", {ellipseShape(100, 100, 200, 200, WHITE), polygonShape({20, 500, 460, 520, 20, 540}, WHITE),
        textShape(0, 700, Stage::WIDTH, "Kelvit Belt", 40, WHITE)});
    std::vector<Pixel> solids{pixelOf(WHITE)};

    SurfacePtr low = renderStageImage(*root, StageQuality::Low);
    SurfacePtr medium = renderStageImage(*root, StageQuality::Medium);
    SurfacePtr high = renderStageImage(*root, StageQuality::High);

    EXPECT_EQ(countBlendedPixels(low.get(), solids), 0);
    struct Region {
        const char* name;
        int left, top, right, bottom;
    };
    for (Region region : {Region{"disc", 90, 90, 310, 310}, Region{"sliver", 0, 490, 480, 550}, Region{"text", 0, 650, 480, 720}}) {
        SCOPED_TRACE(region.name);
        EXPECT_EQ(countBlendedPixels(low.get(), solids, region.left, region.top, region.right, region.bottom), 0);
        EXPECT_GT(countBlendedPixels(medium.get(), solids, region.left, region.top, region.right, region.bottom), 20);
        EXPECT_GT(countBlendedPixels(high.get(), solids, region.left, region.top, region.right, region.bottom), 20);
    }

    // Medium trades precision for speed: some edge pixel of the shapes comes out differently from high.
    int differing = 0;
    // Stops at row 600, above the text, so that only the disc and the triangle are compared.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < Stage::WIDTH; ++x)
            differing += pixelAt(medium.get(), x, y) == pixelAt(high.get(), x, y) ? 0 : 1;
    EXPECT_GT(differing, 0);
}

TEST(Renderer, TextIsPlacedByItsAlignment)
{
    struct Case {
        const char* name;
        const char* align;
        double x;
        double width;
        double expectedLeft;   // NaN when the case checks the centre.
        double expectedCentre; // NaN when the case checks the left edge.
    };
    const double none = std::nan("");
    // The expected centre is x plus half the width: 40 + 200 / 2 is 140.
    const Case cases[] = {
        {"centred across the stage", "center", 0, Stage::WIDTH, none, 240},
        {"centred in a box off centre", "center", 40, 200, none, 140},
        {"left aligned starts at x", "left", 60, 300, 60, none},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PictureClips clips;
        Shape text = textShape(row.x, 400, row.width, "Kelvit Belt", 36, WHITE);
        text.align = row.align;
        auto root = clips.make("root", {text});
        SurfacePtr image = renderStageImage(*root, StageQuality::High);
        // The bounds start crossed, so a picture without text leaves `right` below `left` and the
        // check after the loops stops the test before a centre is worked out.
        int left = Stage::WIDTH;
        int right = -1;
        for (int y = 350; y < 420; ++y) {
            for (int x = 0; x < Stage::WIDTH; ++x) {
                if (pixelAt(image.get(), x, y) == background())
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_GE(right, left) << "no text drawn";
        if (!std::isnan(row.expectedCentre)) {
            EXPECT_NEAR((left + right) / 2.0, row.expectedCentre, 3);
        }
        if (!std::isnan(row.expectedLeft)) {
            EXPECT_NEAR(left, row.expectedLeft, 4);
        }
    }
}

TEST(Renderer, BannerPlaceholderIsALightBoxWithWritingAtTheTopLeft)
{
    PictureClips clips;
    auto root = clips.make("root", {});
    StageOverlay banner;
    banner.draw = [](cairo_t* context) { Renderer::drawBannerPlaceholder(context, "unit-0042"); };
    SurfacePtr image = renderStageImage(*root, StageQuality::Medium, banner);

    Pixel light = pixelAt(image.get(), 300, 10);
    EXPECT_GT(light.red + light.green + light.blue, 3 * 200) << light;
    // These two points lie to the right of the box and below it, which bounds its size.
    EXPECT_EQ(pixelAt(image.get(), 330, 25), background());
    EXPECT_EQ(pixelAt(image.get(), 160, 60), background());
    // The unit id is written after the "Ad" badge: dark pixels on the light box.
    int dark = 0;
    // Starts at x 45 to leave out the badge, so that only the writing after it is counted.
    for (int y = 15; y < 40; ++y)
        for (int x = 45; x < 315; ++x) {
            Pixel pixel = pixelAt(image.get(), x, y);
            dark += pixel.red + pixel.green + pixel.blue < 3 * 120 ? 1 : 0;
        }
    EXPECT_GT(dark, 30);
}

TEST(Screenshot, UnwritablePathFailsWithAMessageNamingIt)
{
    TemporaryDirectory folder;
    ASSERT_TRUE(folder.isValid());
    PictureClips clips;
    auto root = clips.make("root", {rectShape(0, 0, 10, 10, RED)});
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing folder", folder.path() + "/no-such-folder/shot.png"},
        {"a folder, not a file", folder.path()},
        {"empty path", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(writeScreenshot(*root, StageQuality::Low, row.path, error));
        // The path is looked for in quotes, so the empty path still has something to match: two
        // quotes side by side.
        EXPECT_NE(error.find("'" + row.path + "'"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/no-such-folder"));
}

namespace {

// Every pixel of the canvas equals a whole redraw of the same stage.
void expectWholeRedraw(const StageCanvas& canvas, const Clip& root, StageQuality quality, const StageOverlay& overlay)
{
    // The comparison below is of bytes and not of near colours: kept pixels have to be the very
    // ones a redraw gives.
    SurfacePtr whole = renderStageImage(root, quality, overlay);
    int stride = cairo_image_surface_get_stride(whole.get());
    // One memcmp() covers all the rows with their padding, so both images need the same stride. A
    // failed ASSERT returns only from this helper, and the test goes on.
    ASSERT_EQ(stride, canvas.stride());
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(whole.get()), canvas.pixelAt(0, 0),
                  static_cast<std::size_t>(stride) * Stage::HEIGHT),
        0);
}

// All but the last rows of the stage: the whole scene, yet a part (a whole-stage area forgets kept pixels).
constexpr PixelRect SCENE_AREA{0, 0, Stage::WIDTH, Stage::HEIGHT - 10};

} // namespace

TEST_F(RenderedScene, AnAreaDrawnByTheSameStepsAgainTakesTheKeptPixels)
{
    Clip::Ptr faded = m_root->findByPath("faded");
    ASSERT_TRUE(faded);
    StageCanvas canvas;
    // The whole redraw fills the canvas but keeps nothing for later. It takes the redraw of the
    // area after it to keep the steps and pixels at alpha 0.5.
    canvas.redrawAll(m_root.get(), StageQuality::Medium, {});
    canvas.redraw(m_root.get(), StageQuality::Medium, {}, {SCENE_AREA});
    // Different steps for the same area are drawn afresh, and must not push out the pixels kept
    // for 0.5, which the redraw after this one is to take.
    faded->setAlpha(0.7);
    canvas.redraw(m_root.get(), StageQuality::Medium, {}, {SCENE_AREA});
    expectWholeRedraw(canvas, *m_root, StageQuality::Medium, {});
    EXPECT_EQ(canvas.areasReused(), 0u);

    // Back to the first state, as a loop comes round: kept pixels, the same as drawing them.
    faded->setAlpha(0.5);
    canvas.redraw(m_root.get(), StageQuality::Medium, {}, {SCENE_AREA});
    EXPECT_EQ(canvas.areasReused(), 1u);
    expectWholeRedraw(canvas, *m_root, StageQuality::Medium, {});
    // An overlay that paints away from the area leaves them usable.
    StageOverlay elsewhere;
    int drawsElsewhere = 0;
    elsewhere.draw = [&drawsElsewhere](cairo_t* context) {
        ++drawsElsewhere;
        // The rectangle starts at Stage::HEIGHT - 8 and the area ends at Stage::HEIGHT - 10, so
        // two rows lie between them.
        cairo_rectangle(context, 10, Stage::HEIGHT - 8, 20, 5);
        cairo_fill(context);
    };
    canvas.redraw(m_root.get(), StageQuality::Medium, elsewhere, {SCENE_AREA});
    EXPECT_EQ(canvas.areasReused(), 2u);
    EXPECT_EQ(drawsElsewhere, 1) << "an overlay that does not say where it paints is drawn aside to find out";
    // One that says so is taken at its word, and not drawn at all for an area that takes kept pixels.
    elsewhere.reach = [] { return std::optional<Rect>(Rect{10, Stage::HEIGHT - 8, 20, 5}); };
    canvas.redraw(m_root.get(), StageQuality::Medium, elsewhere, {SCENE_AREA});
    EXPECT_EQ(canvas.areasReused(), 3u);
    EXPECT_EQ(drawsElsewhere, 1);
    // The rows the overlay paints lie outside the area, so they are as the last whole redraw left them.
    expectWholeRedraw(canvas, *m_root, StageQuality::Medium, {});

    // A whole redraw forgets them.
    canvas.redrawAll(m_root.get(), StageQuality::Medium, {});
    canvas.redraw(m_root.get(), StageQuality::Medium, {}, {SCENE_AREA});
    EXPECT_EQ(canvas.areasReused(), 3u);
}

TEST(StageCanvas, AnyChangeToWhatDrawsTheAreaDrawsItAgain)
{
    PictureClips extra;
    struct Case {
        const char* name;
        // Gets the inputs of redraw() by reference, so each case can alter one of them and leave
        // the rest.
        std::function<void(Clip& root, StageQuality& quality, StageOverlay& overlay, PixelRect& area)> change;
    };
    const Case cases[] = {
        {"alpha, by the least step", [](Clip& root, auto&, auto&, auto&) {
             // The next double above 0.5 differs by 2^-53, far too little to see. It still has to
             // count, because the steps are compared by their numbers and not by their result.
             Clip& faded = *root.findByPath("faded");
             faded.setAlpha(std::nextafter(0.5, 1.0));
         }},
        {"position, by the least step", [](Clip& root, auto&, auto&, auto&) {
             Clip& box = *root.findByPath("box");
             box.setX(std::nextafter(0.0, 1.0));
         }},
        {"scale of a child", [](Clip& root, auto&, auto&, auto&) { root.findByPath("scaled/scaledChild")->setScaleX(1.5); }},
        {"rotation", [](Clip& root, auto&, auto&, auto&) { root.findByPath("ellipse")->setRotation(10); }},
        {"a clip hidden", [](Clip& root, auto&, auto&, auto&) { root.findByPath("rounded")->setVisible(false); }},
        {"a clip shown", [](Clip& root, auto&, auto&, auto&) { root.findByPath("hidden")->setVisible(true); }},
        {"a child added", [&extra](Clip& root, auto&, auto&, auto&) {
             root.findByPath("faded")->addChild(extra.make("added", {rectShape(0, 0, 5, 5, RED)}));
         }},
        {"a child removed", [](Clip& root, auto&, auto&, auto&) { root.removeChild(root.findByPath("triangle")); }},
        {"quality", [](Clip&, StageQuality& quality, auto&, auto&) { quality = StageQuality::High; }},
        {"an overlay painting into the area", [](Clip&, auto&, StageOverlay& overlay, auto&) {
             // This overlay sets no reach, and the banner at the top left lies inside the area.
             overlay.draw = [](cairo_t* context) { Renderer::drawBannerPlaceholder(context, "unit"); };
         }},
        {"the area", [](Clip&, auto&, auto&, PixelRect& area) { area.height -= 1; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new tree and canvas for each case start the reuse count at 0 and keep one change from
        // reaching the next.
        PictureClips clips;
        Clip::Ptr root = makeScene(clips);
        StageQuality quality = StageQuality::Medium;
        StageOverlay overlay;
        PixelRect area = SCENE_AREA;
        StageCanvas canvas;
        canvas.redrawAll(root.get(), quality, overlay);
        // Keeps pixels for the unchanged state. Without this redraw the second would have nothing
        // to take, and the count of 0 would prove nothing.
        canvas.redraw(root.get(), quality, overlay, {area});
        row.change(*root, quality, overlay, area);
        canvas.redraw(root.get(), quality, overlay, {area});
        EXPECT_EQ(canvas.areasReused(), 0u);
        expectWholeRedraw(canvas, *root, quality, overlay);
    }
}

TEST(DrawSignature, EqualOnlyWithEveryNumberAndPictureTheSame)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, 10, 20);
    Shape picture = textShape(0, 30, 100, "Tap to play", 18, WHITE);
    DrawSignature recorded;
    recorded.beginGroup(1, 2, 3, 4, 0.5);
    recorded.addPicture(matrix, picture);
    recorded.endGroup();
    DrawSignature kept = recorded.keep();
    EXPECT_TRUE(kept == recorded);

    struct Case {
        const char* name;
        std::function<void(cairo_matrix_t&, Shape&, double& alpha)> change;
    };
    // After cairo_matrix_init_translate() yx is 0, and -0.0 == 0.0 holds for doubles. The negative
    // zero row therefore demands a comparison stricter than ==. The nextafter() rows rule out any
    // tolerance.
    const Case cases[] = {
        {"text", [](auto&, Shape& shape, auto&) { shape.text = "Tap to pla"; }},
        {"font size", [](auto&, Shape& shape, auto&) { shape.fontSize = std::nextafter(18.0, 19.0); }},
        {"fill", [](auto&, Shape& shape, auto&) { shape.fill.alpha = 0.5; }},
        {"path", [](auto&, Shape& shape, auto&) { shape.pathCommands.push_back({}); }},
        {"matrix", [](cairo_matrix_t& m, auto&, auto&) { m.x0 = std::nextafter(m.x0, 11.0); }},
        {"negative zero", [](cairo_matrix_t& m, auto&, auto&) { m.yx = -0.0; }},
        {"alpha", [](auto&, auto&, double& alpha) { alpha = 0.25; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        cairo_matrix_t changedMatrix = matrix;
        Shape changedPicture = picture;
        double alpha = 0.5;
        row.change(changedMatrix, changedPicture, alpha);
        DrawSignature changed;
        changed.beginGroup(1, 2, 3, 4, alpha);
        changed.addPicture(changedMatrix, changedPicture);
        changed.endGroup();
        EXPECT_FALSE(changed == kept);
    }
    // The kept copy holds its own pictures.
    picture.text.clear();
    // `picture` has lost its text by now, and `original` is another object with equal contents.
    // Equality shows both that the kept copy did not follow the change and that pictures are
    // compared by content, not address.
    DrawSignature again;
    again.beginGroup(1, 2, 3, 4, 0.5);
    Shape original = textShape(0, 30, 100, "Tap to play", 18, WHITE);
    again.addPicture(matrix, original);
    again.endGroup();
    EXPECT_TRUE(again == kept);
    // The same steps nested otherwise are other steps.
    DrawSignature outside;
    // The same three calls and numbers, but with the picture after the group and so outside its
    // fade of 0.5. A comparison blind to order would call them equal.
    outside.beginGroup(1, 2, 3, 4, 0.5);
    outside.endGroup();
    outside.addPicture(matrix, original);
    EXPECT_FALSE(outside == kept);
}

// The box cairo's recording of the overlay says it paints in, or none.
static std::optional<Rect> recordedInk(const StageOverlay& overlay)
{
    // Passing no extents makes the recording unbounded, so ink anywhere is measured, even off the
    // stage.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* context = cairo_create(recording);
    overlay(context);
    cairo_destroy(context);
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &width, &height);
    cairo_surface_destroy(recording);
    // An empty recording has zero extents. As nullopt it matches what reach() gives when nothing
    // is shown.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return Rect{x, y, width, height};
}

TEST(BannerOverlay, ReachesAllItPaintsWhileShownAndNothingOtherwise)
{
    const StageOverlay overlay = bannerOverlay();
    // Asks whether the function is set, which is apart from what it returns. The calls below
    // depend on it.
    ASSERT_TRUE(overlay.reach);
    EXPECT_FALSE(overlay.reach()) << "no banner made";
    EXPECT_FALSE(recordedInk(overlay));

    Banner banner;
    ASSERT_TRUE(banner.initialize());
    EXPECT_FALSE(overlay.reach()) << "made, not shown";
    EXPECT_FALSE(recordedInk(overlay));

    ASSERT_TRUE(banner.show(Banner::configuredUnitId()));
    std::optional<Rect> reach = overlay.reach();
    std::optional<Rect> ink = recordedInk(overlay);
    ASSERT_TRUE(reach);
    ASSERT_TRUE(ink);
    // The reach may be larger than the ink but never smaller: an area outside it takes kept pixels
    // without the overlay being drawn, so ink beyond the reach would be missing there.
    EXPECT_LE(reach->x, ink->x);
    EXPECT_LE(reach->y, ink->y);
    EXPECT_GE(reach->right(), ink->right());
    EXPECT_GE(reach->bottom(), ink->bottom());
    // Not so wide that it keeps the areas beside it from taking kept pixels.
    EXPECT_LE(reach->right(), Banner::WIDTH + Renderer::BANNER_BORDER_WIDTH);
    EXPECT_LE(reach->bottom(), Banner::HEIGHT + Renderer::BANNER_BORDER_WIDTH);
}
