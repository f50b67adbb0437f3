// The two-mode item's first frame, its mode switch, its insert buttons and its press-and-hold steps.
#include "items/fiorio.h"

#include "items/ItemSoundChain.h"

#include "belts/form/FormDisplayOperations.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "sound/PlayChannel.h"
#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

#include <vector>

// Plays one of two sets of sounds and steps through transformation and finisher by releases of the
// hold button. The constructor only wires callbacks; the frame 1 script makes the sounds, reads
// the mode and attaches the touch handlers, so m_sounds is empty until it runs. m_isMervinta picks
// the row that mode() returns, and updateSoundKelvit copies that row's sounds into the members the
// chains play. Progress sits partly in this clip (m_isAbility, m_isSuperFinish) and partly in the
// shared pilgoMember (isHenshin, isFinish), so the release handler reads both.
fiorio::fiorio() : m_hold(*this, HoldTrigger::Options{0})
{
    m_hold.onPress = [this] { onHoldPress(); };
    m_hold.onHoldFrame = [this](int frameCounter) { onHoldFrame(frameCounter); };
    m_hold.onRelease = [this] { onHoldRelease(); };
    addFrameScript(1, [this] { setUp(); });
}

AppRoot& fiorio::appRoot() { return appRootOf(*this); }

PlayableSoundPtr fiorio::soundOf(const std::string& id) const
{
    auto found = m_sounds.find(id);
    return found == m_sounds.end() ? nullptr : found->second;
}

kb::Clip::Ptr fiorio::rotorPart(const char* name) const { return child(FIORIO_ROTATE_AREA_PART)->child(name); }

// The order matters: initialize sets the mode that updateSoundKelvit reads through mode(), and
// updateSoundKelvit looks its sounds up in m_sounds, so both sound loops must run before it.
void fiorio::setUp()
{
    m_isMervinta = true;
    for (const char* id : FIORIO_ONE_SHOT_SOUNDS)
        m_sounds[id] = commonSoundNeo(id);
    AppRoot& root = appRoot();
    for (const char* id : FIORIO_LOOP_SOUNDS)
        m_sounds[id] = root.commonSoundLoop(id);
    soundKelvitAbility = soundKelvitName = soundKelvitHenshin = soundKelvitFinish = soundKelvitLoop = nullptr;
    m_isSuperFinish = false;
    initialize();
    updateSoundKelvit();
    child(FIORIO_LEFT_BUTTON_PART)->addTouchHandler(kb::TouchKind::Tap, this, &fiorio::onInsertTap);
    child(FIORIO_RIGHT_BUTTON_PART)->addTouchHandler(kb::TouchKind::Tap, this, &fiorio::onInsertTap);
    m_hold.arm(*child(FIORIO_HOLD_AREA_PART));
    m_hold.end();
    m_isAbility = false;
    m_sounds[FIORIO_ROTATE_SOUND] = commonSoundNeo(FIORIO_ROTATE_SOUND);
    child(FIORIO_MODE_SWITCH_PART)->addTouchHandler(kb::TouchKind::Tap, this, &fiorio::onModeSwitchTap);
}

void fiorio::initialize()
{
    const std::optional<std::string>& originName = appRoot().pilgoMember.itemSelect.originName;
    m_isMervinta = !originName || *originName == FIORIO_MERVINTA.originName;
    rotorPart(FIORIO_BACKGROUND_PART)->gotoAndStop(mode().backgroundLabel);
    kb::Clip::Ptr modeSwitch = child(FIORIO_MODE_SWITCH_PART);
    if (m_isMervinta)
        modeSwitch->gotoAndStop(FIORIO_LABEL_NONE);
    else
        modeSwitch->gotoAndStop(FIORIO_ROTATE_ABLUSK_FRAME);
}

// Runs at the first frame and again at each mode switch. Clearing the flags drops the progress
// made, so after a switch in the driver the next release transforms again instead of moving the
// finisher on.
void fiorio::updateSoundKelvit()
{
    const FiorioMode& current = mode();
    soundKelvitAbility = soundOf(current.abilitySound);
    soundKelvitName = soundOf(current.nameSound);
    soundKelvitHenshin = soundOf(current.henshinSound);
    soundKelvitFinish = soundOf(current.finishSound);
    soundKelvitLoop = soundOf(current.loopSound);
    PilgoMember& member = appRoot().pilgoMember;
    // The quessbrantel and ulmar sounds of `itemSelect` keep the catalogue's, those of the mervinta mode.
    member.itemSelect.abilitySound = soundKelvitAbility;
    member.itemSelect.loopSound = soundKelvitLoop;
    member.itemSelect.henshinSound = soundKelvitHenshin;
    member.itemSelect.nameSound = soundKelvitName;
    m_isSuperFinish = false;
    member.isHenshin = false;
    member.isFinish = false;
}

void fiorio::rotateKelvit() { rotorPart(FIORIO_ROTOR_PART)->gotoAndPlay(FIORIO_LABEL_ACTIVE); }

void fiorio::onInsertTap(const kb::TouchEvent&)
{
    AppRoot& root = appRoot();
    if (root.pilgoMember.itemSelect.indriver)
        return;
    // The belts with an over-belt holder for it play its insert; the host ignores the call on the others.
    kb::operationsOf<BeltHostOperations>(*root.child("areaHenshinBelt"), "playSuperInsertKelvit")
        .playSuperInsertKelvit();
}

