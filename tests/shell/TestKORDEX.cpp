// The item catalogue against a record-by-record table of what each of the 105 items must hold.
#include "shell/KORDEX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One row per record, in catalogue order: the stem that its sound ids are built on, and its other fields.
struct ExpectedItem {
    // The record's key: rows of OVERRIDES are matched against it, and KORDEX::find is expected to
    // accept exactly this spelling. It has to be unique, whereas stems and loops repeat freely.
    const char* name;
    // One of "normal", "dark", "super" or "legend". CountsRecordsOfEachType states the totals per
    // value separately, so adding or moving a row means changing those totals too.
    const char* type;
    // May be the record's own key, another record's key ("plotiosk" is built on "diobu") or no key
    // at all ("nightmare", "tesvarin"). It must be non-empty and begin with a lowercase letter,
    // because expectedSounds capitalises its first character by arithmetic.
    const char* stem;
    // A complete id, not derived from the stem: "quaehon" has its own stem yet shares
    // "diobuLoopSound". That is why the loop stays out of ExpectedSounds and is compared on its
    // own.
    const char* loop;
    // Absence is an empty string here, not nullptr, since beltColor is compared as plain text and
    // not as an optional.
    const char* colour;
    // When present, this is the key of another record in the table. It is independent of the stem:
    // "dragrir" has its own stem but names "vrekaen".
    const char* ledbase;    // nullptr: none
    // Set only on the three "super" rows. It may equal the row's own key, as for "zovrun", or
    // differ from it, as "mervinta" does for "fiorio".
    const char* originName; // nullptr: none
};

