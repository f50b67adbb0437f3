// The LRU cache, driven by scripts of operations: each row lists the steps, the order left and the evictions.
#include "sound/SoundCache.h"

#include "sound/EmbeddedSound.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Interprets short step scripts against a new cache for each table row, then compares the order
// left, the ids evicted and the size with the row. Only put and setMaxCache return evicted ids, so
// those results are joined into one list in step order. Two direct tests then cover the default
// limit, the release of an evicted sound, lookup by id and clearing. The sounds made here hold no
// samples, because these tests look at ids, pointers and reference counts and play nothing.
PlayableSoundPtr makeSound() { return std::make_shared<EmbeddedSound>(std::make_shared<kb::PlatformSound>(std::vector<float>{}, 1, "t")); }

struct CacheCase {
    const char* name;
    std::vector<std::string> steps; // "put a", "get a", "has a", "remove a", "max 3"
    std::vector<std::string> order; // Left, least recently used first.
    std::vector<std::string> evicted;
};

} // namespace

TEST(SoundCache, LeastRecentlyUsedFirstOut)
{
    const CacheCase cases[] = {
        {"eviction past the limit, oldest first", {"max 2", "put a", "put b", "put c"}, {"b", "c"}, {"a"}},
        {"get makes an id the most recent", {"max 2", "put a", "put b", "get a", "put c"}, {"a", "c"}, {"b"}},
        {"has leaves the order alone", {"max 2", "put a", "put b", "has a", "put c"}, {"b", "c"}, {"a"}},
        {"get of an absent id changes nothing", {"max 2", "put a", "get z", "put b"}, {"a", "b"}, {}},
        {"a second put of an id replaces it and makes it recent", {"max 2", "put a", "put b", "put a", "put c"}, {"a", "c"}, {"b"}},
        {"remove drops map entry and order", {"put a", "put b", "remove a", "remove z"}, {"b"}, {}},
        {"a lower limit evicts at once, oldest first", {"put a", "put b", "put c", "put d", "max 1"}, {"d"}, {"a", "b", "c"}},
        {"a limit of 0 is ignored", {"max 2", "put a", "put b", "max 0", "put c"}, {"b", "c"}, {"a"}},
        {"a negative limit is ignored", {"max 1", "max -5", "put a", "put b"}, {"b"}, {"a"}},
        {"an empty id is not stored", {"put ", "put a"}, {"a"}, {}},
        {"a null sound is not stored", {"put-null a", "put b"}, {"b"}, {}},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        SoundCache cache;
        std::vector<std::string> evicted;
        for (auto& step : row.steps) {
            std::string op = step.substr(0, step.find(' '));
            // Each step needs its space, even with an empty argument: in "put " the space is at
            // index 3, so the argument starts at 4 and is the empty id. Without a space, npos + 1
            // would wrap to 0 and the whole step would become the argument.
            std::string argument = step.substr(step.find(' ') + 1);
            std::vector<std::string> out;
            if (op == "put")
                out = cache.put(argument, makeSound());
            else if (op == "put-null")
                out = cache.put(argument, nullptr);
            else if (op == "get")
                cache.get(argument);
            else if (op == "has")
                cache.has(argument);
            else if (op == "remove")
                cache.remove(argument);
            else if (op == "max")
                out = cache.setMaxCache(std::stoi(argument));
            // One step can evict several ids: "max 1" after four puts returns a, b and c from a
            // single call.
            evicted.insert(evicted.end(), out.begin(), out.end());
        }
        EXPECT_EQ(cache.order(), row.order);
        EXPECT_EQ(evicted, row.evicted);
        EXPECT_EQ(cache.size(), static_cast<int>(row.order.size()));
    }
}

TEST(SoundCache, FiftyByDefaultAndTheFirstOfFiftyOneIsEvicted)
{
    SoundCache cache;
    EXPECT_EQ(cache.maxCache(), SoundCache::DEFAULT_MAX_CACHE);
    // Held in a local so that its reference count can still be read after the eviction.
    auto first = makeSound();
    cache.put("sound0", first);
    std::vector<std::string> evicted;
    // With sound0 already stored, index 49 brings the cache to exactly 50 entries and index 50 is
    // the first put to evict.
    for (int index = 1; index <= 50; ++index) {
        auto out = cache.put("sound" + std::to_string(index), makeSound());
        evicted.insert(evicted.end(), out.begin(), out.end());
    }
    EXPECT_EQ(evicted, std::vector<std::string>{"sound0"});
    EXPECT_EQ(cache.size(), 50);
    EXPECT_EQ(cache.get("sound0"), nullptr);
    EXPECT_EQ(first.use_count(), 1); // The cache let go; a holder would keep it playing.
}

TEST(SoundCache, GetGivesTheStoredSound)
{
    SoundCache cache;
    auto sound = makeSound();
    cache.put("a", sound);
    // Compares pointers, so a copy of the sound would not pass.
    EXPECT_EQ(cache.get("a"), sound);
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_FALSE(cache.has("a"));
    EXPECT_TRUE(cache.order().empty());
}
