// The ulmar belt's form-item display (`displaySelectFormKelvit`): its remove button takes the form item away.
#pragma once

#include "runtime/Clip.h"

#include <memory>

/// One frame, stopped; placed hidden by the belt's art and made visible by the belt at each form-item pick.
/// When first shown it keeps its parent belt and arms `removeButton`: a tap hides the display, then calls
/// `removeFormKelvit` of the belt's driver (a failure there ends the tap's handler, the display hidden).
class Symbol31_ulmarform_613 : public kb::Clip {
  public:
    static constexpr const char* CLASS_NAME = "Symbol31_ulmarform_613";

    Symbol31_ulmarform_613();

  private:
    void setUp();
    void onRemoveTap(const kb::TouchEvent& event);

    std::weak_ptr<kb::Clip> m_belt;
};
