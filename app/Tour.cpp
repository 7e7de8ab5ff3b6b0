#include "app/Tour.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/scenario/ScenarioRunner.h"
#include "core/data/GameEnums.h"

namespace app {
namespace {

using nlohmann::json;

// Braces passed as args become a JSON array, so {0, false} is stored as [0, false]; with no args
// the step carries an empty array.
json Call(const char* operation, json args = json::array()) {
    return {{"call", operation}, {"args", std::move(args)}};
}

// The same calendar, seed and frame time for every language, so the pictures compare.
constexpr double kTourWallClock = 1767225600.0;  // 2026-01-01 00:00 UTC
constexpr int kTourSeed = 23;
constexpr float kClosingSeconds = 0.7f;   // every hide animation is done by then
constexpr std::size_t kOpenBoxTaps = 12;  // more than an ordinary box holds

std::string PictureName(int number, const std::string& name) {
    char prefix[16];  // room for any int, so the name is never cut
    std::snprintf(prefix, sizeof prefix, "%02d_", number);
    return prefix + name + ".png";
}

}  // namespace

// The position in this list is the number TourScript stores as the player's language, so index 2
// both names the folder "arabic" and writes "language":2. Reordering the list would put pictures
// in the wrong folder.
const std::vector<std::string>& TourLanguages() {
    static const std::vector<std::string> languages = {"chinese", "english", "arabic", "portuguese",
                                                       "indonesian"};
    return languages;
}

const std::vector<TourStop>& TourStops() {
    const auto ui = [](const char* name) { return std::string("UiManager.") + name; };
    static const std::vector<TourStop> stops = [&ui] {
        const auto call = [&ui](const char* name, json args = json::array()) {
            return Call(ui(name).c_str(), std::move(args));
        };
        std::vector<TourStop> list = {
            {"upgrade", {call("ShowUpgradeDialog")}, 0.8f, {call("HideUpgradeDialog")}},
            {"crew", {call("ShowMemberUpgradeDialog")}, 0.8f, {call("HideUpgradeDialog")}},
            {"goods", {call("ShowGoodsUpgradeDialog")}, 0.8f, {call("HideUpgradeDialog")}},
            {"sea",
             {call("ShowSeaAreaDialog", {false})},
             1.2f,
             {call("HideSeaAreaDialog", {false})}},
            {"shop", {call("ShowShopPanel")}, 0.8f, {call("HideShopPanel")}},
            {"boxRemind",
             {call("ShowShopPanel"), call("ShowBoxRemindDialog")},
             0.8f,
             {call("HideBoxRemindDialog"), call("HideShopPanel")}},
            {"vip", {call("ShowVipPanel")}, 1.0f, {call("HideVipPanel")}},
            {"vipLevel",
             {call("ShowVipPanel"), call("ShowVipDetailsDialog", {0})},
             1.0f,
             {call("DismissVipDialog"), call("HideVipPanel")}},
            {"vipSkill",
             {call("ShowVipPanel"), call("ShowVipSkillDetails", {0, 0})},
             1.0f,
             {call("DismissVipDialog"), call("HideVipPanel")}},
            {"reset",
             {call("ShowVipPanel"), call("ShowResetPanel")},
             0.8f,
             {call("HideResetPanel"), call("HideVipPanel")}},
            {"book",
             {call("ShowIllustratedBookDialog")},
             0.8f,
             {call("HideIllustratedBookDialog")}},
            {"bookLegend",
             {call("ShowIllustratedBookDialog"), call("ClickBookTab", {1})},
             0.8f,
             {call("ClickBookTab", {0}), call("HideIllustratedBookDialog")}},
            {"dailyTask", {call("ShowDailyTaskDialog")}, 0.8f, {call("HideDailyTaskDialog")}},
            {"signIn", {call("ShowSignInDialog")}, 0.8f, {call("HideSignInDialog")}},
            {"setting", {call("ShowSettingPanel")}, 0.8f, {call("HideSettingPanel")}},
            {"treasureHunt",
             {call("ShowTreasureHuntPanel")},
             0.8f,
             {call("HideTreasureHuntPanel")}},
            {"treasureDetails",
             {call("ShowTreasureDetailsPanel")},
             0.8f,
             {call("HideTreasureDetailsPanel")}},
            {"offlineRevenue",
             {call("ShowOfflineRevenueDialog", {3.5, 8})},
             1.0f,
             {call("HideOfflineRevenueDialog")}},
            {"moneyBox", {call("ShowMoneyBoxDialog")}, 0.8f, {call("HideMoneyBoxDialog", {false})}},
            {"diamondBox",
             {call("ShowDiamondBoxDialog")},
             0.8f,
             {call("HideDiamondBoxDialog", {false})}},
            {"goodBox", {call("ShowGoodBoxDialog")}, 0.8f, {call("HideGoodBoxDialog", {false})}},
            {"newFish",
             {call("ShowGetNewFishDialog")},
             0.8f,
             {call("HideGetNewFishDialog", {false})}},
            {"task", {call("ShowTaskDialog")}, 0.8f, {call("HideTaskDialog", {false})}},
            {"wheelIncome",
             {call("ShowShopTurntableIncomeDialog")},
             0.8f,
             {call("HideShopTurntableIncomeDialog", {false})}},
            {"challenge",
             {call("ShowChallengeDialog")},
             0.8f,
             {call("HideChallengeDialog", {false})}},
            {"challengeProgress",
             {call("ShowChallengeProgress")},
             0.8f,
             {call("HideChallengeProgress")}},
            {"newMember",
             {call("ShowGetNewMemberDialog", {true})},
             0.8f,
             {call("HideGetNewMemberDialog")}},
            {"memberMessage",
             {call("ShowMemberMessageDialog")},
             0.8f,
             {call("HideMemberMessageDialog")}},
            {"noMember",
             {call("ShowNoMemberMessageDialog")},
             0.8f,
             {call("HideNoMemberMessageDialog")}},
            {"unlockMember",
             {call("ShowUnlockMemberPanel")},
             4.0f,
             {call("HideUnlockMemberPanel")}},
            // The first good of the stock, filled as a player's tap fills it.
            {"upgradeGood",
             {Call("GoodsManager.ClickGoodsItemListener", {0, false})},
             0.8f,
             {call("HideUpgradeGoodPanel")}},
            {"slotsFull", {call("HideUpgradeGoodPanelForFull")}, 0.8f, {}},
            // The return face of the fish-experience dialog, over its dim.
            {"experienceDismiss",
             {call("ShowSeaAreaDialog", {false}), call("ShowReturnNormalSeaDialog")},
             2.0f,
             {call("HideReturnNormalSeaDialog"), call("HideSeaAreaDialog", {false})}},
            // Mid-flight: the book has taken its star and counts up.
            {"flyBook", {call("ShowFlyBook", {1, 4})}, 1.2f, {}},
            {"diamondFlight", {call("PlayGetDiamondAnimation", {25})}, 0.2f, {}},
            // A real offer in the bag, after the main task's item; refused again on closing.
            {"adsGain",
             {Call("BagManager.AddBagData",
                   {static_cast<int>(core::BagItemType::AdsGain), 0, 0, 2, 0, false, 0}),
              Call("BagManager.ClickRightItemClickListener", {1})},
             0.8f,
             {Call("BagManager.AdsGainNoThank", {1})}},
            {"challengeVictory",
             {call("ShowChallengeVictoryPanel")},
             3.0f,
             {call("HideChallengeVictoryPanel")}},
            {"challengeFailure",
             {call("ShowChallengeFailurePanel")},
             3.0f,
             {call("HideChallengeFailurePanel", {false})}},
            {"blindBox", {call("ShowBlindBoxPanel")}, 2.0f, {call("HideBlindBoxPanel")}},
            {"treasureMap",
             {Call("TreasureHuntManager.ShowFullMapPanel")},
             3.0f,
             {Call("TreasureHuntManager.HideFullMapPanel")}},
            // The first goods out of an ordinary box; the rest are taken on closing.
            {"openBox",
             {Call("BoxManager.ShowOpenBoxPanelNoDiamond", {0}), Call("BoxManager.OpenBox"),
              Call("BoxManager.OpenBox"), Call("BoxManager.OpenBox")},
             1.5f,
             std::vector<json>(kOpenBoxTaps, Call("BoxManager.OpenBox"))},
        };
        // The hints, each over the main screen, its menus back in place (a hint on a menu
        // button waits for its menu). They come before the story, whose scenes stay behind
        // once its pictures are taken.
        for (const char* hint :
             {"QuickUpgradeGuide", "TaskGuide", "FirstShopGuide", "GoNextSeaGuide",
              "FishExperienceGuide", "FirstGetNewMemberGuide", "CollectFishExperienceGuide"}) {
            list.push_back({std::string("guide") + hint,
                            {Call("UiManager.ShowAllHomeMenu", {false}),
                             Call(("GuideManager.Show" + std::string(hint)).c_str())},
                            0.8f,
                            {Call(("GuideManager.Hide" + std::string(hint)).c_str()),
                             // Closing the first hint opens the sign-in, as after a first upgrade.
                             Call("UiManager.HideSignInDialog")}});
        }
        // The opening story, played again as on a first run. Its intro types for a while;
        // skipped, each dialogue line has typed out by its picture.
        list.push_back({"storyIntro",
                        {Call("PlayerPrefsUtils.SetBool", {"isFirstGame", true}),
                         Call("StoryManager.ShowFirstStory")},
                        6.0f,
                        {}});
        // Skipping the intro plays an advertisement first: the desktop ad view.
        list.push_back({"storySkipAd",
                        {Call("StoryManager.QuickBackground")},
                        1.5f,
                        {Call("AdsManager.CloseAdvertisement")}});
        list.push_back({"storyCaptain", {}, 3.0f, {}});
        list.push_back({"storyCaptain2", {Call("StoryManager.NextStory")}, 4.0f, {}});
        list.push_back({"storyFishHint", {Call("StoryManager.NextStory")}, 2.0f, {}});
        list.push_back({"storyVisitor", {Call("StoryManager.ShowNpcFirstComeStory")}, 10.0f, {}});
        list.push_back({"storyFishExperience",
                        {Call("StoryManager.ShowGoCollectFishExperienceDialogue")},
                        10.0f,
                        {}});
        return list;
    }();
    return stops;
}

// Builds the whole script in memory without touching the game. It begins by storing the language
// and restarting, takes pictures 00 to 02 at fixed times, then adds the stops from number 03 on.
// The language must be a valid index into TourLanguages.
json TourScript(int language, const std::string& pictureFolder) {
    const auto picture = [&pictureFolder](int number, const std::string& name) {
        return json{{"screenshot", pictureFolder + "/" + PictureName(number, name)}};
    };
    json steps = json::array();
    // The language is the player's stored choice, read by the loading scene at the start.
    steps.push_back(Call(
        "PlayerPrefsUtils.SetString",
        {"languageConfig", "{\"language\":" + std::to_string(language) + ",\"isInit\":true}"}));
    // The choice is flushed before the restart, because the new session reads the stored language
    // as it begins.
    steps.push_back(Call("PlayerPrefs.Flush"));
    steps.push_back({{"restart", true}});
    // Lands in the middle of the count: about 60 frames at half a unit each bring the counter near
    // 30, which shows roughly 20%.
    steps.push_back({{"advance", 1.0}});
    steps.push_back(picture(0, "loading"));
    // The count takes some 300 frames, about 5 s at 60 frames a second. Eight seconds after the
    // restart the game scene has had about 3 s to settle; a longer count would need a longer wait
    // here.
    steps.push_back({{"advance", 7.0}});
    steps.push_back(picture(1, "main"));
    steps.push_back(Call("FishCreaterManager.CreateShoalOfFish"));
    steps.push_back({{"advance", 2.5}});
    steps.push_back(picture(2, "shoal"));
    // The shoal swims off while the panels are shown; the pictures are of the panels.
    int number = 3;
    // The "upgrade" stop, for example, becomes: call ShowUpgradeDialog, advance 0.8, picture 03,
    // call HideUpgradeDialog, advance 0.7. Calls within a stop follow each other with no advance
    // between them.
    for (const TourStop& stop : TourStops()) {
        for (const json& open : stop.open) steps.push_back(open);
        steps.push_back({{"advance", stop.settleSeconds}});
        steps.push_back(picture(number++, stop.name));
        for (const json& close : stop.close) steps.push_back(close);
        // One-shot animations without a closing call run out here.
        steps.push_back({{"advance", stop.close.empty() ? 4.0f : kClosingSeconds}});
    }
    // The lookup with at() throws for a language outside the list, including a negative one, which
    // the cast turns into a huge index. At this frame time, advancing by 1.0 covers 60 frames.
    return {{"description",
             "The screenshot tour in " + TourLanguages().at(static_cast<std::size_t>(language))},
            {"seed", kTourSeed},
            {"wallClock", kTourWallClock},
            {"frameTime", 1.0 / 60.0},
            // The story and the hints would cover the panels; their own stops call them up.
            {"guides", false},
            {"steps", std::move(steps)}};
}

// Plays the languages one after another. A scenario that fails does not stop the others, but an
// error caught while preparing the folders or writing the script returns kScenarioFailed at once
// and leaves the remaining languages out.
int RunTour(const AppOptions& options, const std::string& directory) {
    namespace fs = std::filesystem;
    // Made absolute because the picture paths are written into the script, which can then be
    // replayed from another working directory.
    const fs::path root = fs::absolute(directory);
    int result = kScenarioPassed;
    for (std::size_t language = 0; language < TourLanguages().size(); ++language) {
        const std::string& name = TourLanguages()[language];
        const fs::path folder = root / name;
        const fs::path data = root / ".data" / name;
        std::error_code error;
        fs::remove_all(data, error);  // every language starts as a new player
        fs::create_directories(folder, error);
        fs::create_directories(data, error);
        if (error) {
            std::cerr << "deepreel: cannot make the tour folder " << folder << ": "
                      << error.message() << '\n';
            return kScenarioFailed;
        }
        const fs::path scriptPath = folder / "tour.json";
        {
            // The inner block closes the file, so the script is fully written out before the calls
            // below read it.
            std::ofstream script(scriptPath);
            script << TourScript(static_cast<int>(language), folder.string()).dump(1) << '\n';
            if (!script) {
                std::cerr << "deepreel: cannot write " << scriptPath << '\n';
                return kScenarioFailed;
            }
        }
        // A fresh copy for each language keeps one language's folders and script settings out of
        // the next.
        AppOptions languageOptions = options;
        languageOptions.headless = true;
        languageOptions.dataDir = data.string();
        languageOptions.scriptPath = scriptPath.string();
        // Runs before the GameApp is built, since the app takes its options at construction.
        ApplyScenarioOptions(languageOptions.scriptPath, languageOptions);
        // Each pass has its own app, shut down and destroyed before the next language begins, so
        // only the files on disk remain.
        GameApp game(languageOptions);
        InstallGame(game);
        const int code = RunScenario(game, languageOptions.scriptPath);
        game.Shutdown();
        // Keeps the first failing code: results of passed, failed, passed still return the
        // failure, and later failures do not replace it.
        if (code != kScenarioPassed && result == kScenarioPassed) result = code;
    }
    return result;
}

}  // namespace app
