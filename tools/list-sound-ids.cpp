// Prints every sound id the app can ask for, one "file <id>" or "loop <id>" line each, for the sound pack.
#include "tools/SoundIdSources.h"

#include <cstdio>

int main()
{
    const SoundIdList ids = mergeSoundIdLists(allSoundIdLists());
    const std::vector<std::string> problems = soundIdProblems(ids);
    if (!problems.empty()) {
        for (const std::string& problem : problems)
            std::fprintf(stderr, "list-sound-ids: %s\n", problem.c_str());
        return 1;
    }
    for (const std::string& id : ids.fileIds)
        std::printf("file %s\n", id.c_str());
    for (const std::string& id : ids.loopIds)
        std::printf("loop %s\n", id.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
