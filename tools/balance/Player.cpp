/*
 * Plays the game through a GameDriver the way a given strategy would, and reports what happened to
 * a Recorder. Play lays the strategy's sessions on the wall-clock calendar, and PlaySession
 * alternates a look at the screen with a stretch of sweeping, boss fighting or waiting. A look
 * reads one state dump into state_ and hands it through a fixed series of steps; steps that change
 * the game re-read state_ or patch it, so that later steps decide on current data. References into
 * state_ must not be used after it is assigned again.
 */
#include "Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace balance {
namespace {

using nlohmann::json;

constexpr double kTendSeconds = 8.0;     // play between two looks at the screen
constexpr double kSampleSeconds = 60.0;  // play between two rows of the CSV
// Income is averaged over at least this much play. A shorter window would swing with single
// catches, and both the saving for the next sea and the decision to return rest on it.
constexpr double kIncomeWindowSeconds = 120.0;
constexpr double kDaySeconds = 86400.0;
constexpr double kOpeningMinutes = 5.0;
// At a look about every 8 s, this skips some 15 looks before the same box dialog is opened again
// just to read its price.
constexpr double kGoodBoxRecheckSeconds = 120.0;
// About five strokes a second across the boss, as a player fighting one does; about half
// of them land a hit.
constexpr float kStrokeReach = 300.0f;   // canvas units either side of the boss
constexpr double kStrokeSeconds = 0.15;  // one stroke across it
// Bounds the buying in one look; whatever is still affordable waits for the next one.
constexpr int kMostBuysAtOnce = 60;
constexpr int kTurntableTask = 3;         // the main task kind "spin the wheel"
constexpr double kBusyTendSeconds = 1.5;  // while a story or dialog holds the screen
// The shares of a sweeping player's income: single fish, shoals and the crew's fishers.
constexpr double kSingleShare = 0.25;
// The three shares add up to 1, so a gain to one part of the catch is weighed on the same scale as
// a gain to all income, which EntryGain counts in full.
constexpr double kShoalShare = 0.65;
constexpr double kCrewShare = 0.10;

// The exponent of ten of a money unit (Zero, Mil, Bil, Tri, ...).
int UnitExponent(int unit) {
    // Units climb by a thousand from a million: unit 1 gives 6, unit 2 gives 9. Unit 0 and below
    // are plain numbers with no zeros to add.
    return unit <= 0 ? 0 : 3 + 3 * unit;
}

// A listed price as the game pays it: the whole part of value, in its unit.
std::string WholeMoneyText(const json& spend) {
    // With value 2.7 and unit 1 this gives 2000000: the fraction goes before the zeros are added,
    // so it never turns into 700000.
    const double value = std::trunc(spend.value("value", 0.0));
    // Empty text stands for a price that cannot be paid, and BuyUpgrades skips the skill on it.
    if (!std::isfinite(value) || value < 0) return "";
    char digits[64];
    // Written without an exponent or decimals, so that zeros can be appended as plain digits.
    std::snprintf(digits, sizeof digits, "%.0f", value);
    std::string text = digits;
    if (text != "0")
        text += std::string(static_cast<std::size_t>(UnitExponent(spend.value("unit", 0))), '0');
    return text;
}

// What one more level of a boat skill entry adds to income, as a share. A player's rule
// of thumb from the skill's kind, not the game's formula: catches split into singles,
// shoals and the crew's fishers.
double EntryGain(int kind, int unit, double value, int level) {
    // Unit 0 lists a percentage and other units a plain fraction, so 10 in unit 0 and 0.1 in unit
    // 1 mean the same here.
    const double percent = unit == 0 ? value / 100.0 : value;
    // Levels add up rather than compound, so one more is worth less the more there are. At 10
    // percent a level, the first adds 0.1 / 1.0 = 0.1, while the sixth adds 0.1 / 1.5, about
    // 0.067.
    const double before = 1.0 + percent * level;
    const double step = percent / std::max(before, 1e-9);
    switch (kind) {
        case 0:   // catch value
        case 9:   // all income
        case 24:  // all earnings, doubled
            return step;
        case 1:  // more fish
            return kSingleShare * step;
        case 8:  // shoal size (fish)
            // Counted in fish on a base shoal of 200, not in percent. With 20 fish a level at
            // level 5 the share is 0.65 * 20 / 300, about 0.043.
            return kShoalShare * value / (200.0 + value * level);
        case 11:  // shoal time
            // Taken as a flat gain: unlike the kinds that return step, it does not shrink as the
            // level rises.
            return kShoalShare * percent;
        case 19:  // combo top
        case 20:  // combo step
            return kShoalShare * 0.08;
        case 25:  // shoal doubled
            return kShoalShare * 0.5;
        case 2:  // fishers' speed
        case 4:  // fishers' chance
            return kCrewShare * step;
        case 3:   // fishers' catch
        case 23:  // fishers doubled
            return kCrewShare * 0.5;
        case 7:  // fresh catch: more of this sea's fish
            // Uses value as listed, whatever its unit. A value of 1 gives 0.15 at level 0 and 0.05
            // at level 2.
            return 0.15 * value / (1.0 + value * level);
        case 15:  // cheaper boat
        case 18:  // cheaper skills
        case 16:  // cheaper seas
            // Savings on prices do not raise income directly, so they get a small flat gain and
            // are bought when cheap.
            return 0.02;
        default:
            // Above zero on purpose: BuyUpgrades takes a skill only if its score beats 0, so a
            // kind not listed here can still be bought once nothing better is affordable.
            return 0.005;
    }
}

// A list that is absent from the dump reads as null, not as an array, and counts as not containing
// the name.
bool Contains(const json& list, const std::string& name) {
    if (!list.is_array()) return false;
    for (const json& entry : list) {
        if (entry.is_string() && entry.get_ref<const std::string&>() == name) return true;
    }
    return false;
}

}  // namespace

