// Rules for content/scene.json: sea colours and prices, the shop, the bag's money
// boxes, the challenge, the daily list, the sign-in calendar and the sea layout.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tools/content-check/Rules.h"

namespace contentcheck {

namespace {

// An empty pointer standing for the top of the scene document. The helpers below build their
// locations from it with the / operator, so a finding ends up at a member such as spends/3/value.
const Ptr kRoot;

std::string Num(long long n) {
    return std::to_string(n);
}

// The test is written as a negated range so that NaN fails it too: a plain "channel < 0 || channel
// > 1" would let NaN through. The return keeps it to one finding per colour even when several
// channels are off.
void CheckColor(const SceneColor& color, Findings& findings, const Ptr& at) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        if (!(channel >= 0 && channel <= 1)) {
            findings.Add(at, "colour channels must lie between 0 and 1");
            return;
        }
    }
}

// Wheel segments: 0-6 multiply income, 7 is the jackpot.
constexpr int kWheelSegments = 8;
constexpr std::size_t kBoxLevels = 3;
constexpr std::size_t kDailyTasks = 4;
// Zero-based, so 3 is the fourth row.
constexpr std::size_t kDailyTaskPosition = 3;  // the item that counts the others received
constexpr std::size_t kSignInDays = 7;
// The sea progress bar divides by the price without its first four digits.
constexpr double kLeastSeaPrice = 1000;

// The number of sea points comes from the ordinary fish book, so adding a point there also calls
// for a new colour and a new price here. A wrong list length does not stop the checks of the
// entries that are present, and one run can report both.
void CheckSeas(const SceneData& scene, const core::GameData& data, Findings& findings) {
    const auto points = data.bookData.ordinaryFishBookData.size();
    if (scene.seasColor.size() != points) {
        findings.Add(kRoot / "seasColor",
                     "needs one colour per sea point: " + Num(static_cast<long long>(points)) +
                         ", found " + Num(static_cast<long long>(scene.seasColor.size())));
    }
    for (std::size_t i = 0; i < scene.seasColor.size(); ++i) {
        CheckColor(scene.seasColor[i], findings, kRoot / "seasColor" / i);
    }
    // Entry i is the way from point i + 1; one more entry for the last point's
    // progress bar is allowed.
    if (scene.spends.size() != points && scene.spends.size() != points + 1) {
        findings.Add(kRoot / "spends", "needs one price per sea point (entry 0 unused): " +
                                           Num(static_cast<long long>(points)) +
                                           " entries, found " +
                                           Num(static_cast<long long>(scene.spends.size())));
    }
    const double discount = MaxTotals(data)[static_cast<int>(core::SkillType::ReduceDeepWaterCost)];
    const double lowestFactor = 9 - discount;
    // Holds the last usable price, not simply the entry before. A price that fails the first test
    // is skipped by the continue and leaves this unchanged: with 5000, -1, 4000 the 4000 is still
    // compared with 5000 and reported. A price that is merely out of order does replace it, so
    // with 5000, 3000, 4000 only the 3000 is reported.
    double previous = 0;
    for (std::size_t i = 1; i < scene.spends.size(); ++i) {
        const auto& price = scene.spends[i];
        const Ptr at = kRoot / "spends" / i;
        // Prices carry their own units, so raw values can't be compared with each other; the
        // conversion brings them to one scale. It keeps only three decimals, so a tiny positive
        // value such as 0.0004 counts as 0 and is refused below. The separate finite test is
        // needed because NaN <= 0 is false.
        const double listed = MoneyKeepingThousandths(price.value, price.unit);
        if (!std::isfinite(price.value) || listed <= 0) {
            findings.Add(at / "value", "must be a finite price above 0");
            continue;
        }
        if (listed * lowestFactor < kLeastSeaPrice) {
            findings.Add(at / "value",
                         "the price with the largest deep-water discount must "
                         "still be at least 1000 (the progress bar needs four digits)");
        }
        if (listed <= previous) findings.Add(at, "must cost more than the sea point before it");
        previous = listed;
    }
}

