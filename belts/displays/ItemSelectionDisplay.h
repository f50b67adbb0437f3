// The item display of a belt (`displaySelectKordex`): opens the item menu, and its remove button ejects.
#pragma once

#include "belts/displays/ItemDisplayTable.h"
#include "belts/displays/SelectionDisplay.h"

#include "sound/Forward.h"

#include <optional>
#include <string>

/// An item display, one class per row of its table (`Symbol31_vortan_84` and the others). Its open button
/// shows the item menu (`areaMenuList` of AppRoot on "active"); at its first showing it pins its out sounds.
/// Its remove button, a unit fitting (`unitReload` of the belt) and the unit display's removal eject the
/// item:
///   1. stop all sounds;
///   2. the out sound, only when the item is in the driver (`indriver` of `itemSelect`); none is not heard;
///   3. the holders of the table (and the welm panel's animation slot) stop at "none";
///   4. `clearBeltData` of the driver;
///   5. the tarko display only: `formBodyMid`, then `formBody`, show "none";
///   6. `clearMemberData` and 7. `resetKelvitFlip` of AppRoot;
///   8. the display stops at "none".
/// Nothing is caught: a failing step ends the eject there, the steps before it stay done.
class ItemSelectionDisplay : public SelectionDisplay {
  public:
    static constexpr const char* FIORIO = "fiorio";

    explicit ItemSelectionDisplay(const ItemDisplayTable& table);

    const ItemDisplayTable& table() const { return m_table; }

    /// The eject. Throws kb::ClipError (NoSuchChild) for a missing belt, driver, holder or form slot,
    /// (NoSuchLabel) for a part without "none", (NoSuchOperation) when the driver lacks `clearBeltData`, the
    /// root is no AppRoot or a form slot lacks `formBodyReload`.
    void clearSemwickKey() override;

  protected:
    void setUpOnFirstShowing() override;
    void removeSelection() override { clearSemwickKey(); }

  private:
    /// The pinned out sound for the selected item, or none before the first showing.
    PlayableSoundPtr outSoundFor(const std::optional<std::string>& itemName) const;

    ItemDisplayTable m_table;
    PlayableSoundPtr m_outSound;       ///< Named like its id in the table: `outSound`.
    PlayableSoundPtr m_fiorioOutSound; ///< "fiorioOutSound", where the display has it.
};
