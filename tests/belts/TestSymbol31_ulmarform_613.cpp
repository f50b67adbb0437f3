// The ulmar belt's form-item display on the app: shown by a form-item pick, hidden by its remove button,
// which takes the form item away through the driver.
#include "tests/belts/DisplayScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace displaytest;

TEST(Symbol31_ulmarform_613, RemoveButtonHidesTheDisplayAndRemovesTheFormItem)
{
    DisplayScene scene("ulmar");
    kb::Clip::Ptr display = scene.belt()->child("displaySelectFormKelvit");
    EXPECT_FALSE(display->isVisible()) << "hidden until the first form-item pick";
    scene.host().reloadKelvit("diobu", "drawformkelvit");
    ASSERT_TRUE(display->isVisible());
    scene.mark();

    scene.tap(*display->child("removeButton"));

    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(scene.story(), (std::vector<std::string>{"tap belt/displaySelectFormKelvit/removeButton",
                                 "driver removeFormKelvit"}));
}
