// Where the app's assets live: the folder that holds clips/ and sound/, and the fetch root above it.
#pragma once

#include <memory>
#include <string>

namespace kb {

/// The asset folder of a run and the fetch root from which sound paths ("assets/sound/<id>.mp3") resolve.
/// A folder named "assets" has its parent as fetch root. Any other folder gets a private temporary fetch root
/// holding a link "assets" to it, made by prepareFetchRoot() and removed with this object.
class AssetLocation {
public:
    /// `requested` is --assets (or "" for the default: the source tree's assets folder when it exists, else
    /// ./assets). Nothing is created here. Returns nullptr and sets `error` when the folder is missing.
    static std::unique_ptr<AssetLocation> resolve(const std::string& requested, std::string& error);
    ~AssetLocation();
    AssetLocation(const AssetLocation&) = delete;
    AssetLocation& operator=(const AssetLocation&) = delete;

    const std::string& assetsDirectory() const { return m_assetsDirectory; }
    std::string clipsDirectory() const { return m_assetsDirectory + "/clips"; }
    std::string embeddedSoundsDirectory() const { return m_assetsDirectory + "/sound/embedded"; }

    /// Makes the fetch root ready (the temporary link, when one is needed). False and `error` set on failure.
    bool prepareFetchRoot(std::string& error);
    /// Valid after prepareFetchRoot().
    const std::string& fetchRoot() const { return m_fetchRoot; }

private:
    explicit AssetLocation(std::string assetsDirectory) : m_assetsDirectory(std::move(assetsDirectory)) {}

    std::string m_assetsDirectory; ///< Absolute.
    std::string m_fetchRoot;
    std::string m_temporaryRoot; ///< The folder made for the link, if any.
};

} // namespace kb
