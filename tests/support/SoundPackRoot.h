// A fetch root holding the placeholder sound pack but chosen sounds, so that a test can make them fail to load.
#pragma once

#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <set>
#include <string>

namespace kb::test {

/// A fetch root whose assets/sound/ links every file of the placeholder pack but the ids in `missing`, so
/// that a test can make chosen sounds fail to load.
class SoundPackRoot {
  public:
    explicit SoundPackRoot(const std::set<std::string>& missing) {
        namespace fs = std::filesystem;
        const fs::path pack = fs::path(KELVITBELT_SOURCE_DIR) / "assets" / "sound";
        const fs::path sounds = fs::path(m_folder.path()) / "assets" / "sound";
        fs::create_directories(sounds);
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".mp3" || missing.count(file.stem().string()))
                continue;
            fs::create_symlink(file, sounds / file.filename());
        }
    }
    const std::string& path() const { return m_folder.path(); }

  private:
    TemporaryDirectory m_folder;
};

} // namespace kb::test
