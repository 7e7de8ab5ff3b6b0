// One language's text table: every text the player reads, loaded from
// content/lang/<resource>.json. Screens read it through the language manager and
// never keep copies, so a language change re-texts them from the new table.
//
// Texts are used as they stand, with three conventions the screens rely on:
//   "{0}", "{1}"   placeholders, filled by FormatText (TextFormat.h);
//   "hh"           a line break in story lines and treasure reels (ReplaceLineMarkers);
//   "<color=...>"  colour markup, applied by the text widgets.
// Many texts are pieces that the game joins with numbers and names, so their leading and
// trailing spaces matter. A piece that follows a number is a counted text with the number
// inside ("{0} fish"), in one form per plural category of the language, separated by "|"
// ("{0} time|{0} times"; FormatCount in TextFormat.h), so every language can agree its
// words with the number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/LanguageType.h"

namespace core {

struct LanguageData {
    // The loading screen.
    std::string logo;
    std::string loadingText;
    // Settings.
    std::string settingText;
    std::string musicText;
    std::string soundText;
    std::string shakeText;
    std::string languageText;
    // VIP panel and its reset.
    std::string levelText;
    std::string upgradeVipLevelMessage;
    std::string rightsAndInterests;
    std::string resetText;
    std::string freshStart;
    std::string resetVipMessage1;
    std::string resetVipMessage2;
    // Sea areas and the fish-experience dialog.
    std::string goTo;
    std::string deeperWaters;
    std::string fishExperience;
    std::string collect;
    std::string current;
    std::string stars;
    std::string getReward;
    std::string returnText;
    std::string shallowWater;
    std::string collectFishingExperience;
    std::string betterOne;
    std::string cash;
    std::string obtain;
    std::string legendaryFish;
    std::string captureRate;
    std::string lossMessage;
    std::string keepMessage;
    // Crew, boat skill lines and boat row.
    std::string unlock;
    std::string randomMember;
    std::string allCrewOnBoard;    // the hire card when every member is hired
    std::string crewInDeeperSeas;  // the hire card when the rest join in deeper seas
    std::string max;
    std::string upgrade;
    std::string second;
    std::string add;
    std::string cutBack;
    std::string multiple;  // a multiple's value, "×{0}"
    std::string fullLevel;
    std::string upgradeTo;
    std::string levelBoat;
    std::string upgradeBoatMessage;
    // Equipment.
    std::string equipment;
    std::string noEquipment;
    std::string equipped;
    std::string cancelEquipment;
    std::string equipmentFull;  // every slot is taken
    // Bag dialogs, boxes and shop.
    std::string bookMessage;
    std::string diamondBox;
    std::string locked;
    std::string receive;
    std::string received;
    std::string claimYourWealth;
    std::string ordinaryBox;
    std::string rareBox;
    std::string legendBox;
    std::string goods;  // counted: a box's number of goods
    std::string freeOpenTime;
    std::string cost;
    std::string moneyBox;
    std::string muchMoney;
    std::string freeMoney;
    std::string grandPrize;
    std::string lookAdRotate;
    std::string freeRotate;
    std::string hireCrew;
    std::string goodsBox;
    std::string ordinary;
    std::string rare;
    std::string legend;
    std::string epic;
    std::string fishingLuckyReward;
    std::string allIncomeDouble;
    std::string rotateTurntable;
    std::string lookAds;
    std::string endRemaining;
    // The wheel's result: the multiple won ({0}), the jackpot, and a lower multiple's note
    // that the higher running one ({0}) stays.
    std::string wheelWinIncome;
    std::string wheelWinJackpot;
    std::string wheelHigherBoostRuns;
    // A locked crew card: the deep-water level that opens the member ({0}, coloured).
    std::string deepWaterUnlock;
    // A fish book row: the weight ({0}, kilograms), the top value ({0}) and its unit ({1}).
    std::string bookWeight;
    std::string bookMaxValue;
    // Punctuation of composed lines, the language's own: the mark between a label and its
    // value ("Reward: 5", with its space), the mark between the items of a list, a
    // bracketed aside ({0} inside the brackets) and an exclamation mark.
    std::string colon;
    std::string listSeparator;
    std::string bracketed;
    std::string exclamation;  // after a button's call to act ("Upgrade!")
    // Words the layouts show until the game writes them: a switch's two states, the level
    // badge of a skill, crew member or good ({0} = the level), the new member's hire button,
    // the treasure hunt's button to its rewards.
    std::string switchOn;
    std::string switchOff;
    std::string levelBadge;
    std::string hire;
    std::string treasureRewards;
    // The shoal-wait skill's line ({0} = how much sooner, as "10%").
    std::string shoalWaitLine;
    // Offline revenue.
    std::string offlineRevenue;
    std::string hiBoss;
    std::string offlineRevenueMessage;
    std::string lookAdDouble;
    std::string addTimeMessage;
    std::string youLeave;
    std::string hour;
    // Main task descriptions: a piece before the goal number, and the counted rest ("{0} fish").
    std::string catchFish;
    std::string fish;
    std::string taskUpgradeBoatSkill1;
    std::string taskUpgradeBoatSkill2;
    std::string taskGoRoDeeperWaters;
    std::string taskCollectFishExperience;
    std::string taskTurnTheLuckyWheel1;
    std::string taskTurnTheLuckyWheel2;
    std::string taskUpgradeShip1;
    std::string taskUpgradeShip2;
    std::string taskHaveMember1;
    std::string taskHaveMember2;
    std::string taskUpgradeFishExperienceTo;
    std::string taskCollectStars1;
    std::string taskCollectStars2;
    std::string taskHaveLv1;
    std::string taskHaveLv2;
    std::string taskUpgradeBoatTo1;
    std::string taskUpgradeBoatTo2;
    std::string reward;
    std::string skip;
    // Timed challenge and blind boxes.
    std::string challengeTitle;
    std::string challengeResult;
    std::string comeFishing;
    std::string noThanks;
    std::string victory;
    std::string failure;
    std::string participateNow;
    std::string challengeMessage1;
    std::string challengeMessage2;
    std::string challengeMessage3;
    std::string challengeSuccess;
    std::string challengeSuccessMessage;
    std::string challengeFailure;
    std::string challengeFailureMessage1;
    std::string challengeFailureMessage2;
    std::string challengeFailureMessage3;
    std::string leave;
    std::string continueTo;
    std::string doubleReward;
    std::string doubleRewardMessage;
    std::string blindBoxTitle;
    std::string blindBoxTitle2;
    // Ad-gain boosts.
    std::string increaseRevenue;
    std::string dontMissTheBoat;
    std::string lookAdGain;  // the offer's accept button: watch an ad for the boost
    std::string seaFishDoubleMessage;
    std::string additionalThreeFisherMessage;
    std::string
        additionalFisherTitle;  // the extra anglers' title; the doubled fish use increaseRevenue
    // Treasure hunt.
    std::string treasurePlot;
    std::string nextFragmentMessage;
    std::string getOneMapFragment;
    std::string treasureMap;
    std::string treasureMapMessage;
    std::string clickToViewAwards;
    std::string treasure;
    // Crew offer, sign-in and daily tasks.
    std::string expireData;
    std::string signIn;
    std::string doubleReceive;
    std::string ordinaryReceive;
    std::string dailyTask;
    std::string dailyTaskMessage;
    std::string unfinished;
    // Shown once while progress cannot reach the disk (a full disk).
    std::string saveFailedMessage;
    // The back button's question on the main screen: title, message, the confirming button.
    std::string leaveGameTitle;
    std::string leaveGameMessage;
    std::string leaveGameConfirm;

