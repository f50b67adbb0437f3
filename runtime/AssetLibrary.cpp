// The clip library's symbol table, and its load entry points (the work is AssetLoader's).
#include "runtime/AssetLibrary.h"

#include "runtime/AssetError.h"
#include "runtime/AssetLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kb {

// Holds the finished symbols by name and wraps loading so that failures come back as text. Both
// load functions run inside `runLoad`: they feed an AssetLoader one file at a time and call
// `finish` once after the last, because templates and symbols may be used across files. `find`
// returns a pointer owned by the library, or null for an unknown name.
const Symbol* AssetLibrary::find(const std::string& name) const
{
    auto it = m_symbols.find(name);
    return it == m_symbols.end() ? nullptr : it->second.get();
}

std::vector<std::string> AssetLibrary::names() const
{
    std::vector<std::string> result;
    result.reserve(m_symbols.size());
    for (const auto& entry : m_symbols)
        result.push_back(entry.first);
    // The hash map has no useful order, so the names are sorted to give the same list each time.
    std::sort(result.begin(), result.end());
    return result;
}

void AssetLibrary::add(Symbol symbol)
{
    // Copied first, because the symbol is moved from in the next statement. Replacing a name
    // destroys the old Symbol, and pointers that `find` returned for it then dangle.
    std::string name = symbol.name;
    m_symbols[name] = std::make_unique<Symbol>(std::move(symbol));
}

/// Runs one load, turning every failure into a message: nothing thrown inside the loader escapes.
template <typename Steps>
static AssetLoadResult runLoad(const std::string& where, Steps&& steps)
{
    // The specific types come before std::exception, their common base. An AssetError already
    // names its file; the others get `where` in front.
    try {
        return {steps(), {}};
    } catch (const AssetError& error) {
        return {nullptr, error.what()};
    } catch (const nlohmann::json::exception& error) {
        return {nullptr, where + ": " + error.what()};
    } catch (const std::exception& error) {
        return {nullptr, where + ": " + error.what()};
    }
}

static std::string readFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw AssetError(path.string() + ": cannot open: " + std::strerror(errno));
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad())
        throw AssetError(path.string() + ": cannot read: " + std::strerror(errno));
    return std::move(text).str();
}

static std::vector<std::filesystem::path> libraryFiles(const std::string& directory)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error))
        throw AssetError(directory + ": not a directory" + (error ? ": " + error.message() : ""));
    std::vector<fs::path> files;
    fs::directory_iterator entries(directory, error);
    // The error_code overloads report through `error` instead of throwing. A failed increment ends
    // the loop, so the error is looked at afterwards and a partial list is never returned.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        if (entry.path().extension() == ".json" && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    if (error)
        throw AssetError(directory + ": cannot list: " + error.message());
    // Directory order is unspecified. Sorting by file name fixes which of two duplicate
    // definitions counts as the first and which one the message blames.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

AssetLoadResult AssetLibrary::loadDirectory(const std::string& directory, const std::vector<std::string>& knownClasses)
{
    return runLoad(directory, [&] {
        AssetLoader loader(knownClasses);
        // The listing happens inside the lambda so that its failures are caught as well.
        for (const std::filesystem::path& file : libraryFiles(directory))
            loader.addFile(readFile(file), file.string());
        return loader.finish();
    });
}

AssetLoadResult AssetLibrary::loadText(const std::string& text, const std::string& fileName,
                                       const std::vector<std::string>& knownClasses)
{
    return runLoad(fileName, [&] {
        AssetLoader loader(knownClasses);
        loader.addFile(text, fileName);
        return loader.finish();
    });
}

} // namespace kb
