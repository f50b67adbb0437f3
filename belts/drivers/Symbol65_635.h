// The welm drivers' inner panel `welmdriver` (`Symbol65_635`): the driver's holder, its item animation slot and
// the base button.
#pragma once

#include "runtime/Clip.h"

/// The panel `welmdriver` inside `areaWelmDriver`, with its placed children `kelvitItem` (`kelvit_71`),
/// `areaAnimation` (`Symbol24_sivra_620`) and `baseButton`. At its frame 1 the animation slot and everything in
/// it stop taking touches, so a touch there reaches what lies under it. Throws nothing: a panel without the
/// slot just skips the step.
class Symbol65_635 : public kb::Clip {
  public:
    static constexpr const char* CLASS_NAME = "Symbol65_635";

    Symbol65_635();
};
