// The drivers' sound ids, read from the same tables the drivers take their sounds from.
#include "belts/drivers/DriverSoundIds.h"

#include "belts/drivers/QuessbrantelDriverTable.h"
#include "belts/drivers/TarkoDriverTable.h"
#include "belts/drivers/UlmarDriverTable.h"
#include "belts/drivers/VortanDriverTable.h"

// Derives the id lists from the set-up tables themselves, so a row added to a listed driver's
// table shows up here without a second edit. soundIdsOf splits one table into file and loop ids,
// and driverSoundIds joins those lists driver by driver.
SoundIdList soundIdsOf(const DriverTable& table) {
    SoundIdList list{std::string(table.className), {}, {}};
    for (const DriverSetUpRow& row : table.setUp) {
        switch (row.action) {
        case DriverSetUpAction::PinSound:
            list.fileIds.emplace_back(row.id);
            break;
        case DriverSetUpAction::TakeLoop:
            list.loopIds.emplace_back(row.id);
            break;
        case DriverSetUpAction::ArmActiveButton:
            break;
        }
    }
    return list;
}

SoundIdList driverSoundIds() {
    SoundIdList all{"drivers", {}, {}};
    for (const DriverTable* table : {&vortanDriverTable(), &tarkoDriverTable(), &quessbrantelDriverTable().driver,
                                      &ulmarDriverTable().driver}) {
        SoundIdList ids = soundIdsOf(*table);
        // Repeated ids are kept: the three quessbrantel rows for "quessbrantelActiveButton1Sound"
        // give three entries in `fileIds`.
        all.fileIds.insert(all.fileIds.end(), ids.fileIds.begin(), ids.fileIds.end());
        all.loopIds.insert(all.loopIds.end(), ids.loopIds.begin(), ids.loopIds.end());
    }
    return all;
}
