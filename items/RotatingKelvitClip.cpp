// The rotating item clip's rotor turn and its tap in the driver.
#include "items/RotatingKelvitClip.h"

#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

RotatingKelvitClip::RotatingKelvitClip(std::vector<const char*> rotorParts) : m_rotorParts(std::move(rotorParts)) {}

void RotatingKelvitClip::rotateKelvit()
{
    for (const char* rotor : m_rotorParts)
        playPart(rotor, KELVIT_LABEL_ACTIVE);
}

void RotatingKelvitClip::turnOnTap()
{
    rotateKelvit();
    playPart(KELVIT_ANIMATION_PART, KELVIT_LABEL_ACTIVE);
    appRoot().playHenshinKelvit();
}
