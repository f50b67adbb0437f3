// Hooks a play's completion onto its mixer channel.
#include "sound/PlayChannel.h"

#include <cassert>

PlayChannelPtr PlayChannel::wrap(kb::ChannelPtr channel, std::function<void()> onNaturalEnd)
{
    assert(channel && "a play channel wraps a mixer channel");
    auto playChannel = std::make_shared<PlayChannel>(std::move(channel));
    playChannel->m_onNaturalEnd = std::move(onNaturalEnd);
    // NOTE: this closure and m_channel form a cycle on purpose: it keeps the wrapper alive while the channel
    // plays. The mixer clears the channel's onComplete once it finished, stopped or not, which breaks it.
    playChannel->m_channel->onComplete = [playChannel] { playChannel->complete(); };
    return playChannel;
}

void PlayChannel::complete()
{
    auto naturalEnd = std::move(m_onNaturalEnd);
    auto continuation = std::move(onComplete);
    m_onNaturalEnd = nullptr;
    onComplete = nullptr;
    if (naturalEnd)
        naturalEnd();
    if (continuation)
        continuation();
}
