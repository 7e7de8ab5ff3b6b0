// Handles to tweens and sequences made by a TweenRunner. A handle is weak: it
// never owns the tween, and every call on a handle whose tween has ended (or whose
// runner is gone) does nothing and reports "not active".
//
// Setters chain and are meant for the moment of creation:
//   runner.Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(f);
// A reusable tween (SetAutoKill(false), usually built paused) stays alive when it
// finishes and can be played forward and backwards any number of times; it takes
// its start values from the widget when it first plays.
//
// Callbacks: OnComplete runs when a forward play reaches the end (also through
// Complete()); OnRewind when a backwards play reaches the start. A tween that is
// killed, or whose node or link dies, ends without either.
#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Owner.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenRunner;
class Tween;

// The calls shared by Tween and Sequence; each setter returns the handle's own
// type so chains keep it.
template <class Self>
class BasicTween {
  public:
    // --- settings (chain) ----------------------------------------------------------
    Self& SetEase(Ease ease, float parameter = kDefaultEaseParameter);
    // Waits this long before the first forward play starts (and again on Restart).
    Self& SetDelay(float seconds);
    // 1 plays once; kLoopForever (any negative count) never ends. A yoyo round
    // runs backwards, so an even count of yoyo rounds ends at the start values.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The clock this tween runs on; nested tweens follow their sequence's clock.
    Self& SetClock(ClockKind clock);
    // Groups tweens for the runner's *Tag calls; 0 means none.
    Self& SetTag(int tag);
    // False keeps the tween alive after it finishes, for playing it again.
    Self& SetAutoKill(bool autoKill);
    // End values become offsets from the start values.
    Self& SetRelative(bool relative = true);
    // Ends the tween quietly when this owner dies too (its target node always does).
    Self& SetLink(Owner owner);
    Self& OnComplete(std::function<void()> callback);
    Self& OnRewind(std::function<void()> callback);

    // --- control ---------------------------------------------------------------------
    Self& Pause();
    // Resumes in the current direction.
    Self& Play();
    // Plays towards the end; nothing when already there.
    Self& PlayForward();
    // Plays back towards the start values; nothing when already at the start.
    Self& PlayBackwards();
    // Back to the start values (no callbacks), then plays forward from 0, delay included.
    Self& Restart();
    // Jumps to `seconds` of the whole timeline (delay excluded) without running
    // callbacks or completing, then pauses there unless andPlay.
    Self& Goto(float seconds, bool andPlay = false);
    // Jumps to the end values and runs OnComplete (then ends, unless auto-kill is
    // off). No effect on a tween that loops forever.
    void Complete();
    // Ends the tween where it is, without callbacks, or through Complete() first.
    void Kill(bool complete = false);

    // --- queries ---------------------------------------------------------------------
    // The tween still exists (a finished reusable tween does).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    // At the end of a forward play.
    bool IsComplete() const;
    // Position on the timeline, seconds, delay excluded.
    float ElapsedSeconds() const;
    // One round, seconds, delay excluded.
    float DurationSeconds() const;

  protected:
    friend class TweenRunner;
    BasicTween() = default;
    BasicTween(std::weak_ptr<TweenRunner*> runner, detail::TweenId id)
        : runner_(std::move(runner)), id_(id) {}
    TweenRunner* Runner() const;
    template <class Fn>
    Self& Edit(Fn&& change);

    std::weak_ptr<TweenRunner*> runner_;
    detail::TweenId id_;
};

class Tween : public BasicTween<Tween> {
  public:
    Tween() = default;

  private:
    friend class TweenRunner;
    friend class Sequence;
    using BasicTween::BasicTween;
};

// A timeline of tweens and callbacks at time offsets, played as one tween. Build
// it before it first plays; nested tweens stop being controllable on their own.
// A nested tween whose node is gone just stops moving it; the sequence itself
// runs on and completes, unless it was bound to an owner with SetLink.
class Sequence : public BasicTween<Sequence> {
  public:
    Sequence() = default;
    // The sequence as a plain tween handle (to nest it in another sequence).
    operator Tween() const { return Tween(runner_, id_); }

    // Adds the tween at the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // Adds the tween at the start of the last appended or inserted tween.
    Sequence& Join(const Tween& tween);
    // Adds the tween at `atSeconds` on the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    // Lengthens the timeline by a pause.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Runs the callback when a forward play passes `atSeconds`.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    friend class TweenRunner;
    using BasicTween::BasicTween;
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

}  // namespace engine
