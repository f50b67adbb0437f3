// The opening parts' frames and their ability button.
#include "items/KelvitDarkPart.h"

#include "items/ItemSoundChain.h"
#include "items/KelvitParts.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "sound/SoundManager.h"

KelvitDarkPart::KelvitDarkPart(const KelvitDarkRow& row) : m_row(row)
{
    addFrameScript(1, [this] { stop(); });
    addFrameScript(m_row.openFrame, [this] { open(); });
}

void KelvitDarkPart::open()
{
    stop();
    m_activeAbilitySound = commonSoundNeo(WELMBELT_ACTIVE_ABILITY_SOUND);
    m_abilitySound = commonSoundNeo(m_row.abilitySound);
    child(ACTIVE_BUTTON_PART)->addTouchHandler(kb::TouchKind::Tap, this, &KelvitDarkPart::onAbilityTap);
    m_open = true;
}

void KelvitDarkPart::onAbilityTap(const kb::TouchEvent&)
{
    AppRoot& root = appRootOf(*this);
    // On the welm belt `isFinish` means the finisher is armed; on the sivrapendrow belt the button does nothing.
    if (root.pilgoMember.isFinish || root.pilgoMember.henshinBelt != "welmdriver")
        return;
    kb::operationsOf<BeltHostOperations>(*root.child("areaHenshinBelt"), "playAnimationKelvitBelt")
        .playAnimationKelvitBelt(KELVIT_LABEL_INDRIVER);
    playItemChain({{m_activeAbilitySound, 0}, {m_abilitySound, 0}});
}
