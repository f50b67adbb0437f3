// The ulmar driver's set-up, insert, item taps, blade and attack buttons, and its form item.
#include "belts/drivers/ulmardriver_base_602.h"

#include "belts/BeltParts.h"
#include "belts/drivers/DriverKelvitAnimation.h"
#include "belts/drivers/DriverSteps.h"
#include "belts/drivers/DriverTable.h"
#include "belts/form/FormDisplayOperations.h"
#include "belts/holders/ItemHolderOperations.h"
#include "belts/slots/SlotOperations.h"
#include "belts/drivers/TurnKelvit.h"
#include "belts/drivers/UlmarDriverTable.h"

#include "shell/AppRoot.h"
#include "shell/menus/Symbol16_3.h"

#include "sound/PlayChannel.h"
#include "sound/PlayableSound.h"

#include <utility>

namespace {

// Names with a slash are resolved with childByPath and plain names with child, both from this
// clip; the item menu is the exception, looked up on AppRoot.
constexpr const char* ATTACK_BUTTON = "activeButton";
constexpr const char* ATTACK_BLADE_LIGHT = "areaBlade1/activeButton";
constexpr const char* BLADE = "areaBlade2";
constexpr const char* BLADE_BUTTON = "areaBlade2/bladeUnit/overButton";
constexpr const char* BLADE_LIGHT = "areaBlade2/bladeUnit/activeButton";
constexpr const char* FORM_ITEM_BUTTON = "activeButtonForm";
constexpr const char* FORM_ITEM_HOLDER = "summonKelvitButton";
constexpr const char* ANIMATION_SLOT = "areaAnimation";
constexpr const char* ITEM_MENU = "areaMenuList";
/// The label a light plays on every tap, and the blade's label when split.
constexpr const char* ACTIVE = "active";
/// The blade's label when merged.
constexpr const char* UNACTIVE = "unactive";

} // namespace

ulmardriver_base_602::ulmardriver_base_602() : m_table(ulmarDriverTable()) {
    // The set-up waits for the script of frame 1, so nothing in the constructor touches a child
    // clip or AppRoot.
    addFrameScript(1, [this] { setUp(); });
}

// Puts the blade and charge state back to their start values, then hands the arming of the buttons
// to the sound bank's set-up. The start sound is pinned apart from the table's steps because it is
// played at once.
void ulmardriver_base_602::setUp() {
    m_isFirtOpenBelt = false;
    m_sounds.pin(m_table.driver.startSound);
    playThen(*this, m_sounds[m_table.driver.startSound]);
    m_numberActiveFinish = 0;
    m_isSuperFinish = false;
    m_isMergeBlade = true;
    // The cursor must be back at 0 before take runs, since the callback passed there reads it.
    m_nextSetUpStep = 0;
    // Each callback runs one arm step and moves the cursor on: the first call gets index 0, the
    // second index 1. The arming is thus interleaved with the bank's own steps in table order.
    m_sounds.take(m_table.driver.setUp, appRootOf(*this), [this] { runSetUpStep(m_nextSetUpStep++); });
}

void ulmardriver_base_602::runSetUpStep(std::size_t index) {
    // A callback beyond the last arm step does nothing: with four steps, index 4 returns here.
    if (index >= m_table.armSteps.size())
        return;
    switch (m_table.armSteps[index]) {
    case UlmarSetUpStep::ArmAttackButton:
        // From here soundVortanInsert() gives null until an insert assigns it.
        m_soundVortanInsert = nullptr;
        child(ATTACK_BUTTON)
            ->addTouchHandler(kb::TouchKind::Tap, this, &ulmardriver_base_602::onAttackButtonTap);
        break;
    case UlmarSetUpStep::ArmBladeButton:
        childByPath(BLADE_BUTTON)
            ->addTouchHandler(kb::TouchKind::Tap, this, &ulmardriver_base_602::onBladeButtonTap);
        break;
    case UlmarSetUpStep::SilenceFormItemSlot:
        // Neither the form-item holder nor the item shown there takes touches.
        child(FORM_ITEM_HOLDER)->setTouchEnabled(false);
        // With no name held, hasFormItem() is false, so a tap on the form-item button takes the
        // menu path.
        m_summonKelvitName.reset();
        break;
    case UlmarSetUpStep::ArmFormItemButton:
        child(FORM_ITEM_BUTTON)
            ->addTouchHandler(kb::TouchKind::Tap, this, &ulmardriver_base_602::onFormItemButtonTap);
        break;
    }
}

