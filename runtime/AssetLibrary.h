// The clip library: every symbol of the app's art, read once at start-up from JSON files (docs/assets.md).
#pragma once

#include "runtime/Symbol.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kb {

class AssetLibrary;

/// The outcome of loading: a library, or an error that names the file, the symbol and the field.
struct AssetLoadResult {
    std::unique_ptr<AssetLibrary> library;
    std::string error;
    bool isError() const { return !library; }
};

/// The symbols by name, with templates and families already expanded. Immutable once loaded.
class AssetLibrary {
public:
    /// The longest chain of bases: a symbol extending one that extends another, and so on, at most this many
    /// symbols in all.
    static constexpr int MAX_EXTENDS_DEPTH = 32;
    /// The deepest nesting of library symbols placed inside one another, the outer symbol counting as the
    /// first level: clips are made, drawn, touched and dropped by recursion through their children.
    static constexpr int MAX_PLACEMENT_DEPTH = 64;

    /// Reads every "*.json" file of `directory` in name order. A broken file, a duplicate symbol or a placed
    /// class that is neither a symbol nor in `knownClasses` fails the whole load. Never throws: every fault
    /// comes back as the result's error (format in docs/assets.md).
    static AssetLoadResult loadDirectory(const std::string& directory, const std::vector<std::string>& knownClasses = {});
    /// Parses one file's text; `fileName` is what error messages name. Never throws.
    static AssetLoadResult loadText(const std::string& text, const std::string& fileName, const std::vector<std::string>& knownClasses = {});

    const Symbol* find(const std::string& name) const;
    std::size_t size() const { return m_symbols.size(); }
    std::vector<std::string> names() const;

    /// Adds or replaces a symbol; for tests and for code-built fixtures.
    void add(Symbol symbol);

private:
    std::unordered_map<std::string, std::unique_ptr<Symbol>> m_symbols;
};

} // namespace kb
