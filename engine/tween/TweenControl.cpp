// Playing, pausing, jumping and finishing tweens, and building sequences. Every
// function here works on a live slot index; callers have resolved the handle and
// hold a BusyScope, so slot references stay valid across callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

using detail::kNoTween;
using detail::TweenProperty;

namespace {

// A tween that has not started is not at its end even when its length is zero, so it can still be
// played once.
bool IsAtEnd(const detail::TweenSlot& slot) {
    return slot.started && slot.elapsedSeconds >= slot.TotalSeconds();
}

bool IsAtStart(const detail::TweenSlot& slot) {
    return !slot.started || slot.elapsedSeconds <= 0.0f;
}

}  // namespace

// --- playing -------------------------------------------------------------------------------

void TweenRunner::PlayForward(std::uint32_t index) {
    Slot& slot = At(index);
    if (slot.backwards) {
        slot.backwards = false;
        // Advance and AdvanceBackwards compare the version after rendering. The change tells a
        // step in progress that a callback turned the tween round, so that step does not go on to
        // finish it.
        ++slot.version;
    }
    slot.playing = !IsAtEnd(slot);
}

// The position is kept, so a tween turned round at 0.2 s needs 0.2 s to get back. One that has not
// started is marked backwards but stays stopped, and Play leaves it stopped until the direction
// changes.
void TweenRunner::PlayBackwards(std::uint32_t index) {
    Slot& slot = At(index);
    if (!slot.backwards) {
        slot.backwards = true;
        ++slot.version;
    }
    slot.playing = !IsAtStart(slot);
}

void TweenRunner::Play(std::uint32_t index) {
    Slot& slot = At(index);
    slot.playing = slot.backwards ? !IsAtStart(slot) : !IsAtEnd(slot);
}

void TweenRunner::Restart(std::uint32_t index) {
    Slot& slot = At(index);
    // A restart from inside OnComplete or OnRewind is recognised by this new version, which spares
    // the tween from auto-kill.
    ++slot.version;
    // Back to the start values without callbacks, then a fresh forward play.
    if (slot.started && slot.elapsedSeconds > 0.0f) {
        Render(index, 0.0f, slot.elapsedSeconds, false, false, false);
    }
    // The started flag stays set, so Begin does not run again for the new play.
    slot.elapsedSeconds = 0.0f;
    slot.delayLeftSeconds = slot.delaySeconds;
    slot.backwards = false;
    slot.freshStart = true;
    slot.playing = true;
}

void TweenRunner::Goto(std::uint32_t index, float seconds, bool andPlay) {
    Slot& slot = At(index);
    if (IsTargetGone(slot)) {
        KillIndex(index);
        return;
    }
    ++slot.version;
    // NaN is tested first because clamp would let it through.
    float target = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, slot.TotalSeconds());
    if (slot.IsInfinite()) {
        const float period = slot.durationSeconds * (slot.loopType == LoopType::Yoyo ? 2.0f : 1.0f);
        // Whole periods are dropped: with a 0.5 s yoyo the period is 1.0, so 1.3 becomes 0.3.
        target = std::fmod(target, period);
    }
    if (!slot.started) Begin(index);
    // A jump uses up what is left of the delay, so playing on starts moving at once.
    slot.delayLeftSeconds = 0.0f;
    const float old = slot.elapsedSeconds;
    slot.elapsedSeconds = target;
    Render(index, target, old, false, false, target >= old);
    // Landing on 0 counts as a fresh start, so the next forward step renders even if no time has
    // passed.
    slot.freshStart = target <= 0.0f;
    // A forward jump to the very end stays stopped even with andPlay, and OnComplete does not run.
    slot.playing = andPlay && (slot.backwards ? !IsAtStart(slot) : !IsAtEnd(slot));
}

// Works from any position and either direction, skipping the remaining delay. On a finished
// reusable tween it runs OnComplete again.
void TweenRunner::Complete(std::uint32_t index) {
    Slot& slot = At(index);
    if (slot.IsInfinite()) return;
    if (IsTargetGone(slot)) {
        KillIndex(index);
        return;
    }
    ++slot.version;
    if (!slot.started) Begin(index);
    slot.delayLeftSeconds = 0.0f;
    slot.backwards = false;
    const float old = slot.elapsedSeconds;
    const float total = slot.TotalSeconds();
    slot.elapsedSeconds = total;
    Render(index, total, old, false, slot.freshStart, true);
    slot.freshStart = false;
    FinishForward(index);
}

void TweenRunner::Kill(std::uint32_t index, bool complete) {
    if (complete) Complete(index);
    // Ends what Complete left alive: an endless loop, a tween with auto-kill off, or one its
    // callback restarted.
    KillIndex(index);
}

// --- stepping ------------------------------------------------------------------------------

