// The symbol builder: inheritance between symbols, frame-count checks, colours, and the finished Symbol.
#include "runtime/AssetSymbolBuilder.h"

#include "runtime/AssetError.h"
#include "runtime/AssetLibrary.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace kb {

// The indexes used throughout are positions in `sources`, and m_flattened holds one pointer per
// position, null until that symbol is flattened. Symbols without a base are pointed to in place,
// so the vector must outlive the builder and must not grow, shrink or be reordered while the
// builder is in use.
AssetSymbolBuilder::AssetSymbolBuilder(std::vector<SymbolSource>& sources)
    : m_sources(sources), m_flattened(sources.size(), nullptr)
{
    // emplace keeps the first entry for a repeated name, so a later symbol of the same name could
    // not be found as a base. Lookups rely on names being unique already.
    m_indexByName.reserve(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index)
        m_indexByName.emplace(sources[index].name, index);
}

// Every message has the form prefix, field, problem, for example "ui.json: symbol 'door':
// stops[2]: no label 'open'". An empty field is dropped together with its colon.
[[noreturn]] static void fail(const SymbolSource& symbol, const std::string& field, const std::string& problem)
{
    throw AssetError(symbol.prefix() + ": " + (field.empty() ? "" : field + ": ") + problem);
}

// One chain vector serves all the calls. It is empty again after each, because flatten pops what
// it pushed and its early returns come before the push. If a symbol throws, m_isFlattened stays
// false.
void AssetSymbolBuilder::flattenAll()
{
    std::vector<std::size_t> chain;
    for (std::size_t index = 0; index < m_sources.size(); ++index)
        flatten(index, chain);
    m_isFlattened = true;
}

// Refers to the same object that build(index) takes its shapes and placements from, so read it
// before that call.
const SymbolSource& AssetSymbolBuilder::flattened(std::size_t index) const
{
    assert(m_isFlattened && "flattenAll runs first");
    return *m_flattened[index];
}

// Keeps the symbol that first wrote the part. If C extends B and B extends A, a shape of A is
// marked 'A' while B is merged and keeps that mark in C, which matches its index, still a position
// in A's array.
static std::string inheritedName(const std::string& alreadyInherited, const std::string& baseName)
{
    return alreadyInherited.empty() ? baseName : alreadyInherited;
}