// Empty lists get their own finding because the loops over their entries would pass them silently.
void CheckShop(const SceneData& scene, Findings& findings) {
    if (scene.moneyBoxMultiple.empty()) {
        findings.Add(kRoot / "moneyBoxMultiple", "needs at least one multiple");
    }
    for (std::size_t i = 0; i < scene.moneyBoxMultiple.size(); ++i) {
        if (scene.moneyBoxMultiple[i] < 1) {
            findings.Add(kRoot / "moneyBoxMultiple" / i, "must be 1 or more");
        }
    }
    std::set<int> segments;
    if (scene.diamondsIndex.empty()) {
        findings.Add(kRoot / "diamondsIndex",
                     "needs a diamond segment: without one the jackpot "
                     "is never paid");
    }
    for (std::size_t i = 0; i < scene.diamondsIndex.size(); ++i) {
        const int segment = scene.diamondsIndex[i];
        // The order of the tests matters: insert runs only for a number in range, and its second
        // result is false when the segment is already in the set. With 7, 7, 9 the first 7 is
        // accepted, the second is reported as a repeat and 9 as out of range.
        if (segment < 0 || segment >= kWheelSegments || !segments.insert(segment).second) {
            findings.Add(kRoot / "diamondsIndex" / i,
                         "must be a wheel segment from 0 to 7, each once");
        }
    }
    if (scene.boxNeedMoney.size() != kBoxLevels) {
        findings.Add(kRoot / "boxNeedMoney", "needs three box prices (ordinary, rare, legend)");
    }
    for (std::size_t i = 0; i < scene.boxNeedMoney.size(); ++i) {
        if (scene.boxNeedMoney[i] < 1) findings.Add(kRoot / "boxNeedMoney" / i, "must be above 0");
    }
    if (scene.colors.size() != kBoxLevels) {
        findings.Add(kRoot / "colors", "needs three box title colours");
    }
    for (std::size_t i = 0; i < scene.colors.size(); ++i) {
        CheckColor(scene.colors[i], findings, kRoot / "colors" / i);
    }
    CheckColor(scene.colorRed, findings, kRoot / "colorRed");
    CheckColor(scene.colorWhite, findings, kRoot / "colorWhite");
    if (scene.challengeFishTargetNum.empty()) {
        findings.Add(kRoot / "challengeFishTargetNum", "needs at least one target");
    }
    for (std::size_t i = 0; i < scene.challengeFishTargetNum.size(); ++i) {
        // The count starts at 1 and victory needs equality, so 0 can never be won.
        if (scene.challengeFishTargetNum[i] < 1) {
            findings.Add(kRoot / "challengeFishTargetNum" / i, "must be 1 or more");
        }
    }
}

void CheckDaily(const SceneData& scene, Findings& findings) {
    const auto& items = scene.dailyTaskData.data;
    const Ptr at = kRoot / "dailyTaskData";
    if (items.size() != kDailyTasks) {
        findings.Add(at / "data",
                     "needs four daily tasks, found " + Num(static_cast<long long>(items.size())));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const Ptr d = at / "data" / i;
        // The kind of the row, not its position, decides whether the limit on the target applies.
        // A counting row placed second with a target of 4 therefore gets two findings, one for its
        // type and one for its target.
        const bool counter = item.type == core::DailyTaskType::Task;
        if (i == kDailyTaskPosition && !counter) {
            findings.Add(d / "type", "the fourth daily task must be of kind 3 (tasks received)");
        } else if (i != kDailyTaskPosition && counter) {
            findings.Add(d / "type", "only the fourth daily task may be of kind 3");
        }
        if (item.targetNum < 1) findings.Add(d / "targetNum", "must be 1 or more");
        // Only the three other rows add to the fourth.
        if (counter && item.targetNum > static_cast<int>(kDailyTasks - 1)) {
            findings.Add(d / "targetNum", "the other daily tasks can add at most 3");
        }
        if (item.rewardNum < 1) findings.Add(d / "rewardNum", "must be above 0");
        // These members hold a player's state, yet they are part of the content data, so the
        // shipped values have to be the untouched starting ones.
        if (item.progress != 0 || item.isFinish || item.isReceive) {
            findings.Add(d, "a new day starts with no progress");
        }
    }
}

void CheckSignIn(const SceneData& scene, const core::GameData& data, Findings& findings) {
    const auto& days = scene.signInData.data;
    const Ptr at = kRoot / "signInData";
    if (days.size() != kSignInDays) {
        findings.Add(at / "data",
                     "needs seven days, found " + Num(static_cast<long long>(days.size())));
    }
    const auto goods = data.goodsData.goodsList.size();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& day = days[i];
        const Ptr d = at / "data" / i;
        if (day.num < 1) findings.Add(d / "num", "must be 1 or more");
        // The index is checked only for equipment rewards; for other reward types its value is
        // ignored. With an empty goods list no index can pass, so every equipment day is reported.
        if (day.type == core::SignInRewardType::Equipment &&
            (day.index < 0 || static_cast<std::size_t>(day.index) >= goods)) {
            // The cast comes before the subtraction so that an empty goods list gives -1 in the
            // message instead of wrapping round to a huge number. With 12 goods the text reads
            // "from 0 to 11".
            findings.Add(d / "index",
                         "must name a good from 0 to " + Num(static_cast<long long>(goods) - 1));
        }
        if (day.isReceived) findings.Add(d / "isReceived", "a new calendar has nothing received");
    }
    if (scene.signInData.index != 0 || scene.signInData.signInTime != 0) {
        findings.Add(at, "a new calendar starts at day 0, never signed in");
    }
}

