// The one folder a fuzz target may write in: made under $TMPDIR (or /tmp) on first use, removed at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kb::fuzz {

/// The folder's path; aborts when none can be made, since a target must never write elsewhere.
inline const std::string& temporaryFolder()
{
    static const std::string s_folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvitbelt-fuzz-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data()))
            std::abort();
        std::string folder(buffer.data());
        static const std::string s_removed = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(s_removed, ignored);
        });
        return folder;
    }();
    return s_folder;
}

} // namespace kb::fuzz
