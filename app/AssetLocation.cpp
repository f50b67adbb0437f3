// Resolving the asset folder and its fetch root, with a temporary link for folders not named "assets".
#include "app/AssetLocation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace kb {

// Turns the requested folder into an absolute path, then finds a directory under which that folder
// can be reached as "assets". resolve() only checks and builds the object, while
// prepareFetchRoot() may create a temporary directory with a symbolic link in it. m_temporaryRoot
// records that directory and tells the destructor whether there is anything to remove.
static std::string defaultAssetsDirectory()
{
#ifdef KELVITBELT_SOURCE_ASSETS
    std::error_code ignored;
    if (std::filesystem::is_directory(KELVITBELT_SOURCE_ASSETS, ignored))
        return KELVITBELT_SOURCE_ASSETS;
#endif
    return "assets";
}

std::unique_ptr<AssetLocation> AssetLocation::resolve(const std::string& requested, std::string& error)
{
    std::string directory = requested.empty() ? defaultAssetsDirectory() : requested;
    std::error_code failure;
    if (!std::filesystem::is_directory(directory, failure)) {
        // A path that exists but is a plain file leaves `failure` clear, hence the fallback text.
        error = "asset folder '" + directory + "': " + (failure ? failure.message() : std::string("not a folder"));
        return nullptr;
    }
    auto absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(directory), failure);
    if (failure) {
        error = "asset folder '" + directory + "': " + failure.message();
        return nullptr;
    }
    return std::unique_ptr<AssetLocation>(new AssetLocation(absolute.string()));
}

bool AssetLocation::prepareFetchRoot(std::string& error)
{
    std::filesystem::path directory(m_assetsDirectory);
    // For example, "/data/assets" gives the fetch root "/data" and needs no link.
    if (directory.filename() == "assets") {
        m_fetchRoot = directory.parent_path().string();
        return true;
    }
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "kelvitbelt-assets-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real directory name afterwards.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a fetch root for '" + m_assetsDirectory + "': " + std::strerror(errno);
        return false;
    }
    // Recorded before the link is made, so that the destructor removes the directory even when
    // symlink fails.
    m_temporaryRoot = pattern;
    std::string link = m_temporaryRoot + "/assets";
    if (::symlink(m_assetsDirectory.c_str(), link.c_str()) != 0) {
        error = "cannot link '" + link + "' to '" + m_assetsDirectory + "': " + std::strerror(errno);
        return false;
    }
    m_fetchRoot = m_temporaryRoot;
    return true;
}

AssetLocation::~AssetLocation()
{
    if (m_temporaryRoot.empty())
        return;
    // The link goes first because rmdir only removes an empty directory; unlink takes away the
    // link and not the folder it points to.
    std::string link = m_temporaryRoot + "/assets";
    ::unlink(link.c_str());
    ::rmdir(m_temporaryRoot.c_str());
}

} // namespace kb