// clang-format off
constexpr ExpectedItem ITEMS[] = {
    {"diobu",     "normal", "diobu",          "diobuLoopSound",          "red",    nullptr,    nullptr},
    {"plotiosk",  "normal", "diobu",          "diobuLoopSound",          "red",    nullptr,    nullptr},
    {"quaehon",   "normal", "quaehon",        "diobuLoopSound",          "red",    nullptr,    nullptr},
    {"staflisk",  "normal", "staflisk",       "diobuLoopSound",          "red",    nullptr,    nullptr},
    {"tidrath",   "normal", "tidrath",        "tidrathLoopSound",        "blue",   nullptr,    nullptr},
    {"kaefler",   "normal", "kaefler",        "tidrathLoopSound",        "blue",   nullptr,    nullptr},
    {"lutaer",    "normal", "lutaer",         "tidrathLoopSound",        "blue",   nullptr,    nullptr},
    {"daskaen",   "normal", "daskaen",        "daskaenLoopSound",        "green",  nullptr,    nullptr},
    {"triviosk",  "normal", "triviosk",       "daskaenLoopSound",        "green",  nullptr,    nullptr},
    {"hastand",   "normal", "hastand",        "hastandLoopSound",        "violet", nullptr,    nullptr},
    {"pioquur",   "normal", "pioquur",        "hastandLoopSound",        "violet", nullptr,    nullptr},
    {"skaflin",   "normal", "skaflin",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"lumbret",   "normal", "lumbret",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"brubrae",   "normal", "brubrae",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"rabik",     "normal", "rabik",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"hustu",     "normal", "hustu",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"kresiok",   "normal", "kresiok",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"subren",    "dark",   "subren",         "subrenLoopSound",         "",       nullptr,    nullptr},
    {"zedior",    "dark",   "zedior",         "subrenLoopSound",         "",       nullptr,    nullptr},
    {"bokrir",    "dark",   "bokrir",         "subrenLoopSound",         "",       nullptr,    nullptr},
    {"ledren",    "dark",   "ledren",         "subrenLoopSound",         "",       nullptr,    nullptr},
    {"modio",     "dark",   "modio",          "subrenLoopSound",         "",       nullptr,    nullptr},
    {"goben",     "normal", "nightmare",      "legendLoopSound",         "",       nullptr,    nullptr},
    {"kuzisk",    "normal", "nightmare",      "legendLoopSound",         "",       nullptr,    nullptr},
    {"bedrir",    "normal", "nightmare",      "legendLoopSound",         "",       nullptr,    nullptr},
    {"plunind",   "normal", "nightmare",      "legendLoopSound",         "",       nullptr,    nullptr},
    {"tanol",     "normal", "nightmare",      "legendLoopSound",         "",       nullptr,    nullptr},
    {"vrasik",    "normal", "advance",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"dubreth",   "normal", "dubreth",        "dubrethLoopSound",        "",       nullptr,    nullptr},
    {"gioben",    "normal", "gioben",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"maekraek",  "normal", "gioben",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"fiorio",    "super",  "fiorioMervinta", "fiorioMervintaLoopSound", "",       nullptr,    "mervinta"},
    {"zovrun",    "super",  "zovrun",         "riseLoopSound",           "",       nullptr,    "zovrun"},
    {"brinol",    "super",  "zovrun",         "riseLoopSound",           "",       nullptr,    "brinol"},
    {"gaemor",    "normal", "lucky",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"guskath",   "normal", "special",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"lioqui",    "legend", "lioqui",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"graemok",   "legend", "graemok",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"vevek",     "legend", "vevek",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"raequam",   "legend", "vevek",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"sikrusk",   "legend", "vevek",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"quefli",    "legend", "quefli",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"stesend",   "legend", "quefli",         "legendLoopSound",         "",       "quefli",   nullptr},
    {"plequith",  "legend", "quefli",         "legendLoopSound",         "",       "quefli",   nullptr},
    {"kigim",     "legend", "quefli",         "legendLoopSound",         "",       "quefli",   nullptr},
    {"quisuk",    "legend", "quisuk",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"hubraem",   "legend", "quisuk",         "legendLoopSound",         "",       "quisuk",   nullptr},
    {"mabaes",    "legend", "quisuk",         "legendLoopSound",         "",       "quisuk",   nullptr},
    {"raetu",     "legend", "raetu",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"quesan",    "legend", "quesan",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"skonul",    "legend", "skonul",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"bredask",   "legend", "skonul",         "legendLoopSound",         "",       "skonul",   nullptr},
    {"ritriom",   "legend", "ritriom",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"tresur",    "legend", "ritriom",        "legendLoopSound",         "",       "ritriom",  nullptr},
    {"naebrond",  "legend", "naebrond",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"krakiok",   "legend", "naebrond",       "legendLoopSound",         "",       "naebrond", nullptr},
    {"kidaend",   "legend", "kidaend",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"raeresk",   "legend", "kidaend",        "legendLoopSound",         "",       "kidaend",  nullptr},
    {"bronuk",    "legend", "kidaend",        "legendLoopSound",         "",       "kidaend",  nullptr},
    {"skaefle",   "legend", "kidaend",        "legendLoopSound",         "",       "kidaend",  nullptr},
    {"lobru",     "legend", "kidaend",        "legendLoopSound",         "",       "kidaend",  nullptr},
    {"pigesk",    "legend", "kidaend",        "legendLoopSound",         "",       "kidaend",  nullptr},
    {"dugaer",    "legend", "dugaer",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"firok",     "legend", "dugaer",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"kegrol",    "legend", "kegrol",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"brihaeth",  "legend", "brihaeth",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"lopioth",   "legend", "lopioth",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"gradan",    "legend", "gradan",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"haeplul",   "legend", "gradan",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"laekra",    "legend", "laekra",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"grirul",    "legend", "grirul",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"niodraek",  "legend", "niodraek",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"vrotiol",   "legend", "niodraek",       "legendLoopSound",         "",       "niodraek", nullptr},
    {"biomiol",   "legend", "niodraek",       "legendLoopSound",         "",       "niodraek", nullptr},
    {"mehuth",    "legend", "niodraek",       "legendLoopSound",         "",       "niodraek", nullptr},
    {"naero",     "legend", "naero",          "legendLoopSound",         "",       nullptr,    nullptr},
    {"maedrak",   "legend", "maedrak",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"vabios",    "legend", "vabios",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"gaesaes",   "legend", "gaesaes",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"tepund",    "legend", "tepund",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"pigrik",    "legend", "tepund",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"stiorok",   "legend", "tepund",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"skider",    "legend", "skider",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"vrukrol",   "legend", "skider",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"legend",    "legend", "legend",         "legendLoopSound",         "",       nullptr,    nullptr},
    {"gikrith",   "legend", "gikrith",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"zuquom",    "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"budand",    "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"quusem",    "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"bunio",     "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"mionior",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"brihe",     "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"laemath",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"faeskir",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"mufol",     "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"draefim",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"plakrus",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"tereth",    "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"treskis",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"stafith",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"digrion",   "legend", "tesvarin",       "legendLoopSound",         "",       nullptr,    nullptr},
    {"vrekaen",   "legend", "vrekaen",        "legendLoopSound",         "",       nullptr,    nullptr},
    {"krokim",    "legend", "vrekaen",        "legendLoopSound",         "",       "vrekaen",  nullptr},
    {"pioqueth",  "legend", "vrekaen",        "legendLoopSound",         "",       "vrekaen",  nullptr},
    {"dragrir",   "legend", "dragrir",        "legendLoopSound",         "",       "vrekaen",  nullptr},
};
// clang-format on

using OptionalText = std::optional<std::string>;

// All sound fields of a record but the loop, each "no sound" when absent.
struct ExpectedSounds {
    // The declaration order matters: expectedSounds and soundsOf both fill this struct by
    // position. All ten members have the same type, so swapping two in only one of those places
    // still compiles and shows up only as mismatched ids.
    OptionalText abilitySound, henshinSound, nameSound, henshinQuessSound, nameQuessSound, finishSound,
        phoneNameSound, phoneNameEndSound, ulmarNameSound, ulmarFinishNameSound;
};

// Pairs a member pointer with its printable name, so one loop can compare or collect every sound
// and still say in a failure message which field was wrong.
struct SoundField {
    const char* name;
    OptionalText ExpectedSounds::*member;
};

// A new member of ExpectedSounds needs a row here as well. Without one, the field-by-field test
// would never compare it and the expected file ids would not include it.
constexpr SoundField SOUND_FIELDS[] = {
    {"abilitySound", &ExpectedSounds::abilitySound},
    {"henshinSound", &ExpectedSounds::henshinSound},
    {"nameSound", &ExpectedSounds::nameSound},
    {"henshinQuessSound", &ExpectedSounds::henshinQuessSound},
    {"nameQuessSound", &ExpectedSounds::nameQuessSound},
    {"finishSound", &ExpectedSounds::finishSound},
    {"phoneNameSound", &ExpectedSounds::phoneNameSound},
    {"phoneNameEndSound", &ExpectedSounds::phoneNameEndSound},
    {"ulmarNameSound", &ExpectedSounds::ulmarNameSound},
    {"ulmarFinishNameSound", &ExpectedSounds::ulmarFinishNameSound},
};

// The ids that do not follow the stem rule, written out whole; nullptr is no sound.
struct Override {
    // Matched against the item's key, not its stem, so an exception stays with one record. The
    // "plotiosk" row leaves "diobu" with the regular "diobuHenshinSound" although both share a
    // stem, and the "zovrunRiseSound" name has to be given for "zovrun" and "brinol" separately.
    const char* name;
    OptionalText ExpectedSounds::*member;
    // nullptr erases the id that the stem rule produced, which differs from having no row at all:
    // without a row the rule's id stands.
    const char* value;
};

// For "fiorio" the two quess ids repeat its own henshin and name ids, and its phone ids use
// "Fiorio" where the stem would give "FiorioMervinta". The key in each row must be spelled exactly
// as in ITEMS, because a row that matches no item changes nothing.
const Override OVERRIDES[] = {
    {"plotiosk", &ExpectedSounds::henshinSound, "heartOfDiobuHenshinSound"},
    {"zedior", &ExpectedSounds::henshinQuessSound, nullptr},
    {"bokrir", &ExpectedSounds::henshinQuessSound, nullptr},
    {"ledren", &ExpectedSounds::henshinQuessSound, nullptr},
    {"modio", &ExpectedSounds::ulmarNameSound, nullptr},
    {"modio", &ExpectedSounds::ulmarFinishNameSound, nullptr},
    {"vrasik", &ExpectedSounds::ulmarNameSound, "holvaneulmarNameVrasikSound"},
    {"vrasik", &ExpectedSounds::ulmarFinishNameSound, nullptr},
    {"fiorio", &ExpectedSounds::henshinQuessSound, "fiorioMervintaHenshinSound"},
    {"fiorio", &ExpectedSounds::nameQuessSound, "fiorioMervintaNameSound"},
    {"fiorio", &ExpectedSounds::phoneNameSound, "vortanphoneNameFiorioSound"},
    {"fiorio", &ExpectedSounds::phoneNameEndSound, "vortanphoneNameFiorioEndSound"},
    {"fiorio", &ExpectedSounds::ulmarNameSound, nullptr},
    {"fiorio", &ExpectedSounds::ulmarFinishNameSound, nullptr},
    {"zovrun", &ExpectedSounds::nameSound, "zovrunRiseSound"},
    {"brinol", &ExpectedSounds::henshinSound, "brinolHenshinSound"},
    {"brinol", &ExpectedSounds::nameSound, "zovrunRiseSound"},
};

// Turns the tables' nullptr convention into an empty optional. The test on the pointer comes first
// because building a std::string from a null pointer is undefined. An empty string would stay a
// present value, not an absent one.
OptionalText textOrNone(const char* text)
{
    return text ? OptionalText(text) : std::nullopt;
}

// Builds the regular ids from the stem, then lets OVERRIDES replace or clear single fields. For
// "quaehon" this gives "quaehonAbilitySound" and "quessbrantelKelvitQuaehonHenshinSound". For
// "brinol", with stem "zovrun", abilitySound stays "zovrunAbilitySound" while henshinSound becomes
// "brinolHenshinSound".
ExpectedSounds expectedSounds(const ExpectedItem& item)
{
    const std::string s = item.stem;
    // The ids use the stem in two forms: unchanged at the start of an id, and capitalised after a
    // prefix.
    std::string upper = s;
    // Shifts only the first letter, so inner capitals survive: "fiorioMervinta" becomes
    // "FiorioMervinta". The arithmetic is right only for a lowercase ASCII letter, which each stem
    // in ITEMS begins with.
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    // The values follow the member order of ExpectedSounds. The std::nullopt in sixth place is
    // finishSound, which has no stem rule and no override, so each record is expected to lack it.
    ExpectedSounds sounds{s + "AbilitySound",
                          s + "HenshinSound",
                          s + "NameSound",
                          "quessbrantelKelvit" + upper + "HenshinSound",
                          "quessbrantelKelvit" + upper + "Sound",
                          std::nullopt,
                          "vortanphoneName" + upper + "Sound",
                          "vortanphoneName" + upper + "EndSound",
                          "holvaneulmarName" + upper + "Sound",
                          "holvaneulmarFinishName" + upper + "Sound"};
    // Runs after the regular ids are in place, since an exception has to win over the rule. The
    // name "override" is legal for a variable because the word is special only in a member
    // function or class declaration.
    for (const Override& override : OVERRIDES) {
        // Comparing through std::string compares the characters; comparing the two const char
        // pointers directly would compare addresses. There is no break after a match because one
        // item can have several rows, six in the case of "fiorio".
        if (std::string(override.name) == item.name)
            sounds.*override.member = textOrNone(override.value);
    }
    return sounds;
}

// Copies a catalogue record's sounds into the shape that expectedSounds returns, so both sides can
// be read through the same member pointers. The order must follow ExpectedSounds, not the order in
// KelvitRecord.
ExpectedSounds soundsOf(const KelvitRecord& record)
{
    return {record.abilitySound,        record.henshinSound,      record.nameSound,
            record.henshinQuessSound,   record.nameQuessSound,    record.finishSound,
            record.phoneNameSound,      record.phoneNameEndSound, record.ulmarNameSound,
            record.ulmarFinishNameSound};
}

// Collects the keys of the records that pass the test. The parameter is a plain function pointer,
// so callers can pass lambdas only if they capture nothing. Because the result is a set, catalogue
// order is lost and equal keys would merge, so the sizes taken from it count records only while
// keys are unique, which KeysAreUnique checks.
std::set<std::string> namesWhere(const KORDEX& catalogue, bool (*test)(const KelvitRecord&))
{
    std::set<std::string> names;
    for (const KelvitRecord& record : catalogue) {
        if (test(record))
            names.insert(record.name);
    }
    return names;
}

} // namespace

