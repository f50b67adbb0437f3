// The blade body's first frame, its load, arm, tap trigger and emptying.
#include "weapons/bodies/ModeWeaponBody.h"

#include "weapons/bodies/ModeWeaponParts.h"
#include "weapons/WeaponParts.h"

#include "belts/drivers/DriverSteps.h"
#include "belts/holders/ItemHolderOperations.h"
#include "belts/drivers/TurnKelvit.h"

#include "shell/AppRoot.h"
#include "shell/menus/Symbol16_3.h"

#include "sound/PlayableSound.h"

#include "runtime/ClipError.h"

using namespace ModeWeaponParts;

// Drives a blade weapon from loading to firing, with its sounds and ids read from a table. The
// frame 1 script takes the sounds and wires the buttons; a summon tap opens the item menu,
// playSummonKelvit loads an item, an arm tap sets m_isFinish, and the next trigger tap spends it
// on the finisher chain. The virtual hooks run from that script and later calls, not from this
// constructor, so a derived class's overrides are reached.
ModeWeaponBody::ModeWeaponBody(const ModeWeaponTable& table) : m_table(table)
{
    addFrameScript(1, [this] { setUp(); });
}

void ModeWeaponBody::setUp()
{
    stop();
    m_mode = "sword";
    m_isFinish = false;
    // Must precede showRemoveButton, which throws without a wrapper and would end the set-up
    // before the sounds and handlers are in place. The weak pointer keeps the child from owning
    // its parent.
    m_holvaneParent = parent() ? parent()->weak_from_this() : std::weak_ptr<kb::Clip>();
    part(ARM_BUTTON)->setTouchEnabled(false);
    showRemoveButton(false);
    resetOwnState();
    takeSounds();
    part(SUMMON_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &ModeWeaponBody::onSummonTap);
    part(ARM_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &ModeWeaponBody::onArmTap);
    armTrigger();
}

// One-shots are pinned in the bank, while loops come from the root and are kept in m_loops under
// their id. Empty ids are skipped, so a step without a sound takes up no entry.
void ModeWeaponBody::takeSounds()
{
    for (std::string_view id : {m_table.insertSound, m_table.armSound, m_table.finishLeadIn, m_table.finishClose}) {
        if (!id.empty())
            m_sounds.pin(id);
    }
    for (const ModeWeaponModeRow& row : m_table.modes) {
        for (std::string_view id : {row.attack, row.finisher, row.keepEnd}) {
            if (!id.empty())
                m_sounds.pin(id);
        }
    }
    AppRoot& root = appRootOf(*this);
    for (std::string_view id : {m_table.standbyLoop, m_table.armedLoop, m_table.keepLoop}) {
        if (!id.empty())
            m_loops[std::string(id)] = root.commonSoundLoop(std::string(id));
    }
}

void ModeWeaponBody::armTrigger()
{
    part(TRIGGER_AREA)->addTouchHandler(kb::TouchKind::Tap, this, &ModeWeaponBody::onTriggerTap);
}

PlayableSoundPtr ModeWeaponBody::loop(std::string_view id) const
{
    // The map's transparent comparator lets a string_view be searched without building a string.
    // An id that was not taken gives null, which playLoop ignores.
    auto found = m_loops.find(id);
    return found == m_loops.end() ? nullptr : found->second;
}

void ModeWeaponBody::playLoop(const PlayableSoundPtr& loop)
{
    if (loop)
        loop->play(0, LOOP_REPEATS);
}

// Plays one entry and lets its continuation call this again with the next index. A chain of three
// runs with from = 0, 1 and 2; the last entry gets no continuation, and an empty chain returns at
// once.
void ModeWeaponBody::playChain(std::vector<PlayableSoundPtr> chain, std::size_t from)
{
    if (from >= chain.size())
        return;
    PlayableSoundPtr now = chain[from];
    if (from + 1 == chain.size()) {
        playThen(*this, now);
        return;
    }
    // The lambda is mutable so that the vector can be moved on to the next step instead of copied;
    // `now` was taken out before the move.
    playThen(*this, now, [this, chain = std::move(chain), from]() mutable { playChain(std::move(chain), from + 1); });
}

