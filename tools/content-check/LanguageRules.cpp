// Rules for the text tables content/lang/Language_*.json: every text the screens
// read is there, and every list is as long as the content it names.
#include <algorithm>
#include <iterator>
#include <string>

#include "tools/content-check/Rules.h"

namespace contentcheck {

namespace {

// Every single text of a table, in table order.
const char* const kSingleTexts[] = {
    "loadingText",
    "settingText",
    "musicText",
    "soundText",
    "shakeText",
    "languageText",
    "levelText",
    "upgradeVipLevelMessage",
    "rightsAndInterests",
    "resetText",
    "freshStart",
    "resetVipMessage1",
    "resetVipMessage2",
    "goTo",
    "deeperWaters",
    "fishExperience",
    "collect",
    "current",
    "stars",
    "getReward",
    "returnText",
    "shallowWater",
    "collectFishingExperience",
    "betterOne",
    "cash",
    "obtain",
    "legendaryFish",
    "captureRate",
    "lossMessage",
    "keepMessage",
    "unlock",
    "randomMember",
    "max",
    "upgrade",
    "second",
    "add",
    "cutBack",
    "multiple",
    "fullLevel",
    "upgradeTo",
    "levelBoat",
    "upgradeBoatMessage",
    "equipment",
    "noEquipment",
    "equipped",
    "cancelEquipment",
    "bookMessage",
    "diamondBox",
    "locked",
    "receive",
    "received",
    "claimYourWealth",
    "ordinaryBox",
    "rareBox",
    "legendBox",
    "goods",
    "freeOpenTime",
    "cost",
    "moneyBox",
    "muchMoney",
    "freeMoney",
    "grandPrize",
    "lookAdRotate",
    "freeRotate",
    "hireCrew",
    "goodsBox",
    "ordinary",
    "rare",
    "legend",
    "epic",
    "fishingLuckyReward",
    "allIncomeDouble",
    "rotateTurntable",
    "lookAds",
    "endRemaining",
    "offlineRevenue",
    "hiBoss",
    "offlineRevenueMessage",
    "lookAdDouble",
    "addTimeMessage",
    "youLeave",
    "hour",
    "catchFish",
    "fish",
    "taskUpgradeBoatSkill1",
    "taskUpgradeBoatSkill2",
    "taskGoRoDeeperWaters",
    "taskCollectFishExperience",
    "taskTurnTheLuckyWheel1",
    "taskTurnTheLuckyWheel2",
    "taskUpgradeShip1",
    "taskUpgradeShip2",
    "taskHaveMember1",
    "taskHaveMember2",
    "taskUpgradeFishExperienceTo",
    "taskCollectStars1",
    "taskCollectStars2",
    "taskHaveLv1",
    "taskHaveLv2",
    "taskUpgradeBoatTo1",
    "taskUpgradeBoatTo2",
    "reward",
    "skip",
    "challengeTitle",
    "challengeResult",
    "comeFishing",
    "noThanks",
    "victory",
    "failure",
    "participateNow",
    "challengeMessage1",
    "challengeMessage2",
    "challengeMessage3",
    "challengeSuccess",
    "challengeSuccessMessage",
    "challengeFailure",
    "challengeFailureMessage1",
    "challengeFailureMessage2",
    "challengeFailureMessage3",
    "leave",
    "continueTo",
    "doubleReward",
    "doubleRewardMessage",
    "blindBoxTitle",
    "blindBoxTitle2",
    "increaseRevenue",
    "dontMissTheBoat",
    "seaFishDoubleMessage",
    "additionalThreeFisherMessage",
    "treasurePlot",
    "nextFragmentMessage",
    "getOneMapFragment",
    "treasureMap",
    "treasureMapMessage",
    "clickToViewAwards",
    "treasure",
    "expireData",
    "signIn",
    "doubleReceive",
    "ordinaryReceive",
    "dailyTask",
    "dailyTaskMessage",
    "unfinished",
};

constexpr std::size_t kUpgradeTabs = 3;
constexpr std::size_t kSkillMessages = 27;  // one per skill kind
constexpr std::size_t kStoryLines = 11;
constexpr std::size_t kGuideLines = 10;
constexpr std::size_t kTaskTitles = core::kEnumCount<core::TaskTitleType>;
constexpr std::size_t kDailyTitles = core::kEnumCount<core::DailyTaskType>;

struct ListNeed {
    const char* name;
    std::size_t length;
    std::string what;
};

std::vector<ListNeed> ListNeeds(const core::GameData& data, const SceneData* scene) {
    const auto points = data.bookData.ordinaryFishBookData.size();
    const auto bosses = data.bookData.bossFishBookData.size();
    const auto members = data.membersData.memberData.size();
    std::size_t pictures = 0;
    for (const auto& good : data.goodsData.goodsList) {
        pictures = std::max(pictures, static_cast<std::size_t>(std::max(good.picIndex + 1, 0)));
    }
    std::size_t days = 7;
    std::size_t dailyTitles = kDailyTitles;
    if (scene) {
        days = scene->signInData.data.size();
        for (const auto& item : scene->dailyTaskData.data) {
            dailyTitles = std::max(dailyTitles, static_cast<std::size_t>(item.type) + 1);
        }
    }
    const std::string perPoint = "one per sea point";
    return {
        {"seaPointsName", points, perPoint},
        {"membersName", members, "one per crew member"},
        {"memberMessage", members, "one per crew member"},
        {"upgradeTabs", kUpgradeTabs, "one per upgrade tab"},
        {"skillMessage", kSkillMessages, "one per skill kind"},
        {"skillName", data.boatData.boatSkills.size(), "one per boat skill"},
        {"goodsName", pictures, "one per goods picture index"},
        {"goodsMessage", pictures, "one per goods picture index"},
        {"fishName", points, perPoint},
        {"bossName", bosses, "one per boss"},
        {"fishMessage", points, perPoint},
        {"bossMessage", bosses, "one per boss"},
        {"taskTitleList", kTaskTitles, "one per task title kind"},
        {"storyContent", kStoryLines, "the eleven story lines"},
        {"guideContent", kGuideLines, "the ten guide texts"},
        {"days", days, "one per sign-in day"},
        {"dailyTaskTitles", dailyTitles, "one per daily task kind"},
    };
}

}  // namespace

const std::vector<std::string>& LanguageTextNames() {
    static const std::vector<std::string> names(std::begin(kSingleTexts), std::end(kSingleTexts));
    return names;
}

void CheckLanguage(const core::Json& table, const core::GameData& data, const SceneData* scene,
                   Findings& findings) {
    const Ptr root;
    if (!table.is_object()) {
        findings.Add(root, "a text table must be one JSON object");
        return;
    }
    auto text = [&](const char* name) {
        const auto found = table.find(name);
        if (found == table.end()) {
            findings.Add(root / name, "missing text");
        } else if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
            findings.Add(root / name, "must be a text that is not empty");
        }
    };
    text("logo");
    for (const std::string& name : LanguageTextNames()) text(name.c_str());
    for (const ListNeed& need : ListNeeds(data, scene)) {
        const auto found = table.find(need.name);
        if (found == table.end() || !found->is_array()) {
            findings.Add(root / need.name, "missing list of texts (" + need.what + ")");
            continue;
        }
        if (found->size() < need.length) {
            findings.Add(root / need.name, "needs " + std::to_string(need.length) + " texts (" +
                                               need.what + "), found " +
                                               std::to_string(found->size()));
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const auto& element = (*found)[i];
            if (!element.is_string() || element.get_ref<const std::string&>().empty()) {
                findings.Add(root / need.name / i, "must be a text that is not empty");
            }
        }
    }
}

}  // namespace contentcheck