Player::Player(GameDriver& game, Strategy strategy, Recorder& recorder, std::uint64_t seed)
    : game_(game), strategy_(std::move(strategy)), recorder_(recorder), random_(seed) {}

// --- the calendar -----------------------------------------------------------------------------

void Player::Play(double days, double playSeconds, const std::function<void(double)>& progress) {
    // Hours are counted from midnight UTC of the day the clock starts on. With a start at 08:00, a
    // session at 7 is skipped on day 0 and first played on day 1. The strategy needs at least one
    // session, since the ways out of the endless day loop sit inside the session loop.
    startWall_ = game_.WallClock();
    const double firstDay = std::floor(startWall_ / kDaySeconds) * kDaySeconds;
    bool first = true;
    for (int day = 0;; ++day) {
        for (const Strategy::Session& session : strategy_.sessions) {
            const double at = firstDay + day * kDaySeconds + session.startHour * 3600.0;
            if (at < startWall_) continue;
            // The span runs from the start time, not from midnight: with a start at 08:00 and days
            // = 1, a session at 08:00 the next day is exactly 1.0 days in and ends the run.
            if ((at - startWall_) / kDaySeconds >= days) return;
            if (!first) {
                // The first session begins at once, whatever its hour. If an earlier session has
                // run past this hour, away is not positive and play continues without closing the
                // game.
                const double away = at - game_.WallClock();
                if (away > 0) game_.Away(away);
            }
            std::uniform_real_distribution<double> minutes(session.minMinutes, session.maxMinutes);
            double seconds = minutes(random_) * 60.0;
            // Every new player plays the opening through, sweeping as the story asks, before
            // their own habit takes over.
            sweeping_ = strategy_.sweeps || first;
            if (first) seconds = std::max(seconds, kOpeningMinutes * 60.0);
            first = false;
            // The cap on play time comes last, so it also cuts the five minutes the first session
            // is otherwise given.
            if (playSeconds > 0) seconds = std::min(seconds, playSeconds - game_.PlayedSeconds());
            PlaySession(seconds);
            if (progress) {
                progress(playSeconds > 0 ? game_.PlayedSeconds() / playSeconds
                                         : (game_.WallClock() - startWall_) / (days * kDaySeconds));
            }
            // The small tolerance accepts a total that floating-point sums leave a hair short of
            // the goal; without it another session could be opened for almost no time.
            if (playSeconds > 0 && game_.PlayedSeconds() >= playSeconds - 1e-6) return;
        }
    }
}

void Player::TakeScreenshots(std::vector<double> minutes, std::string folder) {
    // ScreenshotIfDue looks just at the front of the list, so it must be in ascending order.
    std::sort(minutes.begin(), minutes.end());
    shotMinutes_ = std::move(minutes);
    shotFolder_ = std::move(folder);
}

void Player::ScreenshotIfDue() {
    // Checked between stretches of play, so a picture is taken at the first check at or after its
    // minute. When several are due together, they show the same frame.
    while (!shotMinutes_.empty() && game_.PlayedSeconds() >= shotMinutes_.front() * 60.0) {
        char name[64];
        std::snprintf(name, sizeof name, "/play-%02.0fmin.png", shotMinutes_.front());
        if (!game_.Screenshot(shotFolder_ + name)) {
            std::fprintf(stderr, "balance: could not write %s%s\n", shotFolder_.c_str(), name);
        }
        // Removed even when the write failed. Otherwise the loop would never end, since the front
        // entry would stay due.
        shotMinutes_.erase(shotMinutes_.begin());
    }
}

void Player::PlaySession(double seconds) {
    // Measured in played time, so ads and dialogs that run frames during a look use up the session
    // as well.
    const double end = game_.PlayedSeconds() + seconds;
    while (game_.PlayedSeconds() < end) {
        TendSafely();
        // Read after the look, so that money spent on upgrades or taken from boxes there does not
        // count as income; what remains is what the stretch itself brings in.
        const double before = Money();
        const bool free = game_.Call("UiManager.IsScreenFree").get<bool>();
        // Looks come sooner while the screen is busy, and the last stretch is cut to what is left
        // of the session.
        const double chunk =
            std::min(free ? kTendSeconds : kBusyTendSeconds, end - game_.PlayedSeconds());
        if (sweeping_ && free && game_.Call("FishCreaterManager.HasBoss").get<bool>()) {
            FightBoss(chunk);
        } else if (sweeping_ && free) {
            game_.Sweep(chunk);
        } else {
            game_.Run(chunk);
        }
        // A drop in money counts as zero, not as negative income.
        windowEarned_ += std::max(0.0, Money() - before);
        windowSeconds_ += chunk;
        // Income moves in steps: it keeps its old value until the window has filled, then the
        // window starts again from nothing.
        if (windowSeconds_ >= kIncomeWindowSeconds) {
            income_ = windowEarned_ / windowSeconds_;
            windowEarned_ = 0;
            windowSeconds_ = 0;
        }
        ScreenshotIfDue();
        if (game_.PlayedSeconds() >= nextSample_) {
            Sample();
            nextSample_ = game_.PlayedSeconds() + kSampleSeconds;
        }
    }
    // A last look spends what the final stretch earned, and the extra row records the state the
    // session ends in, even if no sample is due.
    TendSafely();
    Sample();
}

