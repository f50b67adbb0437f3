// The welm drivers' two-step clip `areaWelmDriver` (`Symbol66_634`): the "ready" run and the "active" run whose
// frame 17 transforms or fires the finisher.
#pragma once

#include "runtime/Clip.h"

#include <memory>

/// `areaWelmDriver` of `welmdriver_base_633` and `sivrapendrowdriver_base_616`; it holds the panel `welmdriver`
/// on every frame. Timeline: "none" 1 (rest), "ready" 2 to the stop on 6, "active" 7 to the last frame, from
/// where it wraps to frame 1 and stops. Scripts:
/// - frame 1: stop; keep the containing driver as `vortanDriver`.
/// - frame 6: stop, the end of the "ready" run.
/// - frame 7: while transformed, the driver's `playKelvitAnimation("rotateFinish")`.
/// - frame 17: while transformed, the driver's `playKelvitAnimation("finish")`; then, in every case, the
///   driver's `playHenshinKelvit()`.
/// A failure in a script (no driver, a driver without the operation) ends that script.
class Symbol66_634 : public kb::Clip {
  public:
    static constexpr const char* CLASS_NAME = "Symbol66_634";
    static constexpr int READY_STOP_FRAME = 6;
    static constexpr int ROTATE_FINISH_FRAME = 7;
    static constexpr int HENSHIN_FRAME = 17;

    Symbol66_634();

    /// The driver kept at frame 1, or null before it.
    kb::Clip::Ptr vortanDriver() const { return m_vortanDriver.lock(); }

  private:
    void onRotateFinishFrame();
    void onHenshinFrame();
    /// Throws kb::ClipError (NoSuchChild) before frame 1 has kept a driver.
    kb::Clip& driver() const;

    std::weak_ptr<kb::Clip> m_vortanDriver;
};
