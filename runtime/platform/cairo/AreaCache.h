// The finished pixels of areas the window redrew lately, for an area that comes back drawn by the same steps
// (an animation's loop shows the same frames again and again).
#pragma once

#include "runtime/Stage.h"
#include "runtime/StageDamage.h"
#include "runtime/platform/cairo/DrawSignature.h"

#include <cstddef>
#include <cstdint>
#include <list>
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
        DrawSignature signature;
        std::vector<std::uint32_t> pixels;
    };

    std::list<Entry> m_entries; ///< Most lately used first.
    std::size_t m_bytes = 0;
};

} // namespace kb