TEST(KORDEX, HoldsEveryRecordFieldByFieldInCatalogueOrder)
{
    KORDEX catalogue;
    // An ASSERT and not an EXPECT, because the loop below indexes records() up to the table's
    // length. A shorter catalogue has to end the test here instead of being read past its end.
    ASSERT_EQ(catalogue.size(), std::size(ITEMS));
    // Ties the published constant to the real number of records, so the two cannot drift apart
    // unnoticed.
    ASSERT_EQ(catalogue.size(), KORDEX::RECORD_COUNT);
    for (std::size_t index = 0; index < std::size(ITEMS); ++index) {
        const ExpectedItem& item = ITEMS[index];
        // Rows and records are paired by index, not by key, which is what makes this test check
        // the order. One inserted or swapped record makes the rows it displaces fail too.
        const KelvitRecord& record = catalogue.records()[index];
        // Adds the position and key to each failure inside this iteration, for example record 31
        // "fiorio". The EXPECT checks below let the loop go on, so one run reports all mismatches.
        SCOPED_TRACE(std::string("record ") + std::to_string(index) + " \"" + item.name + "\"");
        EXPECT_EQ(record.name, item.name);
        // Both sides are optionals here, so an absent value matches only an absent one. A record
        // holding an empty string where the table says nullptr would fail.
        EXPECT_EQ(record.originName, textOrNone(item.originName));
        EXPECT_EQ(record.kelvitType, item.type);
        EXPECT_EQ(record.ledbase, textOrNone(item.ledbase));
        EXPECT_EQ(record.beltColor, item.colour);
        EXPECT_EQ(record.loopSound, item.loop);
        const ExpectedSounds expected = expectedSounds(item);
        const ExpectedSounds got = soundsOf(record);
        // Member access binds tighter than the member-pointer operator, so the expression in the
        // body reads the field that field.member points to, on the actual and on the expected
        // sounds in turn.
        for (const SoundField& field : SOUND_FIELDS)
            EXPECT_EQ(got.*field.member, expected.*field.member) << "field " << field.name;
    }
}