// An armed holvane gives three entries: lead-in, finisher, close. The buster has no close and
// gives two; holvanebreak has only the finisher.
std::vector<PlayableSoundPtr> ModeWeaponBody::finisherChain(const PlayableSoundPtr& finisher) const
{
    std::vector<PlayableSoundPtr> chain;
    if (!m_table.finishLeadIn.empty())
        chain.push_back(sound(m_table.finishLeadIn));
    chain.push_back(finisher);
    if (!m_table.finishClose.empty())
        chain.push_back(sound(m_table.finishClose));
    return chain;
}

void ModeWeaponBody::showRemoveButton(bool visible)
{
    kb::Clip::Ptr wrapper = m_holvaneParent.lock();
    if (!wrapper)
        throw kb::ClipError(kb::ClipErrorKind::NoSuchChild, "showRemoveButton: no wrapper around " + className());
    wrapper->child(WeaponParts::REMOVE_BUTTON)->setVisible(visible);
}

void ModeWeaponBody::onSummonTap(const kb::TouchEvent&)
{
    kb::Clip::Ptr menu = appRootOf(*this).child("areaMenuList");
    kb::operationsOf<Symbol16_3>(*menu, "setIsOtherMenu").setIsOtherMenu(std::string(m_table.token));
    menu->gotoAndStop(Symbol16_3::LABEL_OPEN);
}

void ModeWeaponBody::playSummonKelvit(const std::string& key)
{
    // The stop comes before the insert sound, which it would otherwise cut off. onLoadStart runs
    // before the holder loads, so a derived class has noted the key even when the load throws.
    stopAllBeforeUserAction();
    onLoadStart(key);
    kb::Clip::Ptr holder = part(HOLDER);
    kb::operationsOf<ItemHolderOperations>(*holder, "lumbretReload").lumbretReload(key);
    holder->setTouchEnabled(key != UNTOUCHABLE_ITEM);
    part(SUMMON_BUTTON)->setTouchEnabled(false);
    part(ARM_BUTTON)->setTouchEnabled(true);
    showRemoveButton(true);
    playThen(*this, sound(m_table.insertSound), [this] { playLoop(loop(m_table.standbyLoop)); });
}

void ModeWeaponBody::onArmTap(const kb::TouchEvent&)
{
    kb::Clip::Ptr item = kb::operationsOf<ItemHolderOperations>(*part(HOLDER), "getInfoKelvit").getInfoKelvit();
    // The turn precedes the stop and the flag, so if it throws, the weapon stays unarmed and its
    // current sounds play on.
    turnKelvit(appRootOf(*this), *item);
    stopAllBeforeUserAction();
    m_isFinish = true;
    playThen(*this, sound(m_table.armSound), [this] { playLoop(loop(m_table.armedLoop)); });
}

void ModeWeaponBody::onTriggerTap(const kb::TouchEvent&)
{
    part(TRIGGER)->gotoAndPlay(TRIGGER_ACTIVE);
    // The row is looked up at each tap, so a mode set since the last shot takes effect at once.
    const ModeWeaponModeRow& row = modeWeaponRowOf(m_table, m_mode);
    if (m_isFinish) {
        stopAllBeforeUserAction();
        // Cleared before the chain starts, so another tap during the finisher plays the plain
        // attack over it. The item stays loaded and the arm button enabled, so the weapon can be
        // armed again.
        m_isFinish = false;
        playChain(finisherChain(sound(row.finisher)));
        return;
    }
    // Over the standby or armed loop, or alone on an empty weapon.
    playThen(*this, sound(row.attack));
}

void ModeWeaponBody::clearData()
{
    // Done first, so a missing holder or label throws before the flag and buttons change.
    part(HOLDER)->gotoAndStop(HOLDER_EMPTY);
    m_isFinish = false;
    part(SUMMON_BUTTON)->setTouchEnabled(true);
    part(ARM_BUTTON)->setTouchEnabled(false);
    showRemoveButton(false);
    resetOwnState();
}
