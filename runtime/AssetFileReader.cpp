// The file reader: JSON parsing with positions and duplicate-key checks, then the file's top-level sections.
#include "runtime/AssetFileReader.h"

#include "runtime/AssetFieldReader.h"
#include "runtime/AssetSymbolReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kb {

using nlohmann::json;

namespace {

/// Builds the document from the parser's events, finding on the way a key written twice in one object, and
/// keeps where the text was when the parser gave up. Written here rather than nlohmann's callback parser, which
/// rescans the enclosing container after every object it ends, so that loading is linear in a long array.
class DocumentBuilder {
public:
    // Turns the text of one library file into symbol, template and family sources. `parseJson`
    // drives a DocumentBuilder, which grows the JSON tree from parser events and records excess
    // depth, a syntax error or a repeated key for `parseJson` to throw. `AssetFileReader::read`
    // then checks the top-level keys and passes each element to `readSymbol`, `readTemplate` or
    // `readFamily`, which validate fields through AssetFieldReader. What needs other files, such
    // as whether a family's template exists, is not checked here.
    explicit DocumentBuilder(json& root) : m_root(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& key)
    {
        // A key event comes only inside an object, so there is an open container to look at.
        Container& object = m_open.back();
        // Only the first repeat is kept, and parsing goes on, so a syntax error later in the text
        // is reported instead of it. The innermost container is left out of the path because its
        // `key` still holds the previous key.
        if (!m_duplicate && object.value->contains(key))
            m_duplicate = pathText(m_open.size() - 1) + "key '" + key + "' appears twice in one object";
        object.key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const json::exception& error)
    {
        // Copies what is needed, as the parser's exception does not outlive the call; returning
        // false ends the parse.
        m_error = Failure{position, lastToken, error.id, error.what()};
        return false;
    }

    struct Failure {
        std::size_t position = 0;
        std::string lastToken;
        int id = 0;
        std::string what;
    };
    const std::optional<Failure>& error() const { return m_error; }
    const std::optional<std::string>& duplicate() const { return m_duplicate; }
    bool isTooDeep() const { return m_isTooDeep; }

    /// "symbols[2].shapes[0].x: ": where the value being read sits, for the first `count` open containers
    /// and the key or element each holds; "" at the top.
    std::string pathText(std::size_t count) const
    {
        std::string text;
        for (std::size_t at = 0; at < count && at < m_open.size(); ++at) {
            const Container& container = m_open[at];
            // An array that has another open container after it already holds the element being
            // read, so its index is size - 1: with three symbols pushed, the third is "[2]". The
            // innermost array has not received its next value yet, so its size is the index.
            if (container.value->is_array())
                text += "[" + std::to_string(container.value->size() - (at + 1 < m_open.size() ? 1 : 0)) + "]";
            else
                text += (text.empty() ? "" : ".") + container.key;
        }
        return text.empty() ? "" : text + ": ";
    }
    std::size_t openCount() const { return m_open.size(); }

private:
    struct Container {
        // Points into the tree under `m_root`. It stays valid because an array gets no new element
        // while one of its elements is still open, so nothing on the stack is moved.
        json* value;
        std::string key; ///< Of an object: the key whose value is being read.
    };

    // Stores a value where the innermost container expects it and returns its final address, which
    // `open` needs in order to fill a new container in place.
    json* place(json&& value)
    {
        // With nothing open, the value is the document itself.
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Container& top = m_open.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        // A repeated key overwrites the earlier value here; `key` has already recorded the repeat.
        json& slot = (*top.value)[top.key];
        slot = std::move(value);
        return &slot;
    }

    bool add(json&& value)
    {
        place(std::move(value));
        return true;
    }