void Player::TendSafely() {
    // An operation renamed or refused is reported once and the player plays on: the rest
    // of the run still says how the content plays.
    try {
        // A throw skips the rest of this look, so steps after the failing one do not run. The next
        // look starts over with a fresh dump. Calls made outside this function, as in PlaySession
        // and Sample, are not caught here.
        Tend();
    } catch (const std::exception& error) {
        // reported_ is keyed by the message text, and insert gives true for a new one, so a
        // failure repeated at each look prints a single line.
        if (reported_.insert(error.what()).second) {
            std::fprintf(stderr, "\nbalance: %.0f s in: %s\n", game_.PlayedSeconds(), error.what());
        }
    }
}

// --- one look at the screen -------------------------------------------------------------------

void Player::Tend() {
    // The steps below share this copy, and it must be read before them, since it still holds the
    // previous look's data.
    state_ = game_.State();
    // BALANCE_TRACE=1: one line per look, for finding what holds a run up.
    if (std::getenv("BALANCE_TRACE")) {
        std::fprintf(stderr, "%.1f story %s can %s free %s panels %s money %s\n",
                     game_.PlayedSeconds(), game_.Call("StoryManager.States").dump().c_str(),
                     game_.Call("StoryManager.IsCanClick").dump().c_str(),
                     game_.Call("UiManager.IsScreenFree").dump().c_str(),
                     state_["ui"]["activePanels"].dump().c_str(),
                     state_["runtime"]["money"].dump().c_str());
        std::string bag;
        for (const json& item : state_["gameData"]["bagData"]["data"])
            bag += std::to_string(item.value("type", -1)) + " ";
        const json& tasks = state_["gameData"]["taskData"];
        std::fprintf(
            stderr, "    bag [%s] fish %s progress %s task %d %s\n", bag.c_str(),
            state_["runtime"]["fishCount"].dump().c_str(),
            game_.Call("TaskManager.GetTaskProgressNum", {tasks.value("index", 0)}).dump().c_str(),
            tasks.value("index", 0),
            tasks["task"][static_cast<std::size_t>(tasks.value("index", 0))].dump().c_str());
    }
    // The order matters. Stories and dialogs go first because TakeBagItem needs a free screen.
    // Crew and Goods get the diamonds before an offer in the bag does, and MoveOn runs before
    // BuyUpgrades so that a next sea already affordable is not delayed by spending on the boat.
    WatchBosses();
    ClearStoriesAndHints();
    TakeDailies();
    Crew();
    Goods();
    if (strategy_.watchesAds) Vip();
    TakeBagItem();
    MoveOn();
    BuyUpgrades();
}

void Player::FightBoss(double seconds) {
    // Strokes up and down across the boss where it swims, as fast as a finger goes.
    for (double fought = 0; fought < seconds;) {
        // Asked again before each stroke, because the boss swims on while the last one is drawn.
        const json at = game_.Call("FishCreaterManager.BossPosition");
        // Without a pair of coordinates there is nothing to strike, so the rest of the time goes
        // into an ordinary sweep: 2 s fought out of 8 leaves 6.
        if (!at.is_array() || at.size() != 2) {
            game_.Sweep(seconds - fought);
            return;
        }
        const float x = at[0].get<float>();
        const float y = at[1].get<float>();
        // The sign flips from stroke to stroke, so the finger goes back the way it came.
        // strokeDown_ outlives the call, which keeps the alternation going across stretches.
        const float reach = kStrokeReach * (strokeDown_ ? 1.0f : -1.0f);
        strokeDown_ = !strokeDown_;
        const double before = game_.PlayedSeconds();
        game_.Stroke(x, y + reach, x, y - reach, kStrokeSeconds);
        // Adds the time really played, which includes the press and release frames. At 1/30 s a
        // stroke costs 0.2 s, so an 8 s stretch holds about 40.
        fought += game_.PlayedSeconds() - before;
    }
}

void Player::WatchBosses() {
    const bool present = game_.Call("FishCreaterManager.HasBoss").get<bool>();
    // Notes a boss when it was absent at the previous look and is present now, so one that stays
    // is not noted again.
    if (present && !bossPresent_) {
        recorder_.Note(
            {game_.PlayedSeconds(), Days(), "boss",
             "boss of sea " + std::to_string(game_.Call("SeaManager.GetNowPoint").get<int>())},
            "first boss");
    }
    bossPresent_ = present;
    int caught = 0;
    for (const json& boss : state_["gameData"]["bookData"]["bossFishBookData"])
        caught += boss.value("isGet", false) ? 1 : 0;
    // Compared with the highest count so far. Two bosses caught between looks give one note, with
    // the new total.
    if (caught > bossesCaught_) {
        bossesCaught_ = caught;
        recorder_.Note({game_.PlayedSeconds(), Days(), "boss caught",
                        std::to_string(caught) + " bosses in the book"},
                       "first boss caught");
    }
}

