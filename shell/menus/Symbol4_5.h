// The item picker (`areaBuckle` of the item-menu panel): the five group tabs, the list slot and the routing
// of a pick to the belt, the ulmar belt's second holder or the weapon.
#pragma once

#include "runtime/Clip.h"

#include "sound/Forward.h"

#include <array>
#include <memory>
#include <string>

class Symbol16_3;

/// The item picker, one frame. Its set-up, at each opening of the panel (a fresh picker each time): takes the
/// panel as `parentMenu`; lights the tab of `selectMenu` of `pilgoMember` ("main" for an unknown group,
/// without changing `selectMenu`) and reloads that group's list; arms the five tabs; pins the four start
/// sounds; stops.
///
/// Tabs: `menuSelectMain`, `menuSelectLegend`, `menuSelectLegend2`, `menuSelectSpecial`,
/// `menuSelectDrossa`, each with the labels "none" (unlit) and "active" (lit). The list slot is
/// `areaMenuItem` (`menuListArea_6`).
class Symbol4_5 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol4_5";
    static constexpr const char* LIST_SLOT_NAME = "areaMenuItem";
    static constexpr const char* TAB_UNLIT = "none";
    static constexpr const char* TAB_LIT = "active";
    static constexpr const char* DEFAULT_GROUP = "main";

    Symbol4_5();

    /// Routes one pick by `isOtherMenu` of the panel, first match first:
    /// - "triplekelvit1", "triplekelvit2", "triplekelvit3": the weapon host's reloadKelvit(key, token);
    /// - "drawformkelvit": the belt host's reloadKelvit(key, "drawformkelvit");
    /// - "vortanphonekelvit", "holvanekelvit", "holvanebreakkelvit", "corvethkelvit": the weapon host's
    ///   reloadKelvit(key);
    /// - anything else, "" included (the belt): findInArray(key); when it found the record, the item's start
    ///   sound (fiorio, zovrun, brinol, goben) once, `isFinish` and `isHenshin` false, then the belt host's
    ///   reloadKelvit(key) and setMenuMode("remove").
    /// Then, found or not, the panel is closed and its token cleared. Only the belt route calls findInArray.
    /// Calls to the weapon host end silently when it cannot take them. Throws kb::ClipError (NoSuchOperation)
    /// off an AppRoot or outside a panel, (NoSuchChild) without a belt host.
    void setItemToBelt(const std::string& key);

    /// A tab touch: all tabs unlit, the group's tab lit, `selectMenu` := group, the group's list reloaded.
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a tab or a label.
    void pressTab(const std::string& group);

    /// The panel the picker was set up in, or nullptr before its set-up (or once that panel is gone).
    Symbol16_3* parentMenu() const;

private:
    /// The pick routes of `isOtherMenu`.
    enum class PickRoute { WeaponSlot, BeltSecondHolder, Weapon, Belt };

    void setUp();
    void lightRememberedGroup();
    void armTabs();
    void pinStartSounds();
    void lightTab(const std::string& group);
    void reloadList(const std::string& group);
    void pickForBelt(const std::string& key);
    void playStartSound(const std::string& key);
    static PickRoute routeOf(const std::string& token);

    std::weak_ptr<kb::Clip> m_parentMenu;
    /// "fiorioStartSound", "zovrunStartSound", "brinolStartSound", "gobenStartSound", in the order of
    /// itemStartSounds().
    std::array<PlayableSoundPtr, 4> m_startSounds;
};
