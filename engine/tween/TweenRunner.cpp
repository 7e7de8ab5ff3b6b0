// The pool, the makers, the group calls and the frame step of TweenRunner. The
// control calls are in TweenControl.cpp, the rendering of values in TweenRender.cpp.
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/NodeGoneCache.h"
#include "engine/scene/Scene.h"

namespace engine {

using detail::kAxisX;
using detail::kAxisXY;
using detail::kAxisY;
using detail::kNoTween;
using detail::TweenProperty;

// Handles are given this shared cell and not a bare pointer to the runner, so that they can find
// out when it is gone.
TweenRunner::TweenRunner() : self_(std::make_shared<TweenRunner*>(this)) {}

TweenRunner::~TweenRunner() {
    // Handles see the runner gone before any callback is destroyed with its slot.
    self_.reset();
}

// Null for a node outside any scene, so callers have to check before they make a tween.
TweenRunner* TweenRunner::Of(const Node& node) {
    const Scene* scene = node.GetScene();
    return scene ? scene->GetService<TweenRunner>() : nullptr;
}

// --- pool --------------------------------------------------------------------------------

TweenRunner::Slot* TweenRunner::Resolve(TweenId id) {
    // An id is valid only while its slot is alive and has the same generation. Once slot 5 of
    // generation 2 is released it carries generation 3, so an old handle resolves to null instead
    // of reaching the tween that took its place. A killed tween fails at once, before its slot is
    // released.
    if (id.index >= slotCount_) return nullptr;
    Slot& slot = At(id.index);
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const TweenRunner::Slot* TweenRunner::Resolve(TweenId id) const {
    if (id.index >= slotCount_) return nullptr;
    const Slot& slot = At(id.index);
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

// Sets up what all tweens share; the maker fills in the goal afterwards. Start values are not read
// here but in Capture, when the tween begins, so changes made to the node in between are
// respected.
std::uint32_t TweenRunner::Allocate(TweenProperty property, Node* target, float seconds) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // A new block is needed each time the count reaches a multiple of the block size; the mask
        // test requires that size to be a power of two. Blocks are allocated one by one, so
        // growing the pool moves no slot, and rendering can keep a reference while a callback
        // makes new tweens.
        if ((slotCount_ & (kBlockSize - 1)) == 0) blocks_.push_back(std::make_unique<Block>());
        index = slotCount_++;
    }
    Slot& slot = At(index);
    slot.alive = true;
    slot.playing = true;
    slot.property = property;
    if (target) slot.target = target->Handle();
    // NaN and negative durations become instant tweens.
    slot.durationSeconds = seconds > 0.0f ? seconds : 0.0f;
    // The entry carries the generation, so it goes stale by itself once the slot is released and
    // used again.
    order_.push_back({index, slot.generation});
    ++activeCount_;
    return index;
}

Tween TweenRunner::Make(TweenProperty property, Node* target, float seconds) {
    const std::uint32_t index = Allocate(property, target, seconds);
    return Tween(self_, TweenId{index, At(index).generation});
}

// Shared by the makers of two-component goals. Both components are stored, and the axis mask
// decides which of them Apply writes.
Tween TweenRunner::MakeVec2(TweenProperty property, Node& node, Vec2 target, unsigned char axes,
                            float seconds) {
    const std::uint32_t index = Allocate(property, &node, seconds);
    Slot& slot = At(index);
    slot.to[0] = target.x;
    slot.to[1] = target.y;
    slot.axes = axes;
    return Tween(self_, TweenId{index, slot.generation});
}

// Made on demand, since only setters, typed text, paths and sequences need it here. Their makers
// must call it: Capture and Apply use the extra of typed text and paths without a check.
detail::TweenExtra& TweenRunner::Extra(Slot& slot) {
    if (!slot.extra) slot.extra = std::make_unique<detail::TweenExtra>();
    return *slot.extra;
}

// Marks the tween dead but leaves its slot and callbacks intact, because one of those callbacks
// may be running right now. FlushIfIdle releases them later. No completion callback is called from
// here.
void TweenRunner::KillIndex(std::uint32_t index) {
    Slot& slot = At(index);
    if (!slot.alive) return;
    // Cleared before the children are visited and the slot is queued, so a second kill returns
    // early and no slot is queued for release twice.
    slot.alive = false;
    slot.playing = false;
    ++slot.version;
    --activeCount_;
    // Tweens with a parent are not counted, so killing a sequence adds one however many children
    // go with it.
    if (slot.parent == kNoTween) ++staleInOrder_;
    if (slot.property == TweenProperty::Sequence && slot.extra) {
        for (const detail::SequenceItem& item : slot.extra->items) {
            if (item.child != kNoTween) KillIndex(item.child);
        }
    }
    toRelease_.push_back(index);
}

void TweenRunner::FlushIfIdle() {
    // Within a step or group call, slots stay in place until the outermost one has finished, since
    // code further up may still hold references to them.
    if (busyDepth_ > 0) return;
    // Releasing destroys callbacks, whose captures may kill more tweens: loop.
    std::vector<std::uint32_t> batch;
    while (!toRelease_.empty()) {
        batch.clear();
        // Kills made while this batch is released go into the emptied queue, not into the vector
        // being walked, and the next round of the loop takes them.
        batch.swap(toRelease_);
        for (const std::uint32_t index : batch) {
            Slot& slot = At(index);
            // Saved across the reset and raised by one, so ids handed out for the old tween no
            // longer match.
            const std::uint32_t generation = slot.generation + 1;
            slot = Slot{};
            slot.generation = generation;
            freeSlots_.push_back(index);
        }
    }
    // Sweep once stale entries are a quarter of the list: each sweep is paid for
    // by the kills before it, and the steps walk at most a third more entries.
    if (staleInOrder_ > 0 && staleInOrder_ * 4 >= order_.size()) {
        std::erase_if(order_, [this](TweenId entry) { return TopLevel(entry) == nullptr; });
        staleInOrder_ = 0;
    }
}

bool TweenRunner::IsTargetGone(const Slot& slot) const {
    return slot.HasTarget() && IsNodeGone(slot.target.Get());
}

// --- node tweens ---------------------------------------------------------------------------

Tween TweenRunner::Move(Node& node, Vec2 worldTarget, float seconds) {
    return MakeVec2(TweenProperty::Position, node, worldTarget, kAxisXY, seconds);
}
Tween TweenRunner::MoveX(Node& node, float worldX, float seconds) {
    // The 0 is just a filler: the mask leaves y out, so the node keeps the y it has at each write.
    // MoveX and MoveY can therefore run on one node together.
    return MakeVec2(TweenProperty::Position, node, {worldX, 0.0f}, kAxisX, seconds);
}
Tween TweenRunner::MoveY(Node& node, float worldY, float seconds) {
    return MakeVec2(TweenProperty::Position, node, {0.0f, worldY}, kAxisY, seconds);
}
Tween TweenRunner::LocalMove(Node& node, Vec2 localTarget, float seconds) {
    return MakeVec2(TweenProperty::LocalPosition, node, localTarget, kAxisXY, seconds);
}
Tween TweenRunner::LocalMoveX(Node& node, float localX, float seconds) {
    return MakeVec2(TweenProperty::LocalPosition, node, {localX, 0.0f}, kAxisX, seconds);
}
Tween TweenRunner::LocalMoveY(Node& node, float localY, float seconds) {
    return MakeVec2(TweenProperty::LocalPosition, node, {0.0f, localY}, kAxisY, seconds);
}
Tween TweenRunner::AnchorMove(Node& node, Vec2 anchoredTarget, float seconds) {
    return MakeVec2(TweenProperty::AnchoredPosition, node, anchoredTarget, kAxisXY, seconds);
}
Tween TweenRunner::AnchorMoveX(Node& node, float anchoredX, float seconds) {
    return MakeVec2(TweenProperty::AnchoredPosition, node, {anchoredX, 0.0f}, kAxisX, seconds);
}
Tween TweenRunner::AnchorMoveY(Node& node, float anchoredY, float seconds) {
    return MakeVec2(TweenProperty::AnchoredPosition, node, {0.0f, anchoredY}, kAxisY, seconds);
}
Tween TweenRunner::Resize(Node& node, Vec2 sizeDelta, float seconds) {
    return MakeVec2(TweenProperty::SizeDelta, node, sizeDelta, kAxisXY, seconds);
}
Tween TweenRunner::Scale(Node& node, float uniformScale, float seconds) {
    return MakeVec2(TweenProperty::Scale, node, {uniformScale, uniformScale}, kAxisXY, seconds);
}
Tween TweenRunner::Scale(Node& node, Vec2 scale, float seconds) {
    return MakeVec2(TweenProperty::Scale, node, scale, kAxisXY, seconds);
}

// The angle is blended as a plain number, with no search for the shorter way round: from 350 to 10
// it passes through 180.
Tween TweenRunner::Rotate(Node& node, float degrees, float seconds) {
    const std::uint32_t index = Allocate(TweenProperty::Rotation, &node, seconds);
    At(index).to[0] = degrees;
    return Tween(self_, TweenId{index, At(index).generation});
}

Tween TweenRunner::Tilt(Node& node, Vec3 degrees, float seconds) {
    const std::uint32_t index = Allocate(TweenProperty::LocalEuler, &node, seconds);
    Slot& slot = At(index);
    slot.to[0] = degrees.x;
    slot.to[1] = degrees.y;
    slot.to[2] = degrees.z;
    return Tween(self_, TweenId{index, slot.generation});
}

// The paint is stored as given; Auto is settled in Capture, against the components the node has
// when the tween begins. All four channels are animated, alpha included.
Tween TweenRunner::Tint(Node& node, Color color, float seconds, Paint paint) {
    const std::uint32_t index = Allocate(TweenProperty::Tint, &node, seconds);
    Slot& slot = At(index);
    slot.to[0] = color.r;
    slot.to[1] = color.g;
    slot.to[2] = color.b;
    slot.to[3] = color.a;
    slot.paint = paint;
    return Tween(self_, TweenId{index, slot.generation});
}

// Changes alpha and leaves the other channels alone. With Auto a CanvasGroup is preferred over the
// node's own Image or Text.
Tween TweenRunner::Fade(Node& node, float alpha, float seconds, Paint paint) {
    const std::uint32_t index = Allocate(TweenProperty::Fade, &node, seconds);
    Slot& slot = At(index);
    slot.to[0] = alpha;
    slot.paint = paint;
    return Tween(self_, TweenId{index, slot.generation});
}

Tween TweenRunner::SliderValue(Node& node, float value, float seconds) {
    const std::uint32_t index = Allocate(TweenProperty::SliderValue, &node, seconds);
    At(index).to[0] = value;
    return Tween(self_, TweenId{index, At(index).generation});
}

// The text is measured when the tween begins, and the seconds cover all of it: with an even ease,
// 20 characters over 2 seconds appear at 10 a second.
Tween TweenRunner::TypeText(Node& node, std::string markup, float seconds) {
    const std::uint32_t index = Allocate(TweenProperty::TypedText, &node, seconds);
    Extra(At(index)).markup = std::move(markup);
    return Tween(self_, TweenId{index, At(index).generation});
}

// The waypoints are copied, so the caller's array may go away after the call. The seconds cover
// the whole path, not each leg.
Tween TweenRunner::LocalPath(Node& node, std::span<const Vec2> waypoints, float seconds) {
    const std::uint32_t index = Allocate(TweenProperty::LocalPath, &node, seconds);
    Extra(At(index)).path.assign(waypoints.begin(), waypoints.end());
    return Tween(self_, TweenId{index, At(index).generation});
}

Tween TweenRunner::ShakePosition(Node& node, float seconds, Vec2 strength, int vibrato,
                                 float randomnessDegrees, bool fadeOut) {
    const std::uint32_t index = Allocate(TweenProperty::ShakePosition, &node, seconds);
    Slot& slot = At(index);
    // The shake takes the eased value as its progress, so any other ease would bend its timing.
    slot.ease = Ease::Linear;
    // Randomness is held to 0 to 180 degrees and vibrato to at least 1. The random number is drawn
    // once here and kept in the slot, not drawn anew each frame.
    slot.shake = {strength, std::clamp(randomnessDegrees, 0.0f, 180.0f), random_->NextUInt32(),
                  std::max(vibrato, 1), fadeOut};
    return Tween(self_, TweenId{index, slot.generation});
}

Tween TweenRunner::ShakeRotation(Node& node, float seconds, float strengthDegrees, int vibrato,
                                 float randomnessDegrees, bool fadeOut) {
    const std::uint32_t index = Allocate(TweenProperty::ShakeRotation, &node, seconds);
    Slot& slot = At(index);
    slot.ease = Ease::Linear;
    // A rotation has one value, so the strength sits in x with y at 0, and Apply uses only the x
    // of the offset.
    slot.shake = {{strengthDegrees, 0.0f},
                  std::clamp(randomnessDegrees, 0.0f, 180.0f),
                  random_->NextUInt32(),
                  std::max(vibrato, 1),
                  fadeOut};
    return Tween(self_, TweenId{index, slot.generation});
}

// --- other tweens ----------------------------------------------------------------------------

Tween TweenRunner::Float(float from, float to, float seconds, std::function<void(float)> setter) {
    const std::uint32_t index = Allocate(TweenProperty::Float, nullptr, seconds);
    Slot& slot = At(index);
    slot.from[0] = from;
    slot.to[0] = to;
    Extra(slot).setter = std::move(setter);
    return Tween(self_, TweenId{index, slot.generation});
}

// Runs its time and writes nothing, which makes it useful as a pause or for its completion
// callback.
Tween TweenRunner::Interval(float seconds) {
    return Make(TweenProperty::Interval, nullptr, seconds);
}

Sequence TweenRunner::CreateSequence() {
    const std::uint32_t index = Allocate(TweenProperty::Sequence, nullptr, 0.0f);
    Slot& slot = At(index);
    // A timeline plays at an even pace unless told otherwise; its tweens ease.
    slot.ease = Ease::Linear;
    // Called for its effect: Begin and the span rendering read the item list without a check, so
    // even an empty sequence needs its extra.
    Extra(slot);
    return Sequence(self_, TweenId{index, slot.generation});
}

// --- groups --------------------------------------------------------------------------------

template <class Fn>
int TweenRunner::ForEachTagged(int tag, Fn&& fn) {
    // Tag 0 stands for no tag, so it matches nothing instead of every untagged tween.
    if (tag == 0) return 0;
    int touched = 0;
    {
        BusyScope busy(*this);
        // Callbacks may add tweens: only those that existed at the call count.
        const std::size_t count = order_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up afresh on each turn, because a callback run for an earlier entry may have
            // killed this one. The walk goes by index since new tweens can make the list move.
            const Slot* slot = TopLevel(order_[i]);
            if (!slot || slot->tag != tag) continue;
            fn(order_[i].index);
            ++touched;
        }
    }
    // Has to stand outside the block above: while the busy scope is open the flush would return
    // without releasing anything.
    FlushIfIdle();
    return touched;
}

