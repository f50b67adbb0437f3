// Classes by name: C++ classes bound to their symbols, art-only symbols, unknown names, the current registry.
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace kb;
using namespace kb::test;

namespace {

// The script is added in the constructor, so each Lamp counts the runs of its own frame 1.
class Lamp : public Clip {
  public:
    Lamp()
    {
        addFrameScript(1, [this] { ++setUps; });
    }
    int setUps = 0;
};

} // namespace

TEST(ClassRegistry, CppClassIsBoundToTheSymbolOfItsNameWithItsFrameOneChildren)
{
    RuntimeFixture runtime;
    runtime.library.add(symbol("bulb").rect(0, 0, 5, 5).build());
    // The numbers after the symbol name are depth, first frame and last frame: the bulb sits at
    // depth 1 on frames 1 to 2, so it belongs to the frame a new clip starts on.
    runtime.library.add(symbol("lamp").frames(4).label("on", 3).place("bulb", "bulb", 1, 1, 2).build());
    runtime.registry.registerClass<Lamp>("lamp");

    auto clip = runtime.registry.create("lamp");
    auto* lamp = dynamic_cast<Lamp*>(clip.get());
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(clip->className(), "lamp");
    EXPECT_EQ(clip->symbol(), runtime.library.find("lamp"));
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->frameOfLabel("on"), 3);
    EXPECT_EQ(clip->name(), "");
    EXPECT_EQ(clip->parent(), nullptr);
    ASSERT_NE(clip->findChild("bulb"), nullptr) << "frame-1 placed children exist at once";
    EXPECT_EQ(clip->child("bulb")->className(), "bulb");
    EXPECT_EQ(lamp->setUps, 0) << "the frame-1 script waits for the set-up";

    // create() alone runs no script. The clip has to be in the tree and a frame has to pass before
    // setUps goes from 0 to 1.
    runtime.root->addChild(clip);
    runtime.runFrames(1);
    EXPECT_EQ(lamp->setUps, 1);
}

TEST(ClassRegistry, CppClassWithoutSymbolHasOneEmptyFrameAndArtOnlySymbolsArePlainClips)
{
    RuntimeFixture runtime;
    runtime.registry.registerClass<Lamp>("lamp");
    runtime.library.add(symbol("sparkle").frames(6).build());

    auto lamp = runtime.registry.create("lamp");
    EXPECT_EQ(lamp->totalFrames(), 1);
    EXPECT_EQ(lamp->symbol(), nullptr);
    // Without a symbol the timeline ends at frame 1, so frame 2 is already out of range.
    EXPECT_THROW(lamp->gotoAndStop(2), ClipError);

    auto sparkle = runtime.registry.create("sparkle");
    EXPECT_EQ(dynamic_cast<Lamp*>(sparkle.get()), nullptr);
    EXPECT_EQ(sparkle->className(), "sparkle");
    EXPECT_EQ(sparkle->totalFrames(), 6);
}

TEST(ClassRegistry, UnknownNamesAreErrorsAndNamesAreCaseSensitive)
{
    RuntimeFixture runtime;
    runtime.registry.registerClass<Lamp>("lamp");
    runtime.library.add(symbol("sparkle").build());
    // The names differ from registered ones only by case, by being empty or by a trailing space,
    // so a lookup that folds case or trims would be caught.
    for (const char* name : {"Lamp", "SPARKLE", "", "lamp "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(runtime.registry.has(name));
        try {
            runtime.registry.create(name);
            ADD_FAILURE() << "no error";
        } catch (const ClipError& error) {
            EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchClass);
            // The name is quoted exactly as asked for, which keeps the trailing space of "lamp "
            // visible in the message.
            EXPECT_EQ(std::string(error.what()), "create: no class '" + std::string(name) + "'");
        }
    }
    EXPECT_TRUE(runtime.registry.has("lamp"));
    EXPECT_TRUE(runtime.registry.has("sparkle"));
}

TEST(ClassRegistry, TheRegistryMadeLastIsCurrentAndMakesPlacedChildren)
{
    RuntimeFixture runtime;
    EXPECT_EQ(&ClassRegistry::current(), &runtime.registry);
    {
        ClassRegistry inner;
        AssetLibrary library;
        library.add(symbol("cell").build());
        library.add(symbol("grid").place("cell", "cell", 1).build());
        inner.setLibrary(&library);
        EXPECT_EQ(&ClassRegistry::current(), &inner);
        // createClip takes no registry and so goes through the current one. The placed "cell" must
        // come from there too, as the outer library has neither symbol.
        auto grid = createClip("grid");
        EXPECT_EQ(grid->child("cell")->className(), "cell");
        // Being replaced as current does not link the registries: the outer one still knows only
        // its own library.
        EXPECT_THROW(runtime.registry.create("grid"), ClipError);
    }
}
