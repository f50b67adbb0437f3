// The vortan driver on the real belt, holders, slots and items: its chains against the trace, in virtual time.
#include "tests/belts/VortanDriverScene.h"

#include <gtest/gtest.h>

using drivertest::VortanDriverScene;

TEST(VortanDriver, Probe)
{
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    for (const std::string& line : scene.story())
        std::printf("%s\n", line.c_str());
}
