/*
 * Plays sprite-frame states and moves between them when transition conditions hold. Update scales
 * the chosen clock by speed and passes it to Advance, which moves the time, raises end events,
 * tests transitions and then writes the current sprite to the node's Image. Play, the first
 * AddState and a fired transition all go through Enter, which sets the state index, time and
 * finished flag together. Parameters of every kind are stored as floats, and conditions read them
 * by name.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// CurrentState and CurrentSprite return references, so their empty answer must be an object that
// outlives the call.
const std::string kNone;

}  // namespace

float AnimationState::LengthSeconds() const {
    // Written as a negated test so that a NaN rate also gives 0. Six frames at 12 per second last
    // 0.5 seconds.
    if (frames.empty() || !(framesPerSecond > 0.0f)) return 0.0f;
    return static_cast<float>(frames.size()) / framesPerSecond;
}

// --- states and transitions -------------------------------------------------------------

void Animator::AddState(AnimationState state) {
    states_.push_back(std::move(state));
    // Only the first state is entered; later ones wait for Play or a transition.
    if (states_.size() == 1) Enter(0, 0.0f);
}

void Animator::AddTransition(AnimTransition transition) {
    transitions_.push_back(std::move(transition));
}

const AnimationState* Animator::FindState(std::string_view name) const {
    for (const AnimationState& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationState* found = FindState(state);
    if (!found) return;
    // FindState returns a pointer into states_, so the subtraction gives the state's index, which
    // stays valid when the vector grows.
    Enter(static_cast<std::size_t>(found - states_.data()), normalizedTime);
}

// Entering a non-looping state at 1 marks it finished without raising onStateEnd. With six frames
// at 12 per second, 0.5 gives 0.25 seconds, which is frame 3.
void Animator::Enter(std::size_t state, float normalizedTime) {
    current_ = state;
    const float length = states_[state].LengthSeconds();
    timeSeconds_ = std::clamp(normalizedTime, 0.0f, 1.0f) * length;
    finished_ = !states_[state].loop && normalizedTime >= 1.0f;
    ShowFrame();
}

// --- parameters -------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(const std::string& name) {
    for (Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The first declaration fixes the kind: a later setter of another kind changes only the value. The
// reference holds until the next parameter is added.
Animator::Parameter& Animator::Declare(const std::string& name, AnimParamKind kind) {
    if (Parameter* p = FindParameter(name)) return *p;
    parameters_.push_back({name, kind, 0.0f});
    return parameters_.back();
}

void Animator::DeclareParameter(const std::string& name, AnimParamKind kind) {
    Declare(name, kind);
}
void Animator::SetBool(const std::string& name, bool value) {
    Declare(name, AnimParamKind::Bool).value = value ? 1.0f : 0.0f;
}
void Animator::SetInt(const std::string& name, int value) {
    Declare(name, AnimParamKind::Int).value = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    Declare(name, AnimParamKind::Float).value = value;
}
void Animator::SetTrigger(const std::string& name) {
    Declare(name, AnimParamKind::Trigger).value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name)) p->value = 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p && p->value != 0.0f;
}
int Animator::GetInt(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->value : 0.0f;
}

// An undeclared parameter reads as 0, so IsFalse holds for it, and so does Less with a positive
// threshold.
bool Animator::Holds(const AnimCondition& c) const {
    const Parameter* p = FindParameter(c.parameter);
    const float value = p ? p->value : 0.0f;
    switch (c.compare) {
        case AnimCompare::IsTrue:
            return value != 0.0f;
        case AnimCompare::IsFalse:
            return value == 0.0f;
        case AnimCompare::Greater:
            return value > c.threshold;
        case AnimCompare::Less:
            return value < c.threshold;
        case AnimCompare::Equals:
            return value == c.threshold;
        case AnimCompare::NotEquals:
            return value != c.threshold;
    }
    return false;
}

// --- playing ----------------------------------------------------------------------------

const std::string& Animator::CurrentState() const {
    return states_.empty() ? kNone : states_[current_].name;
}

int Animator::CurrentFrameIndex() const {
    if (states_.empty()) return 0;
    const AnimationState& state = states_[current_];
    const int count = static_cast<int>(state.frames.size());
    if (count == 0) return 0;
    const int index = static_cast<int>(std::floor(timeSeconds_ * state.framesPerSecond));
    // Time can equal the full length, as after Play at 1, which makes index equal count: a loop
    // wraps to frame 0, a single pass stays on its last frame.
    return state.loop ? index % count : std::min(index, count - 1);
}

const std::string& Animator::CurrentSprite() const {
    if (states_.empty() || states_[current_].frames.empty()) return kNone;
    return states_[current_].frames[static_cast<std::size_t>(CurrentFrameIndex())];
}

float Animator::NormalizedTime() const {
    if (states_.empty()) return 0.0f;
    const float length = states_[current_].LengthSeconds();
    // A state with no length counts as fully played.
    return length > 0.0f ? std::clamp(timeSeconds_ / length, 0.0f, 1.0f) : 1.0f;
}

void Animator::ShowFrame() {
    if (states_.empty()) return;
    Image* image = GetNode().GetComponent<Image>();
    const std::string& sprite = CurrentSprite();
    // A state without frames leaves the Image showing its previous sprite.
    if (image && !sprite.empty() && image->sprite != sprite) image->sprite = sprite;
}

// Transitions are tested even when seconds is 0 or the state has finished, so a frozen animator
// still reacts to its parameters.
void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    bool passedEnd = false;
    // A finished state gains no more time, which keeps its end event from repeating.
    if (seconds > 0.0f && !finished_) {
        const AnimationState& state = states_[current_];
        const float length = state.LengthSeconds();
        timeSeconds_ += seconds;
        if (length <= 0.0f) {
            // A state without frames ends at once.
            passedEnd = true;
            finished_ = !state.loop;
            timeSeconds_ = 0.0f;
            if (onStateEnd) onStateEnd(state.name);
        } else if (timeSeconds_ >= length) {
            passedEnd = true;
            const std::string name = state.name;  // a handler may add states
            if (state.loop) {
                // One long step can cover several passes: 1.25 seconds in a 0.5 second loop gives
                // two end events and leaves 0.25 seconds.
                const auto passes = static_cast<int>(std::floor(timeSeconds_ / length));
                timeSeconds_ -= static_cast<float>(passes) * length;
                for (int i = 0; i < passes; ++i) {
                    if (onStateEnd) onStateEnd(name);
                }
            } else {
                timeSeconds_ = length;
                finished_ = true;
                if (onStateEnd) onStateEnd(name);
            }
        }
    }
    if (states_.empty()) return;
    // A finished state satisfies atEnd on every later step, a looping one only on the step that
    // completes a pass.
    TakeTransition(passedEnd || finished_);
    ShowFrame();
}

// Transitions are tried in the order they were added, and the first that fits wins.
void Animator::TakeTransition(bool passedEnd) {
    const std::string& current = states_[current_].name;
    for (const AnimTransition& t : transitions_) {
        if (!t.from.empty() && t.from != current) continue;
        // Without this, a from-any transition whose conditions stay true would restart its own
        // target on each step. A transition that names the current state as both from and to may
        // still restart it.
        if (t.from.empty() && t.to == current) continue;
        if (t.atEnd && !passedEnd) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const AnimCondition& c) { return Holds(c); })) {
            continue;
        }
        const AnimationState* target = FindState(t.to);
        // Checked before triggers are cleared, so an unknown target leaves them pending for later
        // transitions.
        if (!target) continue;
        for (const AnimCondition& c : t.conditions) {
            Parameter* p = FindParameter(c.parameter);
            if (p && p->kind == AnimParamKind::Trigger) p->value = 0.0f;  // used up
        }
        Enter(static_cast<std::size_t>(target - states_.data()), 0.0f);
        return;
    }
}

void Animator::Update(const FrameTime& frame) {
    Advance(DeltaOf(frame, clock) * speed);
}

}  // namespace engine
