// The sound ids one part of the app can ask for: file sounds and embedded loop sounds, kept apart.
#pragma once

#include <string>
#include <vector>

/// What one owner (the catalogue, a belt, a weapon) can ask the sound library for. A file id names the file
/// "assets/sound/<id>.mp3"; a loop id names the embedded sound "<id>Class", never a file.
struct SoundIdList {
    std::string owner;
    std::vector<std::string> fileIds;
    std::vector<std::string> loopIds;
};

