// The phone body's set-up, its three buttons, the load and its name call.
#include "weapons/phone/vortanphoneMC_806.h"

#include "weapons/phone/Symbol52_813.h"

#include "belts/drivers/DriverSteps.h"
#include "belts/holders/ItemHolderOperations.h"

#include "shell/AppRoot.h"
#include "shell/menus/Symbol16_3.h"

#include "sound/SoundManager.h"

namespace {

// Runs the phone: frame 1 arms the buttons, and a load goes through holder, name lookup and insert
// sound to the info clip and name calls. The two name sounds are kept in members, because the
// lookup fills them before the insert sound and the callback plays them after it.
constexpr const char* ITEM_MENU = "areaMenuList";

} // namespace

vortanphoneMC_806::vortanphoneMC_806()
{
    addFrameScript(1, [this] { setUp(); });
}

void vortanphoneMC_806::setUp()
{
    stop();
    child(HOLDER)->setTouchEnabled(false);
    for (std::string_view id : PINNED_SOUNDS)
        m_sounds.pin(id);
    child(SUMMON_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &vortanphoneMC_806::onSummonTap);
    child(CALL_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &vortanphoneMC_806::onCallTap);
    child(MIC_BUTTON)->addTouchHandler(kb::TouchKind::Tap, this, &vortanphoneMC_806::onMicTap);
    // Reaching frame 1 again resets the toggle, so the next mic tap plays the first sound.
    m_isVoice = false;
}

void vortanphoneMC_806::onSummonTap(const kb::TouchEvent&)
{
    kb::Clip::Ptr menu = appRootOf(*this).child(ITEM_MENU);
    // The token goes in before the menu moves to its open label, so scripts there run with it set.
    kb::operationsOf<Symbol16_3>(*menu, "setIsOtherMenu").setIsOtherMenu(MENU_TOKEN);
    menu->gotoAndStop(Symbol16_3::LABEL_OPEN);
}

void vortanphoneMC_806::onCallTap(const kb::TouchEvent&)
{
    playThen(*this, m_sounds[RING_SOUND]);
}

void vortanphoneMC_806::onMicTap(const kb::TouchEvent&)
{
    // Flipped before the choice: from false, the first tap plays `MIC_ON_SOUND`, the second
    // `MIC_OFF_SOUND`.
    m_isVoice = !m_isVoice;
    playThen(*this, m_sounds[m_isVoice ? MIC_ON_SOUND : MIC_OFF_SOUND]);
}

void vortanphoneMC_806::findAndGetSound(const std::string& key)
{
    const ::KORDEX* kordex = appRootOf(*this).kordex();
    if (!kordex)
        return;
    for (const KelvitRecord& record : *kordex) {
        if (record.name == key) {
            m_kelvitNameSound = commonSound(record.phoneNameSound);
            m_kelvitNameEndSound = commonSound(record.phoneNameEndSound);
            return;
        }
    }
}

void vortanphoneMC_806::playSummonKelvit(const std::string& key)
{
    stopAllBeforeUserAction();
    // Comes before the lookup, so a throw here leaves the previous name calls in place.
    kb::operationsOf<ItemHolderOperations>(*child(HOLDER), "lumbretReload").lumbretReload(key);
    findAndGetSound(key);
    // The key is captured by value, as the callback can outlive the caller's string.
    playThen(*this, m_sounds[INSERT_SOUND], [this, key] { showInfoAndCallName(key); });
}

void vortanphoneMC_806::showInfoAndCallName(const std::string& key)
{
    // A key without an info clip does not throw here, so the name call still plays.
    kb::operationsOf<Symbol52_813>(*child(MESSAGE_AREA), "messageReload").messageReload(key);
    // The summon asked for both calls: on a first summon they may still be loading.
    playThenWhenLoaded(*this, m_kelvitNameSound, [this] { playThenWhenLoaded(*this, m_kelvitNameEndSound); });
}
