// Prints the clips of the item menu and the pickers that follow from their tables: the picker's tabs, the five
// group lists with one button per item, and the other-menu panel with the unit, belt and weapon buttons. Usage:
//   build/tools/make-menu-clips > assets/clips/menus-tables.json
// The templates the rows use and the rest of the menus' art are hand-drawn in assets/clips/menus.json.
#include "shell/menus/ItemMenuTable.h"
#include "shell/KORDEX.h"
#include "shell/menus/PickerTable.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// List entries: four columns of capsules in the list slot.
constexpr int ENTRY_COLUMNS = 4;
constexpr int ENTRY_LEFT = 8;
constexpr int ENTRY_COLUMN_PITCH = 118;
constexpr int ENTRY_ROW_PITCH = 38;
// Tabs: one row above the list slot.
constexpr int TAB_LEFT = 8;
constexpr int TAB_TOP = 8;
constexpr int TAB_PITCH = 82;
constexpr int LIST_SLOT_TOP = 56;
// Picker buttons: three columns under the panel's title.
constexpr int PICK_COLUMNS = 3;
constexpr int PICK_LEFT = 20;
constexpr int PICK_TOP = 64;
constexpr int PICK_COLUMN_PITCH = 150;
constexpr int PICK_ROW_PITCH = 70;

const char* colourOf(const std::string& beltColor)
{
    static const std::map<std::string, const char*> colours = {
        {"red", "#c8453c"}, {"blue", "#3c78c8"}, {"green", "#3ca860"}, {"violet", "#8a52c8"}};
    auto found = colours.find(beltColor);
    return found == colours.end() ? "#6c7484" : found->second; // Items without a colour stay grey.
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

void printList(const std::vector<std::string>& lines, const char* indent)
{
    for (std::size_t index = 0; index < lines.size(); ++index)
        std::printf("%s%s%s\n", indent, lines[index].c_str(), index + 1 < lines.size() ? "," : "");
}

std::string placement(const std::string& name, const std::string& className, int x, int y, const char* span = nullptr)
{
    std::string line = "{\"name\": " + quoted(name) + ", \"class\": " + quoted(className);
    if (span)
        line += std::string(", \"span\": ") + span;
    return line + ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}";
}

std::string pickPlacement(std::string_view button, const std::string& className, int index, const char* span)
{
    return placement(std::string(button), className, PICK_LEFT + (index % PICK_COLUMNS) * PICK_COLUMN_PITCH,
                     PICK_TOP + (index / PICK_COLUMNS) * PICK_ROW_PITCH, span);
}

std::string titleOf(std::string_view name)
{
    std::string title(name);
    for (char& c : title) {
        if (c == '_')
            c = ' ';
    }
    return title;
}

} // namespace

int main()
{
    const KORDEX catalogue;
    std::vector<std::string> entryRows;
    std::vector<std::string> tabRows;
    std::vector<std::string> symbols;

    std::vector<std::string> pickerPlacements;
    int tabIndex = 0;
    for (const ItemMenuGroup& group : itemMenuGroups()) {
        tabRows.push_back("{\"group\": " + quoted(std::string(group.group)) + "}");
        pickerPlacements.push_back(placement(std::string(group.tab), "menuTab_" + std::string(group.group),
                                             TAB_LEFT + tabIndex++ * TAB_PITCH, TAB_TOP));
        std::vector<std::string> buttons;
        int entryIndex = 0;
        for (std::string_view key : group.keys) {
            const KelvitRecord* record = catalogue.find(key);
            entryRows.push_back("{\"key\": " + quoted(std::string(key)) + ", \"color\": \"" +
                                colourOf(record ? record->beltColor : "") + "\"}");
            buttons.push_back(placement(menuItemButtonName(key), "menuListEntry_" + std::string(key),
                                        ENTRY_LEFT + (entryIndex % ENTRY_COLUMNS) * ENTRY_COLUMN_PITCH,
                                        (entryIndex / ENTRY_COLUMNS) * ENTRY_ROW_PITCH));
            ++entryIndex;
        }
        std::string list = "{\"name\": " + quoted(std::string(group.listClass)) + ", \"placements\": [\n";
        for (std::size_t index = 0; index < buttons.size(); ++index)
            list += "        " + buttons[index] + (index + 1 < buttons.size() ? ",\n" : "\n");
        symbols.push_back(list + "      ]}");
    }
    pickerPlacements.push_back(placement("areaMenuItem", "menuListArea_6", 0, LIST_SLOT_TOP));
    std::string picker = "{\"name\": \"Symbol4_5\", \"placements\": [\n";
    for (std::size_t index = 0; index < pickerPlacements.size(); ++index)
        picker += "        " + pickerPlacements[index] + (index + 1 < pickerPlacements.size() ? ",\n" : "\n");
    symbols.insert(symbols.begin(), picker + "      ]}");

    // The other-menu panel's buttons, one per picker row on its label's frame, as the base that the hand-drawn
    // panel extends. NOTE: not the other way round: a placement of a derived symbol replaces any earlier one of
    // the same name, and `menuItemWelm` is on two labels.
    std::vector<std::string> pickRows;
    std::vector<std::string> panelPlacements;
    int index = 0;
    for (const UnitPickerRow& row : unitPickerRows()) {
        pickRows.push_back("{\"name\": " + quoted(std::string(row.unit)) + ", \"title\": " + quoted(titleOf(row.unit)) + "}");
        panelPlacements.push_back(pickPlacement(row.button, "menuPick_" + std::string(row.unit), index++, "2"));
    }
    index = 0;
    for (const BeltPickerRow& row : beltPickerRows()) {
        std::string name = "belt_" + std::string(row.beltKey);
        pickRows.push_back("{\"name\": " + quoted(name) + ", \"title\": " + quoted(std::string(row.beltKey)) + "}");
        panelPlacements.push_back(pickPlacement(row.button, "menuPick_" + name, index++, "3"));
    }
    index = 0;
    for (const WeaponPickerRow& row : weaponPickerRows()) {
        std::string name = "weapon_" + std::string(row.weaponKey);
        pickRows.push_back("{\"name\": " + quoted(name) + ", \"title\": " + quoted(std::string(row.weaponKey)) + "}");
        panelPlacements.push_back(pickPlacement(row.button, "menuPick_" + name, index++, "4"));
    }
    std::string panel = "{\"name\": \"menuOtherPanelButtons\", \"frames\": 4, \"placements\": [\n";
    for (std::size_t row = 0; row < panelPlacements.size(); ++row)
        panel += "        " + panelPlacements[row] + (row + 1 < panelPlacements.size() ? ",\n" : "\n");
    symbols.push_back(panel + "      ]}");

    std::printf("// Generated by tools/make-menu-clips from the item menu's and the pickers' tables: do not edit.\n");
    std::printf("// The picker's tabs, the group lists, the other-menu panel's buttons; templates in menus.json.\n");
    std::printf("{\n  \"symbols\": [\n");
    printList(symbols, "    ");
    std::printf("  ],\n  \"families\": [\n");
    std::printf("    {\"template\": \"menuTab\", \"rows\": [\n");
    printList(tabRows, "      ");
    std::printf("    ]},\n    {\"template\": \"menuListEntry\", \"rows\": [\n");
    printList(entryRows, "      ");
    std::printf("    ]},\n    {\"template\": \"menuPickButton\", \"rows\": [\n");
    printList(pickRows, "      ");
    std::printf("    ]}\n  ]\n}\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}
