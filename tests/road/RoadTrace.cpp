// Reading a headless run's trace for the road tests: events, searches and chains.
#include "tests/road/RoadTrace.h"

#include <sstream>

namespace roadtest {

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Whitespace runs collapse, but the word counts must agree, so "*" stands for exactly one word:
// "end *" matches "end ch=3" and not a bare "end".
bool matchesWords(const std::string& text, const std::string& pattern) {
    std::vector<std::string> have = wordsOf(text);
    std::vector<std::string> want = wordsOf(pattern);
    if (have.size() != want.size())
        return false;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i] != "*" && want[i] != have[i])
            return false;
    }
    return true;
}

// A play pattern "play <source> loops=<n>" against "play <source> loops=<n> ch=<id>" with a real channel.
bool matchesPlay(const std::string& text, const std::string& pattern) {
    // This is a literal prefix test, so "*" is no wildcard in a play pattern. Including " ch=" in
    // the prefix keeps "loops=1" from matching "loops=10".
    std::string prefix = pattern + " ch=";
    return text.starts_with(prefix) && text.substr(prefix.size()) != "none";
}

} // namespace

RoadTrace::RoadTrace(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        TraceEvent event;
        // A line that doesn't begin with two integers is skipped, so positions count parsed events
        // and not lines of the text.
        if (!(words >> event.ms >> event.frame))
            continue;
        // Dropping the separator first leaves the text starting at its first word, which the
        // starts_with("tap ") and "play " tests rely on. A line with stamps alone still becomes an
        // event, with empty text.
        words >> std::ws;
        std::getline(words, event.text);
        m_events.push_back(std::move(event));
    }
}

std::size_t RoadTrace::find(const std::string& pattern, std::size_t from) const {
    for (std::size_t i = from; i < m_events.size(); ++i) {
        if (matchesWords(m_events[i].text, pattern))
            return i;
    }
    return NONE;
}

std::vector<std::size_t> RoadTrace::findAll(const std::string& pattern, std::size_t from,
                                            std::size_t to) const {
    std::vector<std::size_t> found;
    for (std::size_t i = from; i < endOf(to); ++i) {
        if (matchesWords(m_events[i].text, pattern))
            found.push_back(i);
    }
    return found;
}

std::size_t RoadTrace::nextTap(std::size_t index) const {
    for (std::size_t i = index + 1; i < m_events.size(); ++i) {
        if (m_events[i].text.starts_with("tap "))
            return i;
    }
    // Without a later tap this is size() and not NONE, so the result can be passed on as the `to`
    // of a range.
    return m_events.size();
}

std::vector<std::string> RoadTrace::eventsWith(const std::string& prefix, std::size_t from,
                                               std::size_t to) const {
    std::vector<std::string> found;
    for (std::size_t i = from; i < endOf(to); ++i) {
        if (m_events[i].text.starts_with(prefix))
            found.push_back(m_events[i].text);
    }
    return found;
}

std::vector<std::string> RoadTrace::playsIn(std::size_t from, std::size_t to) const {
    std::vector<std::string> plays;
    for (const std::string& play : eventsWith("play ", from, to)) {
        // Each play event must carry a " ch=" field, since substr throws when rfind finds none.
        // "play a loops=0 ch=3" becomes "play a loops=0", so expectations needn't know channel
        // ids, while " ch=none" stays visible.
        std::size_t channel = play.rfind(" ch=");
        bool played = play.substr(channel) != " ch=none";
        plays.push_back(play.substr(0, channel) + (played ? "" : " ch=none"));
    }
    return plays;
}

// A play that got no channel yields "none", not "". An index past the end throws, through at().
std::string RoadTrace::channelAt(std::size_t index) const {
    const std::string& text = m_events.at(index).text;
    std::size_t channel = text.rfind(" ch=");
    if (!text.starts_with("play ") || channel == std::string::npos)
        return {};
    return text.substr(channel + 4);
}

::testing::AssertionResult RoadTrace::hasChain(std::size_t from, std::size_t to,
                                               const std::vector<std::string>& chain) const {
    // The search is greedy: each expected event takes the first match after the previous one and
    // never goes back to try a later one.
    std::size_t last = endOf(to);
    std::size_t at = from;
    std::size_t previous = NONE;
    std::string channel;
    for (const std::string& expected : chain) {
        std::string pattern = expected;
        std::int64_t delay = -1;
        if (pattern.starts_with("+")) {
            std::size_t space = pattern.find(' ');
            delay = std::stoll(pattern.substr(1, space - 1));
            pattern = pattern.substr(space + 1);
        }
        if (pattern == "end") {
            if (channel.empty())
                return ::testing::AssertionFailure() << "'end' before any play in the chain";
            // The channel is that of the latest matched play, so with two overlapping sounds in a
            // chain "end" can only mean the second.
            pattern = "end ch=" + channel;
        }
        bool isPlay = pattern.starts_with("play ");
        std::size_t found = NONE;
        for (std::size_t i = at; i < last && found == NONE; ++i) {
            if (isPlay ? matchesPlay(m_events[i].text, pattern) : matchesWords(m_events[i].text, pattern))
                found = i;
        }
        if (found == NONE)
            return ::testing::AssertionFailure() << "missing, or out of order: '" << expected << "' in\n"
                                                 << textOf(from, to);
        // Only the first match is timed. After an end at 1500 ms, "+0 play b loops=0" fails if the
        // first such play is at 1510. A delay on the chain's first entry has nothing to count from
        // and is ignored.
        if (delay >= 0 && previous != NONE && m_events[found].ms - m_events[previous].ms != delay)
            return ::testing::AssertionFailure()
                   << "'" << expected << "' at " << m_events[found].ms << " ms, " << delay << " ms after "
                   << m_events[previous].ms << " ms wanted\n"
                   << textOf(from, to);
        if (isPlay)
            channel = channelAt(found);
        previous = found;
        // Stepping past the match keeps one event from satisfying two entries, even when
        // neighbours share a stamp.
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

std::string RoadTrace::textOf(std::size_t from, std::size_t to) const {
    std::string text;
    for (std::size_t i = from; i < endOf(to); ++i)
        text += std::to_string(m_events[i].ms) + " " + std::to_string(m_events[i].frame) + " " +
                m_events[i].text + "\n";
    return text;
}

} // namespace roadtest
