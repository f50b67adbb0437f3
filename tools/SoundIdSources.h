// The one table of sound id lists: every part of the app that asks for sounds by fixed id has one entry.
#pragma once

#include "shell/SoundIdList.h"

#include <string>
#include <vector>

/// One list per owner, as the owners themselves build them (the catalogue from its records, a belt or a
/// weapon from its own sound table), in the order of the table in SoundIdSources.cpp.
std::vector<SoundIdList> allSoundIdLists();

/// The union of `lists`, owner "app": each file id and each loop id once, sorted.
SoundIdList mergeSoundIdLists(const std::vector<SoundIdList>& lists);

/// What makes `list` unusable for the sound pack, one line each: an id that is not a lowerCamel name of
/// letters and digits ending in "Sound", or an id listed both as a file and as a loop. Empty when all is
/// well.
std::vector<std::string> soundIdProblems(const SoundIdList& list);

