// The slot swap: the new child takes the old one's place and name; failures change nothing.
#include "shell/SwapSlot.h"

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace kb;
using namespace kb::test;

// The runtime is declared before the slot, so it is built first and destroyed last. The symbols
// are added before addToRoot creates a clip from one of them.
struct SwapSlotTest : ::testing::Test {
    RuntimeFixture runtime;
    Clip::Ptr slot;

    SwapSlotTest()
    {
        runtime.library.add(symbol("slot").build());
        runtime.library.add(symbol("item_a").build());
        runtime.library.add(symbol("item_b").build());
        slot = runtime.addToRoot("slot", "slot");
    }
};

TEST_F(SwapSlotTest, NewChildTakesTheOldOnesDepthAndIsNamedTamblet)
{
    // Both children share a class, so the checks below compare the objects themselves to tell
    // which one was replaced.
    auto old = runtime.registry.create("item_a");
    auto above = runtime.registry.create("item_a");
    slot->addChild(old); // index 0 is what the swap replaces
    slot->addChild(above);
    // Capturing starts after the set-up, and the swap is expected to leave exactly one event.
    runtime.captureTrace();

    auto fresh = swapSlotContent(*slot, "item_b");

    ASSERT_EQ(slot->numChildren(), 2);
    EXPECT_EQ(fresh->name(), "tamblet");
    EXPECT_EQ(fresh->className(), "item_b");
    EXPECT_EQ(slot->childAt(0), fresh) << "drawn where the old child was: under the code-added one";
    EXPECT_EQ(slot->childAt(1), above);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(runtime.traceEvents(), (std::vector<std::string>{"swap slot item_b"}));
}

TEST_F(SwapSlotTest, FailuresLeaveTheSlotAsItWas)
{
    // The macro checks only the exception type, so the inner handler checks the kind and then
    // rethrows. Without the rethrow the macro would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                swapSlotContent(*slot, "item_a");
            } catch (const ClipError& error) {
                EXPECT_EQ(error.kind(), ClipErrorKind::EmptyContainer);
                throw;
            }
        },
        ClipError);
    EXPECT_EQ(slot->numChildren(), 0) << "a container without a child can never be filled";

    auto old = runtime.registry.create("item_a");
    slot->addChild(old);
    try {
        swapSlotContent(*slot, "no_such_item");
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        FAIL() << "expected NoSuchClass";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchClass);
    }
    ASSERT_EQ(slot->numChildren(), 1);
    // The same object must still be there, so an unknown class has to be detected before the old
    // child is lost.
    EXPECT_EQ(slot->childAt(0), old);
}
