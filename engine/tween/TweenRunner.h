// The tweens of one scene: makes them, steps them once per frame and finds them
// by tag. Register it with scene.SetService<TweenRunner>(&runner); code holding a
// node reaches it through TweenRunner::Of(node) (or the helpers of NodeTweens.h).
//
// Sections: lookup · node tweens · other tweens · groups · frame · packed steps.
//
// Every node tween moves one property of its target from the value it has when
// the tween starts (after its delay; inside a sequence, when the timeline reaches
// it) to the end value, and ends quietly, without callbacks, once the node is
// destroyed. Tweens are stepped in the order they were made, so a newer tween of
// the same property wins. Tweens made during a step first move in the next one.
// Callbacks may make, kill or complete tweens, and destroy nodes, their own
// included. Tweens live in a pool of fixed blocks: stepping allocates nothing.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenSlot.h"

namespace engine {

class TweenRunner {
  public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // --- lookup ------------------------------------------------------------------------
    // The runner registered on the node's scene, or nullptr.
    static TweenRunner* Of(const Node& node);

    // --- node tweens (durations in seconds, positions in canvas units) -----------------
    // World position.
    Tween Move(Node& node, Vec2 worldTarget, float seconds);
    Tween MoveX(Node& node, float worldX, float seconds);
    Tween MoveY(Node& node, float worldY, float seconds);
    Tween LocalMove(Node& node, Vec2 localTarget, float seconds);
    Tween LocalMoveX(Node& node, float localX, float seconds);
    Tween LocalMoveY(Node& node, float localY, float seconds);
    Tween AnchorMove(Node& node, Vec2 anchoredTarget, float seconds);
    Tween AnchorMoveX(Node& node, float anchoredX, float seconds);
    Tween AnchorMoveY(Node& node, float anchoredY, float seconds);
    // The rect's sizeDelta.
    Tween Resize(Node& node, Vec2 sizeDelta, float seconds);
    Tween Scale(Node& node, float uniformScale, float seconds);
    Tween Scale(Node& node, Vec2 scale, float seconds);
    // Local rotation about z, degrees; 360 turns a full circle (no shortest path).
    Tween Rotate(Node& node, float degrees, float seconds);
    // Local euler angles, degrees: tilts about x and y (card flips) and z.
    Tween Tilt(Node& node, Vec3 degrees, float seconds);
    // The colour of an Image or Text (see Paint).
    Tween Tint(Node& node, Color color, float seconds, Paint paint = Paint::Auto);
    // The alpha of a CanvasGroup, Image or Text (see Paint).
    Tween Fade(Node& node, float alpha, float seconds, Paint paint = Paint::Auto);
    // A Slider's value (through Slider::SetValue, so clamped and notified).
    Tween SliderValue(Node& node, float value, float seconds);
    // Types `markup` into the node's Text one visible character at a time; colour
    // tags are applied, never shown half-typed. Played backwards it un-types.
    Tween TypeText(Node& node, std::string markup, float seconds);
    // Moves through the waypoints (local coordinates, straight segments) from the
    // start position, at constant speed along the way.
    Tween LocalPath(Node& node, std::span<const Vec2> waypoints, float seconds);
    // Shakes the local position around where it started and comes back there.
    // vibrato: kicks per second; randomness: degrees (0..180) each kick may turn
    // from straight back-and-forth; fadeOut: kicks weaken towards the end.
    Tween ShakePosition(Node& node, float seconds, Vec2 strength, int vibrato = 10,
                        float randomnessDegrees = 90.0f, bool fadeOut = true);
    // Shakes the rotation about z (degrees) around where it started.
    Tween ShakeRotation(Node& node, float seconds, float strengthDegrees, int vibrato = 10,
                        float randomnessDegrees = 90.0f, bool fadeOut = true);

    // --- other tweens ----------------------------------------------------------------
    // Drives `setter` from `from` to `to`; bind it with SetLink when it captures
    // something that may die first.
    Tween Float(float from, float to, float seconds, std::function<void(float)> setter);
    // Does nothing for `seconds`: a delayed call that follows tags and clocks.
    Tween Interval(float seconds);
    Sequence CreateSequence();

    // The generator shakes draw their patterns from (not owned; nullptr restores
    // the runner's own, seeded the same every run).
    void SetRandom(Random* random) { random_ = random ? random : &ownRandom_; }

    // --- groups ------------------------------------------------------------------------
    // Each returns how many tweens it touched. Only tweens not nested in a sequence.
    int CompleteTag(int tag);
    int KillTag(int tag, bool complete = false);
    int PauseTag(int tag);
    int PlayTag(int tag);
    int GotoTag(int tag, float seconds, bool andPlay = false);
    // Every tween whose target is this node.
    int KillTweensOf(const Node& node, bool complete = false);
    void KillAll();
    // Tweens that exist, nested ones included.
    std::size_t ActiveCount() const { return activeCount_; }

    // --- frame -------------------------------------------------------------------------
    // Advances every playing tween by its clock's share of the frame, then runs the
    // step hooks.
    void Step(const FrameTime& frame);

    // --- packed steps ------------------------------------------------------------------
    // Runs `step` at the end of every Step, after the tweens, while `owner` lives. For
    // packed animations that stand in for many tweens of one kind and must move on the
    // frames those tweens would have. A hook added during a step first runs in the next.
    void AddStepHook(Owner owner, std::function<void(const FrameTime&)> step);
    // True inside Step (its tweens' callbacks and hooks included): what a packed
    // animation starts then first moves a step later, as a tween made then would.
    bool IsStepping() const { return stepping_; }

