// A channel handed to the app by a play: stop, and one completion notification that never follows a stop.
#pragma once

#include "runtime/Mixer.h"
#include "sound/Forward.h"

#include <functional>

/// One play of a sound, over a mixer channel. The channel keeps itself (and so this object) alive while it
/// plays, so a caller may set onComplete and drop its pointer. The sound's own bookkeeping (a voice going back
/// to its idle list) runs before onComplete. Main thread only.
class PlayChannel {
public:
    /// Wraps `channel` (not null); `onNaturalEnd` runs first when the channel ends by itself.
    static PlayChannelPtr wrap(kb::ChannelPtr channel, std::function<void()> onNaturalEnd = {});

    kb::ChannelId id() const { return m_channel->id(); }
    /// Ends the play; it never completes. Stopping a stopped or finished channel does nothing.
    void stop() { m_channel->stop(); }
    /// Neither stopped nor ended.
    bool isActive() const { return m_channel->isActive(); }
    const kb::ChannelPtr& channel() const { return m_channel; }

    /// Runs once, on the main thread, when the play ends by itself after its last repeat; never after a stop.
    std::function<void()> onComplete;

    explicit PlayChannel(kb::ChannelPtr channel) : m_channel(std::move(channel)) {}

private:
    void complete();

    kb::ChannelPtr m_channel;
    std::function<void()> m_onNaturalEnd;
};
