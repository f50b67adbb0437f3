// A headless runtime for the slot tests: the slot classes, the app's slot clip files and an AppRoot at the root
// standing on its main screen, without the start-up.
#pragma once

#include "belts/slots/SlotClasses.h"
#include "items/ItemClasses.h"

#include "shell/AppRoot.h"

#include "runtime/AssetLibrary.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

/// The files of the clip library the slots need: their own, and the item clips whose empty animation clip
/// `kelvitani_none` the item-animation slots start with.
inline const std::vector<std::string> SLOT_CLIP_FILES = {"slots.json", "slots-led.json", "items.json"};

/// The slot files loaded once per test program (a copy of them, read like the app reads its folder). The error
/// is empty when they loaded.
struct LoadedSlotClips {
    std::unique_ptr<kb::AssetLibrary> library;
    std::string error;
};

inline const LoadedSlotClips& slotClips(const std::vector<std::string>& knownClasses)
{
    static const LoadedSlotClips loaded = [&] {
        LoadedSlotClips result;
        kb::test::TemporaryDirectory folder;
        const std::filesystem::path source = std::filesystem::path(KELVITBELT_SOURCE_DIR) / "assets" / "clips";
        for (const std::string& file : SLOT_CLIP_FILES)
            std::filesystem::copy_file(source / file, std::filesystem::path(folder.path()) / file);
        kb::AssetLoadResult load = kb::AssetLibrary::loadDirectory(folder.path(), knownClasses);
        result.library = std::move(load.library);
        result.error = load.error;
        return result;
    }();
    return loaded;
}

/// A RuntimeFixture whose registry has the slot and item classes and whose library their clips, under an `AppRoot`
/// that code moved to its main screen (its start-up never runs). Add test symbols before creating clips.
struct SlotRuntime {
    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> appRoot;

    SlotRuntime()
    {
        registerSlotClasses(runtime.registry);
        registerItemClasses(runtime.registry);
        const LoadedSlotClips& clips = slotClips(runtime.registry.classNames());
        if (!clips.library) {
            ADD_FAILURE() << clips.error;
            return;
        }
        for (const std::string& name : clips.library->names())
            runtime.library.add(*clips.library->find(name));
        runtime.library.add(kb::test::symbol(AppRoot::CLASS_NAME).frames(2).build());
        runtime.registry.registerClass<AppRoot>(AppRoot::CLASS_NAME);
        appRoot = std::dynamic_pointer_cast<AppRoot>(runtime.registry.create(AppRoot::CLASS_NAME));
        runtime.stage.setRoot(appRoot);
        appRoot->gotoAndStop(2);
    }

    /// A new clip of `className` on AppRoot, named `instanceName`.
    kb::Clip::Ptr place(const std::string& className, const std::string& instanceName)
    {
        kb::Clip::Ptr clip = runtime.registry.create(className);
        clip->setName(instanceName);
        appRoot->addChild(clip);
        return clip;
    }
};

/// The class of the clip a slot container shows (its child 0), or "" when it shows none.
inline std::string shownClass(const kb::Clip& slot, const std::string& containerName)
{
    kb::Clip::Ptr container = slot.findChild(containerName);
    if (!container || container->numChildren() == 0)
        return "";
    return container->childAt(0)->className();
}

} // namespace slottest