void Player::ClearStoriesAndHints() {
    // At most 12 lines are clicked through, 0.6 s apart, and a longer story goes on at the next
    // look. acted tells whether the dump has gone stale.
    bool acted = false;
    // Story lines come one after another; each waits for its text to be typed.
    for (int i = 0; i < 12 && game_.Call("StoryManager.IsCanClick").get<bool>(); ++i) {
        game_.Call("StoryManager.NextStory");
        game_.Run(0.6);
        acted = true;
    }
    static const char* const kHints[] = {"QuickUpgradeGuide",
                                         "TaskGuide",
                                         "GoNextSeaGuide",
                                         "FirstShopGuide",
                                         "FirstGetNewMemberGuide",
                                         "FishExperienceGuide",
                                         "CollectFishExperienceGuide"};
    for (const char* hint : kHints) {
        const std::string name = hint;
        // Asks whether the operation exists before calling it, so a hint the game does not
        // register is passed over instead of ending the look with an exception.
        if (game_.Has("GuideManager.IsShow" + name) &&
            game_.Call("GuideManager.IsShow" + name).get<bool>()) {
            game_.Call("GuideManager.Hide" + name);
            acted = true;
        }
    }
    // Ending a story can open a panel, so the list is read again before the checks below. This has
    // to come before panels is bound, because it refers into state_.
    if (acted) state_ = game_.State();
    const json& panels = state_["ui"]["activePanels"];
    // The same panel can belong to an offer from the bag, which shows the item dialog too. Without
    // that dialog, the member is taken as the story's gift.
    if (Contains(panels, "getNewMemberPanel") &&
        !game_.Call("BagManager.IsShowRightItemDialog").get<bool>()) {
        // The opening story's free first member.
        game_.Call("BoatMemberManager.UnlockMember", {0, 0, false});
        game_.Run(1.0);
        recorder_.Note({game_.PlayedSeconds(), Days(), "crew", "the first crew member"},
                       "first crew member");
    }
    // The doubling is asked for and its ad finished before the dialog is hidden.
    if (Contains(panels, "offlineRevenuePanel")) {
        if (strategy_.watchesAds) {
            game_.Call("GameManager.DoubleOfflineRevenueData");
            WaitForAds();
        }
        game_.Call("UiManager.HideOfflineRevenueDialog");
        game_.Run(0.5);
    }
    if (Contains(panels, "unlockMemberPanel")) game_.Call("UiManager.HideUnlockMemberPanel");
    if (Contains(panels, "signInDialog") || Contains(panels, "signInPanel")) {
        // The dialog can be open on a day whose reward is already taken; then it is just closed.
        if (!game_.Call("SignInManager.IsTodayReceived").get<bool>()) {
            if (strategy_.watchesAds) {
                game_.Call("SignInManager.ReceiveSignInRewardDouble");
                WaitForAds();
            } else {
                game_.Call("SignInManager.ReceiveSignInReward", {false});
            }
            recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "sign-in reward"},
                           "first sign-in");
        }
        game_.Call("UiManager.HideSignInDialog");
        game_.Run(0.5);
    }
    if (Contains(panels, "openDriftingBottlePanel")) {
        // A bottle caught in the sweep: the map piece, the clue, and the treasure once whole.
        game_.Call("TreasureHuntManager.ReceiveFragment");
        game_.Run(1.2);
        // Steps through the panel while it allows, at most three times, with time between for it
        // to move on. The treasure is claimed only if the full map can then be dismissed.
        for (int i = 0; i < 3 && game_.Call("TreasureHuntManager.IsCanNext").get<bool>(); ++i) {
            game_.Call("TreasureHuntManager.Next");
            game_.Run(2.2);
        }
        if (game_.Call("TreasureHuntManager.IsFullMapCanDismiss").get<bool>()) {
            game_.Call("TreasureHuntManager.CloseFullMapPanel");
            game_.Run(1.0);
            game_.Call("TreasureHuntManager.ReceiveTreasure");
            game_.Run(1.0);
            recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "the treasure"}, "treasure");
        }
        recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "a map piece from a bottle"},
                       "first map piece");
    }
    if (Contains(panels, "challengePanel")) {
        // The timed challenge asks diamonds up front; this player fishes on instead.
        game_.Call("UiManager.HideChallengeDialog", {false});
        game_.Run(0.5);
    }
    if (Contains(panels, "seaAreaDialog")) game_.Call("UiManager.HideSeaAreaDialog", {false});
    // Any open panel may have changed money, crew or items above, so the later steps get a new
    // dump. It is left to the very end because panels refers into the old one.
    if (!panels.empty()) state_ = game_.State();
}

// Call it straight after the operation that starts the ad. The wait is 6 s in all and counts as
// played time, as it would for a person watching.
void Player::WaitForAds() {
    // A rewarded video earns its reward when its countdown ends; the player closes it then.
    game_.Run(5.5);
    game_.Call("AdsManager.CloseAdvertisement");
    game_.Run(0.5);
}

void Player::CloseInterstitial() {
    // An interstitial may be closed after a moment.
    game_.Run(1.2);
    game_.Call("AdsManager.CloseAdvertisement");
    game_.Run(0.3);
}

// --- money ------------------------------------------------------------------------------------

double Player::Money() {
    return MoneyValue(game_.Call("GameManager.GetMoney"));
}

double Player::Income() const {
    return income_;
}

double Player::CatchMultiplier() {
    // Asks for the worth of a catch of one million and divides it back, so an answer of 2500000
    // means 2.5. The large probe keeps small fractions of the multiplier visible.
    return MoneyValue(game_.Call("SkillsUtils.GetFishActualValue", {1000000.0, 0, false})) / 1e6;
}

