// Named key-value stores kept as JSON files in the user's data folder, written atomically on flush.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kb {

/// One named store, the JSON object in `<directory>/<name>.json`. Reading never fails: a missing file is an
/// empty store, and an unreadable or corrupt one (not a regular file, over MAX_FILE_BYTES, not JSON, nested
/// deeper than MAX_NESTING_DEPTH, or not a JSON object) counts as empty and is moved aside to
/// `<name>.json.corrupt-<timestamp>` (never over an earlier aside file), so nothing saved is lost; one line on
/// standard error names the file, what is wrong and where it went. The file is opened without blocking, so a
/// FIFO or a device in its place is refused at once.
/// flush() writes a temporary file in the same folder, syncs it, renames it over the store's file and syncs
/// the folder, so a crash at any point leaves either the old file or the new one.
class KeyValueStore {
public:
    /// The largest store file read; a bigger one counts as corrupt.
    static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    /// The deepest nesting of arrays and objects read (the store's own object is level 1). Deeper values are
    /// refused while parsing, before they are built: copying, dumping or comparing a value recurses.
    static constexpr int MAX_NESTING_DEPTH = 64;

    /// The store `name` in `directory()`; nullptr when the name is not letters, digits, '-' and '_' only
    /// (so a name can never change the path). Never fails otherwise.
    static std::shared_ptr<KeyValueStore> open(const std::string& name);
    static bool isValidName(const std::string& name);

    /// Where stores live: `--store DIR`, else $XDG_DATA_HOME/kelvitbelt, else ~/.local/share/kelvitbelt.
    /// An empty `directory` goes back to the default.
    static void setDirectory(const std::string& directory);
    static std::string directory();

    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    /// Writes the store to disk, creating the folder when needed. False (and the old file untouched) when
    /// writing fails, or when a corrupt file could not be moved aside yet.
    bool flush();
    /// The file behind the store.
    const std::string& filePath() const { return m_path; }
    /// The file a corrupt store was moved to when it was opened, if any.
    const std::string& asidePath() const { return m_asidePath; }

    /// Test hook: runs inside flush() once the temporary file is written and synced, just before the rename.
    std::function<void()> onBeforeRename;

private:
    KeyValueStore(std::string directory, std::string path);
    void load();
    bool moveCorruptFileAside();

    std::string m_directory;
    std::string m_path;
    std::string m_asidePath;
    bool m_needsMoveAside = false;
    nlohmann::json m_values = nlohmann::json::object();
};

} // namespace kb
