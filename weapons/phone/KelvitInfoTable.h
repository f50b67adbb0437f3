// The item keys that have an info clip `kelvitinfo_<key>` for the phone's message area.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// The class name of an info clip: this prefix + the item key.
inline constexpr std::string_view KELVIT_INFO_PREFIX = "kelvitinfo_";

/// The 60 item keys with an info clip, in alphabetical order; the other catalogue keys have none.
std::span<const std::string_view> kelvitInfoKeys();

/// "kelvitinfo_" + key.
std::string kelvitInfoClassOf(std::string_view key);