void CheckBoatView(const SceneData& scene, const core::GameData& data, Findings& findings) {
    // A negative maximum level is raised to 0 before the cast; otherwise -1 would become an
    // enormous unsigned count. At 0 the zoom list is expected to be empty.
    const auto levels = static_cast<std::size_t>(std::max(data.boatData.boatMaxLevel, 0));
    if (scene.wideningAngleValue.size() != levels) {
        findings.Add(kRoot / "wideningAngleValue",
                     "needs one zoom per boat level (" + Num(static_cast<long long>(levels)) + ")");
    }
    for (std::size_t i = 0; i < scene.wideningAngleValue.size(); ++i) {
        const float zoom = scene.wideningAngleValue[i];
        // Negated for the same reason as in CheckColor: NaN has to fail. Zero is refused, while
        // exactly 1 is allowed.
        if (!(zoom > 0 && zoom <= 1)) {
            findings.Add(kRoot / "wideningAngleValue" / i, "must lie above 0 and at most 1");
        }
    }
    const auto goods = static_cast<int>(data.goodsData.goodsList.size());
    // With no goods at all the upper bound is 0, so no slot count can satisfy both sides and a
    // finding is certain.
    if (scene.equipmentSlotCount < 1 || scene.equipmentSlotCount > goods) {
        findings.Add(kRoot / "equipmentSlotCount", "must be from 1 to the number of goods");
    }
}

}  // namespace

// The groups don't depend on each other's results, so their order only sets the order of the
// findings. The sea layout is not covered here: CheckSeaLayout takes it separately, together with
// the location to report under.
void CheckScene(const SceneData& scene, const core::GameData& data, Findings& findings) {
    CheckSeas(scene, data, findings);
    CheckShop(scene, findings);
    CheckDaily(scene, findings);
    CheckSignIn(scene, data, findings);
    CheckBoatView(scene, data, findings);
}

void CheckSeaLayout(const SeaLayout& layout, Findings& findings, const Ptr& at) {
    // Edge numbers as the layout stores them in arrow. Their order matters too, since the shoal
    // check uses kTop and kLeft as the ends of its allowed range.
    constexpr int kTop = 0;
    constexpr int kRight = 1;
    constexpr int kLeft = 3;
    if (layout.createFishControllers.size() != 2) {
        findings.Add(at / "createFishControllers", "needs exactly two single-fish spawn areas");
    }
    for (std::size_t i = 0; i < layout.createFishControllers.size(); ++i) {
        const int arrow = layout.createFishControllers[i].arrow;
        // Single fish are placed only for areas on the top or right edge.
        if (arrow != kTop && arrow != kRight) {
            findings.Add(at / "createFishControllers" / i / "arrow",
                         "must be 0 (top) or 1 (right)");
        }
    }
    // A shoal picks two different entry areas; with fewer than two it never starts.
    if (layout.createFishChecks.size() < 2) {
        findings.Add(at / "createFishChecks", "needs at least two shoal entry areas");
    }
    for (std::size_t i = 0; i < layout.createFishChecks.size(); ++i) {
        const int arrow = layout.createFishChecks[i].arrow;
        // Shoals may enter from any edge number, 0 to 3, unlike the single-fish areas above, which
        // are limited to two.
        if (arrow < kTop || arrow > kLeft) {
            findings.Add(at / "createFishChecks" / i / "arrow", "must be an edge from 0 to 3");
        }
    }
    // Walks both lists through pointers, so no area is copied. The finding names the whole layout
    // rather than one area, so a second one would only repeat it; hence the return at the first
    // bad area. That return leaves the function, so a check added after this loop would be skipped
    // for such a layout.
    for (const auto* list : {&layout.createFishControllers, &layout.createFishChecks}) {
        for (const SeaArea& area : *list) {
            if (!(area.width >= 0 && area.height >= 0) || !std::isfinite(area.x) ||
                !std::isfinite(area.y)) {
                findings.Add(at, "every area needs a finite place and a size of 0 or more");
                return;
            }
        }
    }
}

}  // namespace contentcheck