int TweenRunner::CompleteTag(int tag) {
    return ForEachTagged(tag, [this](std::uint32_t index) { Complete(index); });
}

int TweenRunner::KillTag(int tag, bool complete) {
    return ForEachTagged(tag, [this, complete](std::uint32_t index) { Kill(index, complete); });
}

// Clears only the flag, so the position is kept and no callback runs.
int TweenRunner::PauseTag(int tag) {
    return ForEachTagged(tag, [this](std::uint32_t index) { At(index).playing = false; });
}

int TweenRunner::PlayTag(int tag) {
    return ForEachTagged(tag, [this](std::uint32_t index) { Play(index); });
}

int TweenRunner::GotoTag(int tag, float seconds, bool andPlay) {
    return ForEachTagged(
        tag, [this, seconds, andPlay](std::uint32_t index) { Goto(index, seconds, andPlay); });
}

int TweenRunner::KillTweensOf(const Node& node, bool complete) {
    int touched = 0;
    {
        BusyScope busy(*this);
        const std::size_t count = order_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Slot* slot = TopLevel(order_[i]);
            // Matches on the tween's own target. A sequence is made without one, so it is not
            // matched even if its nested tweens move this node.
            if (!slot || slot->target.Get() != &node) continue;
            Kill(order_[i].index, complete);
            ++touched;
        }
    }
    FlushIfIdle();
    return touched;
}

