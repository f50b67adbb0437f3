// The display options of the run (`gameSetting` of AppRoot): read by the drivers at each request, switched by
// the settings panel and kept across runs in the store "gameSettings".
#pragma once

#include <string>

/// A plain record. `quality` is always "medium": it is stored with the record but never read or changed; the
/// drawing quality chosen on the panel is stored apart, under the key `quality`.
struct GameSetting {
    std::string quality = "medium";
    bool animationLed = true;
    bool animationLedBelt = false;
    bool animationKelvit = true;
    bool animationForm = false;
};
