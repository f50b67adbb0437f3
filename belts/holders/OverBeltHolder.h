// The over-belt holders `kelvit_over_80` and `kelvit_over_welm_621`: the picked item, the tap, the insert run
// and the hand-over to the driver.
#pragma once

#include "belts/holders/ItemHolder.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

/// One over-belt holder class.
struct OverBeltHolderTable {
    std::string_view className;
    /// The item that inserts itself: a tap on it over the belt does nothing ("fiorio", "goben").
    std::string_view itemInsertingItself;
    /// The hint shown beside that item on "ready" (the part's name); every other item shows "insertHintTap".
    std::string_view selfInsertHint;
    /// The driver's holder, as a path from the driver.
    std::string_view driverHolderPath;
    /// The tap plays "activenormal" on a belt whose `henshinMode` is not "cross"; else always "active".
    bool readsHenshinMode;
};

/// The over-belt holder, child `kelvitItem` of a belt. Timeline: frame 1 empty (stops there when first
/// shown), "ready" frame 2, the insert run from "active" (frame 3) to the hand-over at frame 6, "none" frame
/// 7 (the container hidden, its clip kept); `kelvit_over_80` also has the run "activenormal" (frames 8 to 11,
/// the hand-over at 11). Each `lumbretReload` stores the key in `newSymbolName`, shows the item and stops at
/// "ready", where a tap handler is armed on `lumbret`, and shows the one of its hints (parts "insertHint...")
/// that says how the item goes in; the others are hidden. A tap, or the belt's insert from outside, starts the
/// run only while the holder holds a picked item: on "ready" or inside a run (restarting it); on frame 1 and
/// on "none" it is ignored. The hand-over, once per run at its last frame: stop; the driver's holder loads
/// `newSymbolName`; the belt's `playInsertKelvit`; stop at "none". Its failures end the frame's script.
class OverBeltHolder : public ItemHolder {
public:
    static constexpr const char* READY_LABEL = "ready";
    static constexpr const char* INSERT_LABEL = "active";
    static constexpr const char* NORMAL_INSERT_LABEL = "activenormal";
    static constexpr int HAND_OVER_FRAME = 6;
    static constexpr int NORMAL_HAND_OVER_FRAME = 11;

    explicit OverBeltHolder(const OverBeltHolderTable& table);

    /// The item key of the last load: the hand-over passes it on.
    const std::string& newSymbolName() const { return m_newSymbolName; }

    /// Throws kb::ClipError (NoSuchClass, EmptyContainer, NoSuchLabel); nothing is caught.
    void lumbretReload(const std::string& key) override;
    /// The insert from outside: plays from "active" while the holder holds a picked item.
    void playInsertRun() override;

private:
    bool isHoldingPickedItem() const;
    void showInsertHint(const std::string& key);
    bool isInRun(const char* label, int lastFrame) const;
    void onItemTap(const kb::TouchEvent& event);
    /// Throws kb::ClipError of any kind from the driver's holder or the belt.
    void handOver();
    kb::Clip::Ptr vortanBelt() const;

    OverBeltHolderTable m_table;
    std::string m_newSymbolName;
    std::weak_ptr<kb::Clip> m_vortanBelt;
};

/// `kelvit_over_80` and `kelvit_over_welm_621`.
const std::array<OverBeltHolderTable, 2>& overBeltHolderTables();