// --- Helpers -----------------------------------------------------------------------------------------------

UlmarItemKind ulmardriver_base_602::itemKindNow() {
    // The tests run in order: the shot item is recognised first, even if its type is also the
    // legend type. An item without a type cannot be a legend item and ends as Plain.
    const ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    if (isSelectedItem(item, m_table.shotItem))
        return UlmarItemKind::ShotItem;
    if (item.kelvitType && *item.kelvitType == m_table.legendType)
        return UlmarItemKind::Legend;
    return UlmarItemKind::Plain;
}

bool ulmardriver_base_602::hasFormItem() const {
    // An absent name and an empty one both count as no form item, so a summon with an empty key
    // leaves the button on the menu path.
    return m_summonKelvitName && !m_summonKelvitName->empty();
}

void ulmardriver_base_602::playOnceThen(std::string_view once, std::function<void()> then) {
    // An empty id marks a step the table leaves out. The continuation then runs inside this call,
    // before it returns, instead of on a sound's completion.
    if (once.empty()) {
        then();
        return;
    }
    playThen(*this, m_sounds[once], std::move(then));
}

void ulmardriver_base_602::playOwnLoop(std::string_view id) {
    if (id.empty())
        return;
    // The channel is not kept, so this class has no handle to end the loop alone; the global stop
    // at the start of the next item tap or finisher is what this driver relies on.
    if (PlayableSoundPtr sound = m_sounds[id])
        sound->play(0, UlmarDriverTable::OWN_LOOP_REPEATS);
}

// --- Protocol ----------------------------------------------------------------------------------------------

void ulmardriver_base_602::playStartVortanDriver() {
    m_isFirtOpenBelt = true;
}

void ulmardriver_base_602::playInsertKelvit() {
    stopAllBeforeUserAction();
    ItemSelect& item = appRootOf(*this).pilgoMember.itemSelect;
    // splitBlade and the menu path of the form-item button both test this flag, so it is set
    // before any sound starts.
    item.indriver = true;
    kb::Clip::Ptr slot = child(ANIMATION_SLOT);
    kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "kelvitAnimationReload")
        .kelvitAnimationReload(item.name.value_or(""));

    // The two-mode item leaves early: it has no name call and no standby by kind, just its own
    // loop, read from the selected item when the insert sound completes.
    if (isSelectedItem(item, m_table.twoModeItem)) {
        m_soundVortanInsert = m_sounds[m_table.driver.fiorioInsertSound];
        playThen(*this, m_soundVortanInsert,
                 [this] { playBeltLoop(*this, appRootOf(*this).pilgoMember.itemSelect.loopSound); });
        return;
    }
    m_soundVortanInsert = m_sounds[m_table.driver.insertSound];
    // The step is fixed by the kind at insert time and copied into the callbacks, while the name
    // call is looked up later, when the insert sound completes.
    const UlmarLoopStep step = m_table.soundsOf(itemKindNow()).afterInsertName;
    playThen(*this, m_soundVortanInsert, [this, step] {
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.ulmarNameSound, [this, step] {
            // A plain item falls silent here.
            playOnceThen(step.once, [this, step] {
                if (!step.loop.empty())
                    playBeltLoop(*this, m_sounds[step.loop]);
            });
        });
    });
}

void ulmardriver_base_602::playHenshinKelvit() {
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    // The first item tap readies. After that a tap charges only if transformed and not yet
    // charged, so a ready legend item that is not transformed ignores taps until the blade is
    // split, and a charged item ignores them until the finisher has fired.
    if (!member.itemSelect.ready)
        readyTap();
    else if (member.isHenshin && !member.isFinish)
        chargeTap();
}

void ulmardriver_base_602::clearBeltData() {
    m_isSuperFinish = false;
    m_numberActiveFinish = 0;
}

kb::Clip::Ptr ulmardriver_base_602::playKelvitAnimation(KelvitAnimationMove move) {
    return moveKelvitAnimation(*this, move, m_table.driver.labels);
}

void ulmardriver_base_602::summonKelvitForm(const std::string& key) {
    // Once the name is held, a tap on the form-item button turns the item instead of opening the
    // menu.
    m_summonKelvitName = key;
    kb::operationsOf<ItemHolderOperations>(*child(FORM_ITEM_HOLDER), "lumbretReload").lumbretReload(key);
    playThen(*this, m_sounds[m_table.driver.insertSound]);
}