void Player::BuyUpgrades() {
    // Each round buys the upgrade with the most gain for its price, then weighs all of them again,
    // since the purchase changed both money and prices.
    for (int bought = 0; bought < kMostBuysAtOnce; ++bought) {
        const json& boat = state_["gameData"]["boatData"];
        const double money = Money();
        // Saving for the next sea once it is a couple of minutes of income away.
        double reserve = 0;
        const double seaPrice = MoneyValue(game_.Call("SeaManager.GetNextPointNeedMoney"));
        // With 500 in hand and an income of 10 a second, a sea at 1800 is within 500 + 1500, so
        // all 1800 is held back and nothing is bought yet. At 2500 it is too far off and upgrades
        // go ahead.
        if (seaPrice > 0 && seaPrice <= money + Income() * 150.0) reserve = seaPrice;
        double bestScore = 0;
        double bestGain = 0;
        int best = -2;  // -1: the boat level
        double bestPrice = 0;
        const int level = boat.value("boatLevel", 1);
        if (level < boat.value("boatMaxLevel", 1)) {
            const double price = MoneyValue(game_.Call("SkillsUtils.GetBoatUpgradeMoney"));
            // A flat estimate: a boat level also puts two more skills on offer, which no skill
            // formula measures.
            const double gain = 0.3;
            // MoneyValue gives 0 for text it cannot read, so a price of 0 is no bargain but an
            // unknown; it would also divide by zero in the score.
            if (price > 0 && price <= money - reserve) {
                bestScore = gain / price;
                bestGain = gain;
                best = -1;
                bestPrice = price;
            }
        }
        const json& skills = boat["boatSkills"];
        const std::size_t onOffer =
            std::min<std::size_t>(skills.size(), 2 * static_cast<std::size_t>(level));
        for (std::size_t p = 0; p < onOffer; ++p) {
            const json& skill = skills[p];
            const int skillLevel = skill.value("level", 0);
            // moneySpend is indexed by the present level, the entry at 0 being the price of the
            // first level. The list may end before maxLevel, so both limits are checked.
            if (skillLevel >= skill.value("maxLevel", 0) ||
                static_cast<std::size_t>(skillLevel) >= skill["moneySpend"].size()) {
                continue;
            }
            const std::string listed = WholeMoneyText(skill["moneySpend"][skillLevel]);
            if (listed.empty()) continue;
            // The listed price goes through the game, which returns what it would really charge;
            // the affordability test must use that figure.
            const double price =
                MoneyValue(game_.Call("SkillsUtils.GetSkillUpgradeMoney", {listed}));
            if (!(price > 0) || price > money - reserve) continue;
            double gain = 0;
            // A skill can carry several effects, and their gains are simply added.
            for (const json& entry : skill["skill"]) {
                gain += EntryGain(entry.value("skillType", 0), entry.value("unit", 0),
                                  entry.value("value", 0.0), skillLevel);
            }
            // Gain per unit of money decides, not gain alone: 0.1 for 1000 scores 0.0001 and beats
            // 0.3 for 6000 at 0.00005. On a tie the earlier candidate stays, the boat level first
            // of all.
            if (gain / price > bestScore) {
                bestScore = gain / price;
                bestGain = gain;
                best = static_cast<int>(p);
                bestPrice = price;
            }
        }
        if (best == -2) return;
        std::string what;
        if (best == -1) {
            game_.Call("BoatSkillsManager.UpgradeBoat");
            what = "boat level " + std::to_string(level + 1);
            recorder_.Note({game_.PlayedSeconds(), Days(), "boat", what},
                           "boat level " + std::to_string(level + 1));
        } else {
            game_.Call("BoatSkillsManager.UpgradeBoatSkill", {best});
            what = skills[static_cast<std::size_t>(best)].value("skillName", "skill");
        }
        (void)bestPrice;
        // The milestone name is matched as text in CheckEarlyTargets, so renaming it here alone
        // would make the target read as never reached.
        recorder_.Note({game_.PlayedSeconds(), Days(), "upgrade", what}, "first upgrade");
        recorder_.Bought({game_.PlayedSeconds(), (game_.WallClock() - startWall_) / kDaySeconds,
                          bestGain, what});
        // The model moves as the purchase did; no need to read the whole state again.
        json& boatModel = state_["gameData"]["boatData"];
        // The next round reads its levels from here. Left unpatched, it would look up the price of
        // the level just bought; a raised boat level also widens the skills on offer.
        if (best == -1) {
            boatModel["boatLevel"] = level + 1;
        } else {
            json& skill = boatModel["boatSkills"][static_cast<std::size_t>(best)];
            skill["level"] = skill.value("level", 0) + 1;
        }
    }
}

