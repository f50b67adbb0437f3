// A headless run's trace read back for the road tests: its events in order, searched by text, with sound
// chains matched play by play.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace roadtest {

/// One trace line: its stamp and its event with the fields ("play assets/sound/x.mp3 loops=0 ch=3").
struct TraceEvent {
    std::int64_t ms = 0;
    std::int64_t frame = 0;
    std::string text;
};

/// The trace of one run. Indices are positions in the trace; a range [from, to) is half open, and `to` may be
/// NONE for "to the end".
///
/// A chain is a list of expected events, matched in order within a range (other events may come between):
/// - "play <source> loops=<n>" matches a play of that source that got a channel, and remembers the channel;
/// - "end" matches the end of the channel remembered last;
/// - anything else matches an event word for word, where the word "*" stands for any one word;
/// - "+<ms> " before any of them asks that the event be stamped that many milliseconds after the event
///   matched before it: "+0 play ..." is a play started in the moment the sound before it ended.
class RoadTrace {
  public:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    explicit RoadTrace(const std::string& text);

    std::size_t size() const { return m_events.size(); }
    const TraceEvent& at(std::size_t index) const { return m_events.at(index); }

    /// The first event at or after `from` that matches `pattern` word for word ("*" for any word), or NONE.
    std::size_t find(const std::string& pattern, std::size_t from = 0) const;
    /// The positions of every event in [from, to) that matches `pattern`.
    std::vector<std::size_t> findAll(const std::string& pattern, std::size_t from = 0,
                                     std::size_t to = NONE) const;
    /// The first tap after `index`, or the end of the trace: where the segment of one user action ends.
    std::size_t nextTap(std::size_t index) const;

    /// The events of [from, to) whose text starts with `prefix`.
    std::vector<std::string> eventsWith(const std::string& prefix, std::size_t from = 0,
                                        std::size_t to = NONE) const;
    /// The sounds started in [from, to), each as "play <source> loops=<n>", with " ch=none" when none played.
    std::vector<std::string> playsIn(std::size_t from, std::size_t to = NONE) const;
    /// The channel of the play event at `index` ("" when it is not a play).
    std::string channelAt(std::size_t index) const;

    /// Succeeds when `chain` (see above) is found in order within [from, to).
    ::testing::AssertionResult hasChain(std::size_t from, std::size_t to,
                                        const std::vector<std::string>& chain) const;

    /// The lines of [from, to) as the trace wrote them, for failure messages.
    std::string textOf(std::size_t from, std::size_t to = NONE) const;

  private:
    std::size_t endOf(std::size_t to) const {
        return to == NONE || to > m_events.size() ? m_events.size() : to;
    }

    std::vector<TraceEvent> m_events;
};

} // namespace roadtest
