// Least recently used first out.
#include "sound/SoundCache.h"

#include <algorithm>

// Keeps a map of sounds and a list of ids in step, so that an id held in one stands exactly once
// in the other. Storing and finding a sound both move its id to the back of the list, which leaves
// the least recently used at the front for eviction.
std::vector<std::string> SoundCache::put(const std::string& id, PlayableSoundPtr sound)
{
    if (id.empty() || !sound)
        return {};
    m_sounds[id] = std::move(sound);
    touch(id);
    return evictExcess();
}

PlayableSoundPtr SoundCache::get(const std::string& id)
{
    auto found = m_sounds.find(id);
    if (found == m_sounds.end())
        return nullptr;
    touch(id);
    return found->second;
}

void SoundCache::remove(const std::string& id)
{
    if (m_sounds.erase(id) == 0)
        return;
    std::erase(m_order, id);
}

std::vector<std::string> SoundCache::setMaxCache(int maxCache)
{
    if (maxCache < 1)
        return {};
    m_maxCache = maxCache;
    return evictExcess();
}

void SoundCache::clear()
{
    m_sounds.clear();
    m_order.clear();
}

void SoundCache::touch(const std::string& id)
{
    std::erase(m_order, id);
    m_order.push_back(id);
}

std::vector<std::string> SoundCache::evictExcess()
{
    std::vector<std::string> evicted;
    // With a limit of 2 and the order a, b, storing c evicts a. The limit never falls below 1, so
    // the sound just stored stays.
    while (static_cast<int>(m_sounds.size()) > m_maxCache && !m_order.empty()) {
        std::string oldest = m_order.front();
        m_order.erase(m_order.begin());
        m_sounds.erase(oldest);
        evicted.push_back(std::move(oldest));
    }
    return evicted;
}
