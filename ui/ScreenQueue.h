// The screen shows one thing at a time. What the game brings up by itself (the sign-in at
// start, a hint, a story) asks here and waits until no dialog, hint or story is on the screen,
// and the screen has stayed so for a short moment; then the first waiting request whose own
// condition holds shows, and the next waits for the screen to be free again. A dialog the
// player opens never waits here. Requests live for the run: whatever must survive a close is
// asked again at the next start from the stores (the sign-in from its records). Main thread
// only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

class ScreenQueue {
  public:
    // isScreenFree: whether no dialog, hint or story shows right now.
    explicit ScreenQueue(std::function<bool()> isScreenFree)
        : isScreenFree_(std::move(isScreenFree)) {}

    // How long the screen must stay free before a request shows (game clock): closing one
    // panel often opens the next a moment later (the crew offer, then its reveal card).
    static constexpr float kSettleSeconds = 0.5f;

    // Shows `show` now when the screen is free and settled and nothing ready waits before it;
    // otherwise it waits, once per `name` (a second request under a waiting name is dropped).
    // `isReady` (optional) holds it back while it cannot show yet, without blocking the others.
    void Request(const std::string& name, std::function<void()> show,
                 std::function<bool()> isReady = {});
    // Withdraws a waiting request; nothing when `name` does not wait.
    void Cancel(const std::string& name);
    bool IsWaiting(const std::string& name) const;
    // The waiting requests' names, oldest first.
    std::vector<std::string> Waiting() const;

    // Once a frame: gameDeltaSeconds and realDeltaSeconds of the frame. A stopped game clock
    // (an advertisement, the intro) counts as a busy screen.
    void Update(float gameDeltaSeconds, float realDeltaSeconds);

  private:
    struct Pending {
        std::string name;
        std::function<void()> show;
        std::function<bool()> isReady;
    };

    bool IsSettled() const;
    // Takes the first ready request out and shows it; false when none is ready.
    bool ShowFirstReady();

    std::function<bool()> isScreenFree_;
    std::vector<Pending> waiting_;
    // Seconds the screen has been free; a new scene starts settled.
    float freeSeconds_ = kSettleSeconds;
};

}  // namespace ui
