// The kept area pixels: exact keys, and the least lately used going first when full.
#include "runtime/platform/cairo/AreaCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace kb;

namespace {

// A one-pixel area in row `index`, keeping `index` as its pixel.
void keepRow(AreaCache& cache, int index, const DrawSignature& signature)
{
    const std::uint32_t pixel = static_cast<std::uint32_t>(index);
    cache.keep(PixelRect{0, index, 1, 1}, StageQuality::Medium, signature,
        reinterpret_cast<const unsigned char*>(&pixel), 4);
}

const std::uint32_t* findRow(AreaCache& cache, int index, const DrawSignature& signature)
{
    return cache.find(PixelRect{0, index, 1, 1}, StageQuality::Medium, signature);
}

} // namespace

TEST(AreaCache, FindsOnlyUnderTheWholeKey)
{
    AreaCache cache;
    DrawSignature empty;
    DrawSignature faded;
    faded.beginGroup(0, 0, 1, 1, 0.5);
    faded.endGroup();
    keepRow(cache, 3, empty);
    const std::uint32_t* kept = findRow(cache, 3, empty);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, 3u);
    EXPECT_FALSE(findRow(cache, 4, empty));
    EXPECT_FALSE(findRow(cache, 3, faded));
    EXPECT_FALSE(cache.find(PixelRect{0, 3, 1, 1}, StageQuality::High, empty));
}

TEST(AreaCache, TheLeastLatelyUsedGoFirst)
{
    AreaCache cache;
    DrawSignature signature;
    const int full = static_cast<int>(AreaCache::MAX_ENTRIES);
    for (int index = 0; index < full; ++index)
        keepRow(cache, index, signature);
    ASSERT_EQ(cache.size(), AreaCache::MAX_ENTRIES);
    // Found lately, the first kept outlives the second.
    ASSERT_TRUE(findRow(cache, 0, signature));
    keepRow(cache, full, signature);
    EXPECT_EQ(cache.size(), AreaCache::MAX_ENTRIES);
    EXPECT_FALSE(findRow(cache, 1, signature));
    for (int index : {0, 2, full - 1, full}) {
        const std::uint32_t* kept = findRow(cache, index, signature);
        ASSERT_TRUE(kept) << index;
        EXPECT_EQ(*kept, static_cast<std::uint32_t>(index));
    }
    // Each one kept after that pushes out the one found or kept longest ago: 3, then 4.
    keepRow(cache, full + 1, signature);
    keepRow(cache, full + 2, signature);
    EXPECT_FALSE(findRow(cache, 3, signature));
    EXPECT_FALSE(findRow(cache, 4, signature));
    EXPECT_TRUE(findRow(cache, 5, signature));
}

TEST(AreaCache, PixelsPastTheByteLimitPushOutTheOldest)
{
    AreaCache cache;
    DrawSignature signature;
    // Three areas of a little over a third of the limit each: the third pushes out the first.
    const int width = 1024;
    const int height = static_cast<int>(AreaCache::MAX_BYTES / 3 / 4 / width) + 1;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 7u);
    for (int index = 0; index < 3; ++index)
        cache.keep(PixelRect{0, index, width, height}, StageQuality::Low, signature,
            reinterpret_cast<const unsigned char*>(pixels.data()), 4 * width);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(cache.find(PixelRect{0, 0, width, height}, StageQuality::Low, signature));
    EXPECT_TRUE(cache.find(PixelRect{0, 2, width, height}, StageQuality::Low, signature));
    // An area bigger than the whole limit is not kept, and pushes nothing out.
    const int tooTall = static_cast<int>(AreaCache::MAX_BYTES / 4 / width) + 1;
    std::vector<std::uint32_t> large(static_cast<std::size_t>(width) * tooTall);
    cache.keep(PixelRect{0, 9, width, tooTall}, StageQuality::Low, signature,
        reinterpret_cast<const unsigned char*>(large.data()), 4 * width);
    EXPECT_EQ(cache.size(), 2u);
}
