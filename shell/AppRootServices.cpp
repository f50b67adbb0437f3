// AppRoot's root services: item selection, forgetting the item, the item touch, the belt loop, embedded loops.
#include "shell/AppRoot.h"

#include "shell/BeltHostOperations.h"

#include "runtime/EmbeddedSounds.h"
#include "runtime/HandlerGuard.h"

#include "sound/EmbeddedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundDiagnostics.h"
#include "sound/SoundManager.h"

#include <array>
#include <string_view>

// The catalogue name of a picked key: a key holding "CRY" loses its first "CRY", else one holding "IMP" its
// first "IMP".
static std::string getNewCustomCardName(const std::string& key)
{
    for (std::string_view marker : {"CRY", "IMP"}) {
        std::size_t at = key.find(marker);
        if (at != std::string::npos)
            return std::string(key).erase(at, marker.size());
    }
    return key;
}

static PlayableSoundPtr soundOrNone(const std::optional<std::string>& id)
{
    return id ? commonSound(*id) : nullptr;
}

bool AppRoot::findInArray(const std::string& key)
{
    if (!m_kordex)
        return false;
    const KelvitRecord* record = m_kordex->find(getNewCustomCardName(key));
    if (!record)
        return false;

    pilgoMember.isHenshin = false;
    pilgoMember.isFinish = false;
    ItemSelect& item = pilgoMember.itemSelect;
    item.ready = false;
    item.indriver = false;
    item.name = key;
    item.originName = record->originName;
    item.ledbase = record->ledbase;
    item.kelvitType = record->kelvitType;
    item.beltColor = record->beltColor;

    // NOTE: the order matters: each file sound queues its download as it is asked for, three at a time.
    item.abilitySound = commonSound(record->abilitySound);
    item.loopSound = commonSoundLoop(record->loopSound);
    item.henshinSound = commonSound(record->henshinSound);
    item.nameSound = commonSound(record->nameSound);
    item.henshinQuessSound = soundOrNone(record->henshinQuessSound);
    item.nameQuessSound = commonSound(record->nameQuessSound);
    item.finishSound = soundOrNone(record->finishSound);
    item.ulmarNameSound = soundOrNone(record->ulmarNameSound);
    item.ulmarFinishNameSound = soundOrNone(record->ulmarFinishNameSound);
    return true;
}

void AppRoot::clearMemberData()
{
    pilgoMember.isHenshin = false;
    pilgoMember.isFinish = false;
    ItemSelect& item = pilgoMember.itemSelect;
    item.ready = false;
    item.indriver = false;
    item.name.reset();
    item.originName.reset();
    item.kelvitType.reset();
    // `ledbase` stays: the next findInArray overwrites it.
    item.abilitySound.reset();
    item.loopSound.reset();
    item.henshinSound.reset();
    item.nameSound.reset();
    item.henshinQuessSound.reset();
    item.nameQuessSound.reset();
    item.ulmarNameSound.reset();
    item.ulmarFinishNameSound.reset();
    m_flip.clearTargets();
}

void AppRoot::playHenshinKelvit()
{
    // The welm, sivrapendrow and tarko drivers start the transformation from their own controls.
    constexpr std::array<std::string_view, 3> ITEM_TOUCH_BELTS = {"vortandriver", "quessbrantel", "ulmardriver"};
    bool passesTouch = false;
    for (std::string_view belt : ITEM_TOUCH_BELTS)
        passesTouch = passesTouch || pilgoMember.henshinBelt == belt;
    if (!passesTouch)
        return;
    kb::forwardIgnoringErrors([&] {
        kb::Clip::Ptr host = child("areaHenshinBelt");
        kb::operationsOf<BeltHostOperations>(*host, "playHenshinKelvit").playHenshinKelvit();
    });
}

void AppRoot::playLoopHenshinBelt(const PlayableSoundPtr& sound)
{
    if (pilgoMember.loopChannel) {
        pilgoMember.loopChannel->stop();
        pilgoMember.loopChannel.reset();
    }
    if (sound)
        pilgoMember.loopChannel = sound->play(0, BELT_LOOP_REPEATS);
}

PlayableSoundPtr AppRoot::commonSoundLoop(const std::string& id)
{
    if (!kb::EmbeddedSounds::hasCurrent())
        return nullptr;
    kb::EmbeddedLookup lookup = kb::EmbeddedSounds::current().find(id + "Class");
    if (lookup.isError()) {
        // A missing loop is none without a word; one whose file is there but does not decode is said once.
        if (lookup.firstFailure)
            SoundDiagnostics::write("[AppRoot] commonSoundLoop('" + id + "') gives none: " + lookup.error);
        return nullptr;
    }
    return std::make_shared<EmbeddedSound>(lookup.sound);
}

AppRoot& appRootOf(kb::Clip& clip)
{
    return kb::operationsOf<AppRoot>(*clip.root(), "appRootOf");
}
