// Reads one file of the asset library: its JSON, and the symbols, templates and families it holds.
#pragma once

#include "runtime/AssetSource.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kb {

/// What one file of the library holds, read but not yet expanded or checked against other files.
struct AssetFileContent {
    std::vector<SymbolSource> symbols;
    std::vector<TemplateSource> templates;
    std::vector<FamilySource> families;
};

/// Parses one library file (JSON with `//` and `/* */` comments allowed; a key given twice in one object is
/// an error) and reads its top-level "symbols", "templates" and "families".
class AssetFileReader {
public:
    /// The deepest nesting of arrays and objects in a file (the file's own object is level 1); the format
    /// needs under ten. Deeper text is refused as it is read, so no value is built that deep.
    static constexpr std::size_t MAX_NESTING_DEPTH = 64;

    /// Throws AssetError: malformed JSON names `fileName`, line and column; other faults name the field.
    static AssetFileContent read(const std::string& text, const std::string& fileName);
};

} // namespace kb
