// What the first game's hints need of the sign-in: whether it is open, and opening it at the
// end of the first game. The sign-in manager provides it.
#pragma once

namespace core {

class SignInFace {
  public:
    // The feature is open (its stored flag).
    virtual bool IsShowSignIn() const = 0;
    // Opens the feature for good (saves the flag) and nothing more.
    virtual void UnlockSignIn() = 0;
    // Unlocks the feature, brings its button in, then checks the calendar.
    virtual void OpenSignIn() = 0;

  protected:
    ~SignInFace() = default;
};

}  // namespace core
