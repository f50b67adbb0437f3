// The settings panel: its opening, its quality buttons, check boxes and close button.
#include "shell/settings/Symbol26_noti_16.h"

#include "runtime/Stage.h"
#include "shell/AppRoot.h"
#include "shell/settings/GameSettingsStore.h"

namespace {

// The quality text is compared with the stored one, parsed for the stage and saved, so it must be
// a text that parseStageQuality accepts.
struct QualityButton {
    const char* buttonName;
    const char* quality;
};

// Clearing, lighting and arming all walk this table. A new row needs a placed button of that name,
// or the opening ends at the failed lookup.
constexpr QualityButton QUALITY_BUTTONS[] = {
    {"lowButton", "low"},
    {"mediumButton", "medium"},
    {"highButton", "high"},
};

// The member pointer names a field, not a record, so a tap acts on whichever record gameSetting()
// returns at that moment.
struct CheckBox {
    const char* boxName;
    bool GameSetting::*flag;
};

constexpr CheckBox CHECK_BOXES[] = {
    {"animationLed", &GameSetting::animationLed},
    {"animationLedBelt", &GameSetting::animationLedBelt},
    {"animationKelvit", &GameSetting::animationKelvit},
    {"animationForm", &GameSetting::animationForm},
};

constexpr const char* LABEL_OFF = "none";
constexpr const char* LABEL_ON = "active";
constexpr const char* DEFAULT_QUALITY = "medium";

const char* labelFor(bool on) { return on ? LABEL_ON : LABEL_OFF; }

} // namespace

Symbol26_noti_16::Symbol26_noti_16()
{
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { openPanel(); });
}

// Clearing must come before loading, because loadQualitySettings lights a quality button but turns
// none off. Arming comes last, so a control missing in the earlier steps leaves no tap armed.
void Symbol26_noti_16::openPanel()
{
    stop();
    clearButtonActive();
    loadQualitySettings();
    armControls();
}

void Symbol26_noti_16::clearButtonActive()
{
    for (const auto& button : QUALITY_BUTTONS)
        child(button.buttonName)->gotoAndStop(LABEL_OFF);
}

void Symbol26_noti_16::loadQualitySettings()
{
    // Only an absent key becomes "medium". A stored value that is not a string arrives as "",
    // matches no row and leaves all three buttons dark.
    std::string quality = GameSettingsStore::storedQuality().value_or(DEFAULT_QUALITY);
    for (const auto& button : QUALITY_BUTTONS) {
        if (quality == button.quality)
            child(button.buttonName)->gotoAndStop(LABEL_ON);
    }

    // NOTE: without a stored record the boxes show the start values, not the live flags.
    GameSetting startValues;
    // gameSetting() is called only when a record is stored, so without one this step needs neither
    // AppRoot nor a target.
    const GameSetting& shown = GameSettingsStore::hasStoredGameSetting() ? gameSetting() : startValues;
    for (const auto& box : CHECK_BOXES)
        child(box.boxName)->gotoAndStop(labelFor(shown.*box.flag));
}

void Symbol26_noti_16::armControls()
{
    for (const auto& button : QUALITY_BUTTONS) {
        // The handlers outlive this loop, so they capture their own copies of the names.
        std::string buttonName = button.buttonName;
        std::string quality = button.quality;
        child(buttonName)->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, buttonName),
                                           [this, buttonName, quality](const kb::TouchEvent&) {
                                               pressQualityButton(buttonName, quality);
                                           });
    }
    for (const auto& box : CHECK_BOXES) {
        std::string boxName = box.boxName;
        bool GameSetting::*flag = box.flag;
        child(boxName)->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, boxName),
                                        [this, boxName, flag](const kb::TouchEvent&) { pressCheckBox(boxName, flag); });
    }
    child("buttonClose")->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, "buttonClose"),
                                          [this](const kb::TouchEvent&) { gotoAndStop(LABEL_OFF); });
}

void Symbol26_noti_16::pressQualityButton(const std::string& buttonName, const std::string& quality)
{
    clearButtonActive();
    child(buttonName)->gotoAndStop(LABEL_ON);
    applyQuality(quality);
}

// The new state comes from the flag, not from what the box shows: a false flag sends the box to
// "active", then becomes true and is saved. Moving the box first means that a missing box or label
// throws before the flag or the store changes.
void Symbol26_noti_16::pressCheckBox(const std::string& boxName, bool GameSetting::*flag)
{
    GameSetting& setting = gameSetting();
    bool turnOn = !(setting.*flag);
    child(boxName)->gotoAndStop(labelFor(turnOn));
    setting.*flag = turnOn;
    saveAnimationSettings();
}

void Symbol26_noti_16::applyQuality(const std::string& quality)
{
    // Parsing comes first, so a rejected text reaches neither the stage nor the store.
    kb::StageQuality parsed = kb::StageQuality::Medium;
    if (!kb::parseStageQuality(quality, parsed))
        return;
    kb::Stage::current().setQuality(parsed);
    saveQualitySettings(quality);
}

void Symbol26_noti_16::saveQualitySettings(const std::string& quality) { GameSettingsStore::saveQualitySettings(quality); }

void Symbol26_noti_16::saveAnimationSettings() { GameSettingsStore::saveAnimationSettings(gameSetting()); }

// Asked again on each use instead of being cached, so a new target counts from the next tap. The
// target is not owned: it must outlive its use here or be reset to nullptr.
GameSetting& Symbol26_noti_16::gameSetting()
{
    if (m_gameSettingTarget)
        return *m_gameSettingTarget;
    return appRootOf(*this).gameSetting;
}