    // Lists, indexed like the content they name.
    std::vector<std::string> seaPointsName;    // by sea point - 1
    std::vector<std::string> membersName;      // by crew member index
    std::vector<std::string> memberMessage;    // by crew member index
    std::vector<std::string> upgradeTabs;      // boat, crew, equipment
    std::vector<std::string> skillMessage;     // skill line pieces (see GetSkillsMessage)
    std::vector<std::string> skillName;        // by boat skill index
    std::vector<std::string> goodsName;        // by good picture index
    std::vector<std::string> goodsMessage;     // by good picture index
    std::vector<std::string> fishName;         // by sea point - 1
    std::vector<std::string> bossName;         // by sea point - 1
    std::vector<std::string> fishMessage;      // by sea point - 1
    std::vector<std::string> bossMessage;      // by sea point - 1
    std::vector<std::string> vipLevelName;     // by VIP level reward, in the content's order
    std::vector<std::string> vipSkillName;     // by VIP tree skill, row by row
    std::vector<std::string> taskTitleList;    // by TaskTitleType
    std::vector<std::string> storyContent;     // the story lines, by step
    std::vector<std::string> guideContent;     // the guide hints, by hint
    std::vector<std::string> days;             // sign-in day titles, day 1 to 7
    std::vector<std::string> dailyTaskTitles;  // by DailyTaskType, "{0}" = the goal
    // Captions of the home menu buttons, in kMenuButtons order (ui/UiManager): boat,
    // crew, gear, sea, shop, treasure, VIP, book, daily tasks, sign-in.
    std::vector<std::string> menuNames;
    // Titles of the panels, in kPanelTitleOrder order (ui/UiManager.cpp).
    std::vector<std::string> panelTitles;

