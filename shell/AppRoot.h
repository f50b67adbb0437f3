// The outermost clip of the app: the state of the run, the options, the catalogue, the start-up and the root
// services every other clip calls through its root.
#pragma once

#include "shell/GameSetting.h"
#include "shell/KORDEX.h"
#include "shell/KelvitFlip.h"
#include "shell/PilgoMember.h"

#include "runtime/Clip.h"
#include "runtime/Timer.h"

#include "sound/Forward.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace kb {
class Probe;
}

/// `AppRoot`, two frames. Frame 1 (the start screen) runs the start-up: stop; the sound library in file mode;
/// `pilgoMember` and `gameSetting` with their start values; the banner (failures ignored); the play button
/// armed; the screen-wide tap listener for the ripple; the connectivity probe every 5000 ms; `init` (the stored
/// options, then the stored drawing quality); and last the catalogue `KORDEX`. Frame 2 (the main screen) stops
/// and puts the flip to rest. There is no way back to frame 1. A start screen without `playButton` ends the
/// start-up where the button is armed (kb::ClipError NoSuchChild, dropped at the frame script's boundary).
///
/// Other clips reach it with `appRootOf(clip)` and call the root services by name: findInArray,
/// clearMemberData, startKelvitFlip, resetKelvitFlip, playHenshinKelvit, playLoopHenshinBelt, commonSoundLoop.
class AppRoot : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "AppRoot";
    static constexpr std::int64_t PROBE_INTERVAL_MS = 5000;
    static constexpr std::int64_t RIPPLE_MS = 400;
    /// The ripple's library clip, also the instance name of each ripple.
    static constexpr const char* RIPPLE_CLASS = "symClick";
    static constexpr int BELT_LOOP_REPEATS = 9999;

    AppRoot();
    ~AppRoot() override;

    // --- State of the run, read and written directly by the other clips ----------------------------------
    PilgoMember pilgoMember;
    GameSetting gameSetting;
    /// The catalogue, or nullptr before the start-up has built it.
    const ::KORDEX* kordex() const { return m_kordex ? &*m_kordex : nullptr; }

    // --- Root services (AppRootServices.cpp) -------------------------------------------------------------
    /// Selects the catalogue record of `key` (after dropping a first "CRY", else a first "IMP") into
    /// `itemSelect` and clears the flags; false, and nothing changed, when no record matches.
    bool findInArray(const std::string& key);
    /// Forgets the selected item (all but `ledbase`), the flags and the flip's parts; a running flip timer is
    /// resetKelvitFlip's to stop.
    void clearMemberData();
    void startKelvitFlip(kb::Clip::Ptr mirror, kb::Clip::Ptr animation, kb::Clip::Ptr activeButton) { m_flip.startKelvitFlip(std::move(mirror), std::move(animation), std::move(activeButton)); }
    /// Throws kb::ClipError (NoSuchLabel) at the flip's end as KelvitFlip::doFlip does.
    void doFlip() { m_flip.doFlip(); }
    /// Throws kb::ClipError (NoSuchLabel) as KelvitFlip::stopFlipSmooth does.
    void stopFlipSmooth() { m_flip.stopFlipSmooth(); }
    void resetKelvitFlip() { m_flip.resetKelvitFlip(); }
    const KelvitFlip& flip() const { return m_flip; }
    /// The touch of an item in the driver: passed on, errors swallowed, to `areaHenshinBelt`'s
    /// playHenshinKelvit on the "vortandriver", "quessbrantel" and "ulmardriver" belts; else nothing.
    void playHenshinKelvit();
    /// Stops the belt loop that plays, then plays `sound` (if any) 9999 times as the new one.
    void playLoopHenshinBelt(const PlayableSoundPtr& sound);
    /// A new instance of the embedded sound `id` + "Class", or none; a sound whose file fails to decode is
    /// none too, with one diagnostic line the first time.
    PlayableSoundPtr commonSoundLoop(const std::string& id);

    // --- Start-up and the start screen (AppRoot.cpp) -----------------------------------------------------
    /// Restores the stored options.
    void init();
    /// The four flags of `gameSetting` from the store "gameSettings"; never throws.
    void loadSetting();
    /// Every tap anywhere: a ripple `symClick` at the tap, removed 400 ms later. Errors are swallowed.
    void onClickStage(const kb::TouchEvent& event);
    /// Removes one ripple; errors are swallowed.
    void removeClickScreenSymbol(const kb::Clip::Ptr& clip);

    // --- Connectivity (AppRootProbe.cpp) -----------------------------------------------------------------
    /// The 5000 ms tick: odd ticks hook the handlers and send the request, even ticks unhook them.
    void checkConnection();
    /// A counted success: the notice to "none".
    void onComplete();
    /// A counted input/output failure: the notice to "active".
    void onError();
    /// True while a request's result is awaited (the handlers are hooked).
    bool isConnectNetwork() const { return m_isConnectNetwork; }
    const std::string& url() const { return m_url; }

private:
    void runStartUp();
    void showMainScreen();
    void startBanner();
    void armPlayButton();
    void onPlayButtonTap(const kb::TouchEvent& event);
    void listenToScreenTaps();
    void removeDueRipples();
    void setUpProbe();
    void showNetworkNotice(const char* label);
    static kb::Probe* urlLoader();

    std::optional<::KORDEX> m_kordex;
    KelvitFlip m_flip;
    bool m_isConnectNetwork = false;
    std::string m_url;
    std::uint64_t m_requestNumber = 0;
    std::shared_ptr<kb::Timer> m_probeTimer;
    struct Ripple {
        kb::Clip::Ptr clip;
        std::int64_t dueMs;
    };
    /// The ripples shown, oldest first (so in order of the time each is due to go).
    std::deque<Ripple> m_ripples;
};

/// The AppRoot at the root of `clip`. Throws kb::ClipError (NoSuchOperation) when the root is no AppRoot.
AppRoot& appRootOf(kb::Clip& clip);
