// The other-menu panel: the unit pick, the belt pick with its full reset, the weapon pick and the closes.
#include "shell/menus/Symbol34_21.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"
#include "shell/menus/MenuHosts.h"
#include "shell/menus/PickerTable.h"
#include "shell/WeaponHostOperations.h"

#include "belts/form/FormDisplayOperations.h"

#include "sound/SoundManager.h"

namespace {

// Three pickers share one panel, and each frame script arms the buttons of its own picker from the
// rows of the picker table. A touch runs pickUnit, pickBelt or commonSummonWeapon, which pass the
// row's values to the form display, the belt host or the weapon host. Each completed pick ends by
// moving the panel to its closed label. The unit and belt picks also write to the shared
// pilgoMember, whose values outlast the panel's frames.
constexpr const char* UNIT_DISPLAY_REMOVE = "remove";
constexpr const char* WEAPON_DISPLAY_REMOVE = "remove";
constexpr const char* WEAPON_DISPLAY_NONE = "none";
constexpr const char* NO_WEAPON = "none";
constexpr const char* NO_FORM = "none";
constexpr const char* MENU_GROUP_AFTER_BELT_CHANGE = "main";

} // namespace

Symbol34_21::Symbol34_21()
{
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { enterUnitPicker(); });
    addFrameScript(3, [this] { enterBeltPicker(); });
    addFrameScript(4, [this] { enterWeaponPicker(); });
}

void Symbol34_21::enterUnitPicker()
{
    stop();
    // `&row` captures the table element itself, which is static, so the handler may use it long
    // after this loop has ended.
    for (const UnitPickerRow& row : unitPickerRows())
        armButton(std::string(row.button), [this, &row] { pickUnit(row); });
    armCloseButton("buttonClose");
}

void Symbol34_21::enterBeltPicker()
{
    stop();
    for (const BeltPickerRow& row : beltPickerRows())
        armButton(std::string(row.button), [this, &row] { pickBelt(row); });
    armCloseButton("buttonDriverClose");
}

void Symbol34_21::enterWeaponPicker()
{
    stop();
    for (const WeaponPickerRow& row : weaponPickerRows()) {
        // The handler owns a copy of the key as a std::string, the type commonSummonWeapon takes.
        std::string weaponKey(row.weaponKey);
        armButton(std::string(row.button), [this, weaponKey] { commonSummonWeapon(weaponKey); });
    }
    armCloseButton("buttonWeaponClose");
}

void Symbol34_21::armButton(const std::string& buttonName, std::function<void()> action)
{
    child(buttonName)->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, buttonName),
                                       [action = std::move(action)](const kb::TouchEvent&) { action(); });
}

void Symbol34_21::armCloseButton(const char* buttonName)
{
    armButton(buttonName, [this] { gotoAndStop(LABEL_CLOSED); });
}

void Symbol34_21::pickUnit(const UnitPickerRow& row)
{
    // The form base comes first: if it throws, the fitted unit, its stored name and the open panel
    // stay as they were.
    menuhosts::formBaseOf(appRootOf(*this)).formbaseReload(std::string(row.formBase));
    displayUnitVrekaen(std::string(row.unit));
}

void Symbol34_21::displayUnitVrekaen(const std::string& unit)
{
    AppRoot& app = appRootOf(*this);
    menuhosts::formBodyOf(app, "formBody").formBodyReload(NO_FORM);
    menuhosts::beltHostOf(app, "setMenuUnitMode").setMenuUnitMode(UNIT_DISPLAY_REMOVE);
    // On a belt with a unit slot this also ejects the item; the stop below then silences the eject too.
    menuhosts::beltHostOf(app, "unitReload").unitReload(unit);
    // The name is stored after both belt host calls, so a throw from either leaves the old name in
    // place.
    app.pilgoMember.unitName = unit;
    SoundManager::stopAll();
    gotoAndStop(LABEL_CLOSED);
}

// Tapping `menuItemSivrapendrow`, for example, loads belt "sivrapendrow", then form base "sivra",
// and then stores "pendrowdriver" as `henshinBelt`.
void Symbol34_21::pickBelt(const BeltPickerRow& row)
{
    AppRoot& app = appRootOf(*this);
    // The new belt does its own start-up (its start sound) on the next display frame, after this handler,
    // so the reset's stop of all sounds cannot silence it.
    menuhosts::beltHostOf(app, "beltReload").beltReload(std::string(row.beltKey));
    menuhosts::formBaseOf(app).formbaseReload(std::string(row.formBase));
    selectHenshinBelt(std::string(row.henshinBelt));
}

void Symbol34_21::selectHenshinBelt(const std::string& value)
{
    AppRoot& app = appRootOf(*this);
    SoundManager::stopAll();
    // The item picker reads this group at its next opening, so after a belt change it starts on
    // the "main" tab.
    app.pilgoMember.selectMenu = MENU_GROUP_AFTER_BELT_CHANGE;
    app.clearMemberData();
    app.resetKelvitFlip();
    // The unit name and the belt value are written after clearMemberData, so they hold whatever
    // that call resets.
    app.pilgoMember.unitName.clear();
    app.pilgoMember.henshinBelt = value;
    // A failure in the weapon host is swallowed here, so the rest of the reset still runs. The
    // area and form body steps below are not guarded, and a throw there leaves the panel open.
    menuhosts::forwardToWeaponHost(app, "weaponReload", [](WeaponHostOperations& host) { host.weaponReload(NO_WEAPON); });
    menuhosts::moveArea(app, menuhosts::WEAPON_DISPLAY, WEAPON_DISPLAY_NONE);
    menuhosts::formBodyOf(app, "formBody").formBodyReload(NO_FORM);
    menuhosts::formBodyOf(app, "formBodyMid").formBodyReload(NO_FORM);
    gotoAndStop(LABEL_CLOSED);
}

// For "holvane" the host gets weaponReload("holvane") and the weapon display goes to "remove",
// where its own button can take the weapon off again.
void Symbol34_21::commonSummonWeapon(const std::string& weaponKey)
{
    AppRoot& app = appRootOf(*this);
    menuhosts::forwardToWeaponHost(app, "weaponReload", [&](WeaponHostOperations& host) { host.weaponReload(weaponKey); });
    menuhosts::moveArea(app, menuhosts::WEAPON_DISPLAY, WEAPON_DISPLAY_REMOVE);
    gotoAndStop(LABEL_CLOSED);
}
