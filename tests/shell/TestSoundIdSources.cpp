// The one table of sound id lists: its union and the checks that keep the sound pack consistent.
#include "shell/KORDEX.h"
#include "tools/SoundIdSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(SoundIdSources, UnionHoldsTheCatalogueIdsSortedAndWithoutProblems)
{
    const SoundIdList merged = mergeSoundIdLists(allSoundIdLists());
    // Comparing with an empty vector, not just testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(soundIdProblems(merged), std::vector<std::string>{});
    EXPECT_TRUE(std::is_sorted(merged.fileIds.begin(), merged.fileIds.end()));
    // Finding equal neighbours proves there are no duplicates only because the list is sorted, as
    // checked just before.
    EXPECT_TRUE(std::adjacent_find(merged.fileIds.begin(), merged.fileIds.end()) == merged.fileIds.end());

    // The check runs one way: each catalogue id must be in the union, which may hold further ids
    // from other owners.
    const SoundIdList catalogue = KORDEX().soundIds();
    const std::set<std::string> files(merged.fileIds.begin(), merged.fileIds.end());
    const std::set<std::string> loops(merged.loopIds.begin(), merged.loopIds.end());
    for (const std::string& id : catalogue.fileIds)
        EXPECT_EQ(files.count(id), 1u) << id;
    for (const std::string& id : catalogue.loopIds)
        EXPECT_EQ(loops.count(id), 1u) << id;
}

TEST(SoundIdSources, MergeKeepsEachIdOnceAcrossOwners)
{
    // The braces hold owner, file ids and loop ids. aSound has two owners but comes out once, and
    // bSound, listed first, comes out second because the result is sorted.
    const SoundIdList merged = mergeSoundIdLists({
        {"belt", {"bSound", "aSound"}, {"loopSound"}},
        {"weapon", {"aSound", "cSound"}, {"loopSound"}},
    });
    EXPECT_EQ(merged.fileIds, (std::vector<std::string>{"aSound", "bSound", "cSound"}));
    EXPECT_EQ(merged.loopIds, (std::vector<std::string>{"loopSound"}));
}

TEST(SoundIdSources, ProblemsNameEachBadId)
{
    struct Case {
        const char* name;
        SoundIdList list;
        std::size_t problems;
    };
    // Problems are counted per bad id, not per list: two bad file ids and one bad loop id give 3.
    // An id in both lists gives 1, although it occurs twice.
    const Case cases[] = {
        {"well formed", {"x", {"diobuNameSound", "heartOfDiobu2Sound"}, {"legendLoopSound"}}, 0},
        {"no Sound suffix", {"x", {"diobuName"}, {}}, 1},
        {"only the suffix", {"x", {"Sound"}, {}}, 1},
        {"upper-case start", {"x", {"DiobuNameSound"}, {}}, 1},
        {"not a plain name", {"x", {"diobu/nameSound", "diobu nameSound"}, {"../legendLoopSound"}}, 3},
        {"both a file and a loop", {"x", {"legendLoopSound"}, {"legendLoopSound"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = soundIdProblems(c.list);
        EXPECT_EQ(problems.size(), c.problems);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the owner.
        for (const std::string& problem : problems)
            EXPECT_EQ(problem.rfind("x: ", 0), 0u) << "a problem names its owner: " << problem;
    }
}