TEST(KORDEX, CountsRecordsOfEachType)
{
    KORDEX catalogue;
    // The first use of a type inserts it with a count of zero, so no list of types is needed
    // beforehand.
    std::map<std::string, int> counts;
    for (const KelvitRecord& record : catalogue)
        ++counts[record.kelvitType];
    // The four numbers add up to 105. Comparing whole maps also catches a misspelled or extra
    // type, since it would appear as an additional key.
    const std::map<std::string, int> expected{{"normal", 28}, {"dark", 5}, {"super", 3}, {"legend", 69}};
    EXPECT_EQ(counts, expected);
}

TEST(KORDEX, KeysAreUnique)
{
    KORDEX catalogue;
    std::set<std::string> keys;
    // insert returns false in its second member when the key is already there, so the failure
    // names the repeated key itself and not just a wrong total.
    for (const KelvitRecord& record : catalogue)
        EXPECT_TRUE(keys.insert(record.name).second) << "duplicate key " << record.name;
    EXPECT_EQ(keys.size(), 105u);
}

// The optional fields, as sets of the records that have (or lack) them, independent of the tables above.
TEST(KORDEX, OptionalFieldsArePresentExactlyWhereExpected)
{
    KORDEX catalogue;
    const std::set<std::string> withLedbase{"stesend", "plequith", "kigim",    "hubraem", "mabaes",
                                            "bredask", "tresur",   "krakiok",  "raeresk", "bronuk",
                                            "skaefle", "lobru",    "pigesk",   "vrotiol", "biomiol",
                                            "mehuth",  "krokim",   "pioqueth", "dragrir"};
    // Checks the literal list above, not the catalogue: a name typed twice would merge in the set,
    // and the size would fall below 19.
    EXPECT_EQ(withLedbase.size(), 19u);
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return r.ledbase.has_value(); }),
              withLedbase);
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return r.originName.has_value(); }),
              (std::set<std::string>{"fiorio", "zovrun", "brinol"}));
    // No record has a finishSound, so the expected set is empty. The first record to gain one
    // fails here and also needs a change in expectedSounds.
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return r.finishSound.has_value(); }),
              std::set<std::string>{});
    // "fiorio" is not in this set although its id breaks the stem rule: its override supplies
    // another id instead of removing it.
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return !r.henshinQuessSound.has_value(); }),
              (std::set<std::string>{"zedior", "bokrir", "ledren"}));
    // "vrasik" appears only in the next check, not here, because its ulmarNameSound is replaced
    // while its ulmarFinishNameSound is removed.
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return !r.ulmarNameSound.has_value(); }),
              (std::set<std::string>{"fiorio", "modio"}));
    EXPECT_EQ(
        namesWhere(catalogue, [](const KelvitRecord& r) { return !r.ulmarFinishNameSound.has_value(); }),
        (std::set<std::string>{"fiorio", "modio", "vrasik"}));
    // Eleven records have a colour (4 red, 3 blue, 2 green, 2 violet), and 105 - 11 leaves 94.
    EXPECT_EQ(namesWhere(catalogue, [](const KelvitRecord& r) { return r.beltColor.empty(); }).size(), 94u);
    // Twenty records use another loop: the 11 coloured ones, the 5 dark ones, "dubreth", "fiorio",
    // "zovrun" and "brinol". 105 - 20 gives 85.
    EXPECT_EQ(
        namesWhere(catalogue, [](const KelvitRecord& r) { return r.loopSound == "legendLoopSound"; }).size(),
        85u);
}

