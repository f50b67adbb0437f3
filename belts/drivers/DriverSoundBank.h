// The sounds a driver takes once at its set-up, as a table of rows, and the bank that keeps them by id.
#pragma once

#include "sound/Forward.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

class AppRoot;

/// What one row of a driver's set-up table does.
enum class DriverSetUpAction {
    PinSound,        ///< Pins the file sound `id` (`commonSoundNeo`).
    TakeLoop,        ///< Takes a new embedded loop sound `id` (`commonSoundLoop` of AppRoot).
    ArmActiveButton, ///< Not a sound: the point where the driver arms its active button's tap handler.
};

/// One row of a driver's set-up table; `id` is empty on the arming row.
struct DriverSetUpRow {
    DriverSetUpAction action;
    std::string_view id;
};

/// A driver's sounds by id, each taken once, in the order of its table. A sound that could not be taken is
/// none: every play of it gives no channel.
class DriverSoundBank {
  public:
    /// Walks `rows` in order: pins or takes each sound (a loop with no embedded sound is none), and calls
    /// `armActiveButton` at the arming row. Whatever `armActiveButton` throws (a kb::ClipError of any kind)
    /// passes through and ends the walk there.
    void take(std::span<const DriverSetUpRow> rows, AppRoot& root,
              const std::function<void()>& armActiveButton);
    /// Pins one file sound ahead of the table (a start sound played before the rest is taken).
    void pin(std::string_view id);

    /// The sound of `id`, or none when the table has no such row or it could not be taken.
    PlayableSoundPtr operator[](std::string_view id) const;
    std::size_t size() const { return m_sounds.size(); }

  private:
    std::map<std::string, PlayableSoundPtr, std::less<>> m_sounds;
};