    bool operator==(const LanguageData&) const = default;

    // Every field in table order: visit(name, field). Fields are std::string or
    // std::vector<std::string>.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("logo", self.logo);
        visit("loadingText", self.loadingText);
        visit("settingText", self.settingText);
        visit("musicText", self.musicText);
        visit("soundText", self.soundText);
        visit("shakeText", self.shakeText);
        visit("languageText", self.languageText);
        visit("levelText", self.levelText);
        visit("upgradeVipLevelMessage", self.upgradeVipLevelMessage);
        visit("rightsAndInterests", self.rightsAndInterests);
        visit("resetText", self.resetText);
        visit("freshStart", self.freshStart);
        visit("resetVipMessage1", self.resetVipMessage1);
        visit("resetVipMessage2", self.resetVipMessage2);
        visit("goTo", self.goTo);
        visit("deeperWaters", self.deeperWaters);
        visit("fishExperience", self.fishExperience);
        visit("collect", self.collect);
        visit("current", self.current);
        visit("stars", self.stars);
        visit("getReward", self.getReward);
        visit("returnText", self.returnText);
        visit("shallowWater", self.shallowWater);
        visit("collectFishingExperience", self.collectFishingExperience);
        visit("betterOne", self.betterOne);
        visit("cash", self.cash);
        visit("obtain", self.obtain);
        visit("legendaryFish", self.legendaryFish);
        visit("captureRate", self.captureRate);
        visit("lossMessage", self.lossMessage);
        visit("keepMessage", self.keepMessage);
        visit("unlock", self.unlock);
        visit("randomMember", self.randomMember);
        visit("allCrewOnBoard", self.allCrewOnBoard);
        visit("crewInDeeperSeas", self.crewInDeeperSeas);
        visit("max", self.max);
        visit("upgrade", self.upgrade);
        visit("second", self.second);
        visit("add", self.add);
        visit("cutBack", self.cutBack);
        visit("multiple", self.multiple);
        visit("fullLevel", self.fullLevel);
        visit("upgradeTo", self.upgradeTo);
        visit("levelBoat", self.levelBoat);
        visit("upgradeBoatMessage", self.upgradeBoatMessage);
        visit("equipment", self.equipment);
        visit("noEquipment", self.noEquipment);
        visit("equipped", self.equipped);
        visit("cancelEquipment", self.cancelEquipment);
        visit("equipmentFull", self.equipmentFull);
        visit("bookMessage", self.bookMessage);
        visit("diamondBox", self.diamondBox);
        visit("locked", self.locked);
        visit("receive", self.receive);
        visit("received", self.received);
        visit("claimYourWealth", self.claimYourWealth);
        visit("ordinaryBox", self.ordinaryBox);
        visit("rareBox", self.rareBox);
        visit("legendBox", self.legendBox);
        visit("goods", self.goods);
        visit("freeOpenTime", self.freeOpenTime);
        visit("cost", self.cost);
        visit("moneyBox", self.moneyBox);
        visit("muchMoney", self.muchMoney);
        visit("freeMoney", self.freeMoney);
        visit("grandPrize", self.grandPrize);
        visit("lookAdRotate", self.lookAdRotate);
        visit("freeRotate", self.freeRotate);
        visit("hireCrew", self.hireCrew);
        visit("goodsBox", self.goodsBox);
        visit("ordinary", self.ordinary);
        visit("rare", self.rare);
        visit("legend", self.legend);
        visit("epic", self.epic);
        visit("fishingLuckyReward", self.fishingLuckyReward);
        visit("allIncomeDouble", self.allIncomeDouble);
        visit("rotateTurntable", self.rotateTurntable);
        visit("lookAds", self.lookAds);
        visit("endRemaining", self.endRemaining);
        visit("wheelWinIncome", self.wheelWinIncome);
        visit("wheelWinJackpot", self.wheelWinJackpot);
        visit("wheelHigherBoostRuns", self.wheelHigherBoostRuns);
        visit("deepWaterUnlock", self.deepWaterUnlock);
        visit("bookWeight", self.bookWeight);
        visit("bookMaxValue", self.bookMaxValue);
        visit("colon", self.colon);
        visit("listSeparator", self.listSeparator);
        visit("bracketed", self.bracketed);
        visit("exclamation", self.exclamation);
        visit("switchOn", self.switchOn);
        visit("switchOff", self.switchOff);
        visit("levelBadge", self.levelBadge);
        visit("hire", self.hire);
        visit("treasureRewards", self.treasureRewards);
        visit("shoalWaitLine", self.shoalWaitLine);
        visit("offlineRevenue", self.offlineRevenue);
        visit("hiBoss", self.hiBoss);
        visit("offlineRevenueMessage", self.offlineRevenueMessage);
        visit("lookAdDouble", self.lookAdDouble);
        visit("addTimeMessage", self.addTimeMessage);
        visit("youLeave", self.youLeave);
        visit("hour", self.hour);
        visit("catchFish", self.catchFish);
        visit("fish", self.fish);
        visit("taskUpgradeBoatSkill1", self.taskUpgradeBoatSkill1);
        visit("taskUpgradeBoatSkill2", self.taskUpgradeBoatSkill2);
        visit("taskGoRoDeeperWaters", self.taskGoRoDeeperWaters);
        visit("taskCollectFishExperience", self.taskCollectFishExperience);
        visit("taskTurnTheLuckyWheel1", self.taskTurnTheLuckyWheel1);
        visit("taskTurnTheLuckyWheel2", self.taskTurnTheLuckyWheel2);
        visit("taskUpgradeShip1", self.taskUpgradeShip1);
        visit("taskUpgradeShip2", self.taskUpgradeShip2);
        visit("taskHaveMember1", self.taskHaveMember1);
        visit("taskHaveMember2", self.taskHaveMember2);
        visit("taskUpgradeFishExperienceTo", self.taskUpgradeFishExperienceTo);
        visit("taskCollectStars1", self.taskCollectStars1);
        visit("taskCollectStars2", self.taskCollectStars2);
        visit("taskHaveLv1", self.taskHaveLv1);
        visit("taskHaveLv2", self.taskHaveLv2);
        visit("taskUpgradeBoatTo1", self.taskUpgradeBoatTo1);
        visit("taskUpgradeBoatTo2", self.taskUpgradeBoatTo2);
        visit("reward", self.reward);
        visit("skip", self.skip);
        visit("challengeTitle", self.challengeTitle);
        visit("challengeResult", self.challengeResult);
        visit("comeFishing", self.comeFishing);
        visit("noThanks", self.noThanks);
        visit("victory", self.victory);
        visit("failure", self.failure);
        visit("participateNow", self.participateNow);
        visit("challengeMessage1", self.challengeMessage1);
        visit("challengeMessage2", self.challengeMessage2);
        visit("challengeMessage3", self.challengeMessage3);
        visit("challengeSuccess", self.challengeSuccess);
        visit("challengeSuccessMessage", self.challengeSuccessMessage);
        visit("challengeFailure", self.challengeFailure);
        visit("challengeFailureMessage1", self.challengeFailureMessage1);
        visit("challengeFailureMessage2", self.challengeFailureMessage2);
        visit("challengeFailureMessage3", self.challengeFailureMessage3);
        visit("leave", self.leave);
        visit("continueTo", self.continueTo);
        visit("doubleReward", self.doubleReward);
        visit("doubleRewardMessage", self.doubleRewardMessage);
        visit("blindBoxTitle", self.blindBoxTitle);
        visit("blindBoxTitle2", self.blindBoxTitle2);
        visit("increaseRevenue", self.increaseRevenue);
        visit("dontMissTheBoat", self.dontMissTheBoat);
        visit("lookAdGain", self.lookAdGain);
        visit("seaFishDoubleMessage", self.seaFishDoubleMessage);
        visit("additionalThreeFisherMessage", self.additionalThreeFisherMessage);
        visit("additionalFisherTitle", self.additionalFisherTitle);
        visit("treasurePlot", self.treasurePlot);
        visit("nextFragmentMessage", self.nextFragmentMessage);
        visit("getOneMapFragment", self.getOneMapFragment);
        visit("treasureMap", self.treasureMap);
        visit("treasureMapMessage", self.treasureMapMessage);
        visit("clickToViewAwards", self.clickToViewAwards);
        visit("treasure", self.treasure);
        visit("expireData", self.expireData);
        visit("signIn", self.signIn);
        visit("doubleReceive", self.doubleReceive);
        visit("ordinaryReceive", self.ordinaryReceive);
        visit("dailyTask", self.dailyTask);
        visit("dailyTaskMessage", self.dailyTaskMessage);
        visit("unfinished", self.unfinished);
        visit("saveFailedMessage", self.saveFailedMessage);
        visit("leaveGameTitle", self.leaveGameTitle);
        visit("leaveGameMessage", self.leaveGameMessage);
        visit("leaveGameConfirm", self.leaveGameConfirm);
        visit("seaPointsName", self.seaPointsName);
        visit("membersName", self.membersName);
        visit("memberMessage", self.memberMessage);
        visit("upgradeTabs", self.upgradeTabs);
        visit("skillMessage", self.skillMessage);
        visit("skillName", self.skillName);
        visit("goodsName", self.goodsName);
        visit("goodsMessage", self.goodsMessage);
        visit("fishName", self.fishName);
        visit("bossName", self.bossName);
        visit("fishMessage", self.fishMessage);
        visit("bossMessage", self.bossMessage);
        visit("vipLevelName", self.vipLevelName);
        visit("vipSkillName", self.vipSkillName);
        visit("taskTitleList", self.taskTitleList);
        visit("storyContent", self.storyContent);
        visit("guideContent", self.guideContent);
        visit("days", self.days);
        visit("dailyTaskTitles", self.dailyTaskTitles);
        visit("menuNames", self.menuNames);
        visit("panelTitles", self.panelTitles);
    }
};

