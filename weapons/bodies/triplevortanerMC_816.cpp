// The three-slot weapon's first frame, its slots, its lever and its trigger.
#include "weapons/bodies/triplevortanerMC_816.h"

#include "belts/drivers/DriverSteps.h"
#include "belts/holders/ItemHolderOperations.h"
#include "items/KelvitOperations.h"
#include "items/KelvitParts.h"

#include "shell/AppRoot.h"
#include "shell/menus/Symbol16_3.h"

#include "runtime/ClipError.h"
#include "sound/PlayableSound.h"

#include <span>

namespace {

using namespace TriplevortanerTable;
using Row = DriverSetUpRow;
using Action = DriverSetUpAction;

// Everything but the start sound, which is pinned and played first; then the controls are wired.
constexpr Row SET_UP_ROWS[] = {
    {Action::PinSound, INSERT[1]},     {Action::PinSound, INSERT[2]},      {Action::PinSound, INSERT[3]},
    {Action::PinSound, INSERT_FIORIO}, {Action::PinSound, ITEM_OUT},       {Action::PinSound, LEVER_EMPTY},
    {Action::PinSound, LEVER_COUNT[1]}, {Action::PinSound, LEVER_COUNT[2]}, {Action::PinSound, LEVER_COUNT[3]},
    {Action::PinSound, LEVER_FIORIO},  {Action::PinSound, KEEP_START},     {Action::PinSound, KEEP_END},
    {Action::PinSound, ATTACK},        {Action::PinSound, FINISH_FIORIO},  {Action::PinSound, BUSTER[1]},
    {Action::PinSound, BUSTER[2]},     {Action::PinSound, BUSTER[3]},      {Action::TakeLoop, LOOP_ITEM},
    {Action::TakeLoop, LOOP_FIORIO},   {Action::ArmActiveButton, {}},
};

// Turns the 0-based slot index into a 1-based name, so index 0 gives "slot1". The three slot
// handlers share one owner, and this name tells their keys apart.
std::string slotName(std::size_t slot) { return "slot" + std::to_string(slot + 1); }

} // namespace

// With a zero cap the trigger never ends a hold by itself, so a press goes on counting frames
// until it is released.
triplevortanerMC_816::triplevortanerMC_816() : m_hold(*this, HoldTrigger::Options{0})
{
    m_hold.onPress = [this] { onTriggerPress(); };
    m_hold.onHoldFrame = [this](int frameCounter) { onTriggerFrame(frameCounter); };
    m_hold.onRelease = [this] { onTriggerRelease(); };
    addFrameScript(1, [this] { setUp(); });
}

// Runs on frame 1 and puts the weapon in its empty state. The order matters at both ends: the
// start sound is pinned before it is looked up, and the controls are wired last, from the callback
// of the sound set-up, so no tap can reach a slot before the flags are reset.
void triplevortanerMC_816::setUp()
{
    stop();
    for (const TripleSlot& slot : SLOTS)
        child(std::string(slot.holder))->setTouchEnabled(false);
    m_sounds.pin(START);
    playThen(*this, m_sounds[START]);
    m_isExistKelvit = {};
    m_isExistFiorio = false;
    m_soundInsertKelvit.clear();
    m_soundlever1.clear();
    m_soundlever2.clear();
    m_soundlever3.clear();
    m_soundlooplever.clear();
    m_frameCounter = 0;
    m_isKeepButton = false;
    m_sounds.take(SET_UP_ROWS, appRootOf(*this), [this] { wireControls(); });
}

void triplevortanerMC_816::wireControls()
{
    for (std::size_t slot = 0; slot < SLOTS.size(); ++slot) {
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        child(std::string(SLOTS[slot].control))
            ->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, slotName(slot)),
                              [this, slot](const kb::TouchEvent&) { onSlotTap(slot); });
    }
    child(std::string(LEVER))->addTouchHandler(kb::TouchKind::Tap, this, &triplevortanerMC_816::onLeverTap);
    m_hold.arm(*child(std::string(TRIGGER_AREA)));
}

// --- Slots ---------------------------------------------------------------------------------------------

ItemHolderOperations& triplevortanerMC_816::holder(std::size_t slot) const
{
    return kb::operationsOf<ItemHolderOperations>(*child(std::string(SLOTS[slot].holder)), "lumbretReload");
}

// Gives 0 to 3, which is used directly as the index into the count words and the insert and buster
// sounds. It is 1 while "fiorio" is loaded, since that item empties the other slots.
std::size_t triplevortanerMC_816::filledCount() const
{
    std::size_t count = 0;
    for (bool filled : m_isExistKelvit)
        count += filled ? 1 : 0;
    return count;
}