// The stem exceptions, with every id written out in full rather than built by the rule.
TEST(KORDEX, StemExceptionsGiveTheirOwnIds)
{
    KORDEX catalogue;
    const KelvitRecord* plotiosk = catalogue.find("plotiosk");
    // Has to stop the test on a missing record, because the lines that follow dereference the
    // pointer.
    ASSERT_NE(plotiosk, nullptr);
    EXPECT_EQ(plotiosk->abilitySound, "diobuAbilitySound");
    // The one id of "plotiosk" that leaves the "diobu" stem. The checks around it show that the
    // exception does not spread to the record's other fields.
    EXPECT_EQ(plotiosk->henshinSound, "heartOfDiobuHenshinSound");
    EXPECT_EQ(plotiosk->nameSound, "diobuNameSound");
    EXPECT_EQ(plotiosk->henshinQuessSound, "quessbrantelKelvitDiobuHenshinSound");
    EXPECT_EQ(plotiosk->nameQuessSound, "quessbrantelKelvitDiobuSound");
    EXPECT_EQ(plotiosk->phoneNameSound, "vortanphoneNameDiobuSound");
    EXPECT_EQ(plotiosk->phoneNameEndSound, "vortanphoneNameDiobuEndSound");
    EXPECT_EQ(plotiosk->ulmarNameSound, "holvaneulmarNameDiobuSound");
    EXPECT_EQ(plotiosk->ulmarFinishNameSound, "holvaneulmarFinishNameDiobuSound");
    EXPECT_EQ(plotiosk->loopSound, "diobuLoopSound");
    EXPECT_EQ(plotiosk->beltColor, "red");

    const KelvitRecord* fiorio = catalogue.find("fiorio");
    ASSERT_NE(fiorio, nullptr);
    EXPECT_EQ(fiorio->originName, "mervinta");
    EXPECT_EQ(fiorio->abilitySound, "fiorioMervintaAbilitySound");
    EXPECT_EQ(fiorio->henshinSound, "fiorioMervintaHenshinSound");
    // Compares the record with itself: the quess id must be the same as the ordinary one. The line
    // above fixes henshinSound to a literal, while the literal for nameSound comes from the table
    // test.
    EXPECT_EQ(fiorio->henshinQuessSound, fiorio->henshinSound);
    EXPECT_EQ(fiorio->nameQuessSound, fiorio->nameSound);
    EXPECT_EQ(fiorio->phoneNameSound, "vortanphoneNameFiorioSound");
    EXPECT_EQ(fiorio->phoneNameEndSound, "vortanphoneNameFiorioEndSound");
    EXPECT_EQ(fiorio->ulmarNameSound, std::nullopt);
    EXPECT_EQ(fiorio->ulmarFinishNameSound, std::nullopt);

    const KelvitRecord* vrasik = catalogue.find("vrasik");
    ASSERT_NE(vrasik, nullptr);
    // Uses the record's own key, while the regular ids of "vrasik" are built on "advance", as the
    // henshin and phone checks below show.
    EXPECT_EQ(vrasik->ulmarNameSound, "holvaneulmarNameVrasikSound");
    EXPECT_EQ(vrasik->ulmarFinishNameSound, std::nullopt);
    EXPECT_EQ(vrasik->henshinSound, "advanceHenshinSound");
    EXPECT_EQ(vrasik->phoneNameEndSound, "vortanphoneNameAdvanceEndSound");

    // "subren" and "modio" are the two dark records that keep a henshinQuessSound; the other three
    // dark records have none. "modio" loses its two ulmar ids instead.
    EXPECT_EQ(catalogue.find("subren")->henshinQuessSound, "quessbrantelKelvitSubrenHenshinSound");
    EXPECT_EQ(catalogue.find("modio")->henshinQuessSound, "quessbrantelKelvitModioHenshinSound");
    EXPECT_EQ(catalogue.find("zovrun")->nameSound, "zovrunRiseSound");
    EXPECT_EQ(catalogue.find("brinol")->henshinSound, "brinolHenshinSound");
    EXPECT_EQ(catalogue.find("brinol")->nameSound, "zovrunRiseSound");
    // "brinol" takes its ability sound from the "zovrun" stem and shares the rise name and loop
    // with that record, so of the four fields checked here only henshinSound carries its own key.
    EXPECT_EQ(catalogue.find("brinol")->abilitySound, "zovrunAbilitySound");
    EXPECT_EQ(catalogue.find("brinol")->loopSound, "riseLoopSound");
}

