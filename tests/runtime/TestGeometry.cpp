// The transform matrix, shape bounds and touch areas, and a clip subtree's bounds on the stage.
#include "runtime/Clip.h"
#include "runtime/Geometry.h"

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace kb;
using namespace kb::test;

// Transform is filled field by field, which keeps the rows below short. Rotation is in degrees.
static Transform transformOf(double x, double y, double rotation, double scaleX, double scaleY)
{
    Transform transform;
    transform.x = x;
    transform.y = y;
    transform.rotation = rotation;
    transform.scaleX = scaleX;
    transform.scaleY = scaleY;
    return transform;
}

// The order is scale, then rotate, then translate. In the last row (10, 0) is scaled to (20, 0),
// turned to (0, 20) and moved to (5, 20). Rotating first would leave the factor 2 on the wrong
// axis and give (5, 10).
TEST(Matrix, ComposesTranslateRotateScaleAboutTheRegistrationPoint)
{
    struct Row {
        const char* name;
        Transform transform;
        Point local;
        Point expected;
    };
    const Row rows[] = {
        {"translation only", transformOf(10, 20, 0, 1, 1), {1, 2}, {11, 22}},
        {"scale before translation", transformOf(10, 20, 0, 2, 3), {1, 1}, {12, 23}},
        {"negative scale flips about the origin", transformOf(100, 0, 0, -1, 1), {30, 5}, {70, 5}},
        {"90 degrees turns x onto y (clockwise on screen)", transformOf(0, 0, 90, 1, 1), {10, 0}, {0, 10}},
        {"scale before rotation", transformOf(5, 0, 90, 2, 1), {10, 0}, {5, 20}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Point mapped = Matrix::fromTransform(row.transform).map(row.local.x, row.local.y);
        // A tolerance is needed because the cosine of 90 degrees converted to radians is not
        // exactly zero in floating point.
        EXPECT_NEAR(mapped.x, row.expected.x, 1e-9);
        EXPECT_NEAR(mapped.y, row.expected.y, 1e-9);
    }
}

// outer * inner must mean "inner first, then outer", the order in which a child's matrix is
// combined with its parent's. Uneven and negative scales with odd angles are used so that a
// swapped product would give another point.
TEST(Matrix, InverseUndoesAProductAndASingularMatrixHasNone)
{
    Matrix outer = Matrix::fromTransform(transformOf(30, -4, 33, 1.5, -0.5));
    Matrix inner = Matrix::fromTransform(transformOf(-7, 12, -120, -2, 3));
    Matrix product = outer * inner;
    Point viaBoth = outer.map(inner.map(3, 9).x, inner.map(3, 9).y);
    Point viaProduct = product.map(3, 9);
    EXPECT_NEAR(viaBoth.x, viaProduct.x, 1e-9);
    EXPECT_NEAR(viaBoth.y, viaProduct.y, 1e-9);
    auto inverse = product.inverted();
    ASSERT_TRUE(inverse);
    // Feeds the mapped point back, so the inverse has to return the starting point (3, 9).
    Point back = inverse->map(viaProduct.x, viaProduct.y);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 9, 1e-9);
    // A zero scale on x squashes the plane onto a line, the determinant is 0, and inverted() must
    // give an empty result rather than divide by it.
    EXPECT_FALSE(Matrix::fromTransform(transformOf(0, 0, 0, 0, 1)).inverted());
}

