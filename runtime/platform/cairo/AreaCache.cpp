// Keeping and finding the pixels of redrawn areas.
#include "runtime/platform/cairo/AreaCache.h"

#include <algorithm>
#include <cstring>

namespace kb {

// Stores copies of drawn pixels and returns them when area, quality and signature all match.
// Lookups and additions draw on one use counter, whose lowest stamp marks the entry to evict. The
// pointer from find belongs to the entry: it holds only until keep evicts that entry or clear
// runs.
const std::uint32_t* AreaCache::find(const PixelRect& area, StageQuality quality, const DrawSignature& signature)
{
    for (Entry& entry : m_entries) {
        if (entry.area != area || entry.quality != quality || !(entry.signature == signature))
            continue;
        entry.lastUse = ++m_uses;
        return entry.pixels.data();
    }
    return nullptr;
}

void AreaCache::keep(const PixelRect& area, StageQuality quality, const DrawSignature& signature,
    const unsigned char* pixels, int stride)
{
    std::size_t bytes = static_cast<std::size_t>(area.area()) * sizeof(std::uint32_t);
    // Refused before the loop below, which would otherwise empty the cache for a picture that can
    // never fit.
    if (area.width <= 0 || area.height <= 0 || bytes > MAX_BYTES)
        return;
    while (!m_entries.empty() && (m_entries.size() >= MAX_ENTRIES || m_bytes + bytes > MAX_BYTES)) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
            [](const Entry& first, const Entry& second) { return first.lastUse < second.lastUse; });
        m_bytes -= oldest->pixels.size() * sizeof(std::uint32_t);
        // Order in the vector carries no meaning, so swapping with the last entry avoids shifting
        // the rest.
        std::iter_swap(oldest, m_entries.end() - 1);
        m_entries.pop_back();
    }
    Entry entry{area, quality, ++m_uses, signature.keep(), std::vector<std::uint32_t>(static_cast<std::size_t>(area.area()))};
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * sizeof(std::uint32_t);
    // Source rows lie stride bytes apart, stored rows are packed: with width 10 and stride 64, row
    // 2 goes from byte 128 to pixel 20.
    for (int row = 0; row < area.height; ++row)
        std::memcpy(entry.pixels.data() + static_cast<std::size_t>(row) * area.width,
            pixels + static_cast<std::ptrdiff_t>(row) * stride, rowBytes);
    m_bytes += bytes;
    m_entries.push_back(std::move(entry));
}

void AreaCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}

} // namespace kb
