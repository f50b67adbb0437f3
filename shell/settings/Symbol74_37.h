// The settings button of the main screen (`buttonSetting` of AppRoot), which opens the settings panel.
#pragma once

#include "runtime/Clip.h"

/// One frame: stops on it and arms its placed `activeButton`, whose tap moves `areaNoti` of AppRoot to
/// "active" (an opening of the panel). A missing `areaNoti` or label ends that tap.
class Symbol74_37 : public kb::Clip {
public:
    Symbol74_37();

private:
    void openSettingsPanel();
};
