// Key-value stores: locating the folder, reading (with corrupt files moved aside) and the atomic flush.
#include "runtime/KeyValueStore.h"

#include "runtime/RegularFileReader.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace kb {

// A name of this length still leaves room for ".json.corrupt-<timestamp>-<n>" below NAME_MAX.
static constexpr std::size_t MAX_NAME_LENGTH = 100;
static constexpr int MAX_ASIDE_ATTEMPTS = 1000;

static std::string& directoryOverride()
{
    static std::string s_directory;
    return s_directory;
}

void KeyValueStore::setDirectory(const std::string& directory) { directoryOverride() = directory; }

static std::string homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return ".";
}

std::string KeyValueStore::directory()
{
    if (!directoryOverride().empty())
        return directoryOverride();
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules ask.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/kelvitbelt";
    return homeDirectory() + "/.local/share/kelvitbelt";
}

bool KeyValueStore::isValidName(const std::string& name)
{
    if (name.empty() || name.size() > MAX_NAME_LENGTH)
        return false;
    for (char character : name) {
        bool isLetterOrDigit = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                               (character >= '0' && character <= '9');
        if (!isLetterOrDigit && character != '-' && character != '_')
            return false;
    }
    return true;
}

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::string& name)
{
    if (!isValidName(name))
        return nullptr;
    std::string folder = directory();
    std::shared_ptr<KeyValueStore> store(new KeyValueStore(folder, folder + "/" + name + ".json"));
    store->load();
    return store;
}

KeyValueStore::KeyValueStore(std::string directory, std::string path)
    : m_directory(std::move(directory)), m_path(std::move(path))
{
}

std::optional<nlohmann::json> KeyValueStore::get(const std::string& key) const
{
    auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return *found;
}

void KeyValueStore::set(const std::string& key, nlohmann::json value) { m_values[key] = std::move(value); }

void KeyValueStore::remove(const std::string& key) { m_values.erase(key); }

enum class ReadOutcome { Read, Missing, Refused };

// Reads the store file into `text`; on Refused, `problem` says why. Only a regular file of at most
// MAX_FILE_BYTES is read (see readRegularFile), so a FIFO, a device or a huge file in its place is refused at once.
static ReadOutcome readStoreFile(const std::string& path, std::string& text, std::string& problem)
{
    RegularFileRead read = readRegularFile(path, KeyValueStore::MAX_FILE_BYTES, text);
    switch (read.status) {
    case RegularFileStatus::Read:
        return ReadOutcome::Read;
    case RegularFileStatus::OpenFailed:
        if (read.error == ENOENT)
            return ReadOutcome::Missing;
        problem = std::string("cannot open: ") + std::strerror(read.error);
        break;
    case RegularFileStatus::StatFailed:
    case RegularFileStatus::NotRegular:
        problem = "not a regular file";
        break;
    case RegularFileStatus::TooLarge:
        problem = "larger than " + std::to_string(KeyValueStore::MAX_FILE_BYTES) + " bytes";
        break;
    case RegularFileStatus::ReadFailed:
        problem = std::string("cannot read: ") + std::strerror(read.error);
        break;
    }
    return ReadOutcome::Refused;
}

namespace {

/// Follows the parser's events only to see how deep the text nests, and stops it past the bound. (nlohmann's
/// callback parser could do this while building, but it rescans the enclosing container after every object
/// it ends: quadratic in an array of many small objects.)
class NestingCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(nlohmann::json::number_integer_t) { return true; }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return true; }
    bool number_float(nlohmann::json::number_float_t, const nlohmann::json::string_t&) { return true; }
    bool string(nlohmann::json::string_t&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return open(); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(nlohmann::json::string_t&) { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

    bool isTooDeep() const { return m_isTooDeep; }

private:
    bool open()
    {
        m_isTooDeep = ++m_depth > KeyValueStore::MAX_NESTING_DEPTH;
        return !m_isTooDeep;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    bool m_isTooDeep = false;
};

} // namespace

// Parses the store's text; on failure, `problem` says why. The nesting is checked first, so no value deeper
// than MAX_NESTING_DEPTH is ever built (the parser itself keeps its own stack, but copying, dumping or
// comparing a value recurses).
static std::optional<nlohmann::json> parseStoreText(const std::string& text, std::string& problem)
{
    NestingCheck nesting;
    bool isWellFormed = nlohmann::json::sax_parse(text, &nesting);
    if (nesting.isTooDeep()) {
        problem = "nested deeper than " + std::to_string(KeyValueStore::MAX_NESTING_DEPTH) + " levels";
        return std::nullopt;
    }
    auto parsed = isWellFormed ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (parsed.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

void KeyValueStore::load()
{
    std::string text;
    std::string problem;
    switch (readStoreFile(m_path, text, problem)) {
    case ReadOutcome::Missing:
        return;
    case ReadOutcome::Refused:
        break;
    case ReadOutcome::Read:
        if (auto parsed = parseStoreText(text, problem)) {
            m_values = std::move(*parsed);
            return;
        }
        break;
    }
    m_needsMoveAside = true;
    std::string kept;
    if (moveCorruptFileAside())
        kept = m_asidePath.empty() ? "" : "; moved aside to " + m_asidePath;
    else
        kept = "; left in place until it can be moved aside";
    std::fprintf(stderr, "kelvitbelt: store %s: %s, read as empty%s\n", m_path.c_str(), problem.c_str(), kept.c_str());
}

static void syncDirectory(const std::string& directory)
{
    int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // NOTE: some file systems refuse fsync on a folder; the rename itself has already happened then.
    ::fsync(descriptor);
    ::close(descriptor);
}

static std::string timestampNow()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Renames `from` to `to` unless `to` exists. Returns 0, or the errno of the failure (EEXIST when taken).
static int renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // The file system cannot rename without replacing: a hard link fails on an existing name instead.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

bool KeyValueStore::moveCorruptFileAside()
{
    std::string base = m_path + ".corrupt-" + timestampNow();
    for (int attempt = 1; attempt <= MAX_ASIDE_ATTEMPTS; ++attempt) {
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        int error = renameWithoutReplacing(m_path, candidate);
        if (error == EEXIST)
            continue;
        if (error == ENOENT) {
            // Someone else already moved or removed it: nothing is left to keep.
            m_needsMoveAside = false;
            return true;
        }
        if (error != 0)
            return false;
        syncDirectory(m_directory);
        m_asidePath = candidate;
        m_needsMoveAside = false;
        return true;
    }
    return false;
}

static bool writeAll(int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool KeyValueStore::flush()
{
    if (m_needsMoveAside && !moveCorruptFileAside())
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(m_directory, ignored);

    // Invalid UTF-8 in a string is replaced rather than thrown: a flush reports failure only through its result.
    std::string text = m_values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string temporaryPath = m_path + ".tmp-XXXXXX";
    int descriptor = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (written && onBeforeRename)
        onBeforeRename();
    if (!written || ::rename(temporaryPath.c_str(), m_path.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    syncDirectory(m_directory);
    return true;
}

} // namespace kb