// Merges depth first: the base is completed, with its own bases, before anything is copied from
// it. The result is remembered in m_flattened, so a base shared by ten symbols is merged once.
// `chain` holds the symbols whose merge is still waiting for a base.
SymbolSource& AssetSymbolBuilder::flatten(std::size_t index, std::vector<std::size_t>& chain)
{
    if (m_flattened[index])
        return *m_flattened[index];
    SymbolSource& own = m_sources[index];
    if (own.extends.empty()) {
        m_flattened[index] = &own;
        return own;
    }
    auto found = m_indexByName.find(own.extends);
    if (found == m_indexByName.end())
        fail(own, "extends", "unknown symbol '" + own.extends + "'");
    // Pushed before the search so that a symbol naming itself is found too. With A extending B and
    // B extending A, the chain is [A, B] when B's base A is looked up, and the merge stops there
    // instead of recursing forever.
    chain.push_back(index);
    if (std::find(chain.begin(), chain.end(), found->second) != chain.end())
        fail(own, "extends", "'" + own.extends + "' leads back to '" + own.name + "' (a symbol cannot extend itself)");
    // Bounded, so the recursion below and the search above stay short.
    if (chain.size() >= static_cast<std::size_t>(AssetLibrary::MAX_EXTENDS_DEPTH))
        fail(m_sources[chain.front()], "extends",
             "a chain of bases longer than " + std::to_string(AssetLibrary::MAX_EXTENDS_DEPTH) + " symbols (through '" +
                 own.name + "' extending '" + own.extends + "')");
    const SymbolSource& base = flatten(found->second, chain);
    chain.pop_back();

    // Works on a copy, because the source entry and the base may both be needed again: other
    // symbols can extend either of them.
    SymbolSource merged = own;
    merged.extends.clear();
    // The count can stay empty when neither the symbol nor its bases give one; build then uses 1.
    if (!merged.frameCount)
        merged.frameCount = base.frameCount;
    // Stops are copied unresolved, so an inherited stop on label 'end' follows the label. If the
    // base has 'end' at frame 10 and this symbol moves it to 20, the stop lands on 20.
    if (!merged.stops)
        merged.stops = base.stops;
    // Tests whether shapes were written, not whether there are some: an empty "shapes" array is a
    // present value and removes the base's shapes, while leaving the key out inherits them.
    if (!merged.shapes && base.shapes) {
        merged.shapes = base.shapes;
        for (ShapeSource& shape : *merged.shapes)
            shape.inheritedFrom = inheritedName(shape.inheritedFrom, base.name);
    }
    if (base.labels) {
        std::vector<LabelSource> labels = *base.labels;
        for (const LabelSource& label : merged.labels.value_or(std::vector<LabelSource>{})) {
            auto same = std::find_if(labels.begin(), labels.end(), [&](const LabelSource& l) { return l.name == label.name; });
            if (same != labels.end())
                *same = label;
            else
                labels.push_back(label);
        }
        merged.labels = std::move(labels);
    }
    if (base.placements) {
        std::vector<PlacementSource> placements = *base.placements;
        for (PlacementSource& placement : placements)
            placement.inheritedFrom = inheritedName(placement.inheritedFrom, base.name);
        for (const PlacementSource& placement : merged.placements.value_or(std::vector<PlacementSource>{})) {
            const std::string& name = placement.placement.instanceName;
            // An unnamed placement has nothing to match on, so it is always added at the end, even
            // when the base has unnamed placements as well.
            auto same = name.empty() ? placements.end()
                                     : std::find_if(placements.begin(), placements.end(), [&](const PlacementSource& p) {
                                           return p.placement.instanceName == name;
                                       });
            // Replacing in place keeps the base's position in the list, which build uses as the
            // depth when none is written. An 'icon' replacing the second of three base placements
            // without giving a depth therefore gets depth 1 and stays between its neighbours.
            if (same != placements.end())
                *same = placement;
            else
                placements.push_back(placement);
        }
        merged.placements = std::move(placements);
    }
    // push_back on a deque leaves references to existing elements valid, so the pointers in
    // m_flattened and the `base` references of outer calls survive it. A vector could move its
    // elements here.
    m_merged.push_back(std::move(merged));
    m_flattened[index] = &m_merged.back();
    return m_merged.back();
}

// Compares plain ranges rather than using the locale-dependent character functions. Braces are not
// in the set, so a `${param}` left in a name is refused.
static bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '.' || c == '-';
}

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An empty string passes, since all_of is true for no characters. Instance names rely on that,
// being optional; isClassName adds the check for emptiness.
static bool isValidName(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

bool AssetSymbolBuilder::isClassName(const std::string& name)
{
    return !name.empty() && isValidName(name);
}

// The length is 7 without alpha and 9 with it. "#ff8000" gives red 255/255 = 1, green 128/255 =
// about 0.502, blue 0 and, with no fourth pair, alpha 1. Digits are checked first, because
// hexDigit's -1 would otherwise enter the channel arithmetic.
static std::optional<Color> parseColor(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return hexDigit(c) >= 0; }))
        return std::nullopt;
    auto channel = [&](std::size_t at) { return (hexDigit(text[at]) * 16 + hexDigit(text[at + 1])) / 255.0; };
    Color color;
    color.red = channel(1);
    color.green = channel(3);
    color.blue = channel(5);
    color.alpha = text.size() == 9 ? channel(7) : 1.0;
    return color;
}

/// A field of one shape or placement, spelt out only when a message needs it: "shapes[2].fill", with
/// " (inherited from 'base')" for a part that comes from a base symbol.
struct ElementField {
    const char* list;
    int index;
    const std::string& inheritedFrom;

    std::string text(const std::string& member) const
    {
        std::string field = std::string(list) + "[" + std::to_string(index) + "]" + member;
        return inheritedFrom.empty() ? field : field + " (inherited from '" + inheritedFrom + "')";
    }
};

static std::string rangeText(int first, int last)
{
    return std::to_string(first) + ".." + std::to_string(last);
}

