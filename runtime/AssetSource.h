// What the asset loader reads from a file before a symbol is complete: symbols with their optional parts,
// templates and families (private to the loader).
#pragma once

#include "runtime/Symbol.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kb {

/// A frame span as written: `given` false means every frame of the symbol, whatever its final frame count.
struct FrameSpan {
    int first = 1;
    int last = 1;
    bool given = false;
};

/// A shape before its colours are parsed; `fillText`/`strokeText` are "#rrggbb", "#rrggbbaa" or "none".
struct ShapeSource {
    Shape shape;
    std::string fillText;
    std::string strokeText;
    FrameSpan span;
    int index = 0;             ///< Position in the "shapes" array that wrote it.
    std::string inheritedFrom; ///< The base symbol it comes from, "" when written by the symbol itself.
};

struct KeyframeSource {
    Keyframe keyframe;
    int index = -1; ///< Position in the "keyframes" array, -1 for the one supplied when none is written.
};

/// A placed child; keyframes are sorted by frame with unwritten values carried over, never empty.
struct PlacementSource {
    Placement placement; ///< Names, depth and span; its keyframes are filled in when the symbol is built.
    FrameSpan span;
    bool depthGiven = false;
    std::vector<KeyframeSource> keyframes;
    int index = 0;
    std::string inheritedFrom;
};

struct LabelSource {
    std::string name;
    int frame = 1;
};

/// A stop marker: a frame number, or a label name resolved when the symbol is built.
struct StopSource {
    int frame = 0;
    std::string label;
    int index = 0;
};

/// One symbol as written; parts left out are empty optionals (inherited from `extends`, else defaults).
struct SymbolSource {
    std::string name;
    std::string extends;
    std::string file;   ///< The file that defines the symbol (for a family row, the family's file).
    std::string origin; ///< For a family row: "families[0].rows[3] of template 'capsule'"; "" otherwise.
    std::optional<int> frameCount;
    std::optional<std::vector<LabelSource>> labels;
    std::optional<std::vector<StopSource>> stops;
    std::optional<std::vector<ShapeSource>> shapes;
    std::optional<std::vector<PlacementSource>> placements;

    /// "file: symbol 'name'" plus the origin: how messages about this symbol start.
    std::string prefix() const
    {
        return file + ": symbol '" + name + "'" + (origin.empty() ? "" : " (" + origin + ")");
    }
};

/// Parameter values of one family row, by parameter name.
using TemplateParams = std::vector<std::pair<std::string, std::string>>;

/// A parameterised symbol: its body's names, class names, texts and colours may hold `${param}`.
struct TemplateSource {
    std::string name;
    std::string file;
    std::vector<std::string> params;
    TemplateParams defaults;
    SymbolSource body;
};

/// One template instantiated once per row.
struct FamilySource {
    std::string templateName;
    std::string namePattern; ///< Overrides the body's name when not empty.
    std::string file;
    int index = 0;
    std::vector<TemplateParams> rows; ///< As written: only the parameters each row gives.
};

} // namespace kb
