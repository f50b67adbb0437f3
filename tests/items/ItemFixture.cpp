// The item clips' test runtime.
#include "tests/items/ItemFixture.h"

#include "items/ItemClasses.h"

#include "shell/SwapSlot.h"

#include "sound/SoundManager.h"

#include "runtime/AssetLibrary.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kb::test {

// Builds a runtime in which item clips can be tested without the whole app: the constructor resets
// the sounds, registers the classes, loads items.json, adds three small symbols and puts AppRoot
// on the stage at frame 2. A test then calls showItem to put an item in the holder, and
// tapCentreOf to touch a clip through the stage's hit testing.
static std::string readItemsLibrary()
{
    std::ifstream file(std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips/items.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ItemFixture::ItemFixture() : fetcher(KELVITBELT_SOURCE_DIR)
{
    // The manager's state is static and outlives a fixture. If a constructor throws, its
    // destructor never runs, so the reset is needed at this end too.
    SoundManager::reset();
    runtime.registry.registerClass<AppRoot>(AppRoot::CLASS_NAME);
    runtime.registry.registerClass<CountingBeltHost>("testBeltHost");
    registerItemClasses(runtime.registry);

    // Has to follow the registrations above, because the loader is handed the names of the classes
    // registered so far.
    AssetLoadResult loaded = AssetLibrary::loadText(readItemsLibrary(), "items.json", runtime.registry.classNames());
    if (loaded.isError())
        throw std::runtime_error(loaded.error);
    for (const std::string& name : loaded.library->names())
        runtime.library.add(*loaded.library->find(name));

    runtime.library.add(symbol("testItemHolder").place("lumbret", "testLumbret", 1).build());
    runtime.library.add(symbol("testLumbret").place("tamblet", "none", 1).build());
    runtime.library.add(symbol(AppRoot::CLASS_NAME)
                            .frames(2)
                            .place("areaHenshinBelt", "testBeltHost", 1, 2, 2)
                            .place("itemHolder", "testItemHolder", 2, 2, 2, at(HOLDER_X, HOLDER_Y))
                            .build());

    // Straight to the main screen: the move runs frame 2's script (the flip at rest), so the start-up of
    // frame 1 never runs.
    appRoot = std::static_pointer_cast<AppRoot>(runtime.registry.create(AppRoot::CLASS_NAME));
    appRoot->gotoAndStop(2);
    runtime.stage.setRoot(appRoot);
    runtime.root = appRoot;
    // Both children are placed on frame 2 only, so these lookups must come after the move to that
    // frame.
    beltHost = std::dynamic_pointer_cast<CountingBeltHost>(appRoot->child("areaHenshinBelt"));
    holder = appRoot->child("itemHolder");
    runtime.runFrames(1);
}

ItemFixture::~ItemFixture()
{
    SoundManager::reset();
}

Clip::Ptr ItemFixture::showItem(const std::string& key)
{
    // Only the content of the slot changes, so a clip returned by an earlier call is no longer the
    // one on show.
    Clip::Ptr item = swapSlotContent(*holder->child("lumbret"), key);
    runtime.runFrames(1);
    return item;
}

void ItemFixture::tapCentreOf(const Clip& clip)
{
    std::optional<Rect> bounds = clip.boundsOnStage();
    if (!bounds)
        throw std::runtime_error("no bounds: " + clip.path());
    double x = bounds->x + bounds->width / 2;
    double y = bounds->y + bounds->height / 2;
    runtime.stage.pressAt(x, y);
    runtime.stage.releaseAt(x, y);
}

} // namespace kb::test