void ulmardriver_base_602::removeFormKelvit() {
    // The name goes first, so the button is back on the menu path before the holder is looked up
    // and emptied.
    m_summonKelvitName.reset();
    playThen(*this, m_sounds[m_table.formItemOutSound]);
    kb::operationsOf<ItemHolderOperations>(*child(FORM_ITEM_HOLDER), "lumbretReload")
        .lumbretReload(BeltParts::EMPTY_ITEM);
}

// --- The item taps -----------------------------------------------------------------------------------------

void ulmardriver_base_602::readyTap() {
    stopAllBeforeUserAction();
    PilgoMember& member = appRootOf(*this).pilgoMember;
    member.itemSelect.ready = true;
    const UlmarItemKind kind = itemKindNow();
    if (kind == UlmarItemKind::Plain) {
        // A plain item counts as transformed and charged for the super finisher at once.
        member.isHenshin = true;
        // With both flags set, further item taps do nothing and a blade split no longer
        // transforms; the attack button goes straight to the finisher.
        member.isFinish = true;
        m_isSuperFinish = true;
    }
    const UlmarLoopStep step = m_table.soundsOf(kind).afterReadyRotate;
    playThen(*this, m_sounds[m_table.driver.rotateSound],
             [this, step] { playOnceThen(step.once, [this, step] { playOwnLoop(step.loop); }); });
}

void ulmardriver_base_602::chargeTap() {
    stopAllBeforeUserAction();
    appRootOf(*this).pilgoMember.isFinish = true;
    // With the blade split the charge keeps whatever `isSuperFinish` holds.
    if (m_isMergeBlade)
        m_isSuperFinish = true;
    playThen(*this, m_sounds[m_table.driver.rotateSound], [this] {
        // Read when the rotate sound completes, not at the tap. Charged with the blade merged, the
        // super loop starts at once; charged with it split after an earlier finisher, the flag is
        // false and the name call comes before the normal loop.
        if (m_isSuperFinish) {
            playOwnLoop(m_table.superChargeLoop);
            return;
        }
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.ulmarNameSound,
                 [this] { playOwnLoop(m_table.normalChargeLoop); });
    });
}

// --- The blade ---------------------------------------------------------------------------------------------

void ulmardriver_base_602::onBladeButtonTap(const kb::TouchEvent&) {
    childByPath(BLADE_LIGHT)->gotoAndPlay(ACTIVE);
    // The helpers flip the flag themselves, so one tap makes exactly one change.
    if (m_isMergeBlade)
        splitBlade();
    else
        mergeBlade();
}

void ulmardriver_base_602::splitBlade() {
    m_isMergeBlade = false;
    child(BLADE)->gotoAndPlay(ACTIVE);
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    // Only the move from merged to split transforms. If the blade was already split when the item
    // was readied, it has to be merged and split again: the merge changes just the blade, the next
    // split passes this test.
    if (!member.isHenshin && member.itemSelect.ready && member.itemSelect.indriver)
        transformBySplit();
}

void ulmardriver_base_602::transformBySplit() {
    stopAllBeforeUserAction();
    AppRoot& root = appRootOf(*this);
    // Set before the sounds start, so another merge and split while they play does not transform a
    // second time.
    root.pilgoMember.isHenshin = true;
    const UlmarItemKind kind = itemKindNow();
    // The form body is reloaded just for the shot item, and only with the form animation option
    // on; the sounds below do not depend on that option.
    if (root.gameSetting.animationForm && kind == UlmarItemKind::ShotItem) {
        kb::Clip::Ptr body = root.child("areaForm")->child("formBody");
        kb::operationsOf<FormBodyOperations>(*body, "formBodyReload")
            .formBodyReload(std::string(m_table.shotItem));
    }
    // The legend item has a chain of its own: transformation sound, the item's finish name call,
    // end sound. The split sound is not part of it.
    if (kind == UlmarItemKind::Legend) {
        // Without a finish name call the transformation ends after its first sound.
        playThen(*this, m_sounds[m_table.legendHenshinSound], [this] {
            playThen(*this, appRootOf(*this).pilgoMember.itemSelect.ulmarFinishNameSound,
                     [this] { playThen(*this, m_sounds[m_table.legendHenshinEndSound]); });
        });
        return;
    }
    playThen(*this, m_sounds[m_table.splitSound],
             [this] { playThen(*this, m_sounds[m_table.henshinSound]); });
}

