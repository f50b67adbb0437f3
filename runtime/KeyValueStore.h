// Named key-value stores kept as JSON files in the user's data folder, written atomically on flush.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace kb {

/// One named store. Reading never fails: an unreadable or corrupt file counts as an empty store and is moved
/// aside (renamed, never overwritten), so nothing saved is lost. flush() writes a temporary file, syncs it
/// and renames it over the store's file.
class KeyValueStore {
public:
    /// The store `name` in `directory()`.
    static std::shared_ptr<KeyValueStore> open(const std::string& name);

    /// Where stores live: `--store DIR`, else $XDG_DATA_HOME/kelvitbelt, else ~/.local/share/kelvitbelt.
    static void setDirectory(const std::string& directory);
    static std::string directory();

    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    /// Writes the store to disk. False (and the old file untouched) when writing fails.
    bool flush();
    /// The file behind the store.
    const std::string& filePath() const { return m_path; }

private:
    explicit KeyValueStore(std::string path);
    std::string m_path;
    nlohmann::json m_values = nlohmann::json::object();
};

} // namespace kb