/// The span's frames, checked against the frame count; an unwritten span covers every frame.
static void resolveSpan(const SymbolSource& symbol, const FrameSpan& span, int frameCount, const ElementField& field,
                        int& first, int& last)
{
    if (!span.given) {
        first = 1;
        last = frameCount;
        return;
    }
    // Only the upper end needs checking: readSpan has already required 1 <= first <= last. An
    // inherited span is measured against the extending symbol's count, so a base span of 6..10
    // fails in a symbol that sets "frames" to 5.
    if (span.last > frameCount)
        fail(symbol, field.text(".span"), rangeText(span.first, span.last) + " is not within 1.." + std::to_string(frameCount));
    first = span.first;
    last = span.last;
}

static void buildLabels(const SymbolSource& symbol, Symbol& result)
{
    if (!symbol.labels)
        return;
    // Finds two labels on one frame, including a base's label and one added by the extending
    // symbol. The map points at names inside symbol.labels, which does not change during the loop.
    std::map<int, const std::string*> labelOfFrame;
    for (const LabelSource& label : *symbol.labels) {
        auto field = [&] { return "label '" + label.name + "'"; };
        if (label.frame < 1)
            fail(symbol, field(), "frame " + std::to_string(label.frame) + " is before frame 1");
        if (label.frame > result.frameCount)
            fail(symbol, field(), "frame " + std::to_string(label.frame) + " is past the frame count " +
                                      std::to_string(result.frameCount));
        auto [existing, isNew] = labelOfFrame.emplace(label.frame, &label.name);
        if (!isNew)
            fail(symbol, field(), "frame " + std::to_string(label.frame) + " already has label '" + *existing->second + "'");
        result.labels.emplace(label.name, label.frame);
    }
}

// Needs buildLabels to have run, since label stops are looked up in result.labels.
static void buildStops(const SymbolSource& symbol, Symbol& result)
{
    if (!symbol.stops)
        return;
    result.stopFrames.reserve(symbol.stops->size());
    for (const StopSource& stop : *symbol.stops) {
        auto field = [&] { return "stops[" + std::to_string(stop.index) + "]"; };
        int frame = stop.frame;
        if (!stop.label.empty()) {
            auto label = result.labels.find(stop.label);
            if (label == result.labels.end())
                fail(symbol, field(), "no label '" + stop.label + "'");
            frame = label->second;
        }
        if (frame < 1 || frame > result.frameCount)
            fail(symbol, field(), "frame " + std::to_string(frame) + " is outside 1.." + std::to_string(result.frameCount));
        result.stopFrames.push_back(frame);
    }
    // unique removes only adjacent repeats, hence the sort. A stop at frame 5 and another at a
    // label on frame 5 become one entry.
    std::sort(result.stopFrames.begin(), result.stopFrames.end());
    result.stopFrames.erase(std::unique(result.stopFrames.begin(), result.stopFrames.end()), result.stopFrames.end());
}

// "none" switches the paint off and leaves the colour at its default; other text must parse as a
// colour.
static void paint(const SymbolSource& symbol, const std::string& text, const ElementField& field, const char* member,
                  bool& isOn, Color& color)
{
    isOn = text != "none";
    if (!isOn)
        return;
    std::optional<Color> parsed = parseColor(text);
    if (!parsed)
        fail(symbol, field.text(member), "'" + text + "' is not a colour (\"#rrggbb\", \"#rrggbbaa\" or \"none\")");
    color = *parsed;
}

static void buildShapes(SymbolSource& symbol, Symbol& result)
{
    if (!symbol.shapes)
        return;
    result.shapes.reserve(symbol.shapes->size());
    for (ShapeSource& source : *symbol.shapes) {
        ElementField field{"shapes", source.index, source.inheritedFrom};
        // Only the inner shape is moved. The index, base name, span and colour texts used below
        // belong to `source` and stay readable.
        Shape shape = std::move(source.shape);
        resolveSpan(symbol, source.span, result.frameCount, field, shape.firstFrame, shape.lastFrame);
        paint(symbol, source.fillText, field, ".fill", shape.hasFill, shape.fill);
        paint(symbol, source.strokeText, field, ".stroke", shape.hasStroke, shape.stroke);
        result.shapes.push_back(std::move(shape));
    }
}

