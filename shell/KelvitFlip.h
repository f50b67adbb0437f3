// The item flip of AppRoot: one item's mirror part turned front to back and back again on a 33 ms timer.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Timer.h"

#include <memory>

/// One flip at a time for the whole app. States: idle (no timer) -> flipping (startKelvitFlip) -> idle after
/// `maxFlips` half turns of `steps` ticks (stopFlipSmooth: the active button to "none", the animation to
/// "ready", the mirror facing front), or at once by resetKelvitFlip (the parts keep the last tick's scale).
/// Each tick moves the mirror part's horizontal scale by 2 / `steps`: 1 down to -1, then -1 up to 1.
///
/// The parts are held shared, so a flip whose parts left the screen goes on ticking on them to its end.
class KelvitFlip {
public:
    static constexpr int TICK_MS = 33;
    static constexpr int REST_STEPS = 8;
    static constexpr int REST_MAX_FLIPS = 14;

    KelvitFlip() = default;
    ~KelvitFlip();
    KelvitFlip(const KelvitFlip&) = delete;
    KelvitFlip& operator=(const KelvitFlip&) = delete;

    /// Starts a flip on these parts; ignored without a mirror part or while a flip runs.
    void startKelvitFlip(kb::Clip::Ptr mirror, kb::Clip::Ptr animation, kb::Clip::Ptr activeButton);
    /// One tick. The end of the last half turn runs stopFlipSmooth, which throws kb::ClipError (NoSuchLabel)
    /// when the active button has no "none" or the animation no "ready" (the tick ends there).
    void doFlip();
    /// The end of a flip: timer dropped, parts to their end state, then resetKelvitFlip. Throws as doFlip.
    void stopFlipSmooth();
    /// Stops any flip at once and puts the state back to its rest values; the parts stay as they are.
    void resetKelvitFlip();
    /// Forgets the three parts, leaving a running timer alone (clearMemberData's share).
    void clearTargets();

    int steps() const { return m_steps; }
    int currentStep() const { return m_currentStep; }
    int direction() const { return m_direction; }
    bool isFlipping() const { return m_flipping; }
    int flipCount() const { return m_flipCount; }
    int maxFlips() const { return m_maxFlips; }
    const kb::Clip::Ptr& kelvitMirrorParent() const { return m_kelvitMirrorParent; }
    const kb::Clip::Ptr& kelvitAnimationParent() const { return m_kelvitAnimationParent; }
    const kb::Clip::Ptr& kelvitActiveButtonParent() const { return m_kelvitActiveButtonParent; }
    const std::shared_ptr<kb::Timer>& flipTimer() const { return m_flipTimer; }

private:
    void dropTimer();

    int m_steps = REST_STEPS;
    int m_currentStep = 0;
    int m_direction = -1;
    bool m_flipping = false;
    int m_flipCount = 0;
    int m_maxFlips = REST_MAX_FLIPS;
    kb::Clip::Ptr m_kelvitMirrorParent;
    kb::Clip::Ptr m_kelvitAnimationParent;
    kb::Clip::Ptr m_kelvitActiveButtonParent;
    std::shared_ptr<kb::Timer> m_flipTimer;
};
