// The item menu's groups as the design gives them, written out apart from the code's table so that tests can
// hold the code and the art to them.
#pragma once

#include <string>
#include <vector>

namespace menutest {

/// One group: its name, its tab, and its keys in the order its list binds them.
struct DesignGroup {
    const char* group;
    const char* tab;
    std::vector<std::string> keys;
};

inline const std::vector<DesignGroup>& designGroups()
{
    static const std::vector<DesignGroup> groups = {
        {"main", "menuSelectMain",
         {"diobu", "quaehon", "staflisk", "tidrath", "kaefler", "lutaer", "daskaen", "triviosk", "hastand", "pioquur",
          "skaflin", "dubreth", "gioben", "fiorio", "zovrun", "brinol", "maekraek", "plotiosk"}},
        {"legend", "menuSelectLegend",
         {"lioqui", "graemok", "vevek", "quefli", "quisuk", "raetu", "quesan", "skonul", "ritriom", "naebrond",
          "kidaend", "dugaer", "kegrol", "brihaeth", "lopioth", "gradan", "laekra", "grirul", "niodraek", "naero",
          "maedrak", "vabios", "gaesaes", "tepund", "skider", "vrekaen", "legend"}},
        {"legend2", "menuSelectLegend2",
         {"raequam", "stesend", "plequith", "hubraem", "bredask", "tresur", "krakiok", "raeresk", "bronuk",
          "skaefle", "lobru", "firok", "vrotiol", "biomiol", "mehuth", "pigrik", "stiorok", "vrukrol", "krokim",
          "pioqueth", "sikrusk", "kigim", "mabaes", "haeplul", "pigesk"}},
        {"special", "menuSelectSpecial",
         {"subren", "zedior", "bokrir", "ledren", "modio", "vrasik", "kuzisk", "bedrir", "plunind", "tanol",
          "gaemor", "guskath", "lumbret", "dragrir", "goben", "brubrae", "rabik", "hustu", "kresiok"}},
        {"drossa", "menuSelectDrossa",
         {"gikrith", "zuquom", "budand", "quusem", "bunio", "mionior", "brihe", "laemath", "faeskir", "mufol",
          "draefim", "plakrus", "tereth", "treskis", "stafith", "digrion"}},
    };
    return groups;
}

} // namespace menutest
