// The wind-up item's opening part.
#include "items/goben_shadowbutton_374.h"

#include "items/GobenTable.h"

#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

// Remembers its parent at frame 1 and, when the run reaches GOBEN_SHADOW_OPEN_FRAME, shows that
// parent's second rotor and plays the insert sound.
goben_shadowbutton_374::goben_shadowbutton_374()
{
    addFrameScript(1, [this] {
        stop();
        if (kb::Clip* holder = parent())
            m_kelvit = holder->weak_from_this();
    });
    addFrameScript(GOBEN_SHADOW_OPEN_FRAME, [this] { open(); });
}

void goben_shadowbutton_374::open()
{
    stop();
    // The weak pointer does not keep the item alive; without it nothing opens.
    kb::Clip::Ptr holder = m_kelvit.lock();
    if (!holder)
        return;
    holder->child(GOBEN_SHADOW_ROTATE_PART)->setVisible(true);
    if (PlayableSoundPtr sound = commonSoundNeo(GOBEN_INSERT_SHADOW_SOUND))
        sound->play();
}
