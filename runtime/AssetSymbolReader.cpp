// The symbol reader: keys, types and frame-count-independent rules of symbols, shapes and placements.
#include "runtime/AssetSymbolReader.h"

#include "runtime/AssetTemplate.h"

#include <algorithm>
#include <optional>

namespace kb {

using nlohmann::json;

namespace {

/// One keyframe as written: values it leaves out come from the keyframe before it.
struct KeyframeFields {
    // The position in the written array. It is kept because sorting by frame loses it and messages
    // must still point at the right entry.
    int index = -1;
    int frame = 1;
    // Empty means not written, which differs from a written 0: only an empty value is taken over
    // from the keyframe before.
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
    // Not optional, because it is not carried over: a keyframe that leaves it out does not tween,
    // even after one that does.
    bool tween = false;
};

} // namespace

// Reads the strings in which a template may use parameters: names, bases, class names, texts and
// colours. m_params is tested because a symbol read without parameters has none to check against.
// No name or colour format is enforced at this stage, as a placeholder would not match it; the
// builder does that.
std::string AssetSymbolReader::templateString(const json& value, const FieldPath& path) const
{
    std::string text = m_fields.string(value, path);
    if (m_params)
        checkPlaceholders(m_fields, text, *m_params, path);
    return text;
}

// A part whose key is absent leaves its optional empty, which is how the builder knows to inherit
// it. Defaults are therefore not filled in here; a missing "frames" stays missing instead of
// becoming 1.
SymbolSource AssetSymbolReader::read(const json& value, const FieldPath& path) const
{
    const json& object = m_fields.object(value, path, "a symbol",
                                         {"name", "extends", "frames", "labels", "stops", "shapes", "placements"});
    SymbolSource symbol;
    symbol.name = templateString(m_fields.required(object, path, "name"), path.key("name"));
    if (const json* extends = AssetFieldReader::member(object, "extends"))
        symbol.extends = templateString(*extends, path.key("extends"));
    if (const json* frames = AssetFieldReader::member(object, "frames")) {
        symbol.frameCount = m_fields.integer(*frames, path.key("frames"));
        // With at least one frame, the range 1..frameCount is never empty, and a part without a
        // span always has a frame to cover.
        if (*symbol.frameCount < 1)
            m_fields.fail(path.key("frames"), "a symbol has at least 1 frame, got " + std::to_string(*symbol.frameCount));
    }
    if (const json* labels = AssetFieldReader::member(object, "labels"))
        symbol.labels = readLabels(*labels, path.key("labels"));
    if (const json* stops = AssetFieldReader::member(object, "stops"))
        symbol.stops = readStops(*stops, path.key("stops"));
    if (const json* shapes = AssetFieldReader::member(object, "shapes")) {
        FieldPath shapesPath = path.key("shapes");
        // Set before the elements are read, so an empty array still counts as written and replaces
        // the base's shapes with none. For placements an empty array changes nothing, as they are
        // merged with the base's.
        symbol.shapes.emplace();
        symbol.shapes->reserve(m_fields.array(*shapes, shapesPath).size());
        int index = 0;
        for (const json& shape : *shapes) {
            // The index goes into the path for errors found now, and into the source for errors
            // the builder finds later, when the element may sit in another symbol's list.
            symbol.shapes->push_back(readShape(shape, shapesPath.index(index), index));
            ++index;
        }
    }
    if (const json* placements = AssetFieldReader::member(object, "placements")) {
        FieldPath placementsPath = path.key("placements");
        symbol.placements.emplace();
        symbol.placements->reserve(m_fields.array(*placements, placementsPath).size());
        int index = 0;
        for (const json& placement : *placements) {
            symbol.placements->push_back(readPlacement(placement, placementsPath.index(index), index));
            ++index;
        }
    }
    return symbol;
}

// A single number n means the one frame n, so 4 becomes 4..4, and [2, 6] becomes 2..6. The upper
// end is not compared with a frame count, which may come from a base and is not known yet.
FrameSpan AssetSymbolReader::readSpan(const json& value, const FieldPath& path) const
{
    FrameSpan span;
    span.given = true;
    // is_number is also true for fractions; the integer call decides about those.
    if (value.is_number()) {
        span.first = span.last = m_fields.integer(value, path);
    } else if (value.is_array() && value.size() == 2) {
        span.first = m_fields.integer(value[0], path.index(0));
        span.last = m_fields.integer(value[1], path.index(1));
    } else {
        m_fields.fail(path, "expected a frame number or [first, last], got " + AssetFieldReader::describe(value));
    }
    if (span.first < 1)
        m_fields.fail(path, "frames count from 1, got " + std::to_string(span.first));
    if (span.last < span.first)
        m_fields.fail(path, "the last frame " + std::to_string(span.last) + " is before the first " +
                                std::to_string(span.first));
    return span;
}

// Labels come from an object's keys, so their names are distinct within one symbol. nlohmann's
// default object iterates in key order, not in the order written, so nothing may depend on the
// labels' sequence. Frame ranges and shared frames are left to buildLabels.
std::vector<LabelSource> AssetSymbolReader::readLabels(const json& value, const FieldPath& path) const
{
    if (!value.is_object())
        m_fields.fail(path, "expected an object of label to frame, got " + AssetFieldReader::describe(value));
    std::vector<LabelSource> labels;
    labels.reserve(value.size());
    for (const auto& entry : value.items()) {
        if (entry.key().empty())
            m_fields.fail(path, "a label has an empty name");
        labels.push_back({entry.key(), m_fields.integer(entry.value(), path.key(entry.key()))});
    }
    return labels;
}

// A label is stored by name and not looked up here, because it may be defined only in a base, or
// be moved by a symbol that extends this one.
std::vector<StopSource> AssetSymbolReader::readStops(const json& value, const FieldPath& path) const
{
    std::vector<StopSource> stops;
    stops.reserve(m_fields.array(value, path).size());
    int index = 0;
    for (const json& stop : value) {
        StopSource source;
        source.index = index;
        // The JSON type decides: 5 is frame 5, but "5" is a label called 5.
        if (stop.is_string())
            source.label = stop.get<std::string>();
        else if (stop.is_number())
            source.frame = m_fields.integer(stop, path.index(index));
        else
            m_fields.fail(path.index(index), "expected a frame number or a label, got " + AssetFieldReader::describe(stop));
        stops.push_back(std::move(source));
        ++index;
    }
    return stops;
}

// A missing value is an error when required and 0 otherwise; a written 0 is accepted in both
// cases.
static double nonNegative(const AssetFieldReader& fields, const json& object, const FieldPath& path,
                          std::string_view key, bool isRequired)
{
    const json* value = AssetFieldReader::member(object, key);
    if (!value && isRequired)
        fields.fail(path.key(key), "missing");
    if (!value)
        return 0;
    double number = fields.number(*value, path.key(key));
    if (number < 0)
        fields.fail(path.key(key), "must not be negative, got " + AssetFieldReader::describe(*value));
    return number;
}

static double optionalNumber(const AssetFieldReader& fields, const json& object, const FieldPath& path,
                             std::string_view key, double fallback)
{
    const json* value = AssetFieldReader::member(object, key);
    return value ? fields.number(*value, path.key(key)) : fallback;
}

// The type is read first because it decides which keys the shape may have. Each branch sets the
// kind and its special fields, and the fields common to several types are read once after the
// branches.
ShapeSource AssetSymbolReader::readShape(const json& value, const FieldPath& path, int index) const
{
    // Needed before "type" can be read; the check with the list of keys can only follow once the
    // type is known.
    if (!value.is_object())
        m_fields.fail(path, "expected a shape (an object), got " + AssetFieldReader::describe(value));
    std::string type = m_fields.string(m_fields.required(value, path, "type"), path.key("type"));
    ShapeSource source;
    source.index = index;
    Shape& shape = source.shape;
    bool isDrawn = true;
    if (type == "rect") {
        m_fields.object(value, path, "a rect shape",
                        {"type", "x", "y", "width", "height", "radius", "fill", "stroke", "strokeWidth", "span"});
        shape.kind = ShapeKind::Rect;
        shape.cornerRadius = nonNegative(m_fields, value, path, "radius", false);
    } else if (type == "ellipse") {
        m_fields.object(value, path, "an ellipse shape",
                        {"type", "x", "y", "width", "height", "fill", "stroke", "strokeWidth", "span"});
        shape.kind = ShapeKind::Ellipse;
    } else if (type == "path") {
        m_fields.object(value, path, "a path shape", {"type", "commands", "fill", "stroke", "strokeWidth", "span"});
        shape.kind = ShapeKind::Path;
        readPath(m_fields.required(value, path, "commands"), path.key("commands"), shape);
    } else if (type == "text") {
        m_fields.object(value, path, "a text shape", {"type", "x", "y", "width", "text", "fontSize", "align", "fill", "span"});
        shape.kind = ShapeKind::Text;
        shape.text = templateString(m_fields.required(value, path, "text"), path.key("text"));
        // The fallback is the value the Shape was constructed with, so the default lives in Shape
        // and not here.
        shape.fontSize = optionalNumber(m_fields, value, path, "fontSize", shape.fontSize);
        if (shape.fontSize <= 0)
            m_fields.fail(path.key("fontSize"), "must be above 0");
        if (const json* align = AssetFieldReader::member(value, "align")) {
            shape.align = m_fields.string(*align, path.key("align"));
            if (shape.align != "left" && shape.align != "center")
                m_fields.fail(path.key("align"), "expected \"left\" or \"center\", got " + AssetFieldReader::describe(*align));
        }
    } else if (type == "hit") {
        m_fields.object(value, path, "a hit shape", {"type", "x", "y", "width", "height", "span"});
        shape.kind = ShapeKind::HitArea;
        isDrawn = false;
    } else {
        m_fields.fail(path.key("type"), "unknown shape type '" + type + "' (known: rect, ellipse, path, text, hit)");
    }
    // These kinds are defined by their box, so width and height must be written. Text may leave
    // its width out and a path has no box; both then get 0.
    bool hasBox = shape.kind == ShapeKind::Rect || shape.kind == ShapeKind::Ellipse || shape.kind == ShapeKind::HitArea;
    shape.x = optionalNumber(m_fields, value, path, "x", 0);
    shape.y = optionalNumber(m_fields, value, path, "y", 0);
    shape.width = nonNegative(m_fields, value, path, "width", hasBox);
    shape.height = nonNegative(m_fields, value, path, "height", hasBox);
    // A drawn shape that names no fill is filled with opaque black. That includes a path written
    // only for its stroke, which needs "fill": "none" to stay open. A hit area gets no paint.
    source.fillText = isDrawn ? "#000000" : "none";
    source.strokeText = "none";
    // Kept as text, since a template's colour may be a placeholder here; paint in the builder
    // parses it.
    if (const json* fill = AssetFieldReader::member(value, "fill"))
        source.fillText = templateString(*fill, path.key("fill"));
    if (const json* stroke = AssetFieldReader::member(value, "stroke"))
        source.strokeText = templateString(*stroke, path.key("stroke"));
    shape.strokeWidth = optionalNumber(m_fields, value, path, "strokeWidth", shape.strokeWidth);
    // Zero is refused as well; a shape without an outline is written with "stroke" left out or
    // "none".
    if (shape.strokeWidth <= 0)
        m_fields.fail(path.key("strokeWidth"), "must be above 0");
    if (const json* span = AssetFieldReader::member(value, "span"))
        source.span = readSpan(*span, path.key("span"));
    return source;
}

// Checks each command completely before storing it, so the stored path starts with a moveTo and
// each command has exactly the numbers its kind takes.
void AssetSymbolReader::readPath(const json& value, const FieldPath& path, Shape& shape) const
{
    if (m_fields.array(value, path).empty())
        m_fields.fail(path, "a path needs at least one command");
    shape.pathCommands.reserve(value.size());
    int index = 0;
    for (const json& command : value) {
        FieldPath commandPath = path.index(index);
        // The order of the tests matters: command[0] may be looked at only once the value is known
        // to be an array with an element. The same test makes the string reference taken below
        // valid.
        if (!command.is_array() || command.empty() || !command[0].is_string())
            m_fields.fail(commandPath, "expected [\"moveTo\", x, y], [\"lineTo\", x, y], "
                                       "[\"curveTo\", c1x, c1y, c2x, c2y, x, y] or [\"close\"]");
        const std::string& name = command[0].get_ref<const std::string&>();
        PathCommand result;
        // Stays 0 for "close", which takes no numbers.
        std::size_t numbers = 0;
        if (name == "moveTo") {
            result.kind = PathCommand::Kind::MoveTo;
            numbers = 2;
        } else if (name == "lineTo") {
            result.kind = PathCommand::Kind::LineTo;
            numbers = 2;
        } else if (name == "curveTo") {
            result.kind = PathCommand::Kind::CurveTo;
            numbers = 6;
        } else if (name == "close") {
            result.kind = PathCommand::Kind::Close;
        } else {
            m_fields.fail(commandPath.index(0), "unknown path command '" + name + "' (known: moveTo, lineTo, curveTo, close)");
        }
        // The name occupies one element, so a curveTo has 7. ["lineTo", 10] has 2 where 3 are
        // needed and is reported as 1 number.
        if (command.size() != numbers + 1)
            m_fields.fail(commandPath, "'" + name + "' takes " + std::to_string(numbers) + " numbers, got " +
                                           std::to_string(command.size() - 1));
        // Element 0 is the name, so number `at` is element at + 1, both when reading and in the
        // path of a message.
        for (std::size_t at = 0; at < numbers; ++at)
            result.points[at] = m_fields.number(command[at + 1], commandPath.index(static_cast<int>(at + 1)));
        if (index == 0 && result.kind != PathCommand::Kind::MoveTo)
            m_fields.fail(commandPath, "a path starts with \"moveTo\"");
        shape.pathCommands.push_back(result);
        ++index;
    }
}

// Writes only the fields whose keys are present and leaves the others empty for carryOver. It
// serves both the placement object and each keyframe, which share these keys.
static void readState(const AssetFieldReader& fields, const json& object, const FieldPath& path, KeyframeFields& state)
{
    auto read = [&](std::string_view key, std::optional<double>& into) {
        if (const json* value = AssetFieldReader::member(object, key))
            into = fields.number(*value, path.key(key));
    };
    read("x", state.x);
    read("y", state.y);
    read("scaleX", state.scaleX);
    read("scaleY", state.scaleY);
    read("rotation", state.rotation);
    read("alpha", state.alpha);
    // Both ends are allowed. The number is printed through json because std::to_string would show
    // 1.5 as 1.500000.
    if (state.alpha && (*state.alpha < 0 || *state.alpha > 1))
        fields.fail(path.key("alpha"), "must lie within 0..1, got " + json(*state.alpha).dump());
    if (const json* visible = AssetFieldReader::member(object, "visible"))
        state.visible = fields.boolean(*visible, path.key("visible"));
}

PlacementSource AssetSymbolReader::readPlacement(const json& value, const FieldPath& path, int index) const
{
    const json& object = m_fields.object(value, path, "a placement",
                                         {"name", "class", "depth", "span", "x", "y", "scaleX", "scaleY", "rotation",
                                          "alpha", "visible", "keyframes"});
    PlacementSource source;
    source.index = index;
    Placement& placement = source.placement;
    if (const json* name = AssetFieldReader::member(object, "name"))
        placement.instanceName = templateString(*name, path.key("name"));
    placement.className = templateString(m_fields.required(object, path, "class"), path.key("class"));
    if (const json* depth = AssetFieldReader::member(object, "depth")) {
        placement.depth = m_fields.integer(*depth, path.key("depth"));
        // Separates a written depth of 0 from none at all, for which the builder uses the position
        // in the list.
        source.depthGiven = true;
    }
    if (const json* span = AssetFieldReader::member(object, "span"))
        source.span = readSpan(*span, path.key("span"));
    // Must follow the span, because keyframes without a frame of their own are put on the span's
    // first frame.
    readKeyframes(object, path, source);
    return source;
}

// Overwrites only what `fields` holds, so `keyframe` gathers the state so far. After x = 10 at
// frame 1 and y = 20 at frame 5, the keyframe at 5 has both x = 10 and y = 20.
static void carryOver(Keyframe& keyframe, const KeyframeFields& fields)
{
    Transform& transform = keyframe.transform;
    transform.x = fields.x.value_or(transform.x);
    transform.y = fields.y.value_or(transform.y);
    transform.scaleX = fields.scaleX.value_or(transform.scaleX);
    transform.scaleY = fields.scaleY.value_or(transform.scaleY);
    transform.rotation = fields.rotation.value_or(transform.rotation);
    transform.alpha = fields.alpha.value_or(transform.alpha);
    keyframe.visible = fields.visible.value_or(keyframe.visible);
}

// The placement's own values are the starting state, on top of the defaults of Keyframe, and the
// written keyframes are applied to it in frame order. Whether the frames lie within the span is
// checked later by buildPlacement.
void AssetSymbolReader::readKeyframes(const json& object, const FieldPath& path, PlacementSource& placement) const
{
    KeyframeFields start;
    readState(m_fields, object, path, start);
    Keyframe current;
    // span.first is 1 when no span was written, which is also the first frame the builder gives
    // such a placement.
    current.frame = placement.span.first;
    carryOver(current, start);

    const json* keyframes = AssetFieldReader::member(object, "keyframes");
    // Without keyframes the placement holds one constant state from its first frame on. This keeps
    // the list non-empty, and -1 marks the entry as having no written position.
    if (!keyframes || (m_fields.array(*keyframes, path.key("keyframes")).empty())) {
        placement.keyframes.push_back({current, -1});
        return;
    }
    FieldPath keyframesPath = path.key("keyframes");
    std::vector<KeyframeFields> written;
    written.reserve(keyframes->size());
    int index = 0;
    for (const json& value : *keyframes) {
        FieldPath keyframePath = keyframesPath.index(index);
        const json& keyframe = m_fields.object(value, keyframePath, "a keyframe",
                                               {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
        KeyframeFields fields;
        fields.index = index;
        // A lone keyframe may leave its frame out: with span [3, 8] it sits at 3. Two that do so
        // land on the same frame and are refused as duplicates below.
        fields.frame = placement.span.first;
        if (const json* frame = AssetFieldReader::member(keyframe, "frame"))
            fields.frame = m_fields.integer(*frame, keyframePath.key("frame"));
        readState(m_fields, keyframe, keyframePath, fields);
        if (const json* tween = AssetFieldReader::member(keyframe, "tween"))
            fields.tween = m_fields.boolean(*tween, keyframePath.key("tween"));
        written.push_back(fields);
        ++index;
    }
    // Carrying over follows time, not the order in the file, so sorting comes first. Frames
    // written as 10, 1, 5 are applied as 1, 5, 10, with indexes 1, 2, 0.
    std::stable_sort(written.begin(), written.end(),
                     [](const KeyframeFields& a, const KeyframeFields& b) { return a.frame < b.frame; });
    placement.keyframes.reserve(written.size());
    for (std::size_t at = 0; at < written.size(); ++at) {
        const KeyframeFields& fields = written[at];
        // After sorting, equal frames are neighbours, so comparing with the previous one finds
        // every repeat. The message blames the one written later: frames 5, 1, 5 report
        // keyframes[2] and name keyframes[0] as the holder.
        if (at > 0 && written[at - 1].frame == fields.frame) {
            m_fields.fail(keyframesPath.index(std::max(fields.index, written[at - 1].index)).key("frame"),
                          "frame " + std::to_string(fields.frame) + " already has keyframes[" +
                              std::to_string(std::min(fields.index, written[at - 1].index)) + "]");
        }
        if (fields.tween && at + 1 == written.size())
            m_fields.fail(keyframesPath.index(fields.index).key("tween"), "the last keyframe has no next keyframe to tween to");
        current.frame = fields.frame;
        // Set anew for each keyframe, whereas `current` keeps its transform and visibility from
        // one round to the next.
        current.tweenToNext = fields.tween;
        carryOver(current, fields);
        placement.keyframes.push_back({current, fields.index});
    }
}

} // namespace kb
