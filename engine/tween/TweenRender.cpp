// Turning a tween's position on its timeline into property values: start values,
// loops, sequence timelines with their callbacks, and the write to each property.
#include <algorithm>
#include <cmath>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RichText.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/detail/Shake.h"

namespace engine {

using detail::kAxisX;
using detail::kAxisXY;
using detail::kAxisY;
using detail::kNoTween;
using detail::TweenProperty;
using detail::TweenSlot;

namespace {

// One place on a looping timeline: which round, counted from 0, and where in it. The defaults,
// round 0 at 0 seconds, are what PointAt returns for a tween without length.
struct LoopPoint {
    int loop = 0;
    float local = 0.0f;  // position within the round, already mirrored for yoyo
};

float RoundEnd(const TweenSlot& slot, int loop);

// Splits the total elapsed time into a round and a position within it. With a duration of 2, three
// yoyo loops and elapsed 3.5, floor(3.5 / 2) gives round 1 and 1.5 seconds into it, mirrored to
// local 0.5. A time exactly between two rounds belongs to the later one: elapsed 2 is round 1, not
// the end of round 0.
LoopPoint PointAt(const TweenSlot& slot, float elapsed) {
    const float duration = slot.durationSeconds;
    // Keeps the divisions below from dividing by zero. Apply then picks the start or end value of
    // an instant tween by direction.
    if (duration <= 0.0f) return {};
    // A negative loop count has no last round, so it skips this test and the cap below. Otherwise
    // the end depends on the last round: two yoyo loops finish at local 0, three at the full
    // duration.
    if (slot.loops >= 0 && elapsed >= slot.TotalSeconds()) {
        // Exactly on the last round's end, whatever the float sums came to.
        const int last = std::max(slot.loops, 1) - 1;
        return {last, RoundEnd(slot, last)};
    }
    float rounds = std::floor(elapsed / duration);
    // The float division may round up to a whole number just before the total is reached. The cap
    // keeps that from opening a round past the last one; three loops allow rounds 0 to 2.
    if (slot.loops >= 0) rounds = std::min(rounds, static_cast<float>(std::max(slot.loops, 1) - 1));
    rounds = std::max(rounds, 0.0f);
    const int loop = static_cast<int>(rounds);
    // Rounding can push the remainder slightly below 0 or above the duration, and a negative
    // elapsed time would too, so it is held within the round.
    float local = std::clamp(elapsed - rounds * duration, 0.0f, duration);
    if (slot.loopType == LoopType::Yoyo && loop % 2 == 1) local = duration - local;
    return {loop, local};
}

// Where a round begins and ends in local time (a yoyo round runs backwards).
float RoundStart(const TweenSlot& slot, int loop) {
    return slot.loopType == LoopType::Yoyo && loop % 2 == 1 ? slot.durationSeconds : 0.0f;
}
// With a duration of 2, yoyo round 0 runs from 0 to 2 and round 1 from 2 to 0, so one round ends
// where the next begins. A restarting loop ends at 2 and begins at 0, which is the jump
// RenderSequenceLoops has to make.
float RoundEnd(const TweenSlot& slot, int loop) {
    return slot.loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : slot.durationSeconds;
}

// Not clamped: an eased value beyond 1 runs past the goal, so 10 to 20 at 1.1 gives 21. Callers
// whose property has hard limits clamp the result or the eased value.
float Lerp(const TweenSlot& slot, int i, float eased) {
    return slot.from[i] + (slot.to[i] - slot.from[i]) * eased;
}

// Whether rendering the tween may call code of the game (a setter, a slider's
// listeners, a nested timeline's callbacks), which may destroy nodes.
bool RunsOutsideCode(const TweenSlot& slot) {
    // Tweens without a target are floats, sequences and intervals. An interval calls nothing
    // itself, but counting it in costs just one more look at the target.
    return !slot.HasTarget() || slot.property == TweenProperty::SliderValue;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Replaces only the axes in the slot's mask and hands the others back as they are now. That lets
// an x tween and a y tween run on the same node without overwriting each other.
Vec2 Masked(Vec2 current, const TweenSlot& slot, float eased) {
    if (slot.axes & kAxisX) current.x = Lerp(slot, 0, eased);
    if (slot.axes & kAxisY) current.y = Lerp(slot, 1, eased);
    return current;
}

// Resolves Paint::Auto against the components the node has now.
Paint ResolvePaint(const Node& node, Paint paint, bool alpha) {
    // A paint chosen explicitly is kept even if the node lacks that component; the reads and
    // writes then find nothing and do nothing. For Auto the order matters: a node with both an
    // Image and a Text has its Image painted, and a CanvasGroup is considered for alpha only.
    if (paint != Paint::Auto) return paint;
    if (alpha && node.HasComponent<CanvasGroup>()) return Paint::CanvasGroup;
    if (node.HasComponent<Image>()) return Paint::Image;
    if (node.HasComponent<Text>()) return Paint::Text;
    return Paint::Auto;  // nothing to paint; the tween just runs its time
}

// Returns a pointer into the component, or null when it is missing or when the paint is Auto or
// CanvasGroup. Callers have to test it, and they ask again for each write instead of keeping the
// pointer.
Color* PaintedColor(const Node& node, Paint paint) {
    if (paint == Paint::Image) {
        if (Image* image = node.GetComponent<Image>()) return &image->color;
    } else if (paint == Paint::Text) {
        if (Text* text = node.GetComponent<Text>()) return &text->color;
    }
    return nullptr;
}

// The point `eased` of the way along start -> waypoints, by distance travelled.
Vec2 PathPoint(Vec2 start, const detail::TweenExtra& extra, float eased) {
    // For start (0,0) and waypoints (3,0), (3,4) the distances are 0, 3, 7. At eased 0.5 the
    // wanted distance is 3.5, which falls in leg 1, an eighth of its length of 4 along, giving (3,
    // 0.5). Measuring by distance keeps the speed even however unequal the legs are.
    const std::vector<Vec2>& path = extra.path;
    const std::vector<float>& distance = extra.pathDistance;  // [0] is the start
    // The distances are filled by Capture and hold one entry more than the path. An empty path or
    // a table that does not match it leaves the node at its start.
    if (path.empty() || distance.size() != path.size() + 1) return start;
    const float total = distance.back();
    if (total <= 0.0f) return eased <= 0.0f ? start : path.back();
    const float wanted = std::clamp(eased, 0.0f, 1.0f) * total;
    // The search skips entry 0, the start, so the entry found is at least 1 and the leg index
    // cannot drop below 0.
    const auto it = std::lower_bound(distance.begin() + 1, distance.end(), wanted);
    const std::size_t leg =
        std::min<std::size_t>(static_cast<std::size_t>(it - distance.begin()) - 1, path.size() - 1);
    const Vec2 from = leg == 0 ? start : path[leg - 1];
    const float length = distance[leg + 1] - distance[leg];
    // A leg without length is met at distance 0 when the first waypoint lies on the start. Taking
    // its end avoids dividing by zero.
    const float along = length > 0.0f ? (wanted - distance[leg]) / length : 1.0f;
    return Vec2::Lerp(from, path[leg], along);
}

}  // namespace

// --- start values --------------------------------------------------------------------------

void TweenRunner::Begin(std::uint32_t index) {
    // Has to run before the first render, since it fixes the start values and the item order that
    // rendering relies on. The started flag also tells the backward pass which nested tweens have
    // a start value to return to.
    Slot& slot = At(index);
    slot.started = true;
    if (slot.property == TweenProperty::Sequence) {
        // Equal starts keep the order they were added in.
        std::stable_sort(slot.extra->items.begin(), slot.extra->items.end(),
                         [](const detail::SequenceItem& a, const detail::SequenceItem& b) {
                             return a.startSeconds < b.startSeconds;
                         });
        return;
    }
    Capture(slot);
}

// Reads the property's present value into `from` and turns a relative goal into an absolute one.
// It is meant to run once per start: a relative goal of 5 from 10 becomes 15, and a second run
// would add the start again.
void TweenRunner::Capture(Slot& slot) {
    Node* node = slot.target.Get();
    // With the target gone there is nothing to read, and the cases below use the node without a
    // check. Tweens made without a target pass through to their own early return.
    if (slot.HasTarget() && !node) return;
    float* from = slot.from;
    switch (slot.property) {
        case TweenProperty::Interval:
        case TweenProperty::Sequence:
        case TweenProperty::Float:
            return;  // no target; Float was given its start
        case TweenProperty::Position: {
            const Vec2 p = node->Position();
            from[0] = p.x;
            from[1] = p.y;
            break;
        }
        case TweenProperty::LocalPosition:
        case TweenProperty::ShakePosition: {
            const Vec2 p = node->LocalPosition();
            from[0] = p.x;
            from[1] = p.y;
            break;
        }
        case TweenProperty::AnchoredPosition: {
            const Vec2 p = node->AnchoredPosition();
            from[0] = p.x;
            from[1] = p.y;
            break;
        }
        case TweenProperty::SizeDelta: {
            const Vec2 s = node->SizeDelta();
            from[0] = s.x;
            from[1] = s.y;
            break;
        }
        case TweenProperty::Scale: {
            const Vec2 s = node->LocalScale();
            from[0] = s.x;
            from[1] = s.y;
            break;
        }
        case TweenProperty::Rotation:
        case TweenProperty::ShakeRotation:
            from[0] = node->LocalRotation();
            break;
        case TweenProperty::LocalEuler: {
            const Vec3 e = node->LocalEuler();
            from[0] = e.x;
            from[1] = e.y;
            from[2] = e.z;
            break;
        }
        case TweenProperty::Tint: {
            // The choice is stored in the slot, so later writes go to the same kind of component
            // even if others are added to the node meanwhile.
            slot.paint = ResolvePaint(*node, slot.paint, false);
            if (const Color* color = PaintedColor(*node, slot.paint)) {
                from[0] = color->r;
                from[1] = color->g;
                from[2] = color->b;
                from[3] = color->a;
            }
            break;
        }
        case TweenProperty::Fade: {
            slot.paint = ResolvePaint(*node, slot.paint, true);
            // A CanvasGroup holds a plain alpha and not a color, so it is handled apart from
            // PaintedColor, which returns null for it.
            if (slot.paint == Paint::CanvasGroup) {
                if (const CanvasGroup* group = node->GetComponent<CanvasGroup>()) {
                    from[0] = group->alpha;
                }
            } else if (const Color* color = PaintedColor(*node, slot.paint)) {
                from[0] = color->a;
            }
            break;
        }
        case TweenProperty::SliderValue:
            if (const Slider* slider = node->GetComponent<Slider>()) from[0] = slider->Value();
            break;
        case TweenProperty::TypedText: {
            // Typing starts from an empty text; the length follows the text's markup mode.
            detail::TweenExtra& extra = *slot.extra;
            const Text* text = node->GetComponent<Text>();
            // Without a Text the markup is measured as rich. The count must suit the mode, because
            // Apply cuts the string by the same unit: visible length for rich text, code points
            // for plain.
            const bool rich = !text || text->richText;
            extra.visibleLength = rich ? richtext::VisibleLength(extra.markup)
                                       : richtext::CodePointCount(extra.markup);
            from[0] = 0.0f;
            slot.to[0] = static_cast<float>(extra.visibleLength);
            return;  // typing is never relative
        }
        case TweenProperty::LocalPath: {
            detail::TweenExtra& extra = *slot.extra;
            const Vec2 start = node->LocalPosition();
            from[0] = start.x;
            from[1] = start.y;
            // Each waypoint is offset from the start, not from the waypoint before it: from
            // (10,0), the points (1,0) and (2,0) become (11,0) and (12,0). This must come before
            // the distances are measured.
            if (slot.relative) {
                for (Vec2& point : extra.path) point += start;
            }
            // A running total with one more entry than the path; entry 0 stays 0 and stands for
            // the start.
            extra.pathDistance.assign(extra.path.size() + 1, 0.0f);
            Vec2 previous = start;
            for (std::size_t i = 0; i < extra.path.size(); ++i) {
                extra.pathDistance[i + 1] =
                    extra.pathDistance[i] + Vec2::Distance(previous, extra.path[i]);
                previous = extra.path[i];
            }
            return;
        }
    }
    // Shakes add their offset to `from` and never read `to`, so a relative goal means nothing for
    // them.
    if (slot.relative && slot.property != TweenProperty::ShakePosition &&
        slot.property != TweenProperty::ShakeRotation) {
        // All four components are shifted whatever the property uses. For a one-axis tween the
        // other component changes too, but Masked never reads it.
        for (int i = 0; i < 4; ++i) slot.to[i] += from[i];
    }
}

// --- timeline ------------------------------------------------------------------------------

bool TweenRunner::Render(std::uint32_t index, float newElapsed, float oldElapsed, bool fire,
                         bool fromStart, bool forward) {
    // A vanished target counts as rendered, not as an interruption. False is kept for the case
    // where outside code killed or changed a sequence in the middle of rendering, and the caller
    // must then stop.
    if (IsTargetGone(At(index))) return true;
    return RenderLive(index, newElapsed, oldElapsed, fire, fromStart, forward);
}

// Leaves out the target check, so the caller must have made it: Apply uses the node without
// testing it. A plain tween returns true even if its setter killed something, which is why the
// sequence pass checks its own state afterwards.
bool TweenRunner::RenderLive(std::uint32_t index, float newElapsed, float oldElapsed, bool fire,
                             bool fromStart, bool forward) {
    Slot& slot = At(index);
    if (slot.property == TweenProperty::Sequence) {
        return RenderSequenceLoops(index, newElapsed, oldElapsed, fire, fromStart, forward);
    }
    Apply(slot, PointAt(slot, newElapsed).local, forward);
    return true;
}

// Remembers the answer for one node, so a run of tweens on the same node asks once. A null target
// is asked about each time. The caller must reset the cache whenever code that could destroy nodes
// has run.
bool TweenRunner::TargetGoneCached(const Slot& slot, GoneCache& cache) const {
    if (!slot.HasTarget()) return false;
    const Node* target = slot.target.Get();
    if (!target || target != cache.node) {
        cache.node = target;
        cache.gone = IsNodeGone(target);
    }
    return cache.gone;
}

// With a restarting loop of 2 seconds, going from 1.5 to 2.5 plays 1.5 to 2, jumps silently from 2
// to 0, then plays 0 to 0.5. Going back from 2.5 to 1.5 undoes 0.5 to 0, jumps from 0 to 2, then
// undoes 2 to 1.5.
bool TweenRunner::RenderSequenceLoops(std::uint32_t index, float newElapsed, float oldElapsed,
                                      bool fire, bool fromStart, bool forward) {
    const Slot& slot = At(index);
    const LoopPoint from = PointAt(slot, oldElapsed);
    const LoopPoint to = PointAt(slot, newElapsed);
    if (from.loop == to.loop) {
        return RenderSequenceSpan(index, from.local, to.local, fire, fromStart, forward);
    }
    // Across rounds: finish the old round, jump (restart) to where the new one
    // begins, then play into it. Jumps run no callbacks.
    if (forward) {
        // Both ends are worked out before the first span runs, since its callbacks may change the
        // slot.
        const float oldEnd = RoundEnd(slot, from.loop);
        const float newStart = RoundStart(slot, to.loop);
        if (!RenderSequenceSpan(index, from.local, oldEnd, fire, fromStart, true)) return false;
        // Skipped when the new round begins where the old one ended. Otherwise the jump runs in
        // whichever direction leads there, so a restart going forward undoes the nested tweens
        // back to their start values.
        if (oldEnd != newStart &&
            !RenderSequenceSpan(index, oldEnd, newStart, false, false, newStart > oldEnd)) {
            return false;
        }
        // Passing fromStart as true lets a callback placed exactly at the new round's beginning
        // run; the usual test counts only what lies after the old position.
        return RenderSequenceSpan(index, newStart, to.local, fire, true, true);
    }
    const float oldStart = RoundStart(slot, from.loop);
    const float newEnd = RoundEnd(slot, to.loop);
    if (!RenderSequenceSpan(index, from.local, oldStart, false, false, false)) return false;
    if (oldStart != newEnd &&
        !RenderSequenceSpan(index, oldStart, newEnd, false, false, newEnd > oldStart)) {
        return false;
    }
    return RenderSequenceSpan(index, newEnd, to.local, false, false, false);
}

bool TweenRunner::RenderSequenceSpan(std::uint32_t index, float fromLocal, float toLocal, bool fire,
                                     bool fromStart, bool forward) {
    Slot& slot = At(index);
    // A span without length matters just at the very start, where items placed exactly there still
    // have to be played.
    if (fromLocal == toLocal && !fromStart) return true;
    // The sequence's own ease bends its clock; the nested tweens ease on their own.
    if (slot.ease != Ease::Linear && slot.durationSeconds > 0.0f) {
        const float d = slot.durationSeconds;
        fromLocal = EaseValue(slot.ease, fromLocal / d, slot.easeParameter) * d;
        toLocal = EaseValue(slot.ease, toLocal / d, slot.easeParameter) * d;
    }
    std::vector<detail::SequenceItem>& items = slot.extra->items;
    // A callback can kill or alter this very sequence. KillIndex raises the version, so comparing
    // it after each outside call shows when the item list must not be walked any further.
    const std::uint32_t version = slot.version;
    auto changed = [&slot, version] { return !slot.alive || slot.version != version; };

    // The tweens of a timeline mostly move one node: whether it is gone is asked
    // once, until something that may run outside code (a callback, a setter, a
    // nested timeline) could have destroyed it.
    GoneCache gone;
    if (forward) {
        const float a = fromLocal;
        const float b = toLocal;
        for (std::size_t k = 0; k < items.size(); ++k) {
            detail::SequenceItem& item = items[k];
            const float start = item.startSeconds;
            if (start > b) break;  // sorted: the rest lies ahead
            if (item.child == kNoTween) {
                // A span includes its end but not its beginning, so a callback at 1 runs in the
                // step 0 to 1 and not again in 1 to 2. At the start of a round the beginning is
                // included as well, or a callback at 0 would be lost.
                const bool passed = fromStart ? start >= a : start > a;
                if (!fire || !passed || !item.callback) continue;
                item.callback();
                gone = {};
                if (changed()) return false;
                continue;
            }
            Slot& child = At(item.child);
            const float total = child.TotalSeconds();
            const float end = start + total;
            // A tween already passed needs no more writes. One that has not started is still begun
            // and set to its end, so a large step leaves its final value behind.
            if (end < a && child.started) continue;  // long passed
            if (TargetGoneCached(child, gone)) continue;
            // Starting a nested tween only when the playhead reaches it makes it capture the value
            // the earlier items left, not the one from before the sequence.
            if (!child.started) Begin(item.child);
            // Sequence time becomes the tween's own time. For a tween at 1 lasting 2, the span 0.5
            // to 2 becomes 0 to 1.
            const float childOld = std::clamp(a - start, 0.0f, total);
            const float childNew = std::clamp(b - start, 0.0f, total);
            const bool childFromStart = fromStart ? a <= start : a < start;
            child.elapsedSeconds = childNew;
            // Read before rendering, because the code called there may change the slot.
            const bool runsOutsideCode = RunsOutsideCode(child);
            if (!RenderLive(item.child, childNew, childOld, fire, childFromStart, true)) {
                return false;
            }
            if (runsOutsideCode) gone = {};
            if (changed()) return false;
            // True for the one span that crosses the end, so completion is reported once. An
            // instant tween at the very start of a span has a equal to its end and would fail the
            // first test, hence the second.
            const bool reachedEnd = b >= end && (a < end || (total <= 0.0f && childFromStart));
            if (fire && reachedEnd && child.onComplete) {
                child.onComplete();
                gone = {};
                if (changed()) return false;
            }
        }
        return true;
    }

    // Backwards: undo in reverse order, so the earliest tween of a property has the
    // last word and the widget ends on the value it had before the timeline ran.
    const float a = fromLocal;  // the later position
    const float b = toLocal;
    for (std::size_t k = items.size(); k-- > 0;) {
        const detail::SequenceItem& item = items[k];
        if (item.child == kNoTween) continue;
        Slot& child = At(item.child);
        // Never reached, so it has no captured start value; writing it would put an arbitrary
        // value on the node.
        if (!child.started) continue;
        const float start = item.startSeconds;
        const float total = child.TotalSeconds();
        // Both limits are inclusive. For the span 3 back to 1, a tween from 1 to 2 goes from its
        // local 1 to 0, which restores its start value.
        if (start > a || start + total < b) continue;  // not touched by this span
        if (TargetGoneCached(child, gone)) continue;
        const float childOld = std::clamp(a - start, 0.0f, total);
        const float childNew = std::clamp(b - start, 0.0f, total);
        child.elapsedSeconds = childNew;
        const bool runsOutsideCode = RunsOutsideCode(child);
        if (!RenderLive(item.child, childNew, childOld, false, false, false)) return false;
        if (runsOutsideCode) gone = {};
        if (changed()) return false;
    }
    return true;
}

// --- property writes -----------------------------------------------------------------------

void TweenRunner::Apply(Slot& slot, float localSeconds, bool forward) {
    // Expects a live target for the node properties. The progress is clamped but the eased value
    // is not, so positions and scales may pass their goal, while colors, alpha, typing and paths
    // limit it themselves.
    const float duration = slot.durationSeconds;
    // An instant tween is at its end once reached going forward, at its start otherwise.
    const float progress = duration > 0.0f ? std::clamp(localSeconds / duration, 0.0f, 1.0f)
                                           : (forward || localSeconds > 0.0f ? 1.0f : 0.0f);
    const float eased = EaseValue(slot.ease, progress, slot.easeParameter);
    Node* node = slot.target.Get();
    switch (slot.property) {
        case TweenProperty::Interval:
        case TweenProperty::Sequence:
            return;
        case TweenProperty::Float:
            if (slot.extra && slot.extra->setter) slot.extra->setter(Lerp(slot, 0, eased));
            return;
        case TweenProperty::Position:
            // With both axes written the current world position need not be read; a one-axis move
            // needs it to hold the other axis.
            node->SetPosition(slot.axes == kAxisXY
                                  ? Vec2{Lerp(slot, 0, eased), Lerp(slot, 1, eased)}
                                  : Masked(node->Position(), slot, eased));
            return;
        case TweenProperty::LocalPosition:
            node->SetLocalPosition(Masked(node->LocalPosition(), slot, eased));
            return;
        case TweenProperty::AnchoredPosition:
            node->SetAnchoredPosition(Masked(node->AnchoredPosition(), slot, eased));
            return;
        case TweenProperty::SizeDelta:
            node->SetSizeDelta(Masked(node->SizeDelta(), slot, eased));
            return;
        case TweenProperty::Scale:
            node->SetLocalScale(Masked(node->LocalScale(), slot, eased));
            return;
        case TweenProperty::Rotation:
            node->SetLocalRotation(Lerp(slot, 0, eased));
            return;
        case TweenProperty::LocalEuler:
            node->SetLocalEuler({Lerp(slot, 0, eased), Lerp(slot, 1, eased), Lerp(slot, 2, eased)});
            return;
        case TweenProperty::Tint:
            if (Color* color = PaintedColor(*node, slot.paint)) {
                *color = {Clamp01(Lerp(slot, 0, eased)), Clamp01(Lerp(slot, 1, eased)),
                          Clamp01(Lerp(slot, 2, eased)), Clamp01(Lerp(slot, 3, eased))};
            }
            return;
        case TweenProperty::Fade: {
            const float alpha = Clamp01(Lerp(slot, 0, eased));
            if (slot.paint == Paint::CanvasGroup) {
                if (CanvasGroup* group = node->GetComponent<CanvasGroup>()) group->alpha = alpha;
            } else if (Color* color = PaintedColor(*node, slot.paint)) {
                color->a = alpha;
            }
            return;
        }
        case TweenProperty::SliderValue:
            if (Slider* slider = node->GetComponent<Slider>())
                slider->SetValue(Lerp(slot, 0, eased));
            return;
        case TweenProperty::TypedText: {
            detail::TweenExtra& extra = *slot.extra;
            Text* text = node->GetComponent<Text>();
            if (!text) return;
            // Rounds down, so a character appears once its full share of time has passed: of 10
            // characters, eased 0.37 shows 3.
            const float typed =
                std::floor(std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(extra.visibleLength));
            const std::size_t count =
                std::min(static_cast<std::size_t>(typed), extra.visibleLength);
            if (count == extra.shownCount) return;  // no new string unless a character shows
            extra.shownCount = count;
            if (text->richText) {
                text->SetText(richtext::VisiblePrefix(extra.markup, count));
            } else {
                text->SetText(std::string(richtext::CodePointPrefix(extra.markup, count)));
            }
            return;
        }
        case TweenProperty::LocalPath:
            node->SetLocalPosition(PathPoint({slot.from[0], slot.from[1]}, *slot.extra, eased));
            return;
        case TweenProperty::ShakePosition: {
            const Vec2 offset = detail::ShakeOffset(slot.shake, duration, eased);
            // Added to the captured start and not to the present position, so the offsets do not
            // pile up from frame to frame.
            node->SetLocalPosition(Vec2{slot.from[0], slot.from[1]} + offset);
            return;
        }
        case TweenProperty::ShakeRotation:
            node->SetLocalRotation(slot.from[0] +
                                   detail::ShakeOffset(slot.shake, duration, eased).x);
            return;
    }
}

}  // namespace engine
