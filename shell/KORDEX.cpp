// The catalogue's data tables and the rules that turn them into the 105 records.
#include "shell/KORDEX.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

// A value shared by a group of records; the members are item keys separated by single spaces.
struct Group {
    // What the members have in common: an item type, a stem, a loop id, a colour, an LED key or a
    // mode name, depending on the table.
    std::string_view value;
    // Split by `forEachMember` at each space, so two spaces in a row would yield an empty key.
    std::string_view members;
};

// The catalogue order, one run of records of one type after another.
constexpr Group CATALOGUE_ORDER[] = {
    {"normal",
     "diobu plotiosk quaehon staflisk tidrath kaefler lutaer daskaen triviosk hastand pioquur skaflin "
     "lumbret brubrae rabik hustu kresiok"},
    {"dark", "subren zedior bokrir ledren modio"},
    {"normal", "goben kuzisk bedrir plunind tanol vrasik dubreth gioben maekraek"},
    {"super", "fiorio zovrun brinol"},
    {"normal", "gaemor guskath"},
    {"legend",
     "lioqui graemok vevek raequam sikrusk quefli stesend plequith kigim quisuk hubraem mabaes raetu "
     "quesan skonul bredask ritriom tresur naebrond krakiok kidaend raeresk bronuk skaefle lobru pigesk "
     "dugaer firok kegrol brihaeth lopioth gradan haeplul laekra grirul niodraek vrotiol biomiol mehuth "
     "naero maedrak vabios gaesaes tepund pigrik stiorok skider vrukrol legend gikrith zuquom budand "
     "quusem bunio mionior brihe laemath faeskir mufol draefim plakrus tereth treskis stafith digrion "
     "vrekaen krokim pioqueth dragrir"},
};

// Records whose sound ids are built on another stem than their own key.
constexpr Group SHARED_STEMS[] = {
    {"diobu", "plotiosk"},
    {"nightmare", "goben kuzisk bedrir plunind tanol"},
    {"advance", "vrasik"},
    {"gioben", "maekraek"},
    {"fiorioMervinta", "fiorio"},
    {"zovrun", "brinol"},
    {"lucky", "gaemor"},
    {"special", "guskath"},
    {"vevek", "raequam sikrusk"},
    {"quefli", "stesend plequith kigim"},
    {"quisuk", "hubraem mabaes"},
    {"skonul", "bredask"},
    {"ritriom", "tresur"},
    {"naebrond", "krakiok"},
    {"kidaend", "raeresk bronuk skaefle lobru pigesk"},
    {"dugaer", "firok"},
    {"gradan", "haeplul"},
    {"niodraek", "vrotiol biomiol mehuth"},
    {"tepund", "pigrik stiorok"},
    {"skider", "vrukrol"},
    {"tesvarin",
     "zuquom budand quusem bunio mionior brihe laemath faeskir mufol draefim plakrus tereth treskis "
     "stafith digrion"},
    {"vrekaen", "krokim pioqueth"},
};

// Loop id of a record that LOOPS does not list, whatever its type: "skaflin" is normal and still
// gets this one.
constexpr std::string_view DEFAULT_LOOP = "legendLoopSound";
constexpr Group LOOPS[] = {
    {"diobuLoopSound", "diobu plotiosk quaehon staflisk"},
    {"tidrathLoopSound", "tidrath kaefler lutaer"},
    {"daskaenLoopSound", "daskaen triviosk"},
    {"hastandLoopSound", "hastand pioquur"},
    {"subrenLoopSound", "subren zedior bokrir ledren modio"},
    {"dubrethLoopSound", "dubreth"},
    {"fiorioMervintaLoopSound", "fiorio"},
    {"riseLoopSound", "zovrun brinol"},
};

// The records not named here get an empty `beltColor`.
constexpr Group COLOURS[] = {
    {"red", "diobu plotiosk quaehon staflisk"},
    {"blue", "tidrath kaefler lutaer"},
    {"green", "daskaen triviosk"},
    {"violet", "hastand pioquur"},
};

// A shared stem does not imply a shared LED key, and "dragrir" borrows LED animations but not a stem.
constexpr Group LED_BASES[] = {
    {"quefli", "stesend plequith kigim"},
    {"quisuk", "hubraem mabaes"},
    {"skonul", "bredask"},
    {"ritriom", "tresur"},
    {"naebrond", "krakiok"},
    {"kidaend", "raeresk bronuk skaefle lobru pigesk"},
    {"niodraek", "vrotiol biomiol mehuth"},
    {"vrekaen", "krokim pioqueth dragrir"},
};

// Mode names of the three super items; only "fiorio" has one that differs from its key. Other
// records keep `originName` empty.
constexpr Group ORIGIN_NAMES[] = {
    {"mervinta", "fiorio"},
    {"zovrun", "zovrun"},
    {"brinol", "brinol"},
};

// The fields an exception may replace. `applyException` needs a case for each enumerator; ability,
// loop and finish sounds have none, so SOUND_EXCEPTIONS cannot change them.
enum class SoundField {
    HenshinSound,
    NameSound,
    HenshinQuessSound,
    NameQuessSound,
    PhoneNameSound,
    PhoneNameEndSound,
    UlmarNameSound,
    UlmarFinishNameSound,
};