void Player::MoveOn() {
    const double money = Money();
    const double price = MoneyValue(game_.Call("SeaManager.GetNextPointNeedMoney"));
    const int point = game_.Call("SeaManager.GetNowPoint").get<int>();
    // A price of 0 means there is no readable price for a next sea, so there is nothing to buy.
    if (price > 0 && money >= price) {
        game_.Call("SeaManager.GoNextPoint");
        const int now = game_.Call("SeaManager.GetNowPoint").get<int>();
        // The point is asked again after the move, and maxPoint_ never goes down. Seas crossed
        // again after a return are therefore not noted as new.
        if (now > maxPoint_) {
            maxPoint_ = now;
            recorder_.Note(
                {game_.PlayedSeconds(), Days(), "sea", "sea point " + std::to_string(now)},
                "sea " + std::to_string(now));
        }
        state_ = game_.State();
        return;
    }
    // Back to the first sea when the fish experience the run has earned multiplies
    // every catch well past what the run itself is worth, and the next sea is far.
    if (point < 3) return;
    const json& book = state_["gameData"]["bookData"];
    const double stars = book.value("bookStars", 0);
    const double experience = book.value("fishExperience", 0);
    const double gained = game_.Call("SeaManager.GetReturnExperience").get<double>();
    // Compares the catch bonus after a return with the one now. With 10 stars, 100 experience and
    // 300 to gain, it is (1 + 40) / (1 + 10), about 3.7, enough to go back. With 100 to gain it is
    // 21 / 11, about 1.9, and the run goes on.
    const double ratio =
        (1.0 + stars * (experience + gained) / 100.0) / (1.0 + stars * experience / 100.0);
    // Without a measured income the next sea counts as out of reach. Being 1500 short at 5 a
    // second is 300 s, past the 240 s limit.
    const double secondsToNextSea = Income() > 0 ? (price - money) / Income() : 1e9;
    if (ratio >= 3.0 && secondsToNextSea > 240.0) {
        game_.Call("SeaManager.ReturnFirstSea");
        game_.Run(4.0);
        ++returns_;
        recorder_.Note({game_.PlayedSeconds(), Days(), "return",
                        "return from sea " + std::to_string(point) + ": +" +
                            std::to_string(static_cast<int>(gained)) + " fish experience"},
                       "first return");
        state_ = game_.State();
    }
}

// --- rewards ----------------------------------------------------------------------------------

void Player::TakeBagItem() {
    // An item dialog still open, or a busy screen, means a tap would not open the item, so the bag
    // waits for another look.
    if (game_.Call("BagManager.IsShowRightItemDialog").get<bool>()) return;
    if (!game_.Call("UiManager.IsScreenFree").get<bool>()) return;
    const json& items = state_["gameData"]["bagData"]["data"];
    const json& tasks = state_["gameData"]["taskData"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int type = items[i].value("type", -1);
        const int position = static_cast<int>(i);
        const auto open = [&] {
            // The position is the index in the dump, which holds as long as no item has been taken
            // since it was read. That is one reason the function returns after the first item.
            game_.Call("BagManager.ClickRightItemClickListener", {position});
            game_.Run(0.6);
        };
        // Inside this switch, continue moves on to the next item in the bag, while break means the
        // item was handled and ends the look below.
        switch (type) {
            case 0:  // money box
                open();
                if (strategy_.watchesAds) {
                    game_.Call("BagManager.DoubleReceiveMoneyBox");
                    WaitForAds();
                } else {
                    game_.Call("BagManager.ReceiveMoneyBox");
                }
                recorder_.Note({game_.PlayedSeconds(), Days(), "box", "money box"},
                               "first money box");
                break;
            case 1:  // diamond box: opened by an ad
                if (!strategy_.watchesAds) continue;
                open();
                game_.Call("BagManager.LookAdsGetDiamonds");
                WaitForAds();
                game_.Call("BagManager.ReceiveDiamond");
                recorder_.Note({game_.PlayedSeconds(), Days(), "box", "diamond box"},
                               "first diamond box");
                break;
            case 2:
            case 3:
            case 4: {  // equipment box: free once its timer has run, else diamonds
                // Skips equipment boxes of all three types until the wait set below is over, which
                // leaves the look free for other items.
                if (game_.PlayedSeconds() < goodBoxWaitUntil_) continue;
                open();
                const int cost = game_.Call("BagManager.OpenBoxNeedDiamond").get<int>();
                // Finding a price uses up this look, but the wait then keeps the box from blocking
                // the items behind it.
                if (cost > 0) {
                    // Not worth diamonds a hire needs; looked at again later.
                    game_.Call("BagManager.HideGoodBoxDialog", {false});
                    goodBoxWaitUntil_ = game_.PlayedSeconds() + kGoodBoxRecheckSeconds;
                    break;
                }
                game_.Call("BagManager.ReceiveGoodBox");
                game_.Run(0.6);
                // Taps until the box reports that it is no longer open, with 16 as the limit so a
                // box that never finishes cannot hang the run.
                for (int tap = 0; tap < 16 && game_.Call("BoxManager.IsOpen").get<bool>(); ++tap) {
                    game_.Call("BoxManager.OpenBox");
                    game_.Run(0.4);
                }
                recorder_.Note({game_.PlayedSeconds(), Days(), "box", "equipment box"},
                               "first equipment box");
                break;
            }
            case 5:  // a new fish for the book
                open();
                game_.Call("BagManager.ReceiveNewFish");
                recorder_.Note({game_.PlayedSeconds(), Days(), "fish", "new fish in the book"});
                break;
            case 6: {  // the main task, when done
                const int index = tasks.value("index", 0);
                const json& list = tasks["task"];
                // The index can lie outside the list, so it is checked before use. An unfinished
                // task is left in the bag without opening it.
                if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
                    !list[static_cast<std::size_t>(index)].value("isFinish", false)) {
                    continue;
                }
                open();
                game_.Call("TaskManager.ReceiveTaskReward");
                game_.Run(0.3);
                CloseInterstitial();
                recorder_.Note({game_.PlayedSeconds(), Days(), "task",
                                "main task " + std::to_string(index + 1)});
                break;
            }
            case 8: {  // a crew member on offer
                const int price = game_.Call("BoatMemberManager.HirePrice").get<int>();
                // A negative price is treated as no hire possible; without this test it would pass
                // as affordable.
                if (price < 0 || game_.Call("GameManager.GetDiamondsNum").get<int>() < price)
                    continue;
                open();
                game_.Call("BoatMemberManager.UnlockMember",
                           {items[i].value("memberIndex", 0), position, true});
                game_.Run(1.0);
                if (game_.Call("UiManager.IsShowGetNewMemberPanel").get<bool>()) {
                    game_.Call("UiManager.HideGetNewMemberDialog");
                }
                recorder_.Note(
                    {game_.PlayedSeconds(), Days(), "crew", "crew member hired from an offer"},
                    "first crew member");
                break;
            }
            case 9:  // a boost offer
                if (!strategy_.watchesAds) continue;
                open();
                game_.Call("BagManager.LookAdsGain", {position});
                WaitForAds();
                recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "boost"}, "first boost");
                break;
            default:
                continue;
        }
        game_.Run(0.8);
        // Taking an item shifts the bag and changes money or diamonds, so MoveOn and BuyUpgrades
        // need a new dump.
        state_ = game_.State();
        return;  // one item a look: the column settles before the next tap
    }
}

