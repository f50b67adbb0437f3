// The finished pixels of areas the window redrew lately, for an area that comes back drawn by the same steps
// (an animation's loop shows the same frames again and again).
#pragma once

#include "runtime/Stage.h"
#include "runtime/StageDamage.h"
#include "runtime/platform/cairo/DrawSignature.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kb {

/// A small store of area pixels, each under its exact key: the area, the stage quality and the drawing steps
/// (DrawSignature). A key that matches gives pixels a redraw would make again bit for bit. The least lately
/// used go first once there are more than MAX_ENTRIES or their pixels pass MAX_BYTES.
class AreaCache {
public:
    static constexpr std::size_t MAX_ENTRIES = 96;
    static constexpr std::size_t MAX_BYTES = 24u << 20;

    /// The kept rows of `area` (area.width pixels each, one after another) or nullptr.
    const std::uint32_t* find(const PixelRect& area, StageQuality quality, const DrawSignature& signature);
    /// Keeps the area's pixels, read from rows `stride` bytes apart starting at `pixels`.
    void keep(const PixelRect& area, StageQuality quality, const DrawSignature& signature,
        const unsigned char* pixels, int stride);
    void clear();

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        PixelRect area;
        StageQuality quality;
        std::uint64_t lastUse; ///< The use count when it was last kept or found.
        DrawSignature signature;
        std::vector<std::uint32_t> pixels;
    };

    // Every redrawn area looks through all of them: side by side in memory, the look costs no more than
    // reading them in turn (a list's scattered nodes cost a cache miss each).
    std::vector<Entry> m_entries;
    std::uint64_t m_uses = 0;
    std::size_t m_bytes = 0;
};

} // namespace kb
