// Typed access to the fields of the asset library's JSON, failing with a message that names the field.
#pragma once

#include "runtime/AssetError.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kb {

/// Reads values out of one JSON document on behalf of one subject. Every failure throws AssetError whose
/// message is "<prefix>: <field path>: <problem>", the prefix naming the file and the symbol or template.
class AssetFieldReader {
public:
    explicit AssetFieldReader(std::string prefix) : m_prefix(std::move(prefix)) {}

    const std::string& prefix() const { return m_prefix; }

    /// Throws AssetError.
    [[noreturn]] void fail(const FieldPath& path, const std::string& problem) const;

    /// Throws AssetError unless `value` is an object whose keys are all in `known`; `what` names the kind of
    /// object in the message ("a placement").
    const nlohmann::json& object(const nlohmann::json& value, const FieldPath& path, std::string_view what,
                                 std::initializer_list<std::string_view> known) const;
    /// Throws AssetError unless `value` is an array.
    const nlohmann::json& array(const nlohmann::json& value, const FieldPath& path) const;
    /// The member `key` of `object`, or nullptr when it is absent.
    static const nlohmann::json* member(const nlohmann::json& object, std::string_view key);
    /// The member `key`, or throws AssetError when it is absent.
    const nlohmann::json& required(const nlohmann::json& object, const FieldPath& path, std::string_view key) const;

    /// Each throws AssetError when the value has another type (or, for integer, a fraction or a huge value).
    std::string string(const nlohmann::json& value, const FieldPath& path) const;
    int integer(const nlohmann::json& value, const FieldPath& path) const;
    double number(const nlohmann::json& value, const FieldPath& path) const;
    bool boolean(const nlohmann::json& value, const FieldPath& path) const;

    /// A short rendering of `value` for messages.
    static std::string describe(const nlohmann::json& value);

private:
    std::string m_prefix;
};

} // namespace kb
