// Batches, pumps and the ends of loads.
#include "sound/SoundLoader.h"

#include "sound/SoundDiagnostics.h"

#include "runtime/EventLoop.h"

#include <algorithm>
#include <utility>

std::shared_ptr<SoundLoader> SoundLoader::create() { return std::shared_ptr<SoundLoader>(new SoundLoader()); }

void SoundLoader::setMaxLoading(int maxLoading) { m_maxLoading = std::max(maxLoading, 1); }

void SoundLoader::load(std::vector<std::string> ids, OnLoaded onLoaded, OnProgress onProgress, OnComplete onComplete)
{
    if (m_running) {
        SoundDiagnostics::write("[SoundLoader] load ignored: a batch is already running.");
        return;
    }
    if (!loadFn) {
        SoundDiagnostics::write("[SoundLoader] load ignored: no loadFn set.");
        return;
    }
    ++m_batch;
    m_ids.assign(ids.begin(), ids.end());
    m_total = static_cast<int>(m_ids.size());
    m_completed = 0;
    m_inFlight = 0;
    if (m_ids.empty()) {
        // Finished before it ran: its callbacks stay this call's own, so a batch that its progress report
        // begins keeps its callbacks and its running state, and this one still completes.
        m_onLoaded = nullptr;
        m_onProgress = nullptr;
        m_onComplete = nullptr;
        if (onProgress)
            onProgress(0, 0);
        if (onComplete)
            onComplete();
        return;
    }
    m_onLoaded = std::move(onLoaded);
    m_onProgress = std::move(onProgress);
    m_onComplete = std::move(onComplete);
    m_running = true;
    pump();
}

void SoundLoader::abort()
{
    ++m_batch;
    m_ids.clear();
    m_inFlight = 0;
    m_running = false;
    m_onLoaded = nullptr;
    m_onProgress = nullptr;
    m_onComplete = nullptr;
}

void SoundLoader::pump()
{
    if (m_pumping)
        return;
    m_pumping = true;
    std::uint64_t batch = m_batch;
    auto self = shared_from_this();
    int started = 0;
    while (m_running && m_batch == batch && started < m_maxLoading && m_inFlight < m_maxLoading && !m_ids.empty()) {
        std::string id = std::move(m_ids.front());
        m_ids.pop_front();
        ++m_inFlight;
        ++started;
        std::weak_ptr<SoundLoader> weakSelf = self;
        // Each load ends once: a strategy that reports it again (through any copy of done) counts it once.
        auto ended = std::make_shared<bool>(false);
        loadFn(id, [weakSelf, batch, id, ended](PlayableSoundPtr sound, std::optional<std::string> error) {
            if (std::exchange(*ended, true))
                return;
            if (auto loader = weakSelf.lock())
                loader->loadEnded(batch, id, sound, error);
        });
    }
    m_pumping = false;
    if (!m_running)
        return;
    // A batch begun inside this pump's callbacks (a finished batch's onComplete) has not been pumped yet.
    if (m_batch != batch) {
        pump();
        return;
    }
    if (m_inFlight == 0 && !m_ids.empty()) {
        std::weak_ptr<SoundLoader> weakSelf = self;
        kb::setTimeout(1, [weakSelf, batch] {
            auto loader = weakSelf.lock();
            if (loader && loader->m_running && loader->m_batch == batch)
                loader->pump();
        });
    }
}

void SoundLoader::loadEnded(std::uint64_t batch, const std::string& id, const PlayableSoundPtr& sound, const std::optional<std::string>& error)
{
    if (!m_running || batch != m_batch)
        return;
    m_inFlight = std::max(m_inFlight - 1, 0);
    ++m_completed;
    if (sound) {
        if (m_onLoaded)
            m_onLoaded(id, sound);
    } else {
        SoundDiagnostics::write("[SoundLoader] skipped '" + id + "': " + error.value_or("unknown error"));
    }
    if (m_onProgress)
        m_onProgress(m_completed, m_total);
    if (!m_running || batch != m_batch)
        return; // A callback aborted this batch or began another.
    if (m_completed >= m_total && m_ids.empty()) {
        finish();
        return;
    }
    if (!m_pumping)
        pump();
}

void SoundLoader::finish()
{
    m_running = false;
    auto onComplete = std::move(m_onComplete);
    m_onLoaded = nullptr;
    m_onProgress = nullptr;
    m_onComplete = nullptr;
    if (onComplete)
        onComplete();
}