static Placement buildPlacement(const SymbolSource& symbol, PlacementSource& source, int frameCount)
{
    ElementField field{"placements", source.index, source.inheritedFrom};
    Placement placement = std::move(source.placement);
    if (!AssetSymbolBuilder::isClassName(placement.className))
        fail(symbol, field.text(".class"),
             "'" + placement.className + "' is not a class name (letters, digits, '_', '$', '.', '-')");
    if (!isValidName(placement.instanceName))
        fail(symbol, field.text(".name"),
             "'" + placement.instanceName + "' is not an instance name (letters, digits, '_', '$', '.', '-')");
    // Comes before the keyframes, whose frames are checked against the resolved span.
    resolveSpan(symbol, source.span, frameCount, field, placement.firstFrame, placement.lastFrame);
    placement.keyframes.reserve(source.keyframes.size());
    for (const KeyframeSource& keyframe : source.keyframes) {
        int frame = keyframe.keyframe.frame;
        auto keyframeField = [&] { return field.text(".keyframes[" + std::to_string(keyframe.index) + "].frame"); };
        if (frame < placement.firstFrame || frame > placement.lastFrame)
            fail(symbol, keyframeField(),
                 std::to_string(frame) + " is outside " + rangeText(placement.firstFrame, placement.lastFrame));
        // The reader sorted the keyframes, so checking the first one is enough to give the
        // placement a state from its first frame on. Without a span that frame is 1, so keyframes
        // at 5 and 10 alone are refused.
        if (placement.keyframes.empty() && frame != placement.firstFrame)
            fail(symbol, keyframeField(),
                 "the first keyframe is at frame " + std::to_string(frame) + ", not at the placement's first frame " +
                     std::to_string(placement.firstFrame));
        placement.keyframes.push_back(keyframe.keyframe);
    }
    return placement;
}

// Compares each pair once and matches sources[i] with placements[i], so it must run before the
// placements are sorted by depth.
static void checkInstanceNames(const SymbolSource& symbol, const std::vector<PlacementSource>& sources,
                               const std::vector<Placement>& placements)
{
    for (std::size_t later = 0; later < placements.size(); ++later) {
        const Placement& placement = placements[later];
        if (placement.instanceName.empty())
            continue;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Placement& other = placements[earlier];
            // Both ends are inclusive: 1..5 and 5..8 share frame 5 and clash, while 1..5 and 6..10
            // may use the same name.
            bool overlaps = other.firstFrame <= placement.lastFrame && placement.firstFrame <= other.lastFrame;
            if (other.instanceName != placement.instanceName || !overlaps)
                continue;
            fail(symbol, ElementField{"placements", sources[later].index, sources[later].inheritedFrom}.text(".name"),
                 "'" + placement.instanceName + "' is already placed on frames " +
                     rangeText(other.firstFrame, other.lastFrame) + " by placements[" +
                     std::to_string(sources[earlier].index) + "]");
        }
    }
}

static void buildPlacements(SymbolSource& symbol, Symbol& result)
{
    if (!symbol.placements)
        return;
    std::vector<PlacementSource>& sources = *symbol.placements;
    result.placements.reserve(sources.size());
    for (std::size_t position = 0; position < sources.size(); ++position) {
        result.placements.push_back(buildPlacement(symbol, sources[position], result.frameCount));
        // The position is the one in the merged list, so a base's placements come before those
        // added by the extending symbol.
        if (!sources[position].depthGiven)
            result.placements.back().depth = static_cast<int>(position);
    }
    checkInstanceNames(symbol, sources, result.placements);
    // The stable sort keeps list order for equal depths. With depths left out, given as 5, and
    // left out, three placements get 0, 5 and 2, and end up first, third, second.
    std::stable_sort(result.placements.begin(), result.placements.end(),
                     [](const Placement& a, const Placement& b) { return a.depth < b.depth; });
}

Symbol AssetSymbolBuilder::build(std::size_t index)
{
    assert(m_isFlattened && "flattenAll runs first");
    SymbolSource& symbol = *m_flattened[index];
    // Names are checked here and not while reading, where a template's name may still hold
    // placeholders.
    if (!isClassName(symbol.name))
        fail(symbol, "name", "'" + symbol.name + "' is not a class name (letters, digits, '_', '$', '.', '-')");
    Symbol result;
    result.name = symbol.name;
    // The order from here on matters: every later step checks frames against frameCount, and stops
    // need the finished labels.
    result.frameCount = symbol.frameCount.value_or(1);
    buildLabels(symbol, result);
    buildStops(symbol, result);
    buildShapes(symbol, result);
    buildPlacements(symbol, result);
    return result;
}

} // namespace kb