// Values that replace what the stem rule gives; a null value means no sound.
struct SoundException {
    // Item key, not stem: an exception for "plotiosk" leaves "diobu" alone although both share the
    // stem "diobu".
    std::string_view record;
    SoundField field;
    // A pointer, so that nullptr can mean "no sound"; allowed only for the fields that
    // `applyException` passes to `setOptional`.
    const char* value;
};

// Applied after the stem rule. "brinol" has the stem "zovrun", so the rule gives it
// "zovrunHenshinSound", and the entry here puts "brinolHenshinSound" in its place.
constexpr SoundException SOUND_EXCEPTIONS[] = {
    {"plotiosk", SoundField::HenshinSound, "heartOfDiobuHenshinSound"},
    {"zedior", SoundField::HenshinQuessSound, nullptr},
    {"bokrir", SoundField::HenshinQuessSound, nullptr},
    {"ledren", SoundField::HenshinQuessSound, nullptr},
    {"modio", SoundField::UlmarNameSound, nullptr},
    {"modio", SoundField::UlmarFinishNameSound, nullptr},
    {"vrasik", SoundField::UlmarNameSound, "holvaneulmarNameVrasikSound"},
    {"vrasik", SoundField::UlmarFinishNameSound, nullptr},
    {"fiorio", SoundField::HenshinQuessSound, "fiorioMervintaHenshinSound"},
    {"fiorio", SoundField::NameQuessSound, "fiorioMervintaNameSound"},
    {"fiorio", SoundField::PhoneNameSound, "vortanphoneNameFiorioSound"},
    {"fiorio", SoundField::PhoneNameEndSound, "vortanphoneNameFiorioEndSound"},
    {"fiorio", SoundField::UlmarNameSound, nullptr},
    {"fiorio", SoundField::UlmarFinishNameSound, nullptr},
    {"zovrun", SoundField::NameSound, "zovrunRiseSound"},
    {"brinol", SoundField::HenshinSound, "brinolHenshinSound"},
    {"brinol", SoundField::NameSound, "zovrunRiseSound"},
};

// Calls `visit` for each key from left to right; an empty list gives no call. The views passed on
// point into `members`, so they last as long as the text behind it.
template <typename Visit> void forEachMember(std::string_view members, Visit visit)
{
    while (!members.empty()) {
        std::size_t space = members.find(' ');
        // For the last key `space` is npos, and substr then takes all that is left.
        visit(members.substr(0, space));
        if (space == std::string_view::npos)
            return;
        members.remove_prefix(space + 1);
    }
}

// Turns a table round, from value with members to member with value: {"advance", "vrasik"} becomes
// "vrasik" -> "advance". The map holds views only, which stay valid because the tables are made of
// string literals.
template <std::size_t N>
std::unordered_map<std::string_view, std::string_view> valueByRecord(const Group (&groups)[N])
{
    std::unordered_map<std::string_view, std::string_view> values;
    for (const Group& group : groups) {
        forEachMember(group.members, [&](std::string_view key) {
            // The insertion stands outside the assert so that it also happens in builds with
            // NDEBUG, where `isNew` goes unused. emplace does not overwrite: the first value for a
            // key stays.
            [[maybe_unused]] bool isNew = values.emplace(key, group.value).second;
            assert(isNew && "a record belongs to one group of a table");
        });
    }
    return values;
}

