// The advertising banner: a 320 by 50 placeholder at the top left, drawn with the unit identifier. No
// advertising network is reached.
#pragma once

#include <string>

namespace kb {

/// The banner of the run; the one made last (and not yet destroyed) is current. Either step can be made to fail
/// (tests), and the app goes on without a banner: failures are results, never exceptions. The renderer draws
/// the placeholder from isShown() and unitId().
class Banner {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 50;

    Banner();
    ~Banner();
    static Banner& current();
    static bool hasCurrent();

    /// The build-time unit identifier.
    static std::string configuredUnitId();

    /// False when made to fail; show() then fails until a later initialize succeeds.
    bool initialize();
    /// Shows the placeholder for `unitId`; false (and nothing changed) before a successful initialize or when
    /// made to fail.
    bool show(const std::string& unitId);
    bool isShown() const { return m_shown; }
    const std::string& unitId() const { return m_unitId; }

    void setFailInitialize(bool fail) { m_failInitialize = fail; }
    void setFailShow(bool fail) { m_failShow = fail; }

private:
    bool m_initialized = false;
    bool m_shown = false;
    bool m_failInitialize = false;
    bool m_failShow = false;
    std::string m_unitId;
};

} // namespace kb
