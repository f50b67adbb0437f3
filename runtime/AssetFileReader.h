// Reads one file of the asset library: its JSON, and the symbols, templates and families it holds.
#pragma once

#include "runtime/AssetSource.h"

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
    /// Throws AssetError: malformed JSON names `fileName`, line and column; other faults name the field.
    static AssetFileContent read(const std::string& text, const std::string& fileName);
};

} // namespace kb