// Returns a view of the table text or of `fallback`, without a copy; the constructor copies it
// into the record.
std::string_view lookup(const std::unordered_map<std::string_view, std::string_view>& values,
                        std::string_view key, std::string_view fallback)
{
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

// For fields where a missing entry means "no value" and not a default; the result owns its text.
std::optional<std::string>
lookupOptional(const std::unordered_map<std::string_view, std::string_view>& values, std::string_view key)
{
    auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return std::string(found->second);
}

// Fills all the sound fields except `loopSound` and `finishSound`. The stem "advance" gives
// "advanceAbilitySound" and "quessbrantelKelvitAdvanceHenshinSound". The stem must not be empty,
// since its first letter is changed.
void applyStemRule(KelvitRecord& record, std::string_view stem)
{
    std::string lower(stem);
    std::string upper(stem);
    // Only the first letter changes, so "fiorioMervinta" becomes "FiorioMervinta". The cast is
    // needed because std::toupper is undefined for negative char values.
    upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
    record.abilitySound = lower + "AbilitySound";
    record.henshinSound = lower + "HenshinSound";
    record.nameSound = lower + "NameSound";
    record.henshinQuessSound = "quessbrantelKelvit" + upper + "HenshinSound";
    // The name call has no "Name" in its id, unlike the phone and ulmar ones below.
    record.nameQuessSound = "quessbrantelKelvit" + upper + "Sound";
    record.phoneNameSound = "vortanphoneName" + upper + "Sound";
    record.phoneNameEndSound = "vortanphoneName" + upper + "EndSound";
    record.ulmarNameSound = "holvaneulmarName" + upper + "Sound";
    record.ulmarFinishNameSound = "holvaneulmarFinishName" + upper + "Sound";
}

void setRequired(std::string& field, const char* value)
{
    // A std::string cannot be assigned from a null pointer, so a null entry in SOUND_EXCEPTIONS
    // must name an optional field.
    assert(value && "only an optional sound field can be null");
    field = value;
}

void setOptional(std::optional<std::string>& field, const char* value)
{
    field = value ? std::optional<std::string>(value) : std::nullopt;
}

void applyException(KelvitRecord& record, const SoundException& exception)
{
    // There is no default case, which lets a compiler warn when a new SoundField has no case here.
    switch (exception.field) {
    case SoundField::HenshinSound:
        return setRequired(record.henshinSound, exception.value);
    case SoundField::NameSound:
        return setRequired(record.nameSound, exception.value);
    case SoundField::HenshinQuessSound:
        return setOptional(record.henshinQuessSound, exception.value);
    case SoundField::NameQuessSound:
        return setRequired(record.nameQuessSound, exception.value);
    case SoundField::PhoneNameSound:
        return setRequired(record.phoneNameSound, exception.value);
    case SoundField::PhoneNameEndSound:
        return setRequired(record.phoneNameEndSound, exception.value);
    case SoundField::UlmarNameSound:
        return setOptional(record.ulmarNameSound, exception.value);
    case SoundField::UlmarFinishNameSound:
        return setOptional(record.ulmarFinishNameSound, exception.value);
    }
}

// Adds `id` to `ids` unless `seen` already holds it, so each id is listed once in first-use order.
void addOnce(std::vector<std::string>& ids, std::unordered_set<std::string>& seen, const std::string& id)
{
    if (seen.insert(id).second)
        ids.push_back(id);
}

} // namespace

KORDEX::KORDEX()
{
    // The lookup maps serve the construction only; the records copy what they need from them.
    const auto stems = valueByRecord(SHARED_STEMS);
    const auto loops = valueByRecord(LOOPS);
    const auto colours = valueByRecord(COLOURS);
    const auto ledBases = valueByRecord(LED_BASES);
    const auto originNames = valueByRecord(ORIGIN_NAMES);

    m_records.reserve(RECORD_COUNT);
    for (const Group& run : CATALOGUE_ORDER) {
        // Visiting runs and keys in table order is what gives `m_records`, and so `soundIds`, the
        // catalogue order.
        forEachMember(run.members, [&](std::string_view key) {
            KelvitRecord record;
            record.name = std::string(key);
            record.originName = lookupOptional(originNames, key);
            record.kelvitType = std::string(run.value);
            record.ledbase = lookupOptional(ledBases, key);
            record.beltColor = std::string(lookup(colours, key, ""));
            // Without a shared stem the key is its own stem. A stem need not be an item key:
            // "goben" uses "nightmare", which is no record.
            applyStemRule(record, lookup(stems, key, key));
            record.loopSound = std::string(lookup(loops, key, DEFAULT_LOOP));
            m_records.push_back(std::move(record));
        });
    }
    // Must follow the loop above: the records have to exist, and the stem rule would overwrite a
    // replacement made earlier.
    for (const SoundException& exception : SOUND_EXCEPTIONS) {
        auto it = std::find_if(m_records.begin(), m_records.end(),
                               [&](const KelvitRecord& record) { return record.name == exception.record; });
        assert(it != m_records.end() && "an exception names a record of the catalogue");
        applyException(*it, exception);
    }
    // Catches a key dropped from or added to CATALOGUE_ORDER without a matching change of
    // RECORD_COUNT.
    assert(m_records.size() == RECORD_COUNT && "the catalogue has 105 records");
}

// A linear search. The pointer refers into `m_records`, so it is valid only while this catalogue
// exists.
const KelvitRecord* KORDEX::find(std::string_view name) const
{
    for (const KelvitRecord& record : m_records) {
        if (record.name == name)
            return &record;
    }
    return nullptr;
}

SoundIdList KORDEX::soundIds() const
{
    SoundIdList list;
    list.owner = "catalogue";
    // Separate sets, because file ids and loop ids name different kinds of sound: an id found in
    // both would be listed in both.
    std::unordered_set<std::string> seenFiles;
    std::unordered_set<std::string> seenLoops;
    for (const KelvitRecord& record : m_records) {
        // Copying into optionals lets required and optional fields go through one loop; the order
        // here is the order of a record's new ids in the list.
        const std::optional<std::string> fileSounds[] = {
            record.abilitySound,         record.henshinSound,      record.nameSound,
            record.henshinQuessSound,    record.nameQuessSound,    record.finishSound,
            record.phoneNameSound,       record.phoneNameEndSound, record.ulmarNameSound,
            record.ulmarFinishNameSound,
        };
        for (const std::optional<std::string>& id : fileSounds) {
            // Skips fields without a sound. After "diobu" has added its ids, "plotiosk" adds just
            // "heartOfDiobuHenshinSound", since its other file ids are the same.
            if (id)
                addOnce(list.fileIds, seenFiles, *id);
        }
        addOnce(list.loopIds, seenLoops, record.loopSound);
    }
    return list;
}