void TweenRunner::KillAll() {
    {
        BusyScope busy(*this);
        // A plain range loop works here because KillIndex calls no game code and adds nothing to
        // the list.
        for (const TweenId entry : order_) {
            if (TopLevel(entry)) KillIndex(entry.index);
        }
    }
    FlushIfIdle();
}

// --- frame ---------------------------------------------------------------------------------

void TweenRunner::Step(const FrameTime& frame) {
    {
        BusyScope busy(*this);
        // Cleared however the step ends, a throwing callback included.
        struct SteppingFlag {
            // The assignment in the initializer below yields stepping_ itself, so this reference
            // is bound to the flag at the moment it is set.
            bool& on;
            ~SteppingFlag() { on = false; }
        } flag{stepping_ = true};
        NodeGoneCache gone;
        // Tweens made during the step are appended past `count`: they wait a frame.
        const std::size_t count = order_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A tween killed by an earlier callback in this same step is skipped here.
            Slot* live = TopLevel(order_[i]);
            if (!live) continue;
            const std::uint32_t index = order_[i].index;
            Slot& slot = *live;
            if ((slot.HasTarget() && gone.IsGone(slot.target.Get())) || !slot.link.IsAlive()) {
                KillIndex(index);  // quietly: nothing calls back into a dead owner
                continue;
            }
            // Tested after the target and the link, so a paused tween is still removed once its
            // node or owner is gone.
            if (!slot.playing) continue;
            const float delta = DeltaOf(frame, slot.clock);
            if (slot.backwards) {
                AdvanceBackwards(index, delta);
            } else {
                Advance(index, delta);
            }
        }
        // Runs after the tweens have moved, so hooks see this frame's values, and still inside the
        // busy scope, so tweens they kill are released below.
        RunStepHooks(frame);
    }
    FlushIfIdle();
}

void TweenRunner::AddStepHook(Owner owner, std::function<void(const FrameTime&)> step) {
    stepHooks_.emplace_back(std::move(owner), std::move(step));
}

void TweenRunner::RunStepHooks(const FrameTime& frame) {
    if (stepHooks_.empty()) return;
    // Dead owners are dropped before the count is taken. The loop asks again for each hook, since
    // an earlier one may have ended a later one's owner.
    std::erase_if(stepHooks_, [](const auto& hook) { return !hook.first.IsAlive(); });
    // By index: a hook may add hooks, which wait for the next step.
    const std::size_t count = stepHooks_.size();
    // The size is read again each time, so the index stays valid even if a hook causes the list to
    // shrink.
    for (std::size_t i = 0; i < count && i < stepHooks_.size(); ++i) {
        if (!stepHooks_[i].first.IsAlive()) continue;
        // A copy: the hook may add hooks and so move the list.
        const std::function<void(const FrameTime&)> hook = stepHooks_[i].second;
        hook(frame);
    }
}

}  // namespace engine
