// A headless run of the real AppRoot on the app's clip library: virtual clock, offline mixer, embedded sounds,
// a fetcher over an empty asset root, a banner, a probe whose answers come when a test says, and a private store.
#pragma once

#include "app/AppClasses.h"
#include "shell/AppRoot.h"

#include "runtime/AudioDevice.h"
#include "runtime/Banner.h"
#include "runtime/EmbeddedSounds.h"
#include "runtime/EventLoop.h"
#include "runtime/Fetcher.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Mixer.h"
#include "runtime/Probe.h"
#include "sound/SoundManager.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shelltest {

/// A probe that answers each request `latencyMs` after it was sent, as `outcome` said at the send. It
/// cancels the request in flight on a new send, as the platform's probes do, unless `cancelsInFlight` is off.
class FakeProbe : public kb::Probe {
public:
    enum class Outcome { Ok, Fail, Silent };

    Outcome outcome = Outcome::Silent;
    std::int64_t latencyMs = 0;
    bool cancelsInFlight = true;
    int requestCount = 0;

    void send(std::function<void(bool ok)> onResult) override
    {
        if (cancelsInFlight)
            cancel();
        ++requestCount;
        if (outcome == Outcome::Silent)
            return;
        auto inFlight = std::make_shared<bool>(true);
        m_inFlight = inFlight;
        bool ok = outcome == Outcome::Ok;
        kb::EventLoop::current().scheduleAfter(latencyMs, [inFlight, onResult = std::move(onResult), ok] {
            if (!*inFlight)
                return;
            *inFlight = false;
            onResult(ok);
        });
    }
    void cancel() override
    {
        if (m_inFlight)
            *m_inFlight = false;
        m_inFlight.reset();
    }

private:
    std::shared_ptr<bool> m_inFlight;
};

/// The app's library from assets/clips, loaded once per fixture; symbols a test adds go beside it.
inline std::unique_ptr<kb::AssetLibrary> loadAppLibrary(kb::ClassRegistry& registry)
{
    auto loaded = kb::AssetLibrary::loadDirectory(std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips", registry.classNames());
    EXPECT_FALSE(loaded.isError()) << loaded.error;
    return std::move(loaded.library);
}

/// One AppRoot as the stage's root, not yet started: `start()` runs the display frame whose first-frame set-up
/// is the start-up. Everything it made current goes again when it ends, the sound library's state included.
class AppRootFixture {
public:
    AppRootFixture()
    {
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(storeFolder.path());
        kb::registerAppClasses(runtime.registry);
        library = loadAppLibrary(runtime.registry);
        if (!library)
            library = std::make_unique<kb::AssetLibrary>();
        runtime.registry.setLibrary(library.get());
        device = kb::openOfflineAudioDevice(mixer);
        mixer.setDevice(device.get());
    }

    ~AppRootFixture()
    {
        SoundManager::reset();
        mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        mixer.setDevice(nullptr);
        device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    /// Makes the AppRoot (once) and puts it on the stage.
    AppRoot& create()
    {
        if (!app) {
            app = std::static_pointer_cast<AppRoot>(runtime.registry.create(AppRoot::CLASS_NAME));
            runtime.stage.setRoot(app);
        }
        return *app;
    }
    /// Creates the AppRoot and runs the display frame of its start-up.
    AppRoot& start()
    {
        create();
        runtime.runFrames(1);
        return *app;
    }

    /// Runs the loop to `ms` (virtual) without running display frames.
    void runLoopUntil(std::int64_t ms) { runtime.loop.runUntil(ms); }
    std::int64_t now() const { return runtime.loop.nowMs(); }

    /// Presses and releases at the stage point.
    void tapAt(double x, double y)
    {
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }
    /// Taps the centre of `clip`'s bounds on the stage.
    void tapOn(const kb::Clip& clip)
    {
        auto bounds = clip.boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << clip.path();
        tapAt(bounds->x + bounds->width / 2, bounds->y + bounds->height / 2);
    }

    /// The children of the AppRoot named "symClick", bottom first.
    std::vector<kb::Clip::Ptr> ripples() const
    {
        std::vector<kb::Clip::Ptr> found;
        for (const auto& child : app->children()) {
            if (child->name() == AppRoot::RIPPLE_CLASS)
                found.push_back(child);
        }
        return found;
    }

    kb::test::TemporaryDirectory storeFolder;
    kb::test::TemporaryDirectory assetRoot;
    kb::test::RuntimeFixture runtime;
    std::unique_ptr<kb::AssetLibrary> library;
    kb::Mixer mixer;
    std::unique_ptr<kb::AudioDevice> device;
    kb::EmbeddedSounds embedded;
    kb::Fetcher fetcher{assetRoot.path()};
    kb::Banner banner;
    FakeProbe probe;
    std::shared_ptr<AppRoot> app;
};

} // namespace shelltest
