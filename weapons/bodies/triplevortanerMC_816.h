// The three-slot weapon's body `triplevortanerMC_816`: three item slots, a lever and a press-and-hold trigger.
#pragma once

#include "weapons/bodies/TriplevortanerTable.h"
#include "weapons/WeaponOperations.h"

#include "belts/drivers/DriverSoundBank.h"
#include "items/HoldTrigger.h"

#include "runtime/Clip.h"

#include <array>
#include <string>

class ItemHolderOperations;

/// `triplevortanerMC_816`, the body `holvane` of `weapon_triplevortaner`. Each slot control opens the item
/// menu with its slot token while its slot is empty and empties it when filled; picks come back as
/// `playSummonKelvit(key, token)`. The insert and lever sounds follow the number of filled slots. The item
/// "fiorio" takes the weapon alone: it empties the other slots and refuses picks until its slot is emptied.
/// The lever turns every loaded item; the trigger starts a keep-start loop after 30 display frames held and
/// its release fires the buster of the count. Nothing here catches: a failing step ends its handler.
class triplevortanerMC_816 : public kb::Clip, public WeaponBodyOperations {
public:
    static constexpr const char* CLASS_NAME = "triplevortanerMC_816";

    triplevortanerMC_816();

    /// Loads `key` into the slot of `slotToken`; dropped without a sound while "fiorio" is loaded. Throws
    /// kb::ClipError (NoSuchOperation) for a token that names no slot, (NoSuchClass) from the holder for a key
    /// without an item clip (no sound plays then), (NoSuchChild) without a holder.
    void playSummonKelvit(const std::string& key, const std::string& slotToken) override;

    /// The count word: "zero" to "three" by the number of filled slots.
    std::string checkNumberKelvit() const;
    /// Sets `soundInsertKelvit` by the count word.
    void setSoundInsertKelvit();
    /// Turns every filled slot's item, left to right; nothing while "fiorio" is loaded. Throws kb::ClipError
    /// (NoSuchChild, EmptyContainer, NoSuchOperation) when a holder or its item lacks a part.
    void rotateKelvit();
    /// Turn the item of one slot. Each throws kb::ClipError as rotateKelvit.
    void rotateKelvit1() { turnSlot(0); }
    void rotateKelvit2() { turnSlot(1); }
    void rotateKelvit3() { turnSlot(2); }

    // --- The state, for the tests ---------------------------------------------------------------------
    bool isExistKelvit(int slot) const { return m_isExistKelvit.at(static_cast<std::size_t>(slot - 1)); }
    bool isExistFiorio() const { return m_isExistFiorio; }
    const std::string& soundInsertKelvit() const { return m_soundInsertKelvit; }
    int frameCounter() const { return m_frameCounter; }
    bool isKeepButton() const { return m_isKeepButton; }

private:
    void setUp();
    void wireControls();
    void onSlotTap(std::size_t slot);
    void emptySlot(std::size_t slot);
    void onLeverTap(const kb::TouchEvent& event);
    void onTriggerPress();
    void onTriggerFrame(int frameCounter);
    void onTriggerRelease();
    /// Throws kb::ClipError (NoSuchChild, EmptyContainer, NoSuchOperation).
    void turnSlot(std::size_t slot);
    /// Throws kb::ClipError (NoSuchChild, NoSuchOperation).
    ItemHolderOperations& holder(std::size_t slot) const;
    std::size_t filledCount() const;
    /// Plays the one-shot `id`, then `loopId` 999 times when a channel came back.
    void playThenLoop(std::string_view id, std::string_view loopId);
    void playLoop(std::string_view id);

    DriverSoundBank m_sounds;
    HoldTrigger m_hold;
    std::array<bool, 3> m_isExistKelvit{};
    bool m_isExistFiorio = false;
    std::string m_soundInsertKelvit;
    std::string m_soundlever1;
    std::string m_soundlever2;
    std::string m_soundlever3;
    std::string m_soundlooplever;
    int m_frameCounter = 0;
    bool m_isKeepButton = false;
};
