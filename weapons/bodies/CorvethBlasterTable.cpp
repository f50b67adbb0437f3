// The lever blaster's table and its sound id list.
#include "weapons/bodies/CorvethBlasterTable.h"

#include <string>

namespace {

// Supplies the lever blaster's data: one static table joining set-up rows, item rows, sound ids
// and hold numbers, a lookup from item key to item row, and a list of sound ids. The table's spans
// point at the arrays above it, so the rows are not copied and returned references stay valid
// while the program runs. The id list is built from the start sound and the set-up rows alone, so
// a sound named in a table field or an item row must also have a set-up row to be listed.
constexpr DriverSetUpRow SET_UP[] = {
    {DriverSetUpAction::PinSound, "corvethblasterDubrethOnSound"},
    {DriverSetUpAction::PinSound, "corvethblasterGiobenOnSound"},
    {DriverSetUpAction::PinSound, "corvethblasterCorvethOnSound"},
    {DriverSetUpAction::PinSound, "corvethblasterLever1Sound"},
    {DriverSetUpAction::PinSound, "corvethblasterLever2Sound"},
    {DriverSetUpAction::PinSound, "corvethblasterLever3SparkingSound"},
    {DriverSetUpAction::PinSound, "corvethblasterLever3FullSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeModeSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeOutSound"},
    {DriverSetUpAction::PinSound, "corvethblasterKeepButtonAttackSound"},
    {DriverSetUpAction::PinSound, "corvethblasterKeepButtonBladeAttackSound"},
    {DriverSetUpAction::PinSound, "corvethblasterLever3SparkingFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeLever3SparkingSound"},
    {DriverSetUpAction::PinSound, "corvethblasterDubrethFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeDubrethFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterGiobenFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeGiobenFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterCorvethFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeCorvethFinishSound"},
    {DriverSetUpAction::PinSound, "corvethblasterAttackSound"},
    {DriverSetUpAction::PinSound, "corvethblasterBladeAttackSound"},
    {DriverSetUpAction::TakeLoop, "corvethblasterLever3SparkingLoopSound"},
    {DriverSetUpAction::TakeLoop, "corvethblasterLever3FullLoopSound"},
    {DriverSetUpAction::TakeLoop, "corvethblasterBladeLever3FullLoopSound"},
    {DriverSetUpAction::TakeLoop, "corvethblasterKeepButtonLoopSound"},
    {DriverSetUpAction::ArmActiveButton, ""},
};

// Order matters: the lookup takes the first match and falls back on the last row, so a new item
// goes above the row with the empty item. For example, "fiorio" matches neither "dubreth" nor
// "gioben" and gets the corvethblasterCorveth sounds.
constexpr CorvethItemRow ITEMS[] = {
    {"dubreth", "corvethblasterDubrethOnSound", "corvethblasterDubrethFinishSound",
     "corvethblasterBladeDubrethFinishSound"},
    {"gioben", "corvethblasterGiobenOnSound", "corvethblasterGiobenFinishSound",
     "corvethblasterBladeGiobenFinishSound"},
    {"", "corvethblasterCorvethOnSound", "corvethblasterCorvethFinishSound",
     "corvethblasterBladeCorvethFinishSound"},
};

// Designated initialisers must follow the member order of CorvethBlasterTable, so a new field
// takes the same position here as in the struct.
const CorvethBlasterTable TABLE{
    .className = "corvethblasterMC_799",
    .startSound = "corvethblasterStartSound",
    .setUp = SET_UP,
    .items = ITEMS,
    .menuToken = "corvethkelvit",
    .lever1Sound = "corvethblasterLever1Sound",
    .lever2Sound = "corvethblasterLever2Sound",
    .lever3SparkingSound = "corvethblasterLever3SparkingSound",
    .lever3FullSound = "corvethblasterLever3FullSound",
    .sparkingLoop = "corvethblasterLever3SparkingLoopSound",
    .fullLoop = "corvethblasterLever3FullLoopSound",
    .bladeFullLoop = "corvethblasterBladeLever3FullLoopSound",
    .bladeModeSound = "corvethblasterBladeModeSound",
    .bladeOutSound = "corvethblasterBladeOutSound",
    .keepLoop = "corvethblasterKeepButtonLoopSound",
    .keepAttack = "corvethblasterKeepButtonAttackSound",
    .keepBladeAttack = "corvethblasterKeepButtonBladeAttackSound",
    .sparkingFinish = "corvethblasterLever3SparkingFinishSound",
    .bladeSparkingFinish = "corvethblasterBladeLever3SparkingSound",
    .attack = "corvethblasterAttackSound",
    .bladeAttack = "corvethblasterBladeAttackSound",
    .chargePull = 3,
    .holdThreshold = 40,
    .holdCap = 500,
    .loopRepeats = 999,
};

} // namespace

const CorvethBlasterTable& corvethBlasterTable()
{
    return TABLE;
}

const CorvethItemRow& corvethItemRowOf(const CorvethBlasterTable& table, std::string_view key)
{
    // Compares the whole key, case included, and returns a reference into the table's own rows,
    // not a copy.
    for (const CorvethItemRow& row : table.items) {
        if (row.item == key)
            return row;
    }
    // Needs at least one row, since back() on an empty span is undefined.
    return table.items.back();
}

SoundIdList corvethBlasterSoundIds()
{
    const CorvethBlasterTable& table = corvethBlasterTable();
    // The start sound has no set-up row, so it is put in by hand; the loop below would not find
    // it.
    SoundIdList list{std::string(table.className), {std::string(table.startSound)}, {}};
    for (const DriverSetUpRow& row : table.setUp) {
        // Rows with another action add nothing, which keeps the empty id of ArmActiveButton out.
        // With the rows above, 21 pinned ids join the start sound, making 22 file ids, and 4 go to
        // the loops.
        if (row.action == DriverSetUpAction::PinSound)
            list.fileIds.emplace_back(row.id);
        else if (row.action == DriverSetUpAction::TakeLoop)
            list.loopIds.emplace_back(row.id);
    }
    return list;
}