    bool open(json&& empty)
    {
        // Checked before the push: 64 containers may be open, and the 65th stops the parser. This
        // sets no `m_error`, hence the separate flag.
        if (m_open.size() >= AssetFileReader::MAX_NESTING_DEPTH) {
            m_isTooDeep = true;
            return false;
        }
        // `place` runs before the push, so the new container lands in its parent and not in
        // itself.
        m_open.push_back({place(std::move(empty)), {}});
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    json& m_root;
    std::vector<Container> m_open;
    std::optional<std::string> m_duplicate;
    std::optional<Failure> m_error;
    bool m_isTooDeep = false;
};

/// The name of the symbol or template that the open containers are inside: "symbol 'x': ", or "" when there
/// is none or it has no name yet.
std::string ownerText(const json& document, const std::string& path)
{
    // A path under "families", or one at the top of the document, matches neither section and
    // gives "".
    for (const char* section : {"symbols", "templates"}) {
        std::string prefix = std::string(section) + "[";
        if (path.rfind(prefix, 0) != 0)
            continue;
        // The number ends at the "]", so "symbols[12].x: " gives 12.
        std::size_t index = std::strtoul(path.c_str() + prefix.size(), nullptr, 10);
        const json* list = document.is_object() ? AssetFieldReader::member(document, section) : nullptr;
        // The document may be only partly built or have the wrong shape, since nothing has
        // validated it yet; each step is therefore tested before it is used.
        if (!list || !list->is_array() || index >= list->size() || !(*list)[index].is_object())
            return "";
        const json* name = AssetFieldReader::member((*list)[index], "name");
        if (!name || !name->is_string())
            return "";
        return std::string(section[0] == 's' ? "symbol '" : "template '") + name->get<std::string>() + "': ";
    }
    return "";
}

} // namespace

static constexpr int NUMBER_OVERFLOW = 406; // nlohmann's out_of_range id for a number too large for a double.

// A number too large for a double: named by the symbol (or template) it sits in and its field. The name may
// come after the number in the text, so the document is read once more with that number as 0 to find it.
[[noreturn]] static void failOnOverflow(const std::string& text, const std::string& fileName,
                                        const DocumentBuilder& builder, const DocumentBuilder::Failure& failure)
{
    // All open containers count here, because the innermost one's key or next index is the
    // number's own place.
    std::string path = builder.pathText(builder.openCount());
    std::string owner;
    // Searches backwards from where the parser stopped, so an equal number earlier in the text is
    // not taken instead.
    std::size_t at = failure.position >= failure.lastToken.size() ? text.rfind(failure.lastToken, failure.position) : std::string::npos;
    if (at != std::string::npos && !failure.lastToken.empty()) {
        std::string patched = text;
        patched.replace(at, failure.lastToken.size(), "0");
        json document;
        DocumentBuilder again(document);
        // The result is ignored: if this read also stops early, `ownerText` uses what was built up
        // to then. Without a name the owner stays empty and the message keeps the positional path.
        json::sax_parse(patched, &again, json::input_format_t::json, true, true);
        owner = ownerText(document, path);
    }
    // With the symbol named, its own field path follows, as in every other message about a symbol.
    std::string field = path;
    if (!owner.empty()) {
        // Cuts the part that the owner replaces: "symbols[2].shapes[0].x: " becomes ".shapes[0].x:
        // " and then "shapes[0].x: ".
        std::size_t close = field.find("]");
        field = field.substr(close + 1);
        if (!field.empty() && field[0] == '.')
            field.erase(0, 1);
    }
    throw AssetError(fileName + ": " + owner + field + "the number " + failure.lastToken + " is too large");
}

static json parseJson(const std::string& text, const std::string& fileName)
{
    json document;
    DocumentBuilder builder(document);
    // The last two arguments refuse text after the document's end and skip comments. The return
    // value is not needed, as the builder keeps the reason for each stop.
    json::sax_parse(text, &builder, json::input_format_t::json, true, true);
    // Comes before the error check because a depth stop leaves `error()` empty, and the unfinished
    // document would otherwise pass as complete. The path is limited to four containers to keep
    // the message short.
    if (builder.isTooDeep())
        throw AssetError(fileName + ": " + builder.pathText(std::min<std::size_t>(builder.openCount(), 4)) + "nested deeper than " +
                         std::to_string(AssetFileReader::MAX_NESTING_DEPTH) + " levels");
    if (const auto& failure = builder.error()) {
        if (failure->id == NUMBER_OVERFLOW)
            failOnOverflow(text, fileName, builder, *failure);
        // nlohmann's message carries the line and column; its byte offset is the fallback.
        const std::string& what = failure->what;
        unsigned line = 0;
        unsigned column = 0;
        int consumed = 0;
        std::size_t at = what.find("at line ");
        // `%n` is not counted in sscanf's result, so 2 means line and column were read. `consumed`
        // stays 0 unless the ":" after the column matched too; when set, it marks where the
        // description starts.
        if (at != std::string::npos &&
            std::sscanf(what.c_str() + at, "at line %u, column %u: %n", &line, &column, &consumed) == 2 && consumed > 0)
            throw AssetError(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) +
                             ": malformed JSON: " + what.substr(at + static_cast<std::size_t>(consumed)));
        // Drops the library's own lead-in up to the first ": ".
        std::size_t colon = what.find(": ");
        throw AssetError(fileName + ": byte " + std::to_string(failure->position) + ": malformed JSON: " +
                         (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
    // Reached only when the whole text parsed.
    if (builder.duplicate())
        throw AssetError(fileName + ": " + *builder.duplicate());
    return document;
}

static std::string paramValue(const AssetFieldReader& fields, const json& value, const FieldPath& path)
{
    // Both kinds end up as text: the string "red" gives red without quotes, and the number 1.50
    // gives 1.5, since the parsed value is written and not the source spelling.
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    fields.fail(path, "a parameter value is a string or a number, got " + AssetFieldReader::describe(value));
}

static bool isParamName(const std::string& name)
{
    // "x1" and "_x" pass; "" and "1x" do not. The casts matter because the ctype functions are
    // undefined for negative char values.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

static SymbolSource readSymbol(const json& value, const std::string& fileName, int index)
{
    AssetFieldReader where(fileName);
    // Each path node is a named variable because `path` points to `symbols`, which points to
    // `root`; chaining the calls in one initializer would leave pointers to destroyed temporaries.
    FieldPath root;
    FieldPath symbols = root.key("symbols");
    FieldPath path = symbols.index(index);
    if (!value.is_object())
        where.fail(path, "expected a symbol (an object), got " + AssetFieldReader::describe(value));
    // Until the name is known, messages can identify the symbol only by its index. That index sits
    // in the prefix, so the paths used with this reader start at the symbol itself.
    AssetFieldReader positional(fileName + ": symbols[" + std::to_string(index) + "]");
    std::string name = positional.string(positional.required(value, FieldPath(), "name"), FieldPath().key("name"));
    AssetFieldReader fields(fileName + ": symbol '" + name + "'");
    // No parameter list is passed for a plain symbol; `readTemplate` passes its own for a
    // template's body.
    SymbolSource symbol = AssetSymbolReader(fields, nullptr).read(value, FieldPath());
    symbol.file = fileName;
    return symbol;
}

static TemplateSource readTemplate(const json& value, const std::string& fileName, int index)
{
    AssetFieldReader positional(fileName + ": templates[" + std::to_string(index) + "]");
    FieldPath root;
    const json& object = positional.object(value, root, "a template", {"name", "params", "defaults", "symbol"});
    TemplateSource templ;
    templ.name = positional.string(positional.required(object, root, "name"), root.key("name"));
    templ.file = fileName;
    if (templ.name.empty())
        positional.fail(root.key("name"), "a template needs a name");

    // From here on the name is known and non-empty, so messages use it in place of the index.
    AssetFieldReader fields(fileName + ": template '" + templ.name + "'");
    FieldPath paramsPath = root.key("params");
    int position = 0;
    for (const json& param : fields.array(fields.required(object, root, "params"), paramsPath)) {
        std::string name = fields.string(param, paramsPath.index(position));
        if (!isParamName(name))
            fields.fail(paramsPath.index(position), "'" + name + "' is not a parameter name (letters, digits, '_')");
        // The list keeps the order of the file, and a repeated name is refused so that each
        // parameter has one meaning.
        if (std::find(templ.params.begin(), templ.params.end(), name) != templ.params.end())
            fields.fail(paramsPath.index(position), "parameter '" + name + "' is listed twice");
        templ.params.push_back(std::move(name));
        ++position;
    }
    // Optional, and read after "params" because every key must be one of the names collected
    // there.
    if (const json* defaults = AssetFieldReader::member(object, "defaults")) {
        FieldPath defaultsPath = root.key("defaults");
        if (!defaults->is_object())
            fields.fail(defaultsPath, "expected an object of parameter to value, got " + AssetFieldReader::describe(*defaults));
        for (const auto& entry : defaults->items()) {
            if (std::find(templ.params.begin(), templ.params.end(), entry.key()) == templ.params.end())
                fields.fail(defaultsPath.key(entry.key()), "not a parameter of this template");
            templ.defaults.emplace_back(entry.key(), paramValue(fields, entry.value(), defaultsPath.key(entry.key())));
        }
    }
    // Starts the body's paths with "symbol", so a fault reads "template 'x': symbol.…", where a
    // plain symbol's paths start at its own fields.
    FieldPath body = root.key("symbol");
    templ.body = AssetSymbolReader(fields, &templ.params).read(fields.required(object, root, "symbol"), body);
    return templ;
}

static FamilySource readFamily(const json& value, const std::string& fileName, int index)
{
    AssetFieldReader fields(fileName);
    FieldPath root;
    FieldPath families = root.key("families");
    FieldPath path = families.index(index);
    const json& object = fields.object(value, path, "a family", {"template", "name", "rows"});
    FamilySource family;
    family.file = fileName;
    family.index = index;
    family.templateName = fields.string(fields.required(object, path, "template"), path.key("template"));
    // Without a "name" the pattern stays empty.
    if (const json* name = AssetFieldReader::member(object, "name"))
        family.namePattern = fields.string(*name, path.key("name"));
    FieldPath rowsPath = path.key("rows");
    // The checks made for the reservation also prove that "rows" exists and is an array. The loop
    // below relies on it: `operator[]` on a const object requires the key to be present.
    family.rows.reserve(fields.array(fields.required(object, path, "rows"), rowsPath).size());
    int position = 0;
    for (const json& row : object["rows"]) {
        FieldPath rowPath = rowsPath.index(position);
        if (!row.is_object())
            fields.fail(rowPath, "expected a row of parameter values (an object), got " + AssetFieldReader::describe(row));
        // Row keys are not compared with the template's parameters here, as the template may be in
        // another file. An empty row is accepted and gives an empty list.
        TemplateParams values;
        values.reserve(row.size());
        for (const auto& entry : row.items())
            values.emplace_back(entry.key(), paramValue(fields, entry.value(), rowPath.key(entry.key())));
        family.rows.push_back(std::move(values));
        ++position;
    }
    return family;
}

AssetFileContent AssetFileReader::read(const std::string& text, const std::string& fileName)
{
    json document = parseJson(text, fileName);
    AssetFieldReader fields(fileName);
    FieldPath root;
    fields.object(document, root, "a library file", {"symbols", "templates", "families"});
    AssetFileContent content;
    // A missing section is simply skipped, so {} is a valid file with no content. `index` counts
    // from 0, matching the positions that messages show.
    auto eachOf = [&](std::string_view section, auto&& readOne) {
        const json* values = AssetFieldReader::member(document, section);
        if (!values)
            return;
        int index = 0;
        for (const json& value : fields.array(*values, root.key(section)))
            readOne(value, index++);
    };
    // Sections are read in this fixed order whatever their order in the file, so with faults in
    // several sections the first one here is reported.
    eachOf("symbols", [&](const json& value, int index) { content.symbols.push_back(readSymbol(value, fileName, index)); });
    eachOf("templates", [&](const json& value, int index) { content.templates.push_back(readTemplate(value, fileName, index)); });
    eachOf("families", [&](const json& value, int index) { content.families.push_back(readFamily(value, fileName, index)); });
    return content;
}

} // namespace kb