// Whether a point is inside depends on the shape and not just on its box, while text has bounds
// but takes no touches at all.
TEST(ShapeGeometry, TouchAreasFollowTheShapeKind)
{
    Symbol shapes = symbol("shapes")
                        .ellipse(0, 0, 100, 50)
                        // An L: the notch at the top right is outside.
                        .polygon({0, 0, 40, 0, 40, 60, 100, 60, 100, 100, 0, 100})
                        .hitArea(10, 10, 20, 20)
                        .text("Hello", 0, 20, 10)
                        .rect(50, 50, -20, -20) // a negative size still covers 30..50
                        .build();
    // References into `shapes`, which therefore has to outlive the rows. The indices follow the
    // order of the builder calls above.
    const Shape& ellipse = shapes.shapes[0];
    const Shape& lShape = shapes.shapes[1];
    const Shape& hitArea = shapes.shapes[2];
    const Shape& text = shapes.shapes[3];
    const Shape& flippedRect = shapes.shapes[4];
    struct Row {
        const char* name;
        const Shape& shape;
        Point point;
        bool inside;
    };
    // The box corner (3, 3) misses the ellipse because (47/50)^2 + (22/25)^2 is about 1.66, above
    // 1. The text point (5, 15) lies within the text's box, x 0..30 and y 10..20, so its refusal
    // comes from the kind of shape.
    const Row rows[] = {
        {"ellipse centre", ellipse, {50, 25}, true},
        {"ellipse box corner", ellipse, {3, 3}, false},
        {"L stem", lShape, {20, 30}, true},
        {"L notch", lShape, {70, 30}, false},
        {"L foot", lShape, {70, 80}, true},
        {"hit area", hitArea, {15, 25}, true},
        {"text takes no touches", text, {5, 15}, false},
        {"negative-size rectangle", flippedRect, {35, 35}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shapeContains(row.shape, row.point.x, row.point.y), row.inside);
    }
    Rect textBox = shapeBounds(text);
    // Text width is an estimate of 0.6 times the font size per character: 5 characters at size 10
    // give 30.
    EXPECT_DOUBLE_EQ(textBox.width, 5 * 10 * 0.6);
    // The y given to text() is the baseline, so the box starts one font size above it: 20 - 10 =
    // 10.
    EXPECT_DOUBLE_EQ(textBox.y, 10);
    EXPECT_DOUBLE_EQ(textBox.height, 10);
}

// Bounds are gathered from the clip's descendants, mapped through the transforms up to the stage.
// Hidden content adds nothing, and a clip with nothing to show has no bounds, as opposed to an
// empty rectangle at some position.
TEST(ClipBounds, UnionOfVisibleContentThroughTransformsOnStage)
{
    RuntimeFixture runtime;
    runtime.library.add(symbol("square").rect(0, 0, 10, 10).build());
    runtime.library.add(symbol("label").text("abcd", 0, 0, 20).build());
    // An offset on the root shows that the result is in stage coordinates and not in those of the
    // root.
    runtime.root->setX(100);
    auto holder = std::make_shared<Clip>();
    holder->setTransform(transformOf(50, 0, 0, 2, 2));
    runtime.root->addChild(holder);
    auto square = runtime.registry.create("square");
    square->setX(5);
    holder->addChild(square);
    // Stage x of the square: 100 + 50 + 2 * 5 = 160, 20 wide and high.
    auto bounds = holder->boundsOnStage();
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->x, 160);
    EXPECT_DOUBLE_EQ(bounds->width, 20);
    EXPECT_DOUBLE_EQ(bounds->height, 20);

    auto label = runtime.registry.create("label");
    label->setY(100);
    holder->addChild(label);
    bounds = holder->boundsOnStage();
    ASSERT_TRUE(bounds);
    // The label covers 150..246 and so contains the square's 160..180. The union takes its x and
    // width from the label alone.
    EXPECT_DOUBLE_EQ(bounds->x, 150);                  // the text starts at the holder's origin
    EXPECT_DOUBLE_EQ(bounds->width, 2 * 4 * 20 * 0.6); // four characters, scaled by 2
    EXPECT_DOUBLE_EQ(bounds->bottom(), 200);           // baseline at 100, scaled by 2

    label->setVisible(false);
    bounds = holder->boundsOnStage();
    ASSERT_TRUE(bounds);
    // With the label hidden the square is left: 10 high, scaled by 2, starting at y 0.
    EXPECT_DOUBLE_EQ(bounds->bottom(), 20);
    // Hiding the clip itself hides its visible child too, so no bounds are left.
    holder->setVisible(false);
    EXPECT_FALSE(holder->boundsOnStage());
    EXPECT_FALSE(std::make_shared<Clip>()->boundsOnStage());
}