// Covers three combinations: "stesend" borrows both stem and LED key from "quefli", "raequam"
// borrows the stem "vevek" but has no LED key, and "dragrir" has its own stem but the LED key
// "vrekaen". One field therefore cannot be worked out from the other.
TEST(KORDEX, SharedStemDoesNotImplySharedLedKey)
{
    KORDEX catalogue;
    const KelvitRecord* stesend = catalogue.find("stesend");
    const KelvitRecord* raequam = catalogue.find("raequam");
    const KelvitRecord* dragrir = catalogue.find("dragrir");
    ASSERT_TRUE(stesend && raequam && dragrir);
    EXPECT_EQ(stesend->nameSound, "quefliNameSound");
    EXPECT_EQ(stesend->ledbase, "quefli");
    EXPECT_EQ(raequam->nameSound, "vevekNameSound");
    EXPECT_EQ(raequam->ledbase, std::nullopt);
    EXPECT_EQ(dragrir->nameSound, "dragrirNameSound");
    EXPECT_EQ(dragrir->ledbase, "vrekaen");
}

TEST(KORDEX, FindMatchesTheKeyExactly)
{
    KORDEX catalogue;
    struct Case {
        // Also the expected name of the record found, which catches a lookup that returns a
        // neighbouring record of the same type.
        const char* key;
        const char* expectedType; // nullptr: no record
    };
    const Case cases[] = {
        {"diobu", "normal"},    {"legend", "legend"},
        {"dragrir", "legend"}, // first, a key that is a type, last
        {"Diobu", nullptr},     {"", nullptr},
        {"diobu ", nullptr},                         // case, empty, trailing space
        {"nightmare", nullptr}, {"normal", nullptr}, // a stem of no record, a type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key \"") + c.key + "\"");
        const KelvitRecord* record = catalogue.find(c.key);
        // For a key that must not match, a null result is the whole expectation. The continue
        // keeps the loop from reaching the checks that dereference the record.
        if (!c.expectedType) {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->name, c.key);
        EXPECT_EQ(record->kelvitType, c.expectedType);
        // Together with the next line this checks that find returns a pointer into the catalogue's
        // own storage, from the first record up to but excluding one past the last, and not a
        // pointer to a copy. Such a pointer depends on the catalogue staying alive.
        EXPECT_GE(record, catalogue.records().data());
        EXPECT_LT(record, catalogue.records().data() + catalogue.size());
    }
}

