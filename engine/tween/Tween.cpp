// The handle calls: each resolves its tween (doing nothing when it is gone) and
// forwards to the runner.
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenRunner.h"

namespace engine {

using detail::kNoTween;

// The lock lasts just for this call, so the raw pointer returned is for immediate use and must not
// be stored.
template <class Self>
TweenRunner* BasicTween<Self>::Runner() const {
    const std::shared_ptr<TweenRunner*> runner = runner_.lock();
    return runner ? *runner : nullptr;
}

// A setter changes a live tween that is not yet handed to a sequence.
template <class Self>
template <class Fn>
Self& BasicTween<Self>::Edit(Fn&& change) {
    if (TweenRunner* runner = Runner()) {
        if (detail::TweenSlot* slot = runner->Resolve(id_); slot && slot->parent == kNoTween) {
            change(*slot);
        }
    }
    // The handle comes back even when the change was skipped, so a chain on an ended tween runs
    // through without effect.
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease, float parameter) {
    // There is no check for a started tween here: a new ease takes hold in the middle of a play.
    return Edit([&](detail::TweenSlot& slot) {
        slot.ease = ease;
        slot.easeParameter = parameter;
    });
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    // The comparison is false for NaN as well as for negative values, so both become no delay.
    const float delay = seconds > 0.0f ? seconds : 0.0f;
    return Edit([&](detail::TweenSlot& slot) {
        // Once the tween has begun its delay is fixed. Before that both fields are set: Advance
        // counts delayLeftSeconds down, and Restart refills it from delaySeconds.
        if (slot.started) return;
        slot.delaySeconds = delay;
        slot.delayLeftSeconds = delay;
    });
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
    return Edit([&](detail::TweenSlot& slot) {
        slot.loops = loops < 0 ? kLoopForever : loops;
        slot.loopType = type;
    });
}

template <class Self>
Self& BasicTween<Self>::SetClock(ClockKind clock) {
    return Edit([&](detail::TweenSlot& slot) { slot.clock = clock; });
}

template <class Self>
Self& BasicTween<Self>::SetTag(int tag) {
    return Edit([&](detail::TweenSlot& slot) { slot.tag = tag; });
}

template <class Self>
Self& BasicTween<Self>::SetAutoKill(bool autoKill) {
    return Edit([&](detail::TweenSlot& slot) { slot.autoKill = autoKill; });
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    return Edit([&](detail::TweenSlot& slot) {
        // Ignored once the tween has started, unlike the ease, the loops or the clock.
        if (!slot.started) slot.relative = relative;
    });
}

template <class Self>
Self& BasicTween<Self>::SetLink(Owner owner) {
    return Edit([&](detail::TweenSlot& slot) { slot.link = std::move(owner); });
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback. A new one set from inside the running OnComplete stays,
    // because FinishForward puts the old one back only when the field is still empty.
    return Edit([&](detail::TweenSlot& slot) { slot.onComplete = std::move(callback); });
}

template <class Self>
Self& BasicTween<Self>::OnRewind(std::function<void()> callback) {
    return Edit([&](detail::TweenSlot& slot) { slot.onRewind = std::move(callback); });
}

// --- control -------------------------------------------------------------------------------

template <class Self>
Self& BasicTween<Self>::Pause() {
    // Clears just the playing flag. Position, direction and remaining delay stay, so Play goes on
    // from the same spot.
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->At(index).playing = false; });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::Play() {
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->Play(index); });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::PlayForward() {
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->PlayForward(index); });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::PlayBackwards() {
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->PlayBackwards(index); });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::Restart() {
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->Restart(index); });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& BasicTween<Self>::Goto(float seconds, bool andPlay) {
    if (TweenRunner* runner = Runner()) {
        // The seconds are passed on unchecked; the runner's Goto clamps them to the timeline and
        // turns NaN into 0.
        runner->Control(id_, [runner, seconds, andPlay](std::uint32_t index) {
            runner->Goto(index, seconds, andPlay);
        });
    }
    return static_cast<Self&>(*this);
}

template <class Self>
void BasicTween<Self>::Complete() {
    if (TweenRunner* runner = Runner()) {
        runner->Control(id_, [runner](std::uint32_t index) { runner->Complete(index); });
    }
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) {
    if (TweenRunner* runner = Runner()) {
        // With complete set, OnComplete can run inside this call, before the tween is ended.
        runner->Control(id_,
                        [runner, complete](std::uint32_t index) { runner->Kill(index, complete); });
    }
}