void ulmardriver_base_602::mergeBlade() {
    // Stops just the previous merge sound, so quick merges do not pile up while other sounds carry
    // on.
    if (m_soundMerge)
        m_soundMerge->stop();
    PlayableSoundPtr sound = m_sounds[m_table.mergeSound];
    // A missing sound also clears the held channel, so the next merge has no stale channel to
    // stop.
    m_soundMerge = sound ? sound->play() : nullptr;
    m_isMergeBlade = true;
    child(BLADE)->gotoAndPlay(UNACTIVE);
}

// --- The attack button -------------------------------------------------------------------------------------

void ulmardriver_base_602::onAttackButtonTap(const kb::TouchEvent&) {
    childByPath(ATTACK_BLADE_LIGHT)->gotoAndPlay(ACTIVE);
    // Both sounds come from the state before anything changes.
    PlayableSoundPtr attackSound = m_sounds[m_table.attackSound.by(m_isMergeBlade)];
    // Without the super charge the item's kind does not matter. With it, the shot item has its own
    // set and other items share one; the blade then picks the variant. A super-charged shot item
    // with the blade split gives superFinisherShotItemSound.by(false).
    const UlmarBladeSounds& finisher = !m_isSuperFinish ? m_table.normalFinisherSound
                                       : itemKindNow() == UlmarItemKind::ShotItem
                                           ? m_table.superFinisherShotItemSound
                                           : m_table.superFinisherOtherSound;
    PlayableSoundPtr finisherSound = m_sounds[finisher.by(m_isMergeBlade)];
    // Both sounds are already resolved here; the charge decides which one is used. The finisher
    // sound is handed over because fireFinisher clears the flag it was chosen by.
    if (appRootOf(*this).pilgoMember.isFinish) {
        fireFinisher(finisherSound);
        return;
    }
    // A plain attack stops nothing: it plays over the running loop.
    playThen(*this, attackSound);
}

void ulmardriver_base_602::fireFinisher(const PlayableSoundPtr& finisherSound) {
    stopAllBeforeUserAction();
    // The charge is spent before the first sound, so another press during the finisher is a plain
    // attack.
    appRootOf(*this).pilgoMember.isFinish = false;
    m_isSuperFinish = false;
    const bool isShotItem = itemKindNow() == UlmarItemKind::ShotItem;
    // `isHenshin` stays: the next item tap charges again.
    playThen(*this, m_sounds[m_table.finisherStartSound], [this, isShotItem, finisherSound] {
        // The shot item goes from the start sound straight to its finisher; other items put their
        // finish name call in between.
        if (isShotItem) {
            playThen(*this, finisherSound);
            return;
        }
        playThen(*this, appRootOf(*this).pilgoMember.itemSelect.ulmarFinishNameSound,
                 [this, finisherSound] { playThen(*this, finisherSound); });
    });
}

// --- The form item -----------------------------------------------------------------------------------------

void ulmardriver_base_602::onFormItemButtonTap(const kb::TouchEvent&) {
    // A form item already in the holder is turned whatever the state of the main item. Opening the
    // menu needs a transformed driver with its item still in.
    if (hasFormItem()) {
        turnFormItem();
        return;
    }
    const PilgoMember& member = appRootOf(*this).pilgoMember;
    if (member.isHenshin && member.itemSelect.indriver)
        openMenuForFormItem();
}

void ulmardriver_base_602::openMenuForFormItem() {
    kb::Clip::Ptr menu = appRootOf(*this).child(ITEM_MENU);
    // The token is handed over before the menu moves to its open label; the chosen key comes back
    // through summonKelvitForm.
    kb::operationsOf<Symbol16_3>(*menu, "setIsOtherMenu")
        .setIsOtherMenu(std::string(m_table.formItemMenuToken));
    menu->gotoAndStop(Symbol16_3::LABEL_OPEN);
}

void ulmardriver_base_602::turnFormItem() {
    // The stop has to precede the rotate sound, or it would cut off the chain that starts on the
    // next line.
    stopAllBeforeUserAction();
    playThen(*this, m_sounds[m_table.driver.rotateSound],
             [this] { playThen(*this, m_sounds[m_table.formItemShotSound]); });
    // Whether or not the rotate sound gave a channel, the form item turns.
    kb::Clip::Ptr holder = child(FORM_ITEM_HOLDER);
    kb::Clip::Ptr item = kb::operationsOf<ItemHolderOperations>(*holder, "getInfoKelvit").getInfoKelvit();
    turnKelvit(appRootOf(*this), *item);
}