void Player::TakeDailies() {
    const json& daily = state_["records"]["TaskData"];
    if (daily.is_object() && daily["data"].is_array()) {
        for (std::size_t i = 0; i < daily["data"].size(); ++i) {
            const json& task = daily["data"][i];
            // An entry with no isReceive flag counts as already received, so a reward is claimed
            // only when the dump says it is still open.
            if (task.value("isFinish", false) && !task.value("isReceive", true)) {
                game_.Call("DailyTasksManager.ReceiveTaskForPosition", {static_cast<int>(i)});
                game_.Run(0.6);
                recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "daily task"},
                               "first daily task");
            }
        }
    }
    // The wheel: its first spin is free; later ones cost an ad.
    if (game_.Call("ShopManager.IsCanRotate").get<bool>()) {
        // Defaults to true, so a player with no stored preference still has the free spin.
        const bool free =
            game_.Call("PlayerPrefsUtils.GetBool", {"isFirstRotate", true}).get<bool>();
        // The free spin waits until the main task asks for it, as a player led by the tasks does.
        const json& tasks = state_["gameData"]["taskData"];
        const int index = tasks.value("index", 0);
        const bool taskWantsSpin =
            index >= 0 && static_cast<std::size_t>(index) < tasks["task"].size() &&
            tasks["task"][static_cast<std::size_t>(index)].value("taskType", -1) == kTurntableTask;
        // A paid spin is worth its ad when no income multiple runs: one at a time.
        const bool multipleRuns = state_["runtime"].value("turntableMultiple", 1) > 1;
        // A strategy without ads gets just the free spin. With ads, a running multiple of 2 blocks
        // a paid spin, and a value of 1 means none is running.
        if ((free && taskWantsSpin) || (strategy_.watchesAds && !free && !multipleRuns)) {
            game_.Call("ShopManager.LookAdsToRotate", {free});
            // The free spin plays no ad, so there is none to wait for or close.
            if (!free) WaitForAds();
            game_.Run(6.0);
            recorder_.Note({game_.PlayedSeconds(), Days(), "feature", "wheel spin"},
                           "first wheel spin");
            if (game_.Call("UiManager.IsShowShopTurntableIncomePanel").get<bool>()) {
                game_.Call("UiManager.HideShopTurntableIncomeDialog");
            }
            game_.Call("UiManager.HideShopPanel");
            game_.Run(0.6);
        }
    }
}

void Player::Crew() {
    int diamonds = game_.Call("GameManager.GetDiamondsNum").get<int>();
    const int price = game_.Call("BoatMemberManager.HirePrice").get<int>();
    const json& members = state_["gameData"]["membersData"];
    // The first member comes from the opening story in ClearStoriesAndHints, so nothing is hired
    // until the crew has someone.
    if (members.value("membersNum", 0) > 0 && price >= 0 && diamonds >= price &&
        game_.Call("BoatMemberManager.GetNoMemberUnlock").get<bool>()) {
        game_.Call("BoatMemberManager.RandomUnlockMember");
        game_.Run(1.5);
        game_.Call("UiManager.HideUnlockMemberPanel");
        game_.Run(0.5);
        recorder_.Note({game_.PlayedSeconds(), Days(), "crew", "crew member hired"},
                       "first crew member");
        // The new member must appear in the list before levelling. The list reference below is
        // bound after this line, as the assignment makes references into the old dump invalid.
        state_ = game_.State();
        diamonds = game_.Call("GameManager.GetDiamondsNum").get<int>();
    }
    // Level the cheapest hired member while diamonds last, keeping enough for the next hire
    // once one is waiting to be hired.
    const json& list = state_["gameData"]["membersData"]["memberData"];
    const bool hireWaiting = game_.Call("BoatMemberManager.GetNoMemberUnlock").get<bool>();
    // A negative price would lower the reserve below zero and let the levelling overspend, so it
    // counts as 0.
    const int keep =
        hireWaiting ? std::max(0, game_.Call("BoatMemberManager.HirePrice").get<int>()) : 0;
    for (int round = 0; round < 20; ++round) {
        int cheapest = -1;
        int cheapestPrice = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& member = list[i];
            const int level = member.value("level", 0);
            if (!member.value("isHave", false) || level < 1 || level >= member.value("maxLevel", 0))
                continue;
            const json& need = member["upgradeNeed"];
            // upgradeNeed starts with the step from level 1 to 2, so level 1 reads index 0. A
            // member whose list has run out is passed over.
            if (static_cast<std::size_t>(level - 1) >= need.size()) continue;
            const int cost = need[static_cast<std::size_t>(level - 1)].get<int>();
            if (cheapest < 0 || cost < cheapestPrice) {
                cheapest = static_cast<int>(i);
                cheapestPrice = cost;
            }
        }
        // With 100 diamonds, a cost of 30 and 80 to keep, 70 would remain, so levelling stops. As
        // this is the cheapest member, no other could pass either.
        if (cheapest < 0 || diamonds - cheapestPrice < keep) return;
        game_.Call("BoatMemberManager.MemberUpgradeClickListener", {cheapest});
        diamonds = game_.Call("GameManager.GetDiamondsNum").get<int>();
        json& member =
            state_["gameData"]["membersData"]["memberData"][static_cast<std::size_t>(cheapest)];
        // list refers to this same data, so the next round sees the new level and its higher
        // index. Diamonds are read from the game instead.
        member["level"] = member.value("level", 0) + 1;
    }
}

