// Templates of the asset library: `${param}` placeholders in string fields, and a family row's instance.
#pragma once

#include "runtime/AssetFieldReader.h"
#include "runtime/AssetSource.h"

#include <string>
#include <vector>

namespace kb {

/// Throws AssetError when `text` names a parameter the template lacks or leaves a `${` unclosed.
/// `$$` stands for one `$`; any other `$` is plain text.
void checkPlaceholders(const AssetFieldReader& reader, const std::string& text,
                       const std::vector<std::string>& params, const FieldPath& path);

/// `text` with every placeholder replaced by its value; `text` must have passed checkPlaceholders.
std::string substitutePlaceholders(const std::string& text, const TemplateParams& values);

/// The symbol that row `rowIndex` of `family` makes from `templ`: the template's defaults under the row's
/// values, substituted into the body's names, class names, texts and colours.
/// Throws AssetError when the row gives a parameter the template lacks or leaves one without a value.
SymbolSource instantiateTemplate(const TemplateSource& templ, const FamilySource& family, int rowIndex);

} // namespace kb
