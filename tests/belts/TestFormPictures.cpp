// The form pictures on the app's form art: each stops on its stop frame, the line loops inside them count
// their passes and move the picture to its "active" frame once, and a repeated key restarts the picture.
#include "tests/belts/FormDisplayRuntime.h"

#include "belts/form/FormLineLoop.h"
#include "belts/form/FormPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace kb;
using namespace slottest;

namespace {

struct FormPictureTest : ::testing::Test {
    FormDisplayRuntime display;

    std::shared_ptr<FormPicture> showPicture(const std::string& key)
    {
        display.body().formBodyReload(key);
        auto picture = std::dynamic_pointer_cast<FormPicture>(display.bodyClip());
        EXPECT_TRUE(picture) << key << " shows " << display.bodyClip()->className();
        return picture;
    }
};

} // namespace

TEST_F(FormPictureTest, EachPictureStopsOnItsFirstStopFrame)
{
    ASSERT_EQ(FormPicture::pictures().size(), 24u);
    for (const FormPictureStops& stops : FormPicture::pictures()) {
        SCOPED_TRACE(stops.key);
        auto picture = showPicture(stops.key);
        ASSERT_TRUE(picture);
        ASSERT_GE(picture->totalFrames(), std::max(stops.firstStop, stops.secondStop) + 1)
            << "the art has frames after its stops";
        // Frame k shows on display frame k: the first-frame set-up runs on the first display frame.
        display.slots.runtime.runFrames(stops.firstStop - 1);
        EXPECT_TRUE(picture->isPlaying());
        display.slots.runtime.runFrames(1);
        EXPECT_EQ(picture->currentFrame(), stops.firstStop);
        EXPECT_FALSE(picture->isPlaying());
        if (stops.secondStop == 0) {
            display.slots.runtime.runFrames(30);
            EXPECT_EQ(picture->currentFrame(), stops.firstStop);
            continue;
        }
        ASSERT_EQ(picture->frameOfLabel("active"), stops.secondStop);
        picture->gotoAndPlay("active");
        EXPECT_FALSE(picture->isPlaying()) << "it rests on the second stop when moved there";
        display.slots.runtime.runFrames(3);
        EXPECT_EQ(picture->currentFrame(), stops.secondStop);
    }
}

// Symbol41_1202 in a picture with stops 58 and 59: frames 1 to 16 once, 2 to 16 eleven more times, then the
// picture moves to "active". The jump back shows frame 2 on the display frame that reached 16, so a later pass
// takes 14 display frames and the move comes on display frame 16 + 11 * 14 = 170, long after the stop at 58.
TEST_F(FormPictureTest, TheWhiteLineLoopMovesItsPictureOnceAtTheEndOfItsTwelfthPass)
{
    auto picture = showPicture("diobu");
    ASSERT_TRUE(picture);
    auto loop = std::dynamic_pointer_cast<FormLineLoop>(picture->child("lineLoop"));
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->className(), "Symbol41_1202");
    display.slots.runtime.runFrames(1);
    EXPECT_TRUE(loop->formBase() == picture);

    display.slots.runtime.runFrames(168);
    EXPECT_EQ(picture->currentFrame(), 58);
    EXPECT_EQ(loop->passCount(), 11);
    EXPECT_EQ(loop->currentFrame(), 15);
    display.slots.runtime.runFrames(1);
    EXPECT_EQ(picture->currentFrame(), picture->frameOfLabel("active"));
    EXPECT_FALSE(picture->isPlaying());
    EXPECT_EQ(loop->passCount(), 0);
    EXPECT_EQ(picture->findChild("lineLoop"), nullptr) << "the loop belongs to the frames before \"active\"";
    display.slots.runtime.runFrames(200);
    EXPECT_EQ(picture->currentFrame(), 59);
    EXPECT_EQ(display.slots.runtime.droppedErrors, 0);
}

// formvortanline_blue_1184 enters the kuzisk picture on its frame 10 and runs its set-up on the next display
// frame; it first reaches its frame 22 21 frames later and each later pass takes 20, so its sixth arrival is on
// display frame 11 + 21 + 5 * 20 = 132, after the picture's stop at 128.
TEST_F(FormPictureTest, TheBlueLineLoopMovesItsPictureOnceAtTheEndOfItsSixthPass)
{
    auto picture = showPicture("plunind");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->className(), "form_kuzisk");
    display.slots.runtime.runFrames(131);
    EXPECT_EQ(picture->currentFrame(), 128);
    auto loop = std::dynamic_pointer_cast<FormLineLoop>(picture->child("lineLoop"));
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->className(), "formvortanline_blue_1184");
    EXPECT_EQ(loop->passCount(), 5);
    display.slots.runtime.runFrames(1);
    EXPECT_EQ(picture->currentFrame(), 129);
    EXPECT_FALSE(picture->isPlaying());
    display.slots.runtime.runFrames(100);
    EXPECT_EQ(picture->currentFrame(), 129);
}

TEST_F(FormPictureTest, TheSameKeyAgainRestartsThePictureFromItsFirstFrame)
{
    auto first = showPicture("tidrath");
    display.slots.runtime.runFrames(30);
    ASSERT_EQ(first->currentFrame(), 30);
    auto second = showPicture("tidrath");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second != first);
    EXPECT_EQ(first->parent(), nullptr);
    display.slots.runtime.runFrames(10);
    EXPECT_EQ(second->currentFrame(), 10);
    EXPECT_EQ(first->currentFrame(), 30) << "the dropped picture no longer plays";
}