void Player::Goods() {
    // Equip what the boxes gave, best quality first, while slots are free; then level up
    // equipped goods whose copies and diamonds are there.
    const json& goods = state_["gameData"]["goodsData"]["goodsList"];
    // Counts down with an unsigned index: the test comes before the decrement, so it ends after
    // index 0 and does nothing on an empty list.
    for (std::size_t i = goods.size(); i-- > 0;) {
        const json& good = goods[i];
        // No copies and no level means the good was never obtained.
        if (good.value("num", 0) <= 0 && good.value("level", 0) <= 0) continue;
        const int position = static_cast<int>(i);
        // Slots are not counted here, so an owned good that is still not equipped is tried again
        // at the next look.
        if (!good.value("isEquipment", false)) {
            game_.Call("GoodsManager.ClickGoodsItemListener", {position, false});
            game_.Call("GoodsManager.EquipmentGood");
            game_.Call("UiManager.HideUpgradeGoodPanel");
        }
        const int level = good.value("level", 0);
        const int copies = game_.Call("GoodsManager.GetUpgradeCopies", {level}).get<int>();
        const int price = game_.Call("GoodsManager.GetUpgradePrice", {level}).get<int>();
        // Keeps 40 diamonds in hand: a price of 60 needs 100. The dump is not patched afterwards,
        // so a good rises by one level at most in a look.
        if (good.value("num", 0) >= copies &&
            game_.Call("GameManager.GetDiamondsNum").get<int>() >= price + 40) {
            game_.Call("GoodsManager.ClickGoodsItemListener", {position, false});
            game_.Call("GoodsManager.UpgradeGood");
            game_.Call("UiManager.HideUpgradeGoodPanel");
        }
    }
    game_.Run(0.3);
}

// Tries each cell of the 5 by 3 grid once a look; a skill that can rise further waits for the
// next.
void Player::Vip() {
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (game_.Call("VipManager.CanUpgradeVipSkill", {row, column}).get<bool>()) {
                game_.Call("VipManager.UpgradeVipSkills", {row, column});
            }
        }
    }
}

// --- the record -------------------------------------------------------------------------------

void Player::Sample() {
    // A dump of its own, because state_ dates from before the last stretch of play. It is const,
    // so indexing cannot add a missing key: the ones indexed here have to exist.
    const json state = game_.State();
    const json& data = state["gameData"];
    const json& runtime = state["runtime"];
    // The namespace is needed because inside Player the plain name means this method.
    balance::Sample s;
    s.playSeconds = game_.PlayedSeconds();
    s.days = (game_.WallClock() - startWall_) / kDaySeconds;
    s.money = MoneyValue(runtime["money"]);
    s.incomePerSecond = Income();
    s.catchMultiplier = CatchMultiplier();
    const json& book = data["bookData"];
    s.fishExperience = book.value("fishExperience", 0);
    // The same formula MoveOn weighs a return with: 50 experience and 4 stars give 1 + 200 / 100 =
    // 3.
    s.bookFactor = 1.0 + book.value("fishExperience", 0) * book.value("bookStars", 0) / 100.0;
    s.wheelMultiple = runtime.value("turntableMultiple", 1);
    // What is left of the multiplier once the book and the wheel are divided out: 12 with a book
    // factor of 3 and a wheel of 2 leaves 2. The floor avoids dividing by zero.
    s.skillFactor = s.catchMultiplier / std::max(1e-9, s.bookFactor * s.wheelMultiple);
    s.seaPoint = game_.Call("SeaManager.GetNowPoint").get<int>();
    s.maxSeaPoint = maxPoint_;
    s.boatLevel = data["boatData"].value("boatLevel", 1);
    s.crew = data["membersData"].value("membersNum", 0);
    for (const json& member : data["membersData"]["memberData"])
        s.crewLevels += member.value("level", 0);
    s.returns = returns_;
    s.diamonds = runtime.value("diamonds", 0);
    s.vipLevel = data["vipData"].value("vipLevel", 0);
    s.fishCaught = runtime.value("fishCount", 0);
    recorder_.Add(s);
    // Checked when a row is written, so the time noted can be later than the moment the level was
    // gained, by up to the gap between rows.
    if (s.vipLevel > vipLevel_) {
        vipLevel_ = s.vipLevel;
        recorder_.Note({s.playSeconds, s.days, "vip", "VIP level " + std::to_string(s.vipLevel)},
                       "first VIP level");
    }
}

}  // namespace balance
