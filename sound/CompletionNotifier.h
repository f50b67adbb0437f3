// An event source with listeners: the sound manager's notice that a preload job has ended.
#pragma once

#include <functional>
#include <map>
#include <string>

/// Sends events by type ("complete") to its listeners, in the order they were added. Main thread only.
class CompletionNotifier {
public:
    using Listener = std::function<void(const std::string& type)>;

    /// Gives an id for removeListener.
    int addListener(Listener listener)
    {
        m_listeners.emplace(m_nextId, std::move(listener));
        return m_nextId++;
    }
    void removeListener(int id) { m_listeners.erase(id); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void dispatch(const std::string& type)
    {
        auto listeners = m_listeners; // A listener may add or remove listeners.
        for (auto& [id, listener] : listeners) {
            if (listener)
                listener(type);
        }
    }

private:
    std::map<int, Listener> m_listeners;
    int m_nextId = 1;
};
