// Reading, checking and writing the options store "gameSettings".
#include "shell/settings/GameSettingsStore.h"

#include "runtime/KeyValueStore.h"
#include "runtime/Stage.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>

using nlohmann::json;

// The stored value of `key`, or nullopt when it is absent or the store cannot be opened or read.
static std::optional<json> readStoredValue(const char* key)
{
    // No store object is kept between calls: each read opens the store by name. A throw on the way
    // ends here and looks the same to the caller as an absent key.
    try {
        auto store = kb::KeyValueStore::open(GameSettingsStore::STORE_NAME);
        if (!store)
            return std::nullopt;
        return store->get(key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Sets `key` to `value` in the store on disk and flushes at once, so a press survives the app ending.
static bool writeStoredValue(const char* key, json value)
{
    // False stands alike for a store that did not open, a throw on the way and a failed flush.
    try {
        auto store = kb::KeyValueStore::open(GameSettingsStore::STORE_NAME);
        if (!store)
            return false;
        store->set(key, std::move(value));
        return store->flush();
    } catch (const std::exception&) {
        return false;
    }
}

// The one test for a usable record: restore and hasStoredGameSetting both go through it, so they
// agree that an array or a string under the key is no record.
static std::optional<json> storedGameSettingObject()
{
    auto value = readStoredValue(GameSettingsStore::GAME_SETTING_KEY);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

// The type is checked before get, which throws on a mismatch; a stored 1 therefore reads as off.
static bool storedFlag(const json& record, const char* field)
{
    auto found = record.find(field);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

// The two fallbacks differ. With no record animationKelvit comes back true; with a record holding
// only animationLed it comes back false, because a field missing from a present record counts as
// off.
void GameSettingsStore::restore(GameSetting& setting)
{
    auto record = storedGameSettingObject();
    if (!record) {
        setting.animationLed = true;
        setting.animationLedBelt = false;
        setting.animationKelvit = true;
        setting.animationForm = false;
        return;
    }
    setting.animationLed = storedFlag(*record, "animationLed");
    setting.animationLedBelt = storedFlag(*record, "animationLedBelt");
    setting.animationKelvit = storedFlag(*record, "animationKelvit");
    setting.animationForm = storedFlag(*record, "animationForm");
}

void GameSettingsStore::applyStoredQuality()
{
    // `parsed` needs some starting value, but Medium is not applied by default: an absent or
    // unknown quality returns before the stage is touched.
    auto quality = storedQuality();
    kb::StageQuality parsed = kb::StageQuality::Medium;
    if (!quality || !kb::parseStageQuality(*quality, parsed) || !kb::Stage::hasCurrent())
        return;
    kb::Stage::current().setQuality(parsed);
}

std::optional<std::string> GameSettingsStore::storedQuality()
{
    auto value = readStoredValue(QUALITY_KEY);
    if (!value)
        return std::nullopt;
    // An empty string, not nullopt, keeps a wrongly typed value apart from an absent key, so a
    // caller's value_or default applies to the absent key alone.
    if (!value->is_string())
        return std::string();
    return value->get<std::string>();
}

bool GameSettingsStore::hasStoredGameSetting() { return storedGameSettingObject().has_value(); }

bool GameSettingsStore::saveQualitySettings(const std::string& quality)
{
    return writeStoredValue(QUALITY_KEY, quality);
}

bool GameSettingsStore::saveAnimationSettings(const GameSetting& setting)
{
    // applyStoredQuality reads the quality's own key, so saving this record does not change the
    // quality restored at start-up.
    json record = {
        {"quality", setting.quality},
        {"animationLed", setting.animationLed},
        {"animationLedBelt", setting.animationLedBelt},
        {"animationKelvit", setting.animationKelvit},
        {"animationForm", setting.animationForm},
    };
    return writeStoredValue(GAME_SETTING_KEY, std::move(record));
}
