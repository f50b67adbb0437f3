// Taking a driver's sounds in the order of its table.
#include "belts/drivers/DriverSoundBank.h"

#include "shell/AppRoot.h"

#include "sound/SoundManager.h"

// Fills a map from id to sound while walking the set-up rows, and answers lookups from it. An id
// that comes twice is asked for twice, and the later result replaces the earlier one.
void DriverSoundBank::pin(std::string_view id) {
    std::string key(id);
    m_sounds[key] = commonSoundNeo(key);
}

void DriverSoundBank::take(std::span<const DriverSetUpRow> rows, AppRoot& root,
                           const std::function<void()>& armActiveButton) {
    for (const DriverSetUpRow& row : rows) {
        switch (row.action) {
        case DriverSetUpAction::PinSound:
            pin(row.id);
            break;
        case DriverSetUpAction::TakeLoop:
            m_sounds[std::string(row.id)] = root.commonSoundLoop(std::string(row.id));
            break;
        case DriverSetUpAction::ArmActiveButton:
            if (armActiveButton)
                armActiveButton();
            break;
        }
    }
}

// `find` keeps an unknown id from being inserted, and the map's transparent comparator accepts the
// string_view without building a string.
PlayableSoundPtr DriverSoundBank::operator[](std::string_view id) const {
    auto found = m_sounds.find(id);
    return found == m_sounds.end() ? nullptr : found->second;
}