std::string triplevortanerMC_816::checkNumberKelvit() const { return std::string(COUNT_WORDS[filledCount()]); }

void triplevortanerMC_816::setSoundInsertKelvit() { m_soundInsertKelvit = std::string(INSERT[filledCount()]); }

void triplevortanerMC_816::onSlotTap(std::size_t slot)
{
    // An empty slot only opens the menu here. Its flag stays false until the pick comes back
    // through `playSummonKelvit` with the token handed over now.
    if (!m_isExistKelvit[slot]) {
        kb::Clip::Ptr menu = appRootOf(*this).child("areaMenuList");
        kb::operationsOf<Symbol16_3>(*menu, "setIsOtherMenu").setIsOtherMenu(std::string(SLOTS[slot].token));
        menu->gotoAndStop(Symbol16_3::LABEL_OPEN);
        return;
    }
    // Ends the running item loop as well. Items left in other slots stay loaded, but their loop
    // does not resume until the next insert or lever pull.
    stopAllBeforeUserAction();
    playThen(*this, m_sounds[ITEM_OUT]);
    emptySlot(slot);
    // Can be cleared for any slot: while "fiorio" is loaded its slot is the only filled one, so
    // this tap either removed it or the flag was already false.
    m_isExistFiorio = false;
}

// Empties by loading the item "none" through the normal reload, not by sending the holder to its
// "none" label. It may be called on a slot that is already empty.
void triplevortanerMC_816::emptySlot(std::size_t slot)
{
    holder(slot).lumbretReload(std::string(EMPTY_ITEM));
    m_isExistKelvit[slot] = false;
}

void triplevortanerMC_816::playSummonKelvit(const std::string& key, const std::string& slotToken)
{
    // Comes before the token lookup, so while "fiorio" is loaded even an unknown token is dropped
    // without an error.
    if (m_isExistFiorio)
        return; // The two-mode item holds the weapon alone.
    std::size_t slot = 0;
    while (slot < SLOTS.size() && SLOTS[slot].token != slotToken)
        ++slot;
    // Thrown before any sound stops or any slot changes, so a bad token leaves the weapon as it
    // was.
    if (slot == SLOTS.size())
        throw kb::ClipError::noSuchOperation("playSummonKelvit " + slotToken, className());
    stopAllBeforeUserAction();
    const bool isFiorio = key == TWO_MODE_ITEM;
    if (isFiorio) {
        for (std::size_t other = 0; other < SLOTS.size(); ++other) {
            if (other != slot)
                emptySlot(other);
        }
    }
    m_isExistKelvit[slot] = true;
    holder(slot).lumbretReload(key);
    // Must follow the flag set above, because the count has to include the new item: with one slot
    // already filled, a pick for another gives 2 and so INSERT[2]. Reloading a filled slot leaves
    // the count unchanged.
    setSoundInsertKelvit();
    if (isFiorio) {
        m_isExistFiorio = true;
        playThenLoop(INSERT_FIORIO, LOOP_FIORIO);
    } else {
        playThenLoop(m_soundInsertKelvit, LOOP_ITEM);
    }
}

// --- Lever ---------------------------------------------------------------------------------------------

void triplevortanerMC_816::onLeverTap(const kb::TouchEvent&)
{
    const std::size_t count = filledCount();
    if (m_isExistFiorio) {
        // Only the first lever sound is needed here, because the count is 1 with "fiorio" and the
        // lookup below then takes index 0.
        m_soundlever1 = std::string(LEVER_FIORIO);
        m_soundlooplever = std::string(LOOP_FIORIO);
    } else if (count > 0) {
        m_soundlever1 = std::string(LEVER_COUNT[1]);
        m_soundlever2 = std::string(LEVER_COUNT[2]);
        m_soundlever3 = std::string(LEVER_COUNT[3]);
        m_soundlooplever = std::string(LOOP_ITEM);
    }
    child(std::string(LEVER_ROTOR))->gotoAndPlay(std::string(LABEL_ACTIVE));
    // A pull on the empty weapon stops nothing and starts no loop; it also keeps the subtraction
    // below from wrapping at zero.
    if (count == 0) {
        child(std::string(LEVER))->gotoAndPlay(std::string(LABEL_ACTIVE));
        playThen(*this, m_sounds[LEVER_EMPTY]);
        return;
    }
    stopAllBeforeUserAction();
    child(std::string(LEVER))->gotoAndPlay(std::string(LABEL_ACTIVE));
    rotateKelvit();
    const std::string* levers[] = {&m_soundlever1, &m_soundlever2, &m_soundlever3};
    // The count is 1 to 3 here. Two filled slots give index 1, `m_soundlever2`, which holds
    // LEVER_COUNT[2].
    playThenLoop(*levers[count - 1], m_soundlooplever);
}

