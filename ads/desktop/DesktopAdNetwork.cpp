/*
 * Simulates an ad network with two slots, one rewarded and one interstitial, that move from Idle
 * through Loading and Loaded to Showing and back. Load calls store the callbacks and start a
 * timer, Step runs the timers and reports results, and Close ends whatever plays. Both slots share
 * one panel, so only one advertisement shows at a time. Callbacks may start a new load, so states
 * are set before a callback runs and the callbacks are copied first.
 */
#include "ads/desktop/DesktopAdNetwork.h"

#include <cmath>
#include <string>

#include "core/LanguageManager.h"
#include "core/language/LanguageData.h"

namespace ads {
namespace {

// Calling an empty std::function throws, so callbacks the adapter left unset are skipped here.
void Fire(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(DesktopAdMode mode, std::function<engine::Scene*()> scene)
    : mode_(mode), scene_(std::move(scene)) {}

// The outcome is fixed when the load starts and reported later by Step, so a SetMode during a load
// only affects the next one.
void DesktopAdNetwork::BeginLoad(Slot& slot) {
    ++slot.loadsAsked;
    slot.state = State::Loading;
    slot.loadSecondsLeft = mode_ == DesktopAdMode::Slow ? 8.0f : 0.5f;
    switch (mode_) {
        case DesktopAdMode::Always:
        case DesktopAdMode::Slow:
            slot.willFill = true;
            break;
        case DesktopAdMode::Never:
            slot.willFill = false;
            break;
        // The first load fails, so a flaky run shows the retry at once.
        case DesktopAdMode::Flaky:
            // loadsAsked was already raised above: the first load has 1 and fails, the second has
            // 2 and fills, the third fails again.
            slot.willFill = slot.loadsAsked % 2 == 0;
            break;
    }
}

void DesktopAdNetwork::LoadRewarded(const std::string& /*unitId*/, RewardedAdEvents events) {
    if (rewarded_.state == State::Showing) return;  // the SDK refuses while one plays
    rewardedEvents_ = std::move(events);
    BeginLoad(rewarded_);
}

void DesktopAdNetwork::LoadInterstitial(const std::string& /*unitId*/,
                                        InterstitialAdEvents events) {
    // Returning before the callbacks are replaced leaves the playing advertisement the closed
    // callback it still needs.
    if (interstitial_.state == State::Showing) return;
    interstitialEvents_ = std::move(events);
    BeginLoad(interstitial_);
}

void DesktopAdNetwork::OpenPanel() {
    engine::Scene* scene = scene_ ? scene_() : nullptr;
    if (scene == nullptr) return;
    // A house ad for the game, with the logo of the player's language.
    const core::LanguageData* texts = core::CurrentTexts();
    // The panel's button runs the same Close as a direct call, so the interstitial lock holds for
    // both. Without texts the logo name is empty and the panel picks its default.
    panel_.Open(*scene, texts ? texts->logo : std::string(), [this] { Close(); });
    // Sets the number and the close button before the first Step. It reads the slot's state and
    // played time, so the Show methods set those before they open the panel.
    RefreshPanel();
}

void DesktopAdNetwork::ShowRewarded() {
    if (rewarded_.state != State::Loaded || IsShowing()) return;
    rewarded_.state = State::Showing;
    rewarded_.playedSeconds = 0;
    rewarded_.earned = false;
    OpenPanel();
    Fire(rewardedEvents_.opening);
}

void DesktopAdNetwork::ShowInterstitial() {
    if (interstitial_.state != State::Loaded || IsShowing()) return;
    interstitial_.state = State::Showing;
    interstitial_.playedSeconds = 0;
    OpenPanel();
}

bool DesktopAdNetwork::IsShowing() const {
    return rewarded_.state == State::Showing || interstitial_.state == State::Showing;
}

float DesktopAdNetwork::RewardSecondsLeft() const {
    if (rewarded_.state != State::Showing) return 0;
    return std::fmax(0.0f, kRewardedSeconds - rewarded_.playedSeconds);
}

bool DesktopAdNetwork::Close() {
    if (rewarded_.state == State::Showing) {
        // Idle has to come before the callback: LoadRewarded refuses while the state is Showing,
        // so a close handler could not request the next video.
        rewarded_.state = State::Idle;
        panel_.Close();
        // The handler usually loads the next one, which replaces the events.
        const auto closed = rewardedEvents_.closed;
        Fire(closed);
        return true;
    }
    if (interstitial_.state == State::Showing) {
        if (interstitial_.playedSeconds < kInterstitialLockSeconds) return false;
        interstitial_.state = State::Idle;
        panel_.Close();
        const auto closed = interstitialEvents_.closed;
        Fire(closed);
        return true;
    }
    return false;
}

void DesktopAdNetwork::RefreshPanel() {
    if (!panel_.IsOpen()) return;
    if (rewarded_.state == State::Showing) {
        // Rounded up so that 0 appears only at the end: after 1.2 s, 3.8 s are left, the ring
        // shows 4 and the progress is 0.24.
        panel_.SetCountdown(static_cast<int>(std::ceil(RewardSecondsLeft())));
        panel_.SetProgress(rewarded_.playedSeconds / kRewardedSeconds);
        panel_.SetEarned(rewarded_.earned);
        panel_.SetClosable(true);  // closing early is allowed; it just earns nothing
    } else if (interstitial_.state == State::Showing) {
        // After 0.25 s the ring shows 1 and the button is off; from 1 s on the value is 0 or less,
        // the number goes and the button works, in step with the check in Close.
        const float locked = kInterstitialLockSeconds - interstitial_.playedSeconds;
        panel_.SetCountdown(static_cast<int>(std::ceil(locked)));
        panel_.SetProgress(interstitial_.playedSeconds / kInterstitialLockSeconds);
        panel_.SetEarned(false);
        panel_.SetClosable(locked <= 0.0f);
    }
}

void DesktopAdNetwork::FinishLoad(Slot& slot, const std::function<void()>& loaded,
                                  const std::function<void()>& failed) {
    // Set before the callback, so a loaded handler already sees the advertisement as loaded, and a
    // new load begun by a failure handler is not overwritten.
    slot.state = slot.willFill ? State::Loaded : State::Idle;
    Fire(slot.willFill ? loaded : failed);
}

void DesktopAdNetwork::Step(const engine::FrameTime& frame) {
    const float seconds = frame.realDeltaSeconds;
    if (rewarded_.state == State::Loading) {
        rewarded_.loadSecondsLeft -= seconds;
        if (rewarded_.loadSecondsLeft <= 0) {
            // A handler that loads again replaces rewardedEvents_; the copy keeps the running
            // callback alive.
            const RewardedAdEvents events = rewardedEvents_;
            FinishLoad(rewarded_, events.loaded, events.failedToLoad);
        }
    }
    if (interstitial_.state == State::Loading) {
        interstitial_.loadSecondsLeft -= seconds;
        if (interstitial_.loadSecondsLeft <= 0) {
            const InterstitialAdEvents events = interstitialEvents_;
            FinishLoad(interstitial_, events.loaded, events.failedToLoad);
        }
    }
    if (rewarded_.state == State::Showing) {
        rewarded_.playedSeconds += seconds;
        // The earned flag makes both reports fire once per showing. The video stays in Showing
        // afterwards until Close is called.
        if (!rewarded_.earned && rewarded_.playedSeconds >= kRewardedSeconds) {
            rewarded_.earned = true;
            const RewardedAdEvents events = rewardedEvents_;
            Fire(events.videoComplete);
            Fire(events.earned);
        }
    }
    if (interstitial_.state == State::Showing) interstitial_.playedSeconds += seconds;
    RefreshPanel();
}

}  // namespace ads
