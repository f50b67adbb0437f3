// The mode pickers `Symbol57_<...>`: one class for the three pickers, each described by its ModePickerTable.
#pragma once

#include "runtime/Clip.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

/// One mode picker class and the mode words it offers, one button `menuItem<Mode>` each.
struct ModePickerTable {
    std::string_view className;
    std::span<const std::string_view> modes;
};

/// `ModePicker`, placed without an instance name on its wrapper. Frame 1 (closed): stops, takes the wrapper as
/// `parentHolvane` and arms `changeMode`, whose tap plays the opening from "active". Frame 12, the end of the
/// opening: stops and arms the mode buttons; a tap on one calls `changeModeHolvane` of `parentHolvane` with its
/// mode word, then moves the picker to "none" (closed). A failing call ends that tap before the move.
class ModePicker : public kb::Clip {
public:
    static constexpr const char* OPEN_BUTTON = "changeMode";
    static constexpr const char* OPENING_LABEL = "active";
    static constexpr const char* CLOSED_LABEL = "none";
    static constexpr int OPEN_FRAME = 12;

    explicit ModePicker(const ModePickerTable& table);

    /// The button of `mode`: "menuItem" + the mode word with its first letter in upper case.
    static std::string buttonOf(std::string_view mode);
    /// `changeModeHolvane(mode)` of `parentHolvane`, then the picker to "none". Throws kb::ClipError
    /// (NoSuchOperation) when the wrapper is gone or has no mode switch; the wrapper's failures pass through.
    void pickMode(const std::string& mode);

private:
    void setUp();
    void openUp();
    void onChangeModeTap(const kb::TouchEvent& event);

    ModePickerTable m_table;
    std::weak_ptr<kb::Clip> m_parentHolvane;
};

/// The three pickers: `Symbol57_779`, `Symbol57_break_790`, `Symbol57_buster_797`.
const std::array<ModePickerTable, 3>& modePickerTables();
