// Recording damage from clips' changes and turning it into a few whole-pixel rectangles.
#include "runtime/StageDamage.h"

#include "runtime/Clip.h"
#include "runtime/DrawnExtent.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace kb {

// Beyond this many boxes in one frame, the frame repaints their bounding box: merging them one by one would
// cost more than it saves.
static constexpr std::size_t MERGE_LIMIT = 64;

static const PixelRect WHOLE_STAGE{0, 0, Stage::WIDTH, Stage::HEIGHT};

// Rounds are numbered across all stages, so a clip's mark of one round is never taken for another's.
static std::uint64_t nextRound()
{
    static std::uint64_t s_lastRound = 0;
    return ++s_lastRound;
}

static PixelRect united(const PixelRect& first, const PixelRect& second)
{
    int left = std::min(first.x, second.x);
    int top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

StageDamage::StageDamage() : m_round(nextRound()) {}

void StageDamage::setTracking(bool tracking)
{
    if (tracking && !m_tracking)
        m_whole = true;
    m_tracking = tracking;
}

void StageDamage::noteChange(Clip& clip)
{
    if (!m_tracking || m_whole || clip.m_damageRound == m_round)
        return;
    std::weak_ptr<Clip> weak = clip.weak_from_this();
    if (weak.expired()) {
        // Not shared-owned, so it cannot be found again at collection.
        invalidateAll();
        return;
    }
    clip.m_damageRound = m_round;
    m_changed.push_back(std::move(weak));
    if (auto extent = drawnExtentOnStage(clip))
        addArea(*extent);
}

void StageDamage::invalidate(const Rect& area)
{
    if (m_tracking && !m_whole)
        addArea(area);
}

void StageDamage::invalidateAll()
{
    m_whole = true;
    m_rects.clear();
    m_changed.clear();
}

void StageDamage::addArea(const Rect& area)
{
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        invalidateAll();
        return;
    }
    double left = std::max(std::floor(area.x) - MARGIN, 0.0);
    double top = std::max(std::floor(area.y) - MARGIN, 0.0);
    double right = std::min(std::ceil(area.right()) + MARGIN, static_cast<double>(Stage::WIDTH));
    double bottom = std::min(std::ceil(area.bottom()) + MARGIN, static_cast<double>(Stage::HEIGHT));
    if (right <= left || bottom <= top)
        return;
    m_rects.push_back({static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
        static_cast<int>(bottom - top)});
}

std::vector<PixelRect> StageDamage::collect()
{
    std::vector<PixelRect> result;
    if (!m_tracking || m_whole) {
        result.push_back(WHOLE_STAGE);
    } else {
        std::vector<std::weak_ptr<Clip>> changed;
        changed.swap(m_changed);
        for (const auto& weak : changed) {
            if (Clip::Ptr clip = weak.lock(); clip && clip->isOnStage()) {
                if (auto extent = drawnExtentOnStage(*clip))
                    addArea(*extent);
            }
        }
        // A clip's extent may have been a coordinate beyond any finite box.
        result = m_whole ? std::vector<PixelRect>{WHOLE_STAGE} : merged(std::move(m_rects));
    }
    m_whole = false;
    m_rects.clear();
    m_changed.clear();
    m_round = nextRound();
    return result;
}

std::vector<PixelRect> StageDamage::merged(std::vector<PixelRect> rects)
{
    if (rects.size() > MERGE_LIMIT) {
        PixelRect all = rects.front();
        for (const PixelRect& rect : rects)
            all = united(all, rect);
        return {all};
    }
    // Two boxes become one where their bounding box is no larger than the two apart (overlapping or
    // adjoining boxes, for the most part).
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t first = 0; first < rects.size() && !changed; ++first) {
            for (std::size_t second = first + 1; second < rects.size(); ++second) {
                PixelRect both = united(rects[first], rects[second]);
                if (both.area() <= rects[first].area() + rects[second].area()) {
                    rects[first] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
                    changed = true;
                    break;
                }
            }
        }
    }
    // Then the pair that wastes least, until few enough are left.
    while (rects.size() > MAX_RECTS) {
        std::size_t bestFirst = 0;
        std::size_t bestSecond = 1;
        long long bestWaste = -1;
        for (std::size_t first = 0; first < rects.size(); ++first) {
            for (std::size_t second = first + 1; second < rects.size(); ++second) {
                long long waste = united(rects[first], rects[second]).area() - rects[first].area() - rects[second].area();
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestFirst = first;
                    bestSecond = second;
                }
            }
        }
        rects[bestFirst] = united(rects[bestFirst], rects[bestSecond]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestSecond));
    }
    return rects;
}

} // namespace kb