// How long the lists must be for the shipped content. The defaults are the
// shipped counts; the content checker passes the counts it finds.
struct LanguageListCounts {
    std::size_t seaPoints = 12;
    std::size_t members = 8;
    std::size_t goods = 12;
    std::size_t boatSkills = 22;
    std::size_t vipLevels = 10;
    std::size_t vipSkills = 15;
    std::size_t signInDays = 7;
    std::size_t dailyTasks = 4;
};

struct LanguageListRule {
    const char* name;     // the list field
    std::size_t minimum;  // entries the game reads
};

// The least length of every list, in table order.
std::vector<LanguageListRule> LanguageListRules(const LanguageListCounts& counts = {});

// "Language_Cn", "Language_En", "Language_Ar", "Language_Pt", "Language_Id".
const char* LanguageResource(LanguageType language);
// The language's logo sprite: "logo/logo_cn" ... "logo/logo_id".
const char* LanguageLogo(LanguageType language);
// The resources of all five tables, in LanguageType order.
const std::vector<std::string>& LanguageResources();

// A loaded table. data is always safe to read: every list holds at least its
// LanguageListRules() length, whatever the file held.
struct LanguageLoad {
    LanguageData data;
    std::string error;                // why the table could not be read; empty when it was
    std::vector<std::string> mended;  // fields taken from the fallback ("fishName/3" for one entry)

    bool Loaded() const { return error.empty(); }
};

// Reads the table from its JSON text. A field that is missing, empty or not a
// text, or a list entry that is, comes from fallback (and is listed in mended);
// without a fallback it stays empty. Text that is not a JSON object gives the
// fallback (or an empty table) with an error naming what. Never throws.
LanguageLoad ParseLanguageData(std::string_view text, const LanguageData* fallback,
                               std::string_view what);

// Reads Services().contentDir + "/lang/<resource>.json". Every language but
// English falls back to the English table, field by field; a table that is
// missing or not JSON gives English as a whole (or an empty table if English is
// broken too) with the error set. Logs what it mends. Never throws.
LanguageLoad LoadLanguageResource(std::string_view resource);
LanguageLoad LoadLanguageData(LanguageType language);

// The path LoadLanguageResource reads.
std::string LanguageFilePath(std::string_view resource);

// Element `index` of one of the table's lists, or `stored` (the content's own words)
// where the table names nothing there.
inline const std::string& ListTextOr(const std::vector<std::string>& list, std::size_t index,
                                     const std::string& stored) {
    return index < list.size() && !list[index].empty() ? list[index] : stored;
}

}  // namespace core
