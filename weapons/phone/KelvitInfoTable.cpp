// The key list of the info clips.
#include "weapons/phone/KelvitInfoTable.h"

#include <array>

namespace {

// Holds the fixed key list and builds clip names from keys. The class registration walks the list,
// while the message area builds a name from whatever key it gets, listed or not. The size is
// explicit: a removed key without a lower count leaves an empty view at the end.
constexpr std::array<std::string_view, 60> KEYS = {
    "brihaeth", "brihe",     "budand",   "bunio",   "daskaen",  "digrion",  "diobu",    "draefim",
    "dubreth",  "dugaer",    "faeskir",  "gaemor",  "gaesaes",  "gikrith",  "gioben",   "gradan",
    "graemok",  "grirul",    "guskath",  "hastand", "kaefler",  "kegrol",   "kidaend",  "laekra",
    "laemath",  "legend",    "lioqui",   "lopioth", "lumbret",  "lutaer",   "maedrak",  "mionior",
    "mufol",    "naebrond",  "naero",    "niodraek", "pioquur", "plakrus",  "quaehon",  "quefli",
    "quesan",   "quisuk",    "quusem",   "raetu",   "ritriom",  "skaflin",  "skider",   "skonul",
    "stafith",  "staflisk",  "subren",   "tepund",  "tereth",   "tidrath",  "treskis",  "triviosk",
    "vabios",   "vevek",     "vrekaen",  "zuquom",
};

} // namespace

std::span<const std::string_view> kelvitInfoKeys()
{
    return KEYS;
}

std::string kelvitInfoClassOf(std::string_view key)
{
    // No lookup here: "budand" gives "kelvitinfo_budand".
    return std::string(KELVIT_INFO_PREFIX) + std::string(key);
}
