// The least-recently-used cache of unpinned sounds.
#pragma once

#include "sound/Forward.h"

#include <map>
#include <string>
#include <vector>

/// Sounds by id, at most `maxCache` of them; the order lists the ids from least to most recently used (a plain
/// list of at most 50 ids, searched linearly). An evicted sound still plays for whoever holds it.
class SoundCache {
public:
    static constexpr int DEFAULT_MAX_CACHE = 50;

    /// Stores `sound` as the most recently used; gives the evicted ids, oldest first. An empty id or a null
    /// sound gives an empty list and changes nothing.
    std::vector<std::string> put(const std::string& id, PlayableSoundPtr sound);
    /// The sound of `id`, which becomes the most recently used; null when absent.
    PlayableSoundPtr get(const std::string& id);
    /// Whether `id` is held; the order is not touched.
    bool has(const std::string& id) const { return m_sounds.count(id) != 0; }
    void remove(const std::string& id);
    int size() const { return static_cast<int>(m_sounds.size()); }
    int maxCache() const { return m_maxCache; }
    /// A value below 1 is ignored; otherwise the excess is evicted at once. Gives the evicted ids, oldest first.
    std::vector<std::string> setMaxCache(int maxCache);
    void clear();
    /// The ids from least to most recently used.
    const std::vector<std::string>& order() const { return m_order; }

private:
    void touch(const std::string& id);
    std::vector<std::string> evictExcess();

    int m_maxCache = DEFAULT_MAX_CACHE;
    std::map<std::string, PlayableSoundPtr> m_sounds;
    std::vector<std::string> m_order;
};
