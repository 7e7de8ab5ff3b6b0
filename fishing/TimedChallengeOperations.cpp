// The timed challenge's script operations ("TimedChallengeManager.AcceptTheChallenge", ...): every
// operation with plain arguments, and a few questions scenarios ask of its state.
#include <string>

#include "core/Game.h"
#include "core/LiveInstance.h"
#include "engine/scene/Node.h"
#include "engine/script/OperationRegistry.h"
#include "fishing/TimedChallengeManager.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

// Makes the timed challenge callable by name from scripts. The stored closures hold no manager:
// each one fetches it through Live at the moment a script calls, so they are not tied to the
// object that registered them. Operations that fill a panel or press a blind box also look up
// their node at that moment, and report a missing one as an OperationError instead of using a null
// node. The last few operations only read state and return numbers.
constexpr auto Live = core::LiveInstance<TimedChallengeManager>;

// Takes a pointer to the UiManager field rather than the handle itself, so one helper serves all
// four panels and the handle is read at call time. No UiManager and an empty handle end in the
// same error, which names the field.
engine::Node& Panel(engine::NodeHandle ui::UiManager::*field, const char* name) {
    ui::UiManager* ui = ui::UiManager::instance;
    engine::Node* panel = ui ? (ui->*field).Get() : nullptr;
    if (!panel) throw engine::script::OperationError(std::string("the layout has no ") + name);
    return *panel;
}

}  // namespace

void TimedChallengeManager::RegisterOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    // A context without an operation registry is accepted: nothing is registered and no error is
    // raised.
    if (!registry) return;
    // The stored closure copies only the member pointer; the registry and the name are needed just
    // while registering. "InitValue", for instance, becomes "TimedChallengeManager.InitValue".
    const auto plain = [registry](const char* name, void (TimedChallengeManager::*method)()) {
        registry->Add(std::string("TimedChallengeManager.") + name,
                      [method] { (Live().*method)(); });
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

    // The two timer steps take the elapsed seconds from the script, so a scenario decides how much
    // time passes per call.
    registry->Add("TimedChallengeManager.TimedChallengeCheck",
                  [](float frameSeconds) { Live().TimedChallengeCheck(frameSeconds); });
    registry->Add("TimedChallengeManager.TimedChallengeCountdown",
                  [](float frameSeconds) { Live().TimedChallengeCountdown(frameSeconds); });
    registry->Add("TimedChallengeManager.InitTimedChallengePanelData", [] {
        Live().InitTimedChallengePanelData(Panel(&ui::UiManager::challengePanel, "challengePanel"));
    });
    registry->Add("TimedChallengeManager.InitChallengeVictoryPanelData", [] {
        Live().InitChallengeVictoryPanelData(
            Panel(&ui::UiManager::challengeVictoryPanel, "challengeVictoryPanel"));
    });
    registry->Add("TimedChallengeManager.InitChallengeFailurePanelData", [] {
        Live().InitChallengeFailurePanelData(
            Panel(&ui::UiManager::challengeFailurePanel, "challengeFailurePanel"));
    });
    registry->Add("TimedChallengeManager.InitBlindBoxData", [] {
        Live().InitBlindBoxData(Panel(&ui::UiManager::blindBoxPanel, "blindBoxPanel"));
    });
    registry->Add("TimedChallengeManager.BlindBoxItemOnClickListener", [](int position) {
        TimedChallengeManager& manager = Live();
        // The manager's own click method ignores a bad position silently, so it is checked here
        // first to let the script hear about it.
        if (position < 0 || position >= kBlindBoxCount) {
            throw engine::script::OperationError("a blind box position is 0 to 3");
        }
        engine::Node& panel = Panel(&ui::UiManager::blindBoxPanel, "blindBoxPanel");
        // Position 2 looks for "content/boxes/box2", the same path FindNodes uses when it collects
        // the boxes.
        engine::Node* box = panel.Find("content/boxes/box" + std::to_string(position));
        if (!box) throw engine::script::OperationError("the blind-box panel lacks that box");
        manager.BlindBoxItemOnClickListener(*box, position);
    });

    registry->Add("TimedChallengeManager.GetChallengeFishNum",
                  [] { return Live().GetChallengeFishNum(); });
    registry->Add("TimedChallengeManager.SecondsUntilOffer",
                  [] { return Live().SecondsUntilOffer(); });
    // Gives -1 from the time the boxes are filled until one of them is chosen.
    registry->Add("TimedChallengeManager.GetChooseBlindBoxPosition",
                  [] { return Live().chooseBlindBoxPosition; });
    // A position outside the list answers -1 instead of raising an error, unlike the click
    // operation above.
    registry->Add("TimedChallengeManager.GetBlindBoxDiamondNum", [](int position) {
        const auto& values = Live().blindBoxDiamondNum;
        if (position < 0 || static_cast<std::size_t>(position) >= values.size()) return -1;
        return values[static_cast<std::size_t>(position)];
    });
    // Adds up what all the boxes hold, not just the chosen one: 5, 10, 20 and 15 give 50. An empty
    // list gives 0.
    registry->Add("TimedChallengeManager.GetBlindBoxDiamondSum", [] {
        int sum = 0;
        for (const int value : Live().blindBoxDiamondNum) sum += value;
        return sum;
    });
}

}  // namespace fishing
