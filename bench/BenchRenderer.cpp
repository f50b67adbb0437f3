// Drawing time of a busy stage: 300 pictures (rects, rounded rects, ellipses, paths, text, transforms) drawn
// into a 480 by 800 image at each stage quality. Targets: medium at most 8 ms, high at most 12 ms a frame.
#include "runtime/platform/cairo/Renderer.h"
#include "tests/support/PictureClips.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace kb;
using namespace kb::test;

namespace {

constexpr int PICTURES = 300;

// Picks the kind by the last digit of the index, so 300 pictures are 90 rects, 60 rounded rects
// with a stroke, 60 ellipses, 30 stars, 30 curved paths and 30 texts. Colour and size are drawn
// before the switch for every kind, even for text, which ignores the size; the sequence thus moves
// on equally whatever the kind.
Shape pictureNumber(int index, std::mt19937& random)
{
    std::uniform_real_distribution<double> size(20, 80);
    std::uniform_real_distribution<double> channel(0.1, 1);
    // Braces evaluate their values from left to right, so the channels take their draws in a fixed
    // order.
    Color color{channel(random), channel(random), channel(random), 1};
    double width = size(random);
    double height = size(random);
    switch (index % 10) {
    case 0:
    case 1:
    case 2:
        return rectShape(-width / 2, -height / 2, width, height, color);
    case 3:
    case 4: {
        Shape shape = rectShape(-width / 2, -height / 2, width, height, color, 10);
        shape.hasStroke = true;
        shape.stroke = Color{1, 1, 1, 1};
        shape.strokeWidth = 2;
        return shape;
    }
    case 5:
    case 6:
        return ellipseShape(-width / 2, -height / 2, width, height, color);
    case 7: {
        // Ten corners of a five-pointed star, outer and inner by turns, clockwise from the top and
        // mirrored about the vertical axis.
        Shape shape = polygonShape({0, -height / 2, width / 6, -height / 8, width / 2, -height / 8, width / 5,
                                       height / 8, width / 3, height / 2, 0, height / 4, -width / 3, height / 2,
                                       -width / 5, height / 8, -width / 2, -height / 8, -width / 6, -height / 8},
            color);
        shape.hasStroke = true;
        shape.stroke = Color{0, 0, 0, 1};
        shape.strokeWidth = 1.5;
        return shape;
    }
    case 8: {
        Shape shape;
        shape.kind = ShapeKind::Path;
        shape.fill = color;
        PathCommand move;
        move.kind = PathCommand::Kind::MoveTo;
        move.points[0] = -width / 2;
        move.points[1] = 0;
        PathCommand curve;
        curve.kind = PathCommand::Kind::CurveTo;
        // Two control points, then the end point. The controls lie a full height above and below
        // the middle, yet the S-shaped curve strays only about 0.29 of the height from it.
        double points[6] = {-width / 4, -height, width / 4, height, width / 2, 0};
        std::copy(points, points + 6, curve.points);
        PathCommand back;
        back.kind = PathCommand::Kind::CurveTo;
        // Returns to the starting point of `move`, so the close that follows adds no visible edge.
        double backPoints[6] = {width / 4, height / 2, -width / 4, height / 2, -width / 2, 0};
        std::copy(backPoints, backPoints + 6, back.points);
        PathCommand close;
        close.kind = PathCommand::Kind::Close;
        shape.pathCommands = {move, curve, back, close};
        return shape;
    }
    default:
        return textShape(-60, 8, 120, "Kelvit " + std::to_string(index), 18, color);
    }
}

// A root with PICTURES children, one picture each, at deterministic places; every third rotated, every fifth
// scaled (some flipped), `fadedEvery`-th at alpha 0.7 (0: none).
Clip::Ptr buildScene(PictureClips& clips, int fadedEvery)
{
    // The fixed seed gives every benchmark the same scene. Fading takes no draw, so scenes with
    // and without it differ in alpha alone; a new draw anywhere in the loop would shift all later
    // pictures.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> xs(0, Stage::WIDTH);
    std::uniform_real_distribution<double> ys(0, Stage::HEIGHT);
    std::uniform_real_distribution<double> angles(0, 360);
    auto root = clips.make("root", {});
    for (int index = 0; index < PICTURES; ++index) {
        Transform transform;
        transform.x = xs(random);
        transform.y = ys(random);
        if (index % 3 == 0)
            transform.rotation = angles(random);
        if (index % 5 == 0) {
            // Only multiples of 5 get here, so the odd ones (5, 15, 25) are mirrored and widened
            // and the even ones (0, 10, 20) narrowed: 30 of each.
            transform.scaleX = index % 2 ? -1.3 : 0.8;
            transform.scaleY = 1.2;
        }
        if (fadedEvery > 0 && index % fadedEvery == 0)
            transform.alpha = 0.7;
        root->addChild(clips.make("picture" + std::to_string(index), {pictureNumber(index, random)}, transform));
    }
    return root;
}

// The scene, surface and renderer are made once outside the loop, so an iteration costs one
// drawStage into the same image and nothing of the set-up.
void drawStageAt(benchmark::State& state, StageQuality quality, int fadedEvery)
{
    PictureClips clips;
    Clip::Ptr root = buildScene(clips, fadedEvery);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::WIDTH, Stage::HEIGHT);
    cairo_t* context = cairo_create(surface);
    Renderer renderer;
    for (auto _ : state) {
        renderer.drawStage(context, *root, quality);
        // The flush makes cairo finish any pending drawing within the timed part, and
        // ClobberMemory keeps the compiler from treating the written pixels as unused.
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

} // namespace

// A `fadedEvery` of 0 leaves all pictures opaque in these first three runs, which differ only in
// quality.
BENCHMARK_CAPTURE(drawStageAt, low, StageQuality::Low, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawStageAt, medium, StageQuality::Medium, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawStageAt, high, StageQuality::High, 0)->Unit(benchmark::kMillisecond);
// One picture in fifteen faded: 20 alpha groups a frame.
BENCHMARK_CAPTURE(drawStageAt, medium_faded, StageQuality::Medium, 15)->Unit(benchmark::kMillisecond);
// Set against the plain run at the same quality, the extra time is the cost of the 20 faded
// pictures.
BENCHMARK_CAPTURE(drawStageAt, high_faded, StageQuality::High, 15)->Unit(benchmark::kMillisecond);
