// The table of sound id lists, their union and the checks the sound pack relies on.
#include "tools/SoundIdSources.h"

#include "belts/displays/DisplaySoundIds.h"
#include "belts/drivers/DriverSoundIds.h"
#include "items/ItemSoundIds.h"
#include "belts/drivers/WelmDriverTable.h"
#include "shell/menus/ItemMenuTable.h"
#include "shell/KORDEX.h"
#include "weapons/WeaponSoundIds.h"
#include "weapons/bodies/ModeWeaponSoundIds.h"
#include "weapons/bodies/TriplevortanerTable.h"
#include "weapons/bodies/CorvethBlasterTable.h"
#include "weapons/phone/PhoneSoundIds.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

namespace {

using SoundIdSource = SoundIdList (*)();

SoundIdList catalogueSoundIds()
{
    return KORDEX().soundIds();
}

// NOTE: A subsystem with fixed sound ids of its own adds one function here that returns its own list (built
// from the same table its code plays from), and links its library to sound_id_sources in
// tools/CMakeLists.txt.
constexpr SoundIdSource SOURCES[] = {
    catalogueSoundIds,
    displaySoundIds,
    driverSoundIds,
    welmDriverSoundIds,
    itemMenuSoundIds,
    weaponSoundIds,
    modeWeaponSoundIds,
    triplevortanerSoundIds,
    corvethBlasterSoundIds,
    phoneSoundIds,
    itemSoundIds,
};

bool isSoundIdName(const std::string& id)
{
    constexpr std::string_view SUFFIX = "Sound";
    if (id.size() <= SUFFIX.size() || !id.ends_with(SUFFIX))
        return false;
    if (!std::islower(static_cast<unsigned char>(id.front())))
        return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

std::vector<SoundIdList> allSoundIdLists()
{
    std::vector<SoundIdList> lists;
    for (SoundIdSource source : SOURCES)
        lists.push_back(source());
    return lists;
}

SoundIdList mergeSoundIdLists(const std::vector<SoundIdList>& lists)
{
    std::set<std::string> files;
    std::set<std::string> loops;
    for (const SoundIdList& list : lists) {
        files.insert(list.fileIds.begin(), list.fileIds.end());
        loops.insert(list.loopIds.begin(), list.loopIds.end());
    }
    return {"app", {files.begin(), files.end()}, {loops.begin(), loops.end()}};
}

std::vector<std::string> soundIdProblems(const SoundIdList& list)
{
    std::vector<std::string> problems;
    for (const std::string& id : list.fileIds) {
        if (!isSoundIdName(id))
            problems.push_back(list.owner + ": file id '" + id + "' is not a lowerCamel sound id");
    }
    for (const std::string& id : list.loopIds) {
        if (!isSoundIdName(id))
            problems.push_back(list.owner + ": loop id '" + id + "' is not a lowerCamel sound id");
        if (std::find(list.fileIds.begin(), list.fileIds.end(), id) != list.fileIds.end())
            problems.push_back(list.owner + ": '" + id + "' is listed both as a file and as a loop");
    }
    return problems;
}

