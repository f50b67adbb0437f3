// Typed field access for the asset loader, and the text of field paths.
#include "runtime/AssetFieldReader.h"

#include <cmath>
#include <limits>
#include <vector>

namespace kb {

using nlohmann::json;

// Checks that JSON values have the expected type and range and hands them back as C++ values, or
// throws with text naming the field. Each check passes its FieldPath to `fail`, which only then
// calls `toString`, so a successful read builds no path text. `toString` follows the parent
// pointers from the field up to the root and then writes the nodes in reverse: root, key "rows",
// index 2, key "x" gives "rows[2].x". Every parent node must still be alive at that moment.
std::string FieldPath::toString() const
{
    std::vector<const FieldPath*> chain;
    for (const FieldPath* node = this; node; node = node->m_parent)
        chain.push_back(node);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const FieldPath& node = **it;
        if (node.m_index >= 0) {
            text += "[" + std::to_string(node.m_index) + "]";
            continue;
        }
        if (node.m_key.empty())
            continue;
        if (!text.empty())
            text += ".";
        text += node.m_key;
    }
    return text;
}

void AssetFieldReader::fail(const FieldPath& path, const std::string& problem) const
{
    // The root path gives empty text; its separator is then left out, so the message reads "file:
    // problem".
    std::string where = path.toString();
    throw AssetError(m_prefix + ": " + (where.empty() ? "" : where + ": ") + problem);
}

static std::string listOf(std::initializer_list<std::string_view> names)
{
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text;
}

const json& AssetFieldReader::object(const json& value, const FieldPath& path, std::string_view what,
                                     std::initializer_list<std::string_view> known) const
{
    if (!value.is_object())
        fail(path, "expected " + std::string(what) + " (an object), got " + describe(value));
    // Stops at the first unknown key. An empty object passes, since a missing field is the
    // business of `required`.
    for (const auto& entry : value.items()) {
        bool isKnown = false;
        for (std::string_view name : known)
            isKnown = isKnown || entry.key() == name;
        if (!isKnown)
            fail(path.key(entry.key()), "unknown key in " + std::string(what) + " (known keys: " + listOf(known) + ")");
    }
    return value;
}

const json& AssetFieldReader::array(const json& value, const FieldPath& path) const
{
    if (!value.is_array())
        fail(path, "expected an array, got " + describe(value));
    return value;
}

const json* AssetFieldReader::member(const json& object, std::string_view key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const json& AssetFieldReader::required(const json& object, const FieldPath& path, std::string_view key) const
{
    // Only absence counts as missing: a key written with null is returned, and the type check that
    // follows reports "got null".
    const json* value = member(object, key);
    if (!value)
        fail(path.key(key), "missing");
    return *value;
}

std::string AssetFieldReader::string(const json& value, const FieldPath& path) const
{
    if (!value.is_string())
        fail(path, "expected a string, got " + describe(value));
    return value.get_ref<const std::string&>();
}

int AssetFieldReader::integer(const json& value, const FieldPath& path) const
{
    // Tested first because `is_number_integer` is also true for unsigned values, and a huge one
    // would not fit the signed read below. 2147483647 passes, 2147483648 is refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            fail(path, describe(value) + " is too large");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // Reached by signed values, such as the negative ones the parser stores. 2.0 is stored as a
    // float, so it falls through to the last failure even though it has no fraction.
    if (value.is_number_integer()) {
        std::int64_t number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            fail(path, describe(value) + " is too large");
        return static_cast<int>(number);
    }
    fail(path, "expected a whole number, got " + describe(value));
}

double AssetFieldReader::number(const json& value, const FieldPath& path) const
{
    if (!value.is_number())
        fail(path, "expected a number, got " + describe(value));
    // Whole numbers are accepted here too and converted.
    double number = value.get<double>();
    if (!std::isfinite(number))
        fail(path, "expected a finite number, got " + describe(value));
    return number;
}

bool AssetFieldReader::boolean(const json& value, const FieldPath& path) const
{
    if (!value.is_boolean())
        fail(path, "expected true or false, got " + describe(value));
    return value.get<bool>();
}

std::string AssetFieldReader::describe(const json& value)
{
    // Containers are named by kind only, since dumping one could render a whole subtree for a
    // single message.
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    std::string text = value.dump();
    constexpr std::size_t MAX_LENGTH = 40;
    // The limit counts the dumped text, quotes of a string included; a cut text ends up 43 bytes
    // long with its dots.
    if (text.size() > MAX_LENGTH)
        text = text.substr(0, MAX_LENGTH) + "...";
    return text;
}

} // namespace kb