// --- queries -------------------------------------------------------------------------------

template <class Self>
bool BasicTween<Self>::IsActive() const {
    const TweenRunner* runner = Runner();
    return runner && runner->Resolve(id_) != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    const TweenRunner* runner = Runner();
    const detail::TweenSlot* slot = runner ? runner->Resolve(id_) : nullptr;
    return slot && slot->playing;
}

template <class Self>
bool BasicTween<Self>::IsBackwards() const {
    const TweenRunner* runner = Runner();
    const detail::TweenSlot* slot = runner ? runner->Resolve(id_) : nullptr;
    return slot && slot->backwards;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    const TweenRunner* runner = Runner();
    const detail::TweenSlot* slot = runner ? runner->Resolve(id_) : nullptr;
    // The started test keeps a zero-length tween that has not played yet from counting as
    // complete. Position decides the rest: a Goto to the end makes this true although OnComplete
    // did not run, and PlayBackwards from the end makes it false at once.
    return slot && slot->started && !slot->backwards &&
           slot->elapsedSeconds >= slot->TotalSeconds();
}

template <class Self>
float BasicTween<Self>::ElapsedSeconds() const {
    const TweenRunner* runner = Runner();
    const detail::TweenSlot* slot = runner ? runner->Resolve(id_) : nullptr;
    // On an endless loop this falls back after a period, since Advance wraps the position: one
    // round for a restart loop, two for a yoyo.
    return slot ? slot->elapsedSeconds : 0.0f;
}

template <class Self>
float BasicTween<Self>::DurationSeconds() const {
    const TweenRunner* runner = Runner();
    const detail::TweenSlot* slot = runner ? runner->Resolve(id_) : nullptr;
    // For a sequence this is the length built so far, and it can grow with further items until the
    // first play.
    return slot ? slot->durationSeconds : 0.0f;
}

// The member bodies live in this file and the header declares these instantiations extern, so a
// new handle type needs its own line here or its calls will not link.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// --- sequences -----------------------------------------------------------------------------

Sequence& Sequence::Append(const Tween& tween) {
    // The current duration is the insertion time. On a 0.3 s timeline, a tween of 0.2 s with a
    // delay of 0.1 s starts at 0.4 and moves the end to 0.6.
    if (TweenRunner* runner = Runner()) {
        if (const detail::TweenSlot* slot = runner->Resolve(id_)) {
            runner->AddToSequence(id_.index, slot->durationSeconds, tween.id_);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenRunner* runner = Runner()) {
        if (detail::TweenSlot* slot = runner->Resolve(id_)) {
            // lastStartSeconds is the last tween's insertion time before its own delay, so a
            // joined tween does not wait for that delay. Intervals and callbacks leave it
            // unchanged: a Join after AppendInterval still lands beside the last tween.
            runner->AddToSequence(id_.index, runner->Extra(*slot).lastStartSeconds, tween.id_);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (TweenRunner* runner = Runner()) {
        // A negative or NaN time becomes 0 in AddToSequence. The insertion also becomes the
        // reference for the next Join.
        if (runner->Resolve(id_)) runner->AddToSequence(id_.index, atSeconds, tween.id_);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* runner = Runner()) {
        // This path does not go through AddToSequence, so it checks for a started or nested
        // sequence itself and ignores the call without a warning. A trailing interval postpones
        // OnComplete, because the timeline has to reach its new end.
        if (detail::TweenSlot* slot = runner->Resolve(id_);
            slot && !slot->started && slot->parent == kNoTween && seconds > 0.0f) {
            slot->durationSeconds += seconds;
        }
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRunner* runner = Runner()) {
        if (const detail::TweenSlot* slot = runner->Resolve(id_)) {
            // The callback sits exactly at the current end, so the timeline gets no longer and a
            // following Append starts at that same time.
            runner->AddCallback(id_.index, slot->durationSeconds, std::move(callback));
        }
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenRunner* runner = Runner()) {
        // A time past the end stretches the timeline: a callback at 0.8 on a 0.5 s sequence makes
        // it 0.8 s long.
        if (runner->Resolve(id_)) runner->AddCallback(id_.index, atSeconds, std::move(callback));
    }
    return *this;
}

}  // namespace engine
