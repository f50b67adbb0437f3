// The belt-mode switch `menuItemSmall_vortan_changemode_81`: plays the belt's mode clip "normal" or "cross".
#pragma once

#include "runtime/Clip.h"

#include <memory>

/// The belt-mode switch, placed on a belt whose mode clip has the labels "normal" and "cross". Frame 1 "none"
/// shows `activeButton`, frame 2 "remove" shows `removeButton`. A tap on `activeButton`: stop at "remove",
/// then the belt's `beltModeVortan` plays from "normal"; a tap on `removeButton`: stop at "none", then it
/// plays from "cross". Nothing else changes: no sound, no driver state, no `henshinMode`. Its belt is its
/// parent, taken when it is first shown.
class menuItemSmall_vortan_changemode_81 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "menuItemSmall_vortan_changemode_81";

    menuItemSmall_vortan_changemode_81();

private:
    void showNoneState();
    void showRemoveState();
    void onActiveTap(const kb::TouchEvent& event);
    void onRemoveTap(const kb::TouchEvent& event);
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the belt has no such mode clip or label.
    void playBeltMode(const char* label);

    std::weak_ptr<kb::Clip> m_belt;
};
