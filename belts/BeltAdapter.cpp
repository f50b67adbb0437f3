// The belt's operations: calls on its holder, displays and driver, as its table says.
#include "belts/BeltAdapter.h"

#include "belts/BeltParts.h"
#include "belts/holders/ItemHolderOperations.h"
#include "belts/displays/SelectionDisplayOperations.h"
#include "belts/slots/SlotOperations.h"

#include "runtime/ClassRegistry.h"

// Builds the nested clips of one belt from its table and turns the host's calls into calls on the
// holder, the displays and the driver. Operations that vary by belt first put their table entry to
// acts(), which throws, returns false or lets the steps run. The steps look up their clips by name
// on each call, so an exception can end an operation halfway, with its earlier steps already done.
BeltAdapter::BeltAdapter(const BeltTable& table) : m_table(table)
{
    // Made here, before any set-up: the driver's set-up then runs before the mode clip's first stop frame,
    // which wakes it. Both sit at the belt's origin, on top of the belt's placed parts.
    kb::Clip::Ptr modeClip = kb::createClip(std::string(m_table.modeClip));
    modeClip->setName(BeltParts::MODE_CLIP);
    kb::Clip::Ptr driver = kb::createClip(std::string(m_table.driver));
    driver->setName(BeltParts::DRIVER);
    modeClip->addChild(std::move(driver));
    addChild(std::move(modeClip));
    // The mode is an empty string until this script has run.
    addFrameScript(1, [this] { m_henshinMode = BeltParts::CROSS_MODE; });
}

bool BeltAdapter::acts(BeltAnswer answer, const char* operation) const
{
    switch (answer) {
    case BeltAnswer::Missing:
        throw kb::ClipError::noSuchOperation(operation, className());
    case BeltAnswer::Nothing:
        return false;
    case BeltAnswer::Acts:
        return true;
    }
    // The cases above return or throw, so only a value outside them gets here, and it counts as
    // Nothing.
    return false;
}

DriverClip& BeltAdapter::driver(const char* operation) const
{
    return kb::operationsOf<DriverClip>(*BeltParts::driverOfBelt(*this), operation);
}

static ItemHolderOperations& holderOf(const kb::Clip& belt, const char* operation)
{
    return kb::operationsOf<ItemHolderOperations>(*belt.child(BeltParts::HOLDER), operation);
}

void BeltAdapter::reloadKelvit(const std::string& key)
{
    // On this path the key goes unused and the over-belt holder is not touched; the driver's
    // insert is called at once.
    if (m_table.itemPick == ItemPickKind::StraightToDriver) {
        driver("playInsertKelvit").playInsertKelvit();
        return;
    }
    ItemHolderOperations& holder = holderOf(*this, "lumbretReload");
    // Picking "diobu" makes two calls, the empty item and then "diobu", so the holder is told to
    // empty itself even when the same item is picked twice.
    holder.lumbretReload(BeltParts::EMPTY_ITEM);
    holder.lumbretReload(key);
}

// The slot token is not read; passing one merely selects this overload, which hands the key to the
// driver instead of the holder.
void BeltAdapter::reloadKelvit(const std::string& key, const std::string& /*slotToken*/)
{
    if (!acts(m_table.formItemPick, "reloadKelvit"))
        return;
    // Shown before the driver is called, so the display stays visible if the driver then throws.
    child(BeltParts::FORM_ITEM_DISPLAY)->setVisible(true);
    driver("summonKelvitForm").summonKelvitForm(key);
}

void BeltAdapter::setMenuMode(const std::string& label)
{
    child(BeltParts::ITEM_DISPLAY)->gotoAndStop(label);
}

void BeltAdapter::setMenuUnitMode(const std::string& label)
{
    if (!acts(m_table.unitMode, "setMenuUnitMode"))
        return;
    child(BeltParts::UNIT_DISPLAY)->gotoAndStop(label);
}

void BeltAdapter::unitReload(const std::string& unitName)
{
    if (!acts(m_table.unitFitting, "unitReload"))
        return;
    kb::Clip::Ptr unitSlot = BeltParts::driverOfBelt(*this)->child(BeltParts::UNIT_SLOT);
    kb::operationsOf<UnitSlotOperations>(*unitSlot, "unitReload").unitReload(unitName);
    // Fitting a unit always empties the belt, as the display's remove button would.
    kb::Clip::Ptr display = child(BeltParts::ITEM_DISPLAY);
    // Runs after the unit slot, so when the slot throws, this eject is not reached.
    kb::operationsOf<SelectionDisplayOperations>(*display, "clearSemwickKey").clearSemwickKey();
}

void BeltAdapter::playSuperInsertKelvit()
{
    if (acts(m_table.superInsert, "playSuperInsertKelvit"))
        holderOf(*this, "playInsertRun").playInsertRun();
}

// Makes the same holder call as playSuperInsertKelvit(); the two differ in the table entry that
// allows them.
void BeltAdapter::playInsertGobenKelvit()
{
    if (acts(m_table.gobenInsert, "playInsertGobenKelvit"))
        holderOf(*this, "playInsertRun").playInsertRun();
}

// Asks no table entry: a driver that does not override the operation falls to the DriverClip
// default, which throws.
void BeltAdapter::playInsertKelvit()
{
    driver("playInsertKelvit").playInsertKelvit();
}

void BeltAdapter::playHenshinKelvit()
{
    driver("playHenshinKelvit").playHenshinKelvit();
}

void BeltAdapter::playAnimationKelvitBelt(const std::string& label)
{
    // A belt whose entry is Nothing drops the label silently, while a Missing entry throws.
    if (acts(m_table.animationLabel, "playAnimationKelvitBelt"))
        driver("playKelvitAnimation").playKelvitAnimation(label);
}

void BeltAdapter::clearBeltData()
{
    driver("clearBeltData").clearBeltData();
}