  private:
    template <class>
    friend class BasicTween;
    friend class Sequence;
    using Slot = detail::TweenSlot;
    using TweenId = detail::TweenId;

    static constexpr std::uint32_t kBlockShift = 8;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockShift;
    using Block = std::array<Slot, kBlockSize>;

    // Slots are released (and may be reused) only while no step, callback or
    // control call is on the stack, so a slot reference stays valid across any
    // callback made inside one.
    class BusyScope {
      public:
        explicit BusyScope(TweenRunner& runner) : runner_(runner) { ++runner_.busyDepth_; }
        ~BusyScope() { --runner_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        TweenRunner& runner_;
    };

    // Runs a control call on a live tween that is not nested in a sequence.
    template <class Fn>
    void Control(TweenId id, Fn&& fn) {
        Slot* slot = Resolve(id);
        if (!slot || slot->parent != detail::kNoTween) return;
        {
            BusyScope busy(*this);
            fn(id.index);
        }
        FlushIfIdle();
    }

    // pool (TweenRunner.cpp)
    Slot& At(std::uint32_t index) {
        return (*blocks_[index >> kBlockShift])[index & (kBlockSize - 1)];
    }
    const Slot& At(std::uint32_t index) const {
        return (*blocks_[index >> kBlockShift])[index & (kBlockSize - 1)];
    }
    Slot* Resolve(TweenId id);
    const Slot* Resolve(TweenId id) const;
    std::uint32_t Allocate(detail::TweenProperty property, Node* target, float seconds);
    Tween Make(detail::TweenProperty property, Node* target, float seconds);
    Tween MakeVec2(detail::TweenProperty property, Node& node, Vec2 target, unsigned char axes,
                   float seconds);
    detail::TweenExtra& Extra(Slot& slot);
    void KillIndex(std::uint32_t index);
    void FlushIfIdle();
    void RunStepHooks(const FrameTime& frame);
    // The live top-level tween an entry of order_ stands for, or nullptr.
    Slot* TopLevel(TweenId entry) {
        Slot& slot = At(entry.index);
        return slot.alive && slot.generation == entry.generation && slot.parent == detail::kNoTween
                   ? &slot
                   : nullptr;
    }
    template <class Fn>
    int ForEachTagged(int tag, Fn&& fn);

    // control (TweenControl.cpp), by slot index
    void PlayForward(std::uint32_t index);
    void PlayBackwards(std::uint32_t index);
    void Play(std::uint32_t index);
    void Restart(std::uint32_t index);
    void Goto(std::uint32_t index, float seconds, bool andPlay);
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);
    void Advance(std::uint32_t index, float deltaSeconds);
    void AdvanceBackwards(std::uint32_t index, float deltaSeconds);
    void FinishForward(std::uint32_t index);
    void FinishBackward(std::uint32_t index);
    void AddToSequence(std::uint32_t sequence, float atSeconds, TweenId child);
    void AddCallback(std::uint32_t sequence, float atSeconds, std::function<void()> callback);
    bool IsTargetGone(const Slot& slot) const;

    // rendering (TweenRender.cpp)
    void Begin(std::uint32_t index);
    // Each returns false when a callback changed or killed the tween it renders.
    bool Render(std::uint32_t index, float newElapsed, float oldElapsed, bool fire, bool fromStart,
                bool forward);
    // Render for a tween whose target is known to be there (just checked, and no
    // outside code ran since).
    bool RenderLive(std::uint32_t index, float newElapsed, float oldElapsed, bool fire,
                    bool fromStart, bool forward);
    // The last target asked about, and whether it was gone.
    struct GoneCache {
        const Node* node = nullptr;
        bool gone = false;
    };
    bool TargetGoneCached(const Slot& slot, GoneCache& cache) const;
    bool RenderSequenceLoops(std::uint32_t index, float newElapsed, float oldElapsed, bool fire,
                             bool fromStart, bool forward);
    bool RenderSequenceSpan(std::uint32_t index, float fromLocal, float toLocal, bool fire,
                            bool fromStart, bool forward);
    void Apply(Slot& slot, float localSeconds, bool forward);
    void Capture(Slot& slot);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::uint32_t slotCount_ = 0;  // slots ever handed out
    std::vector<std::uint32_t> freeSlots_;
    // Top-level tweens in the order they were made. Entries of killed or nested
    // tweens are left in place and skipped (the generation tells a stale entry
    // from a new tween in the same slot), and swept out in one pass once they
    // pile up: sweeping on every kill made each kill cost a walk of all tweens.
    std::vector<TweenId> order_;
    std::size_t staleInOrder_ = 0;          // about how many entries of order_ are stale
    std::vector<std::uint32_t> toRelease_;  // killed, released when no callback runs
    std::size_t activeCount_ = 0;
    int busyDepth_ = 0;
    bool stepping_ = false;
    Random ownRandom_{0x7EE9u};
    Random* random_ = &ownRandom_;
    std::vector<std::pair<Owner, std::function<void(const FrameTime&)>>> stepHooks_;
    std::shared_ptr<TweenRunner*> self_;  // handles watch this to outlive the runner safely
};

}  // namespace engine
