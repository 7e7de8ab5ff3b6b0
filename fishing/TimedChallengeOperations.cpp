// The timed challenge's script operations ("TimedChallengeManager.AcceptTheChallenge", ...): every
// operation with plain arguments, and a few questions scenarios ask of its state.
#include <string>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "engine/script/OperationRegistry.h"
#include "fishing/TimedChallengeManager.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

// The panel is looked up through a member pointer at the time of the call, so an operation works
// on the panel UiManager holds when the script runs, not at registration. A missing UiManager and
// an empty handle end in the same OperationError, so callers get a reference they need not test.
engine::Node& Panel(engine::NodeHandle ui::UiManager::*field, const char* name) {
    ui::UiManager* ui = ui::UiManager::instance;
    engine::Node* panel = ui ? (ui->*field).Get() : nullptr;
    if (!panel) throw engine::script::OperationError(std::string("the layout has no ") + name);
    return *panel;
}

}  // namespace

// Every operation holds a bare `this` with no life check, unlike the button handlers in
// BindButtons, so none may run after the manager is gone. The strings are what scripts call:
// renaming a method does not rename its operation.
void TimedChallengeManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    // Only methods without arguments and results fit this helper; the rest get their own lambdas
    // below. The stored lambda copies the method pointer, while `ops` is borrowed just for the
    // length of this function.
    const auto plain = [this, &ops](const char* name, void (TimedChallengeManager::*method)()) {
        ops.Add(std::string("TimedChallengeManager.") + name,
                [this, method] { (this->*method)(); });
    };
    plain("InitValue", &TimedChallengeManager::InitValue);
    plain("CheckIsChallenge", &TimedChallengeManager::CheckIsChallenge);
    plain("ReadyTimedChallenge", &TimedChallengeManager::ReadyTimedChallenge);
    plain("SetTimedChallengeData", &TimedChallengeManager::SetTimedChallengeData);
    plain("AcceptTheChallenge", &TimedChallengeManager::AcceptTheChallenge);
    plain("InitNormalChallengeProgress", &TimedChallengeManager::InitNormalChallengeProgress);
    plain("UpdateChallengeProgress", &TimedChallengeManager::UpdateChallengeProgress);
    plain("CheckChallengeCountdown", &TimedChallengeManager::CheckChallengeCountdown);
    plain("ChallengeVictory", &TimedChallengeManager::ChallengeVictory);
    plain("ChallengeFailure", &TimedChallengeManager::ChallengeFailure);
    plain("LookAdsContinueToChallenge", &TimedChallengeManager::LookAdsContinueToChallenge);
    plain("LookAdsContinueToChallengeCallback",
          &TimedChallengeManager::LookAdsContinueToChallengeCallback);
    plain("DoubleChallengeReward", &TimedChallengeManager::DoubleChallengeReward);
    plain("DoubleChallengeRewardCallback", &TimedChallengeManager::DoubleChallengeRewardCallback);
    plain("RandomBlindBoxDiamondsNum", &TimedChallengeManager::RandomBlindBoxDiamondsNum);
    plain("ReceiveBlindBoxReward", &TimedChallengeManager::ReceiveBlindBoxReward);

    // The frame time comes from the script, so a scenario can push the tick timers forward without
    // drawing frames.
    ops.Add("TimedChallengeManager.TimedChallengeCheck",
            [this](float frameSeconds) { TimedChallengeCheck(frameSeconds); });
    ops.Add("TimedChallengeManager.TimedChallengeCountdown",
            [this](float frameSeconds) { TimedChallengeCountdown(frameSeconds); });
    // Each call draws a new target and stores it in the model, so this is more than a repaint.
    ops.Add("TimedChallengeManager.InitTimedChallengePanelData", [this] {
        InitTimedChallengePanelData(Panel(&ui::UiManager::challengePanel, "challengePanel"));
    });
    ops.Add("TimedChallengeManager.InitChallengeVictoryPanelData", [this] {
        InitChallengeVictoryPanelData(
            Panel(&ui::UiManager::challengeVictoryPanel, "challengeVictoryPanel"));
    });
    ops.Add("TimedChallengeManager.InitChallengeFailurePanelData", [this] {
        InitChallengeFailurePanelData(
            Panel(&ui::UiManager::challengeFailurePanel, "challengeFailurePanel"));
    });
    // Shuffles the values again and clears the choice; box values a script read earlier no longer
    // hold.
    ops.Add("TimedChallengeManager.InitBlindBoxData",
            [this] { InitBlindBoxData(Panel(&ui::UiManager::blindBoxPanel, "blindBoxPanel")); });
    ops.Add("TimedChallengeManager.BlindBoxItemOnClickListener", [this](int position) {
        // The listener ignores a bad position in silence, so the range is tested here to make a
        // script's mistake visible: -1 and 4 both throw.
        if (position < 0 || position >= kBlindBoxCount) {
            throw engine::script::OperationError("a blind box position is 0 to 3");
        }
        engine::Node& panel = Panel(&ui::UiManager::blindBoxPanel, "blindBoxPanel");
        engine::Node* box = panel.Find("content/boxes/box" + std::to_string(position));
        if (!box) throw engine::script::OperationError("the blind-box panel lacks that box");
        BlindBoxItemOnClickListener(*box, position);
    });

    ops.Add("TimedChallengeManager.GetChallengeFishNum", [this] { return GetChallengeFishNum(); });
    ops.Add("TimedChallengeManager.SecondsUntilOffer", [this] { return SecondsUntilOffer(); });
    ops.Add("TimedChallengeManager.GetChooseBlindBoxPosition",
            [this] { return chooseBlindBoxPosition; });
    // Answers -1 for a position outside the list, which includes every position before the first
    // shuffle. The sign is tested first, because a negative int cast to size_t would turn into a
    // huge index.
    ops.Add("TimedChallengeManager.GetBlindBoxDiamondNum", [this](int position) {
        const auto& values = blindBoxDiamondNum;
        if (position < 0 || static_cast<std::size_t>(position) >= values.size()) return -1;
        return values[static_cast<std::size_t>(position)];
    });
    // Independent of the shuffle, so a scenario can check a draw without knowing its order: 0, 10,
    // 10 and 20 give 40 in any order. An empty list gives 0.
    ops.Add("TimedChallengeManager.GetBlindBoxDiamondSum", [this] {
        int sum = 0;
        for (const int value : blindBoxDiamondNum) sum += value;
        return sum;
    });
}

}  // namespace fishing
