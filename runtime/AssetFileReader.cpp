// The file reader: JSON parsing with positions and duplicate-key checks, then the file's top-level sections.
#include "runtime/AssetFileReader.h"

#include "runtime/AssetFieldReader.h"
#include "runtime/AssetSymbolReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace kb {

using nlohmann::json;

namespace {

/// Follows the parser's events to find a key written twice in one object, and where.
class DuplicateKeyFinder {
public:
    bool onEvent(json::parse_event_t event, const json& parsed)
    {
        switch (event) {
        case json::parse_event_t::object_start:
            m_open.push_back({false, 0, {}, {}});
            break;
        case json::parse_event_t::array_start:
            m_open.push_back({true, 0, {}, {}});
            break;
        case json::parse_event_t::key:
            onKey(parsed.get_ref<const std::string&>());
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            m_open.pop_back();
            countValue();
            break;
        case json::parse_event_t::value:
            countValue();
            break;
        }
        return true;
    }

    const std::optional<std::string>& duplicate() const { return m_duplicate; }

private:
    struct Container {
        bool isArray = false;
        int count = 0;
        std::vector<std::string> keys;
        std::string currentKey;
    };

    void onKey(const std::string& key)
    {
        Container& object = m_open.back();
        object.currentKey = key;
        if (m_duplicate || std::find(object.keys.begin(), object.keys.end(), key) == object.keys.end()) {
            object.keys.push_back(key);
            return;
        }
        m_duplicate = pathText() + "key '" + key + "' appears twice in one object";
    }

    void countValue()
    {
        if (!m_open.empty() && m_open.back().isArray)
            ++m_open.back().count;
    }

    std::string pathText() const
    {
        std::string text;
        for (std::size_t at = 0; at + 1 < m_open.size(); ++at) {
            const Container& container = m_open[at];
            if (container.isArray)
                text += "[" + std::to_string(container.count) + "]";
            else
                text += (text.empty() ? "" : ".") + container.currentKey;
        }
        return text.empty() ? "" : text + ": ";
    }

    std::vector<Container> m_open;
    std::optional<std::string> m_duplicate;
};

} // namespace

static json parseJson(const std::string& text, const std::string& fileName)
{
    DuplicateKeyFinder finder;
    json::parser_callback_t callback = [&finder](int, json::parse_event_t event, json& parsed) {
        return finder.onEvent(event, parsed);
    };
    json document;
    try {
        document = json::parse(text, callback, true, true);
    } catch (const json::parse_error& error) {
        // nlohmann's message carries the line and column; its byte offset is the fallback.
        std::string what = error.what();
        unsigned line = 0;
        unsigned column = 0;
        int consumed = 0;
        std::size_t at = what.find("at line ");
        if (at != std::string::npos &&
            std::sscanf(what.c_str() + at, "at line %u, column %u: %n", &line, &column, &consumed) == 2 && consumed > 0)
            throw AssetError(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) +
                             ": malformed JSON: " + what.substr(at + static_cast<std::size_t>(consumed)));
        std::size_t colon = what.find(": ");
        throw AssetError(fileName + ": byte " + std::to_string(error.byte) + ": malformed JSON: " +
                         (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
    if (finder.duplicate())
        throw AssetError(fileName + ": " + *finder.duplicate());
    return document;
}

static std::string paramValue(const AssetFieldReader& fields, const json& value, const FieldPath& path)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    fields.fail(path, "a parameter value is a string or a number, got " + AssetFieldReader::describe(value));
}

static bool isParamName(const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

static SymbolSource readSymbol(const json& value, const std::string& fileName, int index)
{
    AssetFieldReader where(fileName);
    FieldPath root;
    FieldPath symbols = root.key("symbols");
    FieldPath path = symbols.index(index);
    if (!value.is_object())
        where.fail(path, "expected a symbol (an object), got " + AssetFieldReader::describe(value));
    AssetFieldReader positional(fileName + ": symbols[" + std::to_string(index) + "]");
    std::string name = positional.string(positional.required(value, FieldPath(), "name"), FieldPath().key("name"));
    AssetFieldReader fields(fileName + ": symbol '" + name + "'");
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

    AssetFieldReader fields(fileName + ": template '" + templ.name + "'");
    FieldPath paramsPath = root.key("params");
    int position = 0;
    for (const json& param : fields.array(fields.required(object, root, "params"), paramsPath)) {
        std::string name = fields.string(param, paramsPath.index(position));
        if (!isParamName(name))
            fields.fail(paramsPath.index(position), "'" + name + "' is not a parameter name (letters, digits, '_')");
        if (std::find(templ.params.begin(), templ.params.end(), name) != templ.params.end())
            fields.fail(paramsPath.index(position), "parameter '" + name + "' is listed twice");
        templ.params.push_back(std::move(name));
        ++position;
    }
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
    if (const json* name = AssetFieldReader::member(object, "name"))
        family.namePattern = fields.string(*name, path.key("name"));
    FieldPath rowsPath = path.key("rows");
    family.rows.reserve(fields.array(fields.required(object, path, "rows"), rowsPath).size());
    int position = 0;
    for (const json& row : object["rows"]) {
        FieldPath rowPath = rowsPath.index(position);
        if (!row.is_object())
            fields.fail(rowPath, "expected a row of parameter values (an object), got " + AssetFieldReader::describe(row));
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
    auto eachOf = [&](std::string_view section, auto&& readOne) {
        const json* values = AssetFieldReader::member(document, section);
        if (!values)
            return;
        int index = 0;
        for (const json& value : fields.array(*values, root.key(section)))
            readOne(value, index++);
    };
    eachOf("symbols", [&](const json& value, int index) { content.symbols.push_back(readSymbol(value, fileName, index)); });
    eachOf("templates", [&](const json& value, int index) { content.templates.push_back(readTemplate(value, fileName, index)); });
    eachOf("families", [&](const json& value, int index) { content.families.push_back(readFamily(value, fileName, index)); });
    return content;
}

} // namespace kb
