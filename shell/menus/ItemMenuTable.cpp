// The item menu's groups and keys in the order each list binds them, and the start calls of four items.
#include "shell/menus/ItemMenuTable.h"

#include <cctype>

namespace {

// Constant tables describe the item menu, and small lookups hand them out. Each group row ties a
// tab and a list class to one key array, and itemMenuGroups and findItemMenuGroup give access to
// those rows. menuItemButtonName turns a key from these arrays into the name of its button. The
// start calls form a table of their own, which serves both the picker and the sound pack through
// itemMenuSoundIds.
constexpr std::string_view MAIN_KEYS[] = {
    "diobu", "quaehon", "staflisk", "tidrath", "kaefler", "lutaer", "daskaen", "triviosk", "hastand",
    "pioquur", "skaflin", "dubreth", "gioben", "fiorio", "zovrun", "brinol", "maekraek", "plotiosk",
};

constexpr std::string_view LEGEND_KEYS[] = {
    "lioqui", "graemok", "vevek", "quefli", "quisuk", "raetu", "quesan", "skonul", "ritriom",
    "naebrond", "kidaend", "dugaer", "kegrol", "brihaeth", "lopioth", "gradan", "laekra", "grirul",
    "niodraek", "naero", "maedrak", "vabios", "gaesaes", "tepund", "skider", "vrekaen", "legend",
};

constexpr std::string_view LEGEND2_KEYS[] = {
    "raequam", "stesend", "plequith", "hubraem", "bredask", "tresur", "krakiok", "raeresk", "bronuk",
    "skaefle", "lobru", "firok", "vrotiol", "biomiol", "mehuth", "pigrik", "stiorok", "vrukrol",
    "krokim", "pioqueth", "sikrusk", "kigim", "mabaes", "haeplul", "pigesk",
};

constexpr std::string_view SPECIAL_KEYS[] = {
    "subren", "zedior", "bokrir", "ledren", "modio", "vrasik", "kuzisk", "bedrir", "plunind", "tanol",
    "gaemor", "guskath", "lumbret", "dragrir", "goben", "brubrae", "rabik", "hustu", "kresiok",
};

constexpr std::string_view DROSSA_KEYS[] = {
    "gikrith", "zuquom", "budand", "quusem", "bunio", "mionior", "brihe", "laemath",
    "faeskir", "mufol", "draefim", "plakrus", "tereth", "treskis", "stafith", "digrion",
};

// Each row views its key array instead of copying it, and the lists and tab lookups refer to the
// rows themselves, so both need static storage.
constexpr std::array<ItemMenuGroup, 5> GROUPS = {{
    {"main", "menuSelectMain", "menuListArea_main", MAIN_KEYS},
    {"legend", "menuSelectLegend", "menuListArea_legend", LEGEND_KEYS},
    {"legend2", "menuSelectLegend2", "menuListArea_legend2", LEGEND2_KEYS},
    {"special", "menuSelectSpecial", "menuListArea_special", SPECIAL_KEYS},
    {"drossa", "menuSelectDrossa", "menuListArea_drossa", DROSSA_KEYS},
}};

// The position of a row is also its slot in the picker's pinned sounds: "goben" is at index 3 and
// plays slot 3. A new row changes the array size here, in the accessor and in the picker's member.
constexpr std::array<ItemStartSound, 4> START_SOUNDS = {{
    {"fiorio", "fiorioStartSound"},
    {"zovrun", "zovrunStartSound"},
    {"brinol", "brinolStartSound"},
    {"goben", "gobenStartSound"},
}};

} // namespace

const std::array<ItemMenuGroup, 5>& itemMenuGroups() { return GROUPS; }

const ItemMenuGroup* findItemMenuGroup(std::string_view group)
{
    // The comparison is exact and case-sensitive, so "legend" does not match "legend2" and "Main"
    // gives nullptr.
    for (const ItemMenuGroup& row : GROUPS) {
        if (row.group == group)
            return &row;
    }
    return nullptr;
}

std::string menuItemButtonName(std::string_view key)
{
    // NOTE: the artwork names this one button after the item's code, not its key.
    if (key == "skaflin")
        return "menuItemCode";
    constexpr std::string_view PREFIX = "menuItem";
    std::string name(PREFIX);
    name += key;
    // The prefix has 8 characters, so index 8 is the key's first letter: "menuItemdiobu" becomes
    // "menuItemDiobu". An empty key has no such letter, and the name stays "menuItem". The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    if (!key.empty())
        name[PREFIX.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(key.front())));
    return name;
}

const std::array<ItemStartSound, 4>& itemStartSounds() { return START_SOUNDS; }

SoundIdList itemMenuSoundIds()
{
    SoundIdList list{"item menu", {}, {}};
    for (const ItemStartSound& sound : START_SOUNDS)
        list.fileIds.emplace_back(sound.soundId);
    return list;
}
