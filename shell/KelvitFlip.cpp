// The flip's timer ticks and its end.
#include "shell/KelvitFlip.h"

KelvitFlip::~KelvitFlip() { dropTimer(); }

void KelvitFlip::startKelvitFlip(kb::Clip::Ptr mirror, kb::Clip::Ptr animation, kb::Clip::Ptr activeButton)
{
    if (!mirror || m_flipping)
        return;
    m_flipping = true;
    m_flipCount = 0;
    m_currentStep = 0;
    m_direction = -1;
    m_kelvitMirrorParent = std::move(mirror);
    m_kelvitAnimationParent = std::move(animation);
    m_kelvitActiveButtonParent = std::move(activeButton);
    dropTimer();
    m_flipTimer = kb::Timer::createRepeating(TICK_MS, [this] { doFlip(); });
    m_flipTimer->start();
}

void KelvitFlip::doFlip()
{
    ++m_currentStep;
    double t = static_cast<double>(m_currentStep) / m_steps;
    // Without a mirror part (clearMemberData ran, resetKelvitFlip not yet) the tick ends here.
    if (!m_kelvitMirrorParent)
        return;
    m_kelvitMirrorParent->setScaleX(m_direction == -1 ? 1 - 2 * t : -1 + 2 * t);
    if (m_currentStep < m_steps)
        return;
    m_currentStep = 0;
    m_direction = -m_direction;
    ++m_flipCount;
    if (m_flipCount >= m_maxFlips)
        stopFlipSmooth();
}

void KelvitFlip::stopFlipSmooth()
{
    dropTimer();
    m_flipping = false;
    if (m_kelvitActiveButtonParent)
        m_kelvitActiveButtonParent->gotoAndStop("none");
    if (m_kelvitAnimationParent)
        m_kelvitAnimationParent->gotoAndStop("ready");
    if (m_kelvitMirrorParent)
        m_kelvitMirrorParent->setScaleX(m_direction == -1 ? 1 : -1);
    resetKelvitFlip();
}

void KelvitFlip::resetKelvitFlip()
{
    m_steps = REST_STEPS;
    m_currentStep = 0;
    m_direction = -1;
    m_flipping = false;
    m_flipCount = 0;
    m_maxFlips = REST_MAX_FLIPS;
    clearTargets();
    dropTimer();
}

void KelvitFlip::clearTargets()
{
    m_kelvitMirrorParent.reset();
    m_kelvitAnimationParent.reset();
    m_kelvitActiveButtonParent.reset();
}

void KelvitFlip::dropTimer()
{
    if (!m_flipTimer)
        return;
    // NOTE: this may run inside the timer's own tick; Timer::fire keeps the timer alive, and the tick's
    // lambda touches nothing of its own once it has called doFlip.
    m_flipTimer->stop();
    m_flipTimer->onTimeout = nullptr;
    m_flipTimer.reset();
}
