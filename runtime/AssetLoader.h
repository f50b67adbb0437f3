// Loads the asset library from its files: families expanded, names checked across files, symbols built.
#pragma once

#include "runtime/AssetFileReader.h"

#include <memory>
#include <string>
#include <vector>

namespace kb {

class AssetLibrary;

/// Collects the files of one library, then makes it in one step. A template may serve families of any file
/// of the library; symbols and templates are unique by name across all files.
class AssetLoader {
public:
    explicit AssetLoader(const std::vector<std::string>& knownClasses) : m_knownClasses(knownClasses) {}

    /// Reads one file. Throws AssetError naming the file and what is wrong in it.
    void addFile(const std::string& text, const std::string& fileName);

    /// The library of every file added. Throws AssetError for a duplicate name (naming both files), an
    /// unknown template, base or placed class, a clip that would contain itself, or any fault of a symbol.
    std::unique_ptr<AssetLibrary> finish();

private:
    std::vector<SymbolSource> expandSymbols() const;

    const std::vector<std::string>& m_knownClasses;
    std::vector<AssetFileContent> m_files;
};

} // namespace kb
