// The mode picker's opening, its mode buttons and the table of the three pickers.
#include "weapons/ModePicker.h"

#include "weapons/WeaponOperations.h"

#include <cctype>

namespace {

// Each word names a button through buttonOf and is passed unchanged to changeModeHolvane, so it
// must match a label and a mode word letter for letter.
constexpr std::string_view HOLVANE_PICKS[] = {"scythe", "axe", "gun", "sword"};
constexpr std::string_view HOLVANEBREAK_PICKS[] = {"axe", "gun", "sword"};
constexpr std::string_view BUSTER_PICKS[] = {"gun", "sword"};

// The rows hold views of the arrays above, which have static storage, so a copied ModePickerTable
// stays valid for the whole run.
constexpr std::array<ModePickerTable, 3> PICKERS = {{
    {"Symbol57_779", HOLVANE_PICKS},
    {"Symbol57_break_790", HOLVANEBREAK_PICKS},
    {"Symbol57_buster_797", BUSTER_PICKS},
}};

} // namespace

const std::array<ModePickerTable, 3>& modePickerTables()
{
    return PICKERS;
}

ModePicker::ModePicker(const ModePickerTable& table) : m_table(table)
{
    addFrameScript(1, [this] { setUp(); });
    addFrameScript(OPEN_FRAME, [this] { openUp(); });
}

// "scythe" gives "menuItemScythe": index 8, the first character after the prefix, is put in upper
// case. An empty mode gives plain "menuItem", since the size check skips the write.
std::string ModePicker::buttonOf(std::string_view mode)
{
    std::string button = "menuItem" + std::string(mode);
    std::size_t first = std::string_view("menuItem").size();
    if (button.size() > first)
        button[first] = static_cast<char>(std::toupper(static_cast<unsigned char>(button[first])));
    return button;
}

void ModePicker::setUp()
{
    stop();
    // Held weakly, so the picker does not prolong its wrapper's life. Without a parent the pointer
    // stays empty and pickMode throws.
    if (parent())
        m_parentHolvane = parent()->shared_from_this();
    child(OPEN_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &ModePicker::onChangeModeTap);
}

void ModePicker::onChangeModeTap(const kb::TouchEvent&)
{
    gotoAndPlay(OPENING_LABEL);
}

void ModePicker::openUp()
{
    stop();
    // Each opening brings new mode buttons: arm them again.
    for (std::string_view mode : m_table.modes) {
        std::string word(mode);
        // The handler key joins this picker with the mode word, which keeps the buttons' handlers
        // apart. The lambda owns a copy of the word, because it runs long after this loop has
        // ended.
        child(buttonOf(mode))->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, word),
                                               [this, word](const kb::TouchEvent&) { pickMode(word); });
    }
}

void ModePicker::pickMode(const std::string& mode)
{
    // The locked pointer keeps the wrapper alive until the call below has returned.
    kb::Clip::Ptr wrapper = m_parentHolvane.lock();
    if (!wrapper)
        throw kb::ClipError::noSuchOperation("changeModeHolvane", className());
    kb::operationsOf<WeaponWrapperOperations>(*wrapper, "changeModeHolvane").changeModeHolvane(mode);
    // Also reached when the picked mode is already current: the wrapper then returns early without
    // throwing, and the picker still closes.
    gotoAndStop(CLOSED_LABEL);
}
