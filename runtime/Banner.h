// The advertising banner: a 320 by 50 placeholder at the top left, drawn with the unit identifier. No
// advertising network is reached.
#pragma once

#include <string>

namespace kb {

/// The banner of the run; the one made last is current. Either step can be made to fail (tests), and the app
/// goes on without a banner.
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

    bool initialize();
    /// Shows the placeholder for `unitId`; false (and nothing shown) before a successful initialize.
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