void triplevortanerMC_816::rotateKelvit()
{
    if (m_isExistFiorio)
        return;
    if (m_isExistKelvit[0])
        rotateKelvit1();
    if (m_isExistKelvit[1])
        rotateKelvit2();
    if (m_isExistKelvit[2])
        rotateKelvit3();
}

void triplevortanerMC_816::turnSlot(std::size_t slot)
{
    // Stays outside the try block, so a holder without an item ends the whole lever pull instead
    // of falling back to the rotors.
    kb::Clip::Ptr item = holder(slot).getInfoKelvit();
    // This weapon asks for the flip before the item's button and animation play; a part the item lacks ends
    // the turn there and its rotors turn instead.
    try {
        // Fetched first, so an item without this button goes to the rotor turn before any flip is
        // asked for.
        kb::Clip::Ptr activeButton = item->child(ACTIVE_BUTTON_PART);
        appRootOf(*this).startKelvitFlip(item->findChild(MIRROR_BUTTON_PART), item->findChild(KELVIT_ANIMATION_PART),
                                         activeButton);
        activeButton->gotoAndPlay(KELVIT_LABEL_ACTIVE);
        item->child(KELVIT_ANIMATION_PART)->gotoAndPlay(KELVIT_LABEL_ACTIVE);
        return;
    } catch (const kb::ClipError&) {
        // Falls through to the rotor turn.
    }
    // An error here is not caught: it leaves through `rotateKelvit` and ends the lever handler
    // before its sound plays.
    kb::operationsOf<KelvitOperations>(*item, "rotateKelvit").rotateKelvit();
}

// --- Trigger -------------------------------------------------------------------------------------------

void triplevortanerMC_816::onTriggerPress() { child(std::string(TRIGGER))->gotoAndStop(std::string(LABEL_ACTIVE)); }

void triplevortanerMC_816::onTriggerFrame(int frameCounter)
{
    // Kept as a copy because the trigger clears its own count before it calls the release.
    m_frameCounter = frameCounter;
    // The flag lets the loop start once per hold, at frame 30, and not again on each later frame.
    // Filled slots make no difference to it.
    if (m_frameCounter >= HOLD_THRESHOLD_FRAMES && !m_isKeepButton) {
        m_isKeepButton = true;
        playLoop(KEEP_START); // Over the item loop: nothing stops.
    }
}

void triplevortanerMC_816::onTriggerRelease()
{
    // The trigger's own count is already back to 0 here; the release reads the frames counted until now.
    stopAllBeforeUserAction();
    // "fiorio" is tested first because its count of 1 would otherwise pick BUSTER[1]. The length
    // of the hold matters only with no item loaded: 29 frames give ATTACK, 30 give KEEP_END.
    const std::size_t count = filledCount();
    std::string_view sound;
    if (m_isExistFiorio)
        sound = FINISH_FIORIO;
    else if (count > 0)
        sound = BUSTER[count];
    else
        sound = m_frameCounter >= HOLD_THRESHOLD_FRAMES ? KEEP_END : ATTACK;
    playThen(*this, m_sounds[sound]);
    // Cleared only after the sound is chosen, since that choice reads the count. Clearing the flag
    // with it lets the next hold start its own loop. The slots stay loaded.
    m_frameCounter = 0;
    m_isKeepButton = false;
    child(std::string(TRIGGER))->gotoAndStop(std::string(LABEL_NONE));
}

// --- Sounds --------------------------------------------------------------------------------------------

void triplevortanerMC_816::playThenLoop(std::string_view id, std::string_view loopId)
{
    // The loop id is copied into the callback because it runs when the first sound ends, and the
    // view may point at `m_soundlooplever`, which a later lever pull can overwrite.
    playThen(*this, m_sounds[id], [this, loop = std::string(loopId)] { playLoop(loop); });
}

void triplevortanerMC_816::playLoop(std::string_view id)
{
    // When the bank has no sound for the id, the loop is skipped silently.
    if (PlayableSoundPtr sound = m_sounds[id])
        sound->play(0, LOOP_REPEATS);
}
