// Completes the asset library's symbols: resolves `extends`, checks what needs the frame count, makes Symbols.
#pragma once

#include "runtime/AssetSource.h"
#include "runtime/Symbol.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace kb {

/// Works over every symbol of a library (names already unique). A symbol that extends another is flattened
/// once: the base's parts, then its own (frames, stops and shapes replace the base's; labels replace by
/// name; a placement replaces the base's placement of the same instance name, others are added after).
class AssetSymbolBuilder {
public:
    explicit AssetSymbolBuilder(std::vector<SymbolSource>& sources);

    /// Flattens every symbol. Throws AssetError when a base is unknown or a symbol extends itself.
    void flattenAll();
    /// The symbol at `index` with its bases merged in; flattenAll must have run.
    const SymbolSource& flattened(std::size_t index) const;

    /// The finished symbol at `index`, its parts moved out of the flattened source (so once per symbol, after
    /// flattenAll). Throws AssetError naming the field: a span, label, keyframe or stop outside the frame
    /// count, a bad colour or name, two labels on one frame, one instance name placed twice on the same frame.
    Symbol build(std::size_t index);

    /// True for a usable class or symbol name: letters, digits, '_', '$', '.', '-', not empty.
    static bool isClassName(const std::string& name);

private:
    SymbolSource& flatten(std::size_t index, std::vector<std::size_t>& chain);

    std::vector<SymbolSource>& m_sources;
    std::unordered_map<std::string, std::size_t> m_indexByName;
    std::vector<SymbolSource*> m_flattened;
    bool m_isFlattened = false;
    std::deque<SymbolSource> m_merged; ///< Storage of flattened symbols that have a base; never moves.
};

} // namespace kb