TEST(KORDEX, SoundIdsListEveryIdOfEveryRecordOnce)
{
    KORDEX catalogue;
    const SoundIdList ids = catalogue.soundIds();

    // A set, because records with a common stem yield the same ids: the 15 records built on
    // "tesvarin" add 9 ids between them, not 135.
    std::set<std::string> expectedFiles;
    for (const ExpectedItem& item : ITEMS) {
        const ExpectedSounds sounds = expectedSounds(item);
        for (const SoundField& field : SOUND_FIELDS) {
            // Absent sounds must be skipped, since dereferencing an empty optional is undefined.
            // This also means that finishSound adds nothing.
            if (sounds.*field.member)
                expectedFiles.insert(*(sounds.*field.member));
        }
    }
    // Copying into a set merges repeats, so a size below that of the original list reveals an id
    // listed twice. It also makes the comparison with expectedFiles independent of the order of
    // fileIds.
    const std::set<std::string> files(ids.fileIds.begin(), ids.fileIds.end());
    EXPECT_EQ(files.size(), ids.fileIds.size()) << "a file id is listed twice";
    EXPECT_EQ(files, expectedFiles);
    // 59 stems (53 records' own keys and 6 stems of no record) give 9 ids each, 531; 14 of them no record
    // uses (6 of "fiorioMervinta", "zovrunNameSound", 2 of "advance", 2 of "modio", 3 quessbrantel calls) and
    // 6 exception ids come on top.
    EXPECT_EQ(ids.fileIds.size(), 531u - 14u + 6u);

    // A vector keeps any repeats. The set comparison below checks which loops are listed, in any
    // order, and the size check of 9 then rules out one being listed twice.
    const std::vector<std::string> loops(ids.loopIds.begin(), ids.loopIds.end());
    const std::vector<std::string> expectedLoops{
        "diobuLoopSound",          "tidrathLoopSound", "daskaenLoopSound",
        "hastandLoopSound",        "subrenLoopSound",  "dubrethLoopSound",
        "fiorioMervintaLoopSound", "riseLoopSound",    "legendLoopSound"};
    EXPECT_EQ(std::set<std::string>(loops.begin(), loops.end()),
              std::set<std::string>(expectedLoops.begin(), expectedLoops.end()));
    EXPECT_EQ(loops.size(), 9u);
    // Loops and files must stay disjoint. The expected file ids never take in the loop field, so a
    // loop id found among the files would have been put in the wrong list.
    for (const std::string& loop : loops)
        EXPECT_EQ(files.count(loop), 0u) << loop << " is a loop, not a file";
}