void TweenRunner::Advance(std::uint32_t index, float deltaSeconds) {
    Slot& slot = At(index);
    if (slot.delayLeftSeconds > 0.0f) {
        // With 0.010 s of delay left and a 0.016 s frame this reaches -0.006, so the tween moves
        // by 0.006 s in the same step.
        slot.delayLeftSeconds -= deltaSeconds;
        if (slot.delayLeftSeconds > 0.0f) return;
        // The part of the frame past the delay already counts.
        deltaSeconds = -slot.delayLeftSeconds;
        slot.delayLeftSeconds = 0.0f;
    }
    if (!slot.started) Begin(index);
    const float total = slot.TotalSeconds();
    const float old = slot.elapsedSeconds;
    const float now = std::min(old + deltaSeconds, total);
    // On its first step a zero-length tween has now equal to old. The flag carries it past the
    // next check, so it renders and finishes.
    const bool fromStart = slot.freshStart;
    if (now == old && !fromStart) return;  // a stopped clock changes nothing
    // Stored before rendering, so a position set by a callback through Goto or Restart is not
    // overwritten afterwards.
    slot.elapsedSeconds = now;
    slot.freshStart = false;
    const std::uint32_t version = slot.version;
    // Step checked the target just before: no second walk up its parents.
    if (!RenderLive(index, now, old, true, fromStart, true)) return;
    if (!slot.alive || slot.version != version) return;
    if (now >= total) {
        FinishForward(index);
    } else if (slot.IsInfinite()) {
        // Endless loops keep their position small, so float precision never wears out.
        const float period = slot.durationSeconds * (slot.loopType == LoopType::Yoyo ? 2.0f : 1.0f);
        // The wrap comes after rendering, which therefore sees the unbroken move from old to now
        // across the end of the round.
        if (now >= period) slot.elapsedSeconds = std::fmod(now, period);
    }
}

void TweenRunner::AdvanceBackwards(std::uint32_t index, float deltaSeconds) {
    Slot& slot = At(index);
    const float old = slot.elapsedSeconds;
    const float now = std::max(old - deltaSeconds, 0.0f);
    // A stopped clock returns here in mid-timeline, but a position of 0 goes on so that the rewind
    // can finish.
    if (now == old && now > 0.0f) return;
    slot.elapsedSeconds = now;
    const std::uint32_t version = slot.version;
    if (!RenderLive(index, now, old, false, false, false)) return;
    if (!slot.alive || slot.version != version) return;
    if (now <= 0.0f) FinishBackward(index);
}

void TweenRunner::FinishForward(std::uint32_t index) {
    Slot& slot = At(index);
    // Cleared before the callback, so a Restart or PlayBackwards made there keeps its own playing
    // state.
    slot.playing = false;
    ++slot.version;
    const std::uint32_t version = slot.version;
    if (slot.onComplete) {
        // Moved out for the call, so the callback may set a new one on its own handle.
        std::function<void()> callback = std::move(slot.onComplete);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
        // check after the call to be reliable.
        slot.onComplete = nullptr;
        callback();
        if (slot.alive && !slot.onComplete) slot.onComplete = std::move(callback);
    }
    // A callback that replayed or restarted the tween keeps it alive.
    if (slot.alive && slot.version == version && slot.autoKill) KillIndex(index);
}

// Mirrors FinishForward with OnRewind. Auto-kill applies here too, so a tween played back to its
// start ends unless it is reusable.
void TweenRunner::FinishBackward(std::uint32_t index) {
    Slot& slot = At(index);
    slot.playing = false;
    ++slot.version;
    const std::uint32_t version = slot.version;
    if (slot.onRewind) {
        std::function<void()> callback = std::move(slot.onRewind);
        slot.onRewind = nullptr;
        callback();
        if (slot.alive && !slot.onRewind) slot.onRewind = std::move(callback);
    }
    if (slot.alive && slot.version == version && slot.autoKill) KillIndex(index);
}

// --- sequences -----------------------------------------------------------------------------

void TweenRunner::AddToSequence(std::uint32_t sequence, float atSeconds, TweenId child) {
    Slot& owner = At(sequence);
    // A handle whose tween has ended resolves to null and is refused with the same warning as a
    // tween already nested or started.
    Slot* nested = Resolve(child);
    if (!nested || child.index == sequence || nested->parent != kNoTween || nested->started ||
        owner.started || owner.parent != kNoTween) {
        LogWarning("tween: a sequence takes only new tweens, before it first plays");
        return;
    }
    if (nested->IsInfinite()) {
        LogWarning("tween: an endless loop cannot sit in a sequence; it plays once");
        // Must precede the length calculation at the end, which needs a finite total from the
        // nested tween.
        nested->loops = 1;
    }
    const float at = std::isnan(atSeconds) ? 0.0f : std::max(atSeconds, 0.0f);
    const float start = at + nested->delaySeconds;
    // The delay is now part of the start offset; left in place it would be counted a second time.
    nested->delaySeconds = 0.0f;
    nested->delayLeftSeconds = 0.0f;
    nested->parent = sequence;
    nested->playing = false;  // the sequence plays it from now on
    ++staleInOrder_;          // its entry in order_ is skipped from now on
    detail::TweenExtra& extra = Extra(owner);
    extra.items.push_back({start, child.index, nullptr});
    extra.lastStartSeconds = at;
    // Taking the larger value keeps a short tween from cutting the timeline: 0.3 s inserted at 0.2
    // leaves a 1.0 s sequence at 1.0.
    owner.durationSeconds = std::max(owner.durationSeconds, start + nested->TotalSeconds());
}

void TweenRunner::AddCallback(std::uint32_t sequence, float atSeconds,
                              std::function<void()> callback) {
    Slot& owner = At(sequence);
    if (owner.started || owner.parent != kNoTween) {
        LogWarning("tween: a sequence takes callbacks only before it first plays");
        return;
    }
    const float at = std::isnan(atSeconds) ? 0.0f : std::max(atSeconds, 0.0f);
    // An item with kNoTween in place of a child index is a callback.
    Extra(owner).items.push_back({at, kNoTween, std::move(callback)});
    owner.durationSeconds = std::max(owner.durationSeconds, at);
}

}  // namespace engine