// lastLoops goes to the final step only. A call with one sound and FIORIO_LOOP_REPEATS gives two
// steps: the active sound with 0 loops, then that sound with the repeats. With an empty list the
// active sound itself would take lastLoops.
void fiorio::playActiveThen(std::initializer_list<PlayableSoundPtr> sounds, int lastLoops)
{
    std::vector<ItemChainStep> steps{{soundOf(FIORIO_ACTIVE_SOUND), 0}};
    for (const PlayableSoundPtr& sound : sounds)
        steps.push_back({sound, 0});
    steps.back().loops = lastLoops;
    playItemChain(std::move(steps));
}

void fiorio::onHoldPress()
{
    child(FIORIO_BUTTON_PART)->gotoAndPlay(FIORIO_LABEL_ACTIVE);
    rotorPart(FIORIO_ROTOR_PART)->gotoAndPlay(FIORIO_LABEL_ACTIVE);
}

void fiorio::onHoldFrame(int frameCounter)
{
    // m_isAbility latches the ability, so the frames that follow in the same hold do not start it
    // again. Reaching exactly FIORIO_HOLD_FRAMES is enough.
    if (frameCounter < FIORIO_HOLD_FRAMES || m_isAbility || m_isSuperFinish)
        return;
    if (!appRoot().pilgoMember.isHenshin)
        return;
    m_isAbility = true;
    playActiveThen({soundKelvitName, soundKelvitAbility});
}

void fiorio::onHoldRelease()
{
    child(FIORIO_BUTTON_PART)->gotoAndPlay(FIORIO_LABEL_UNACTIVE);
    PilgoMember& member = appRoot().pilgoMember;
    // The hold has already fired the ability, so its release only clears the latch. Without this
    // return the same press would also count as a finisher press.
    if (m_isAbility) {
        m_isAbility = false;
        return;
    }
    if (!member.itemSelect.indriver) {
        playActiveThen({soundKelvitName, soundKelvitAbility});
        return;
    }
    if (!member.isHenshin) {
        transform();
        return;
    }
    // After the transformation, release 1 sets m_isSuperFinish, release 2 sets isFinish, and
    // release 3 skips this block and plays the finisher. Release 3 clears both flags but leaves
    // isHenshin set, so release 4 begins the cycle again and a hold can fire the ability once
    // more.
    if (!member.isFinish) {
        // The first finisher press leaves the transformation sound playing; the second stops every sound.
        if (!m_isSuperFinish) {
            m_isSuperFinish = true;
        } else {
            SoundManager::stopAll();
            member.isFinish = true;
        }
        playActiveThen({soundOf(FIORIO_LOOP_FINISH_SOUND)}, FIORIO_LOOP_REPEATS);
        return;
    }
    m_isSuperFinish = false;
    member.isFinish = false;
    SoundManager::stopAll();
    playActiveThen({soundKelvitFinish});
}

void fiorio::transform()
{
    AppRoot& root = appRoot();
    // Set before any sound plays, so a release during the active sound already counts as a
    // finisher press. It stays set when the sound or channel is null and the rest is skipped.
    root.pilgoMember.isHenshin = true;
    SoundManager::stopAll();
    PlayableSoundPtr active = soundOf(FIORIO_ACTIVE_SOUND);
    if (!active)
        return;
    PlayChannelPtr channel = active->play();
    if (!channel)
        return;
    // The clip may be gone when the sound ends, so the weak pointer is tested before anything is
    // reached through this. soundKelvitHenshin is read at that moment, so a mode switch made
    // meanwhile decides which sound plays.
    channel->onComplete = [owner = weak_from_this(), this] {
        if (!owner.lock())
            return;
        AppRoot& app = appRoot();
        if (app.gameSetting.animationForm) {
            kb::Clip::Ptr body = app.child("areaForm")->child("formBody");
            kb::operationsOf<FormBodyOperations>(*body, "formBodyReload")
                .formBodyReload(app.pilgoMember.itemSelect.originName.value_or(""));
        }
        playItemChain({{soundKelvitHenshin, 0}});
    };
}

void fiorio::onModeSwitchTap(const kb::TouchEvent&)
{
    AppRoot& root = appRoot();
    kb::Clip::Ptr modeSwitch = child(FIORIO_MODE_SWITCH_PART);
    // The old mode is kept in a local because m_isMervinta changes below. That change must come
    // before updateSoundKelvit, which would otherwise load the old mode's sounds again.
    const bool toAblusk = m_isMervinta;
    const FiorioMode& next = toAblusk ? FIORIO_ABLUSK : FIORIO_MERVINTA;
    rotorPart(FIORIO_BACKGROUND_PART)->gotoAndStop(next.backgroundLabel);
    modeSwitch->gotoAndPlay(toAblusk ? FIORIO_LABEL_ACTIVE : FIORIO_LABEL_UNACTIVE);
    m_isMervinta = !toAblusk;
    root.pilgoMember.itemSelect.originName = next.originName;
    updateSoundKelvit();
    if (!root.pilgoMember.itemSelect.indriver) {
        playItemChain({{soundOf(FIORIO_ROTATE_SOUND), 0}});
        return;
    }
    SoundManager::stopAll();
    playItemChain({{soundOf(FIORIO_ROTATE_SOUND), 0}, {soundKelvitName, 0}, {soundKelvitLoop, FIORIO_LOOP_REPEATS}});
}
