// How the menus and pickers reach the main screen's areas: the belt host, the weapon host, the form display
// and the placed panels. Private to the menus of the shell.
#pragma once

#include <functional>
#include <string>

class AppRoot;
class BeltHostOperations;
class FormBaseOperations;
class FormBodyOperations;
class WeaponHostOperations;

namespace menuhosts {

// Instance names of the placed areas of AppRoot's main screen.
inline constexpr const char* BELT_HOST = "areaHenshinBelt";
inline constexpr const char* WEAPON_HOST = "areaWeapon";
inline constexpr const char* FORM_DISPLAY = "areaForm";
inline constexpr const char* ITEM_MENU = "areaMenuList";
inline constexpr const char* OTHER_MENU = "areaMenuOther";
inline constexpr const char* WEAPON_DISPLAY = "displaySelectWeapon";

/// The belt host. Throws kb::ClipError (NoSuchChild) without one, (NoSuchOperation, naming `operation`) when
/// the area is no belt host.
BeltHostOperations& beltHostOf(AppRoot& app, const char* operation);

/// Runs `call` on the weapon host inside a catch-all: a weapon host swallows every failure of the weapon it
/// forwards to, and an area that is no weapon host yet (no operation at all) ends the call silently too.
void forwardToWeaponHost(AppRoot& app, const char* operation, const std::function<void(WeaponHostOperations&)>& call);

/// The form base `areaFormbase` of the form display. Throws kb::ClipError (NoSuchChild) when a step is
/// missing, (NoSuchOperation) when it is no form base.
FormBaseOperations& formBaseOf(AppRoot& app);

/// The form body `bodyName` ("formBody" or "formBodyMid") of the form display. Throws kb::ClipError
/// (NoSuchChild) when a step is missing, (NoSuchOperation) when it is no form body.
FormBodyOperations& formBodyOf(AppRoot& app, const char* bodyName);

/// Stops the placed area `areaName` of AppRoot at `label`. Throws kb::ClipError (NoSuchChild, NoSuchLabel).
void moveArea(AppRoot& app, const char* areaName, const std::string& label);

} // namespace menuhosts
