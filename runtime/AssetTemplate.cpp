// Placeholder checking and substitution, and the instantiation of one family row.
#include "runtime/AssetTemplate.h"

#include <algorithm>

namespace kb {

static std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

void checkPlaceholders(const AssetFieldReader& reader, const std::string& text,
                       const std::vector<std::string>& params, const FieldPath& path)
{
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '$') {
            ++at;
            continue;
        }
        if (at + 1 >= text.size() || text[at + 1] != '{')
            continue;
        std::size_t close = text.find('}', at);
        if (close == std::string::npos)
            reader.fail(path, "'" + text + "': '${' without a closing '}'");
        std::string name = text.substr(at + 2, close - at - 2);
        if (std::find(params.begin(), params.end(), name) == params.end())
            reader.fail(path, "'" + text + "': unknown parameter '" + name + "' (parameters: " + joined(params) + ")");
        at = close;
    }
}

static const std::string* valueOf(const TemplateParams& values, std::string_view name)
{
    for (const auto& entry : values) {
        if (entry.first == name)
            return &entry.second;
    }
    return nullptr;
}

std::string substitutePlaceholders(const std::string& text, const TemplateParams& values)
{
    if (text.find('$') == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (c != '$' || at + 1 >= text.size()) {
            result += c;
            continue;
        }
        if (text[at + 1] == '$') {
            result += '$';
            ++at;
            continue;
        }
        std::size_t close = text[at + 1] == '{' ? text.find('}', at) : std::string::npos;
        if (close == std::string::npos) {
            result += c;
            continue;
        }
        std::string_view name(text.data() + at + 2, close - at - 2);
        if (const std::string* value = valueOf(values, name))
            result += *value;
        at = close;
    }
    return result;
}

static void substituteInPlace(std::string& text, const TemplateParams& values)
{
    if (text.find('$') != std::string::npos)
        text = substitutePlaceholders(text, values);
}

static TemplateParams rowValues(const TemplateSource& templ, const FamilySource& family, int rowIndex)
{
    AssetFieldReader reader(family.file);
    FieldPath root;
    FieldPath families = root.key("families");
    FieldPath familyPath = families.index(family.index);
    if (!family.namePattern.empty())
        checkPlaceholders(reader, family.namePattern, templ.params, familyPath.key("name"));
    const TemplateParams& row = family.rows[rowIndex];
    for (const auto& entry : row) {
        if (std::find(templ.params.begin(), templ.params.end(), entry.first) == templ.params.end())
            reader.fail(familyPath.key("rows").index(rowIndex).key(entry.first),
                        "not a parameter of template '" + templ.name + "' (parameters: " + joined(templ.params) + ")");
    }
    TemplateParams values;
    values.reserve(templ.params.size());
    for (const std::string& param : templ.params) {
        const std::string* value = valueOf(row, param);
        if (!value)
            value = valueOf(templ.defaults, param);
        if (!value)
            reader.fail(familyPath.key("rows").index(rowIndex),
                        "no value for parameter '" + param + "' of template '" + templ.name + "'");
        values.emplace_back(param, *value);
    }
    return values;
}

SymbolSource instantiateTemplate(const TemplateSource& templ, const FamilySource& family, int rowIndex)
{
    TemplateParams values = rowValues(templ, family, rowIndex);
    SymbolSource symbol = templ.body;
    symbol.name = substitutePlaceholders(family.namePattern.empty() ? templ.body.name : family.namePattern, values);
    substituteInPlace(symbol.extends, values);
    symbol.file = family.file;
    symbol.origin = "families[" + std::to_string(family.index) + "].rows[" + std::to_string(rowIndex) +
                    "] of template '" + templ.name + "'";
    if (templ.file != family.file)
        symbol.origin += " in " + templ.file;
    if (symbol.shapes) {
        for (ShapeSource& shape : *symbol.shapes) {
            substituteInPlace(shape.shape.text, values);
            substituteInPlace(shape.fillText, values);
            substituteInPlace(shape.strokeText, values);
        }
    }
    if (symbol.placements) {
        for (PlacementSource& placement : *symbol.placements) {
            substituteInPlace(placement.placement.instanceName, values);
            substituteInPlace(placement.placement.className, values);
        }
    }
    return symbol;
}

} // namespace kb
