// The display frame: advance, entered frames, first-frame set-up and per-frame callbacks, in that order.
#include "runtime/Stage.h"

#include "runtime/HandlerGuard.h"

#include <algorithm>
#include <cassert>

namespace kb {

static Stage*& currentSlot()
{
    static Stage* s_current = nullptr;
    return s_current;
}

const char* toString(StageQuality quality)
{
    switch (quality) {
    case StageQuality::Low:
        return "low";
    case StageQuality::Medium:
        return "medium";
    case StageQuality::High:
        return "high";
    }
    return "medium";
}

bool parseStageQuality(const std::string& text, StageQuality& quality)
{
    for (StageQuality candidate : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        if (text == toString(candidate)) {
            quality = candidate;
            return true;
        }
    }
    return false;
}

Stage::Stage()
{
    currentSlot() = this;
}

Stage::~Stage()
{
    if (m_root)
        m_root->m_stage = nullptr;
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

Stage& Stage::current()
{
    assert(currentSlot() && "a Stage must exist");
    return *currentSlot();
}

bool Stage::hasCurrent()
{
    return currentSlot() != nullptr;
}

std::int64_t Stage::frameDueMs(std::uint64_t frameIndex)
{
    return static_cast<std::int64_t>(frameIndex * 1000 / FRAMES_PER_SECOND);
}

void Stage::setQuality(StageQuality quality)
{
    if (quality != m_quality)
        m_damage.invalidateAll();
    m_quality = quality;
}

void Stage::setRoot(Clip::Ptr root)
{
    m_damage.invalidateAll();
    if (m_root)
        m_root->m_stage = nullptr;
    m_root = std::move(root);
    if (!m_root)
        return;
    assert(!m_root->parent() && "the stage's root has no parent");
    m_root->m_stage = this;
    // Clips made before this stage existed were reported to none.
    queueAwaitingSetUp(*m_root);
}

void Stage::queueAwaitingSetUp(Clip& clip)
{
    noteCreated(clip);
    for (const auto& child : clip.m_children)
        queueAwaitingSetUp(*child);
}

void Stage::noteCreated(Clip& clip)
{
    if (clip.m_setUpDone || clip.m_queuedForSetUp)
        return;
    std::weak_ptr<Clip> weak = clip.weak_from_this();
    if (weak.expired())
        return; // Not shared-owned (yet): reported again when it is added somewhere.
    clip.m_queuedForSetUp = true;
    m_created.push_back(std::move(weak));
}

void Stage::runDisplayFrame()
{
    ++m_frameCount;
    // Only clips made before this display frame began are set up in it; the ones its own phases make (placed
    // children of entered frames, clips scripts create) wait for the next display frame.
    m_createdScratch.swap(m_created);
    if (m_root)
        advance(m_root);
    runEnteredFrames();
    runFirstFrameSetUps();
    runFrameCallbacks();
}

// Phase 1. Nothing runs here but playhead moves, so the live tree can be walked directly.
void Stage::advance(const Clip::Ptr& clip)
{
    Clip& node = *clip;
    // Most clips stand still: their symbol (another cache line) is read only for those that play.
    if (node.m_setUpDone && node.m_playing) {
        if (int frames = node.totalFrames(); frames > 1) {
            node.enterFrame(node.m_currentFrame == frames ? 1 : node.m_currentFrame + 1, false);
            m_entered.push_back(clip);
        }
    }
    for (const auto& child : node.m_children)
        advance(child);
}

// Phase 2. Scripts may move, add or remove clips: each entry is checked at its turn.
void Stage::runEnteredFrames()
{
    for (const auto& clip : m_entered) {
        if (!clip->m_scriptPending)
            continue; // Moved by code before its turn: the move ran the script of the frame it shows.
        clip->m_scriptPending = false;
        if (!clip->isOnStage())
            continue;
        if (!clip->m_placed.empty())
            guardHandler([&clip] { clip->updatePlacedChildren(); });
        clip->runFrameScript();
    }
    m_entered.clear();
}

bool Stage::isMadeEarlier(const Clip::Ptr& first, const Clip::Ptr& second)
{
    return first->m_creationOrder < second->m_creationOrder;
}

// Phase 3.
void Stage::runFirstFrameSetUps()
{
    // The queue as it stood when this display frame began; clips made since are queued afresh in m_created.
    std::vector<std::weak_ptr<Clip>>& queued = m_createdScratch;
    if (queued.empty())
        return;
    std::vector<Clip::Ptr> batch;
    for (auto& weak : queued) {
        Clip::Ptr clip = weak.lock();
        if (!clip || clip->m_setUpDone)
            continue;
        if (!clip->isOnStage()) {
            m_created.push_back(std::move(weak)); // Waits for a later display frame.
            continue;
        }
        clip->m_inSetUpBatch = true;
        batch.push_back(std::move(clip));
    }
    std::sort(batch.begin(), batch.end(), isMadeEarlier);
    for (const auto& clip : batch)
        setUpSubtree(*clip);
    for (auto& clip : batch) {
        clip->m_inSetUpBatch = false;
        if (!clip->m_setUpDone)
            m_created.push_back(clip); // Left the stage before its turn: waits until it is back.
    }
    queued.clear();
}

void Stage::setUpSubtree(Clip& clip)
{
    if (!clip.m_inSetUpBatch)
        return;
    clip.m_inSetUpBatch = false;
    // Children before parents, siblings in order of creation; a snapshot, since their scripts may rearrange
    // this clip's children.
    std::vector<Clip::Ptr> waitingChildren;
    for (const auto& child : clip.m_children) {
        if (child->m_inSetUpBatch)
            waitingChildren.push_back(child);
    }
    std::sort(waitingChildren.begin(), waitingChildren.end(), isMadeEarlier);
    for (const auto& child : waitingChildren)
        setUpSubtree(*child);
    if (!clip.isOnStage())
        return;
    clip.m_setUpDone = true;
    clip.m_queuedForSetUp = false;
    if (!clip.m_scriptPending)
        return;
    clip.m_scriptPending = false;
    clip.runFrameScript();
}

// --- Per-frame callbacks ----------------------------------------------------------------------------------

void Stage::runFrameCallbacks()
{
    m_runningFrameCallbacks = true;
    // The list does not change during the pass (changes are deferred), so entries stay where they are.
    for (const auto& entry : m_frameCallbacks) {
        if (entry.hasOwner) {
            Clip::Ptr owner = entry.owner.lock();
            if (!owner || !owner->isOnStage())
                continue;
        }
        guardHandler(entry.callback);
    }
    m_runningFrameCallbacks = false;
    std::vector<CallbackChange> changes;
    changes.swap(m_deferredCallbackChanges);
    for (auto& change : changes)
        changeFrameCallbacks(std::move(change));
}

void Stage::changeFrameCallbacks(CallbackChange change)
{
    if (m_runningFrameCallbacks) {
        m_deferredCallbackChanges.push_back(std::move(change));
        return;
    }
    if (!change.isAddition) {
        std::erase_if(m_frameCallbacks,
                      [&](const FrameCallback& entry) { return entry.key == change.entry.key; });
        return;
    }
    if (!hasFrameCallback(change.entry.key))
        m_frameCallbacks.push_back(std::move(change.entry));
}

void Stage::addFrameCallback(const HandlerKey& key, std::function<void()> callback)
{
    changeFrameCallbacks({true, {key, std::move(callback), {}, false}});
}

void Stage::addFrameCallback(Clip& owner, const HandlerKey& key, std::function<void()> callback)
{
    changeFrameCallbacks({true, {key, std::move(callback), owner.weak_from_this(), true}});
}

void Stage::removeFrameCallback(const HandlerKey& key)
{
    changeFrameCallbacks({false, {key, {}, {}, false}});
}

bool Stage::hasFrameCallback(const HandlerKey& key) const
{
    return std::any_of(m_frameCallbacks.begin(), m_frameCallbacks.end(),
                       [&](const FrameCallback& entry) { return entry.key == key; });
}

} // namespace kb
