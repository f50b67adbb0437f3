// The over-belt holder: load, tap, insert run and hand-over.
#include "belts/holders/OverBeltHolder.h"

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"

#include "shell/AppRoot.h"

namespace {

// Carries a picked item from its load to the driver. `lumbretReload` keeps the key, shows the item
// and rests at the ready label; a tap or `playInsertRun` then starts an insert run, whose last
// frame calls `handOver` to load the same key into the driver's holder and tell the belt. The rows
// set which item ignores taps, its hint, the driver path and whether the belt's mode picks the
// run.
constexpr std::array<OverBeltHolderTable, 2> HOLDERS = {{
    {"kelvit_over_80", "fiorio", "insertHintArrows", BeltParts::HOLDER, true},
    {"kelvit_over_welm_621", "goben", "insertHintWindUp", BeltParts::WELM_DRIVER_HOLDER, false},
}};

// Every hint a holder's "ready" frame may place.
constexpr std::array<std::string_view, 3> INSERT_HINTS = {"insertHintTap", "insertHintArrows", "insertHintWindUp"};
constexpr std::string_view TAP_HINT = "insertHintTap";

} // namespace

const std::array<OverBeltHolderTable, 2>& overBeltHolderTables()
{
    return HOLDERS;
}

OverBeltHolder::OverBeltHolder(const OverBeltHolderTable& table) : m_table(table)
{
    addFrameScript(1, [this] {
        stop();
        if (m_vortanBelt.expired() && parent())
            m_vortanBelt = parent()->shared_from_this();
    });
    addFrameScript(2, [this] { lumbret()->addTouchHandler(kb::TouchKind::Tap, this, &OverBeltHolder::onItemTap); });
    addFrameScript(HAND_OVER_FRAME, [this] { handOver(); });
    if (m_table.readsHenshinMode)
        addFrameScript(NORMAL_HAND_OVER_FRAME, [this] { handOver(); });
}

kb::Clip::Ptr OverBeltHolder::vortanBelt() const
{
    if (kb::Clip::Ptr belt = m_vortanBelt.lock())
        return belt;
    // Loaded before its first showing: the parent is the belt all the same.
    if (!parent())
        throw kb::ClipError(kb::ClipErrorKind::NoSuchChild, "vortanBelt: " + className() + " has no belt");
    return parent()->shared_from_this();
}

void OverBeltHolder::lumbretReload(const std::string& key)
{
    // Kept for `handOver`, which loads the driver's holder by this key.
    m_newSymbolName = key;
    showItem(key);
    gotoAndStop(READY_LABEL);
    showInsertHint(key);
}

void OverBeltHolder::showInsertHint(const std::string& key)
{
    // With the first row, "fiorio" shows the arrows hint and any other key the tap hint.
    std::string_view shown = key == m_table.itemInsertingItself ? m_table.selfInsertHint : TAP_HINT;
    for (std::string_view name : INSERT_HINTS) {
        // Art without a hint shows none.
        if (kb::Clip::Ptr hint = findChild(std::string(name)))
            hint->setVisible(name == shown);
    }
}

bool OverBeltHolder::isInRun(const char* label, int lastFrame) const
{
    // A label the art lacks counts as not being in that run, so its frame is never asked for.
    if (!hasLabel(label))
        return false;
    return frameOfLabel(label) <= currentFrame() && currentFrame() <= lastFrame;
}

// The test goes by label and frame, not by content, because at "none" the container still has its
// last item clip.
bool OverBeltHolder::isHoldingPickedItem() const
{
    if (currentLabel() == READY_LABEL || isInRun(INSERT_LABEL, HAND_OVER_FRAME))
        return true;
    return m_table.readsHenshinMode && isInRun(NORMAL_INSERT_LABEL, NORMAL_HAND_OVER_FRAME);
}

void OverBeltHolder::playInsertRun()
{
    // A call in mid-run passes this test too and starts the run again from its label.
    if (isHoldingPickedItem())
        gotoAndPlay(INSERT_LABEL);
}

void OverBeltHolder::onItemTap(const kb::TouchEvent&)
{
    // Tested at each tap: the item that inserts itself may follow any other on the same belt.
    const auto& selected = appRootOf(*this).pilgoMember.itemSelect.name;
    if (selected && *selected == m_table.itemInsertingItself)
        return;
    if (!isHoldingPickedItem())
        return;
    // Cross mode keeps this label and any other mode takes the normal run; a table that does not
    // read the mode never asks the belt.
    const char* label = INSERT_LABEL;
    if (m_table.readsHenshinMode) {
        std::string mode = kb::operationsOf<BeltOperations>(*vortanBelt(), "henshinMode").henshinMode();
        if (mode != BeltParts::CROSS_MODE)
            label = NORMAL_INSERT_LABEL;
    }
    gotoAndPlay(label);
}

void OverBeltHolder::handOver()
{
    // The driver's holder is loaded before the belt is told, because `playInsertKelvit` works on
    // the item just loaded there. Hiding this holder comes last: a throw on the way leaves it
    // stopped on the hand-over frame, where it still counts as holding the item.
    stop();
    kb::Clip::Ptr belt = vortanBelt();
    kb::Clip::Ptr driverHolder = BeltParts::driverOfBelt(*belt)->childByPath(std::string(m_table.driverHolderPath));
    kb::operationsOf<ItemHolderOperations>(*driverHolder, "lumbretReload").lumbretReload(m_newSymbolName);
    kb::operationsOf<BeltOperations>(*belt, "playInsertKelvit").playInsertKelvit();
    gotoAndStop(NONE_LABEL);
}
