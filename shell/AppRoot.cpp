// AppRoot's two frame scripts: the start-up of the start screen and the main screen; the play button and the
// touch ripple.
#include "shell/AppRoot.h"

#include "shell/settings/GameSettingsStore.h"
#include "shell/Symbol2_splash_1.h"

#include "runtime/Banner.h"
#include "runtime/ClassRegistry.h"
#include "runtime/EventLoop.h"
#include "runtime/HandlerGuard.h"
#include "runtime/Probe.h"
#include "runtime/Stage.h"

#include "sound/SoundManager.h"

AppRoot::AppRoot()
{
    addFrameScript(1, [this] { runStartUp(); });
    addFrameScript(2, [this] { showMainScreen(); });
}

AppRoot::~AppRoot()
{
    if (m_probeTimer) {
        m_probeTimer->stop();
        m_probeTimer->onTimeout = nullptr;
    }
}

void AppRoot::runStartUp()
{
    stop();
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    pilgoMember = PilgoMember{};
    gameSetting = GameSetting{};
    startBanner();
    armPlayButton();
    listenToScreenTaps();
    setUpProbe();
    init();
    // The quality chosen last time shows from the first frame; the store is only read.
    GameSettingsStore::applyStoredQuality();
    m_kordex.emplace();
}

void AppRoot::showMainScreen()
{
    stop();
    // No flip can run before the main screen shows: its state goes to rest and any timer is dropped.
    m_flip.resetKelvitFlip();
}

void AppRoot::startBanner()
{
    if (!kb::Banner::hasCurrent())
        return;
    kb::Banner& banner = kb::Banner::current();
    // A banner that cannot start is no reason to stop: the app runs without one.
    if (banner.initialize())
        banner.show(kb::Banner::configuredUnitId());
}

void AppRoot::armPlayButton()
{
    child("playButton")->addTouchHandler(kb::TouchKind::Tap, this, &AppRoot::onPlayButtonTap);
}

void AppRoot::onPlayButtonTap(const kb::TouchEvent& event)
{
    auto* splash = dynamic_cast<Symbol2_splash_1*>(findChild("playButton").get());
    if (!splash || !splash->isReady())
        return;
    gotoAndStop(2);
}

void AppRoot::listenToScreenTaps()
{
    std::weak_ptr<kb::Clip> weak = weak_from_this();
    kb::forwardIgnoringErrors([&] {
        kb::Stage::current().addScreenTapListener(kb::HandlerKey::of(this, &AppRoot::onClickStage), [weak](const kb::TouchEvent& event) {
            if (auto self = weak.lock())
                static_cast<AppRoot&>(*self).onClickStage(event);
        });
    });
}

void AppRoot::init() { loadSetting(); }

void AppRoot::loadSetting() { GameSettingsStore::restore(gameSetting); }

void AppRoot::onClickStage(const kb::TouchEvent& event)
{
    kb::forwardIgnoringErrors([&] {
        kb::Clip::Ptr ripple = kb::createClip(RIPPLE_CLASS);
        ripple->setName(RIPPLE_CLASS);
        ripple->setX(event.stageX);
        ripple->setY(event.stageY);
        // A ripple is only a picture: the taps of its 400 ms go to what lies under it.
        ripple->setTouchEnabled(false);
        addChild(ripple);
        m_ripples.push_back({ripple, kb::EventLoop::current().nowMs() + RIPPLE_MS});
        std::weak_ptr<kb::Clip> weak = weak_from_this();
        kb::setTimeout(RIPPLE_MS, [weak] {
            if (auto self = weak.lock())
                static_cast<AppRoot&>(*self).removeDueRipples();
        });
    });
}

// Each ripple's timeout removes every ripple due by now, the newest first. Ripples of taps with no time between
// them are all due together and lie on top of the list, so each goes from its end: fast taps by the thousand
// cost time in proportion to their number. The timeouts of the ripples already gone then find nothing due.
void AppRoot::removeDueRipples()
{
    std::int64_t now = kb::EventLoop::current().nowMs();
    std::size_t due = 0;
    while (due < m_ripples.size() && m_ripples[due].dueMs <= now)
        ++due;
    for (std::size_t index = due; index-- > 0;)
        removeClickScreenSymbol(m_ripples[index].clip);
    m_ripples.erase(m_ripples.begin(), m_ripples.begin() + static_cast<std::ptrdiff_t>(due));
}

void AppRoot::removeClickScreenSymbol(const kb::Clip::Ptr& clip)
{
    kb::forwardIgnoringErrors([&] { removeChild(clip); });
}
