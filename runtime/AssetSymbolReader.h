// Reads one symbol object of the asset library's JSON into a SymbolSource.
#pragma once

#include "runtime/AssetFieldReader.h"
#include "runtime/AssetSource.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kb {

/// Turns a symbol object (a plain symbol, or a template's body) into a SymbolSource. It checks keys, types and
/// every rule that does not depend on the final frame count: those wait until `extends` is resolved.
/// Keyframes come out sorted by frame with unwritten values carried over from the one before.
class AssetSymbolReader {
public:
    /// `params` are the parameters of the template whose body is read, nullptr for a plain symbol (where
    /// `${` is plain text).
    AssetSymbolReader(const AssetFieldReader& fields, const std::vector<std::string>* params)
        : m_fields(fields), m_params(params)
    {
    }

    /// Throws AssetError naming the field of the first fault.
    SymbolSource read(const nlohmann::json& value, const FieldPath& path) const;

private:
    std::string templateString(const nlohmann::json& value, const FieldPath& path) const;
    FrameSpan readSpan(const nlohmann::json& value, const FieldPath& path) const;
    std::vector<LabelSource> readLabels(const nlohmann::json& value, const FieldPath& path) const;
    std::vector<StopSource> readStops(const nlohmann::json& value, const FieldPath& path) const;
    ShapeSource readShape(const nlohmann::json& value, const FieldPath& path, int index) const;
    void readPath(const nlohmann::json& value, const FieldPath& path, Shape& shape) const;
    PlacementSource readPlacement(const nlohmann::json& value, const FieldPath& path, int index) const;
    void readKeyframes(const nlohmann::json& object, const FieldPath& path, PlacementSource& placement) const;

    const AssetFieldReader& m_fields;
    const std::vector<std::string>* m_params;
};

} // namespace kb
