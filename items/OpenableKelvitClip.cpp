// The openable item clip's tap in the driver and its opening.
#include "items/OpenableKelvitClip.h"

#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

void OpenableKelvitClip::openKelvit() { playPart(OPEN_BUTTON_PART, KELVIT_LABEL_ACTIVE); }

void OpenableKelvitClip::turnOnTap() { appRoot().playHenshinKelvit(); }
