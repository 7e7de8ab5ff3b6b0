// Frame animations with named states ("Idle", "piao", "isOpen"): each state is a
// list of sprite names played at a frame rate, looping or once. Parameters (bool,
// int, float, trigger) drive transitions between states, and an end event tells
// when a state's frames have played through. The current frame's sprite is written
// to the node's Image. Runs on the game clock unless `clock` says Real; `speed` 0
// freezes it (a box frozen at the start of "Idle").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

struct AnimationState {
    std::string name;
    std::vector<std::string> frames;  // sprite resource names, in order
    float framesPerSecond = 12.0f;
    bool loop = true;

    // Seconds for one pass over the frames (0 for a state without frames).
    float LengthSeconds() const;
};

enum class AnimParamKind { Bool, Int, Float, Trigger };

enum class AnimCompare {
    IsTrue,  // bool set / trigger pending
    IsFalse,
    Greater,  // int or float against the threshold
    Less,
    Equals,
    NotEquals,
};

struct AnimCondition {
    std::string parameter;
    AnimCompare compare = AnimCompare::IsTrue;
    float threshold = 0.0f;
};

struct AnimTransition {
    std::string from;  // empty: from any state (but never into the state it is in)
    std::string to;
    std::vector<AnimCondition> conditions;  // all must hold
    // Wait until the current state has played through once (its end event).
    bool atEnd = false;
};

class Animator final : public Cloneable<Animator> {
  public:
    ClockKind clock = ClockKind::Game;
    float speed = 1.0f;  // multiplies the clock; 0 freezes

    // Called with the state's name each time it plays through: once for a state
    // that does not loop, at the end of every pass for one that does.
    std::function<void(const std::string& state)> onStateEnd;

    // The first state added is where the animator starts.
    void AddState(AnimationState state);
    void AddTransition(AnimTransition transition);
    const AnimationState* FindState(std::string_view name) const;

    // Jumps to a state at a point of its pass (0 = first frame, 1 = end). Unknown
    // names are ignored (the animator keeps what it shows).
    void Play(std::string_view state, float normalizedTime = 0.0f);

    // Parameters; setting one that was never declared declares it.
    void DeclareParameter(const std::string& name, AnimParamKind kind);
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInt(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // The state being played ("" before any state was added).
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    int CurrentFrameIndex() const;
    // The sprite of the current frame ("" for a state without frames).
    const std::string& CurrentSprite() const;
    // Progress through the current pass, 0..1 (a looping state wraps).
    float NormalizedTime() const;
    // A state that does not loop and has played through.
    bool IsFinished() const { return finished_; }

    // Moves time on by `seconds` (already scaled by the caller), raises end events,
    // then takes at most one transition.
    void Advance(float seconds);

    bool WantsUpdate() const override { return true; }
    void Update(const FrameTime& frame) override;
    void OnAttach() override { ShowFrame(); }

  private:
    struct Parameter {
        std::string name;
        AnimParamKind kind;
        float value = 0.0f;  // bools and triggers: 0 or 1
    };
    Parameter* FindParameter(const std::string& name);
    const Parameter* FindParameter(const std::string& name) const;
    Parameter& Declare(const std::string& name, AnimParamKind kind);
    bool Holds(const AnimCondition& condition) const;
    void Enter(std::size_t state, float normalizedTime);
    void TakeTransition(bool passedEnd);
    void ShowFrame();

    std::vector<AnimationState> states_;
    std::vector<AnimTransition> transitions_;
    std::vector<Parameter> parameters_;
    std::size_t current_ = 0;
    float timeSeconds_ = 0.0f;  // into the current pass
    bool finished_ = false;
};

}  // namespace engine
