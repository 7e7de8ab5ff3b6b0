/*
 * Runs a reward calendar from a stored record: it loads the record, moves it on when the day
 * changes, draws it into the dialog's cells and pays the current day. Loading and node lookup come
 * first, then a delayed check moves the calendar and asks for the dialog, and a receive marks the
 * day, saves and pays. These steps share signInData, whose index names the current day and whose
 * signInTime holds the moment of the last receive. Node handles may be empty, so each use tests
 * them, and the rules still run without a scene.
 */
#include "rewards/SignInManager.h"

#include <string>

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneDataFile.h"
#include "core/faces/GoodsFace.h"
#include "core/prefs/Key.h"
#include "core/records/Records.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

// Must equal the size of the dayContent array in the header, because the loops up to kDays index
// that array directly.
constexpr std::size_t kDays = 7;
// Shorter than kOfflineCheckSeconds, so at a start the check asks for the dialog before the
// offline earnings have had their turn; isOfflineCheckDone_ holds the dialog back in between.
constexpr float kCheckDelaySeconds = 0.5f;
// The offline earnings are checked when the canvas has grown in, 1 s after the start; their
// dialog, the other one a start brings by itself, goes first.
constexpr float kOfflineCheckSeconds = 1.1f;
constexpr float kIconGrowSeconds = 0.35f;

// The cell looks: an ordinary day, an ordinary day received or current, the last day, the last
// day received or current; and the diamond icon.
const engine::Color kDayColor{1.0f, 0.89f, 0.66f, 1.0f};
const engine::Color kDayLitColor{1.0f, 0.76f, 0.30f, 1.0f};
const engine::Color kLastDayColor{0.80f, 0.88f, 1.0f, 1.0f};
const engine::Color kLastDayLitColor{0.55f, 0.72f, 1.0f, 1.0f};
constexpr const char* kDiamondIcon = "icon/diamond";

using engine::SetText;

// The scene's calendar, from content/scene.json; empty when the file is unusable.
core::SignInData SceneCalendar() {
    return core::LoadShippedSceneData().signInData;
}

// Turns a zero-based picture index into a one-based, two-digit sprite name: 0 gives
// "goods/good_01", 9 gives "goods/good_10" and 11 gives "goods/good_12". An index outside 0 to 11
// falls back to "goods/good_01".
std::string GoodSprite(int picIndex) {
    const int shown = picIndex < 0 || picIndex > 11 ? 0 : picIndex;
    const std::string number = std::to_string(shown + 1);
    return "goods/good_" + std::string(number.size() < 2 ? "0" : "") + number;
}

// A mark laid over a cell, made once when the layout has none.
engine::Node& Overlay(engine::Node& cell, const char* name, engine::Color color, bool ring) {
    // A mark that exists is returned as it stands, so refilling a cell adds no second one. The
    // colour and shape passed in therefore count only when the mark is first made.
    if (engine::Node* found = cell.Find(name)) return *found;
    engine::Node& mark = cell.CreateChild(name);
    mark.EnsureRect();
    if (ring) {
        // A rim just outside the cell, drawn under the cell's icon and texts. Every part of the
        // rect is set: a new child keeps its plain position, which is not the cell's centre.
        mark.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        mark.SetPivot({0.5f, 0.5f});
        mark.SetAnchoredPosition({0.0f, 0.0f});
        // The anchors stretch the mark over the whole cell, so this size is added to the cell's
        // own: with the centred pivot, 16 gives a rim of 8 units on each side.
        mark.SetSizeDelta({16.0f, 16.0f});
        mark.SetAsFirstSibling();
    } else {
        // A round tick in the top-right corner.
        mark.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        mark.SetPivot({1.0f, 1.0f});
        // Pivot and anchor are both the top-right corner, so the tick sits 6 units in from the
        // cell's top and right edges.
        mark.SetAnchoredPosition({-6.0f, -6.0f});
        mark.SetSizeDelta({56.0f, 56.0f});
    }
    auto& image = mark.AddComponent<engine::Image>();
    image.shape = ring ? engine::ImageShape::RoundedRect : engine::ImageShape::Circle;
    image.cornerRadius = ring ? 30.0f : 0.0f;  // the cell's corners and the rim's width
    image.color = color;
    // The mark is only a picture and must not catch touches meant for what lies beneath it.
    image.raycastTarget = false;
    // A new mark starts hidden; SetSignInItemData switches it on or off right after getting it.
    mark.SetActive(false);
    return mark;
}

}  // namespace

SignInManager::~SignInManager() = default;

// --- life ---------------------------------------------------------------------------------------

void SignInManager::Awake() {
    // Without an ads manager no grant is registered, and the receive buttons still work. The
    // callback uses this without a life check because its registration is kept in adUses_, a
    // member of this manager.
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(ads->Register(ads::RewardAdType::DoubleSignIn,
                                        {[this] { ReceiveSignInReward(true); }, {}, {}}));
    }
    LoadSignData();
    FindNodes();
    RegisterOperations();
}

void SignInManager::Start() {
    After(
        kCheckDelaySeconds, [this] { CheckSignIn(); }, life_);
    // The dialog request made by CheckSignIn reads this flag through its last callback, so a
    // request made at 0.5 s is not ready before 1.1 s.
    After(
        kOfflineCheckSeconds, [this] { isOfflineCheckDone_ = true; }, life_);
}

void SignInManager::FindNodes() {
    // When the scene, the panel or the button is missing, the search stops and the remaining
    // handles stay empty, which the later methods treat as nothing to draw.
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    engine::Node& root = scene->Root();
    if (engine::Node* icon = root.FindDeep("signInBtn")) signInIcon = icon->Handle();
    engine::Node* panel = root.FindDeep("signInPanel");
    if (!panel) return;
    if (engine::Node* content = panel->FindDeep("signInContent")) {
        for (std::size_t i = 0; i < kDays; ++i) {
            // Cells are named from one, "day1" to "day7", while dayContent counts from zero. A
            // cell the layout lacks is skipped when the calendar is drawn.
            if (engine::Node* cell = content->Find("day" + std::to_string(i + 1))) {
                dayContent[i] = cell->Handle();
            }
        }
    }
    // The panel carries one wide button; it becomes the ordinary receive and a copy of it,
    // side by side, the doubled one.
    engine::Node* ordinary = panel->FindDeep("signIn");
    if (!ordinary) return;
    engine::Node* parent = ordinary->Parent();
    engine::Node* doubled = parent ? parent->Find("doubleReceive") : nullptr;
    // Resizing and moving happen only when the copy is made here. A layout that already has a
    // "doubleReceive" button keeps its own placement for both.
    if (!doubled && parent) {
        std::unique_ptr<engine::Node> copy = engine::Clone(*ordinary);
        copy->SetName("doubleReceive");
        doubled = &parent->AddChild(std::move(copy));
        if (auto* face = doubled->Find("face")
                             ? doubled->Find("face")->GetComponent<engine::Image>()
                             : nullptr) {
            face->color = engine::Color{0.96f, 0.62f, 0.16f, 1.0f};
        }
        // Both buttons become 400 wide and stand 430 apart (215 and -215), which leaves a gap of
        // 30. Height and vertical position come from the original button, read before it is moved.
        const engine::Vec2 size{400.0f, ordinary->Rect() ? ordinary->Rect()->sizeDelta.y : 140.0f};
        const float y = ordinary->Rect() ? ordinary->Rect()->anchoredPosition.y : 20.0f;
        ordinary->SetSizeDelta(size);
        ordinary->SetAnchoredPosition({215.0f, y});
        doubled->SetSizeDelta(size);
        doubled->SetAnchoredPosition({-215.0f, y});
    }
    if (auto* button = ordinary->GetComponent<engine::Button>()) {
        // The button belongs to the scene and can outlive this manager, so the handler asks life_
        // first and does nothing once the manager is gone.
        button->Bind("ReceiveSignInReward", [this, alive = engine::Owner(life_)] {
            if (alive.IsAlive()) ReceiveSignInReward(false);
        });
    }
    if (auto* button = doubled ? doubled->GetComponent<engine::Button>() : nullptr) {
        button->Bind("ReceiveSignInRewardDouble", [this, alive = engine::Owner(life_)] {
            if (alive.IsAlive()) ReceiveSignInRewardDouble();
        });
    }
    ordinaryReceiveBtn = ordinary->Handle();
    if (doubled) doubleReceiveBtn = doubled->Handle();
}

// --- the record ---------------------------------------------------------------------------------

void SignInManager::LoadSignData() {
    // Kept apart from signInData because the overlay below changes that one in place, and a
    // damaged record needs the untouched days again.
    const core::SignInData scene = SceneCalendar();
    signInData = scene;
    const auto stored = core::Records().Get(core::Key::SignInData);
    // Nothing has been stored yet, as on a first start: the scene's calendar stays in use.
    if (stored.is_null()) return;
    if (!stored.is_object()) {
        engine::LogWarning("SignInData: the stored calendar is not an object; using the game's");
        return;
    }
    core::OverlayRecordJson(signInData, stored, core::Key::SignInData);
    // Every rule walks the seven days by index: a stored record that lost days, or whose day
    // index ran off the week, gives way to the scene's days. The days before the stored index
    // were received (the calendar only moves past a received day), so they stay marked.
    const bool goodDays = signInData.data.size() == kDays;
    // Days and index are judged separately, so a record that lost days can still keep its place in
    // the week.
    const bool goodIndex = signInData.index >= 0 && signInData.index < static_cast<int>(kDays);
    if (goodDays && goodIndex) return;
    engine::LogWarning("SignInData: the stored calendar is damaged; using the game's days");
    // With a stored index of 3 and missing days, the calendar stays at index 3, keeps its time and
    // gets days 0, 1 and 2 marked received. With a stored index of 9 it starts at index 0 with
    // time 0 and marks none. The repair lives in memory until the next SaveSignData.
    const int index = goodIndex ? signInData.index : 0;
    const std::int64_t time = signInData.signInTime;
    signInData = scene;
    // The scene's own calendar can be empty or of another length; then it is left as it is, and
    // InitSignInData neither moves nor draws it.
    if (signInData.data.size() != kDays) return;
    signInData.index = index;
    signInData.signInTime = goodIndex ? time : 0;
    for (int i = 0; i < index; ++i) signInData.data[static_cast<std::size_t>(i)].isReceived = true;
}

void SignInManager::SaveSignData() {
    core::Records().Set(core::Key::SignInData, core::RecordToJson(signInData));
}

// Clears only progress; the kind and amount of each day's reward stay. The dialog is not redrawn
// here, so a caller that has it open must refresh it.
void SignInManager::ResetSignInData() {
    signInData.index = 0;
    signInData.signInTime = 0;
    for (auto& day : signInData.data) day.isReceived = false;
    SaveSignData();
}

bool SignInManager::IsShowSignIn() const {
    return core::LoadRecord<bool>(core::Key::IsShowSignIn, false);
}

// An index outside the list counts as received. An empty calendar thus opens no dialog, shows no
// receive button and pays nothing, and ReceiveSignInReward may index the list once this returns
// false.
bool SignInManager::IsTodayReceived() const {
    const auto index = static_cast<std::size_t>(signInData.index);
    return signInData.index < 0 || index >= signInData.data.size() ||
           signInData.data[index].isReceived;
}

// --- the calendar -------------------------------------------------------------------------------

void SignInManager::UnlockSignIn() {
    // The flag is written only when it is not yet set, so repeated calls cost no further write.
    if (!IsShowSignIn()) core::SaveRecord(core::Key::IsShowSignIn, true);
}

void SignInManager::OpenSignIn() {
    UnlockSignIn();
    engine::Node* icon = signInIcon.Get();
    engine::Scene* scene = game_.Context().scene;
    auto* tweens = scene ? scene->GetService<engine::TweenRunner>() : nullptr;
    if (icon && tweens) {
        // CheckSignIn waits for the end of the growth because it sets the button to full size at
        // once, which would cut the animation short. Without a button or a tween runner there is
        // nothing to wait for, and it runs directly.
        tweens->Scale(*icon, 1.0f, kIconGrowSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this, alive = engine::Owner(life_)] {
                if (alive.IsAlive()) CheckSignIn();
            });
    } else {
        CheckSignIn();
    }
}

void SignInManager::CheckSignIn() {
    engine::Node* icon = signInIcon.Get();
    if (!IsShowSignIn() || game_.Get<ui::GuideManager>().IsQuickUpgradeGuidePending()) {
        // The button is hidden by scale rather than switched off, which gives OpenSignIn a size of
        // zero to grow it from.
        if (icon) icon->SetLocalScale(0.0f);
        return;
    }
    if (icon) icon->SetLocalScale(1.0f);
    // Must come before the test below: until the calendar has moved on, yesterday's received day
    // is still the current one, and the dialog would not be requested.
    InitSignInData();
    if (IsTodayReceived()) return;
    // It opens by itself, so it waits for a free screen; a close before then loses nothing, as
    // the next start checks again.
    game_.Get<ui::UiManager>().AutoShows().Request(
        "signIn",
        [this] {
            // Asked again because the request may wait a while, and the reward can be received by
            // hand in the meantime.
            if (!IsTodayReceived()) game_.Get<ui::UiManager>().ShowSignInDialog();
        },
        [this] { return isOfflineCheckDone_; });
}

// The texts are set on each call, before the calendar's length is checked, so the labels follow
// the current language even when there are no days to show.
void SignInManager::InitSignInData() {
    if (engine::Node* panel = game_.Get<ui::UiManager>().SignInPanel()) {
        if (const core::LanguageData* texts = core::CurrentTexts()) {
            SetText(panel->Find("content/header/title"), texts->signIn);
            SetText(doubleReceiveBtn.Get() ? doubleReceiveBtn.Get()->Find("label") : nullptr,
                    texts->doubleReceive);
            SetText(ordinaryReceiveBtn.Get() ? ordinaryReceiveBtn.Get()->Find("label") : nullptr,
                    texts->ordinaryReceive);
        }
    }
    if (signInData.data.size() != kDays) return;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    // Compares calendar days, not elapsed hours: a reward received shortly before the day turns
    // lets the calendar move on shortly after.
    const bool same = core::BaseUtils::IsOneDay(core::BaseUtils::GetDateTime(signInData.signInTime),
                                                core::BaseUtils::GetDateTime(now));
    const bool received = IsTodayReceived();
    // Moves one step however long the player was away: with day 3 received (index 2) and a return
    // five days later, index becomes 3 and day 4 waits. A day not yet received stays current, so
    // missed days lose nothing.
    if (!same && received && signInData.index < static_cast<int>(kDays) - 1) {
        signInData.index += 1;
        SaveSignData();
    } else if (!same && received) {
        // Reached with the seventh day received on another day. signInTime keeps its old value,
        // which moves nothing, because the fresh first day is unreceived and receiving it writes a
        // new time.
        signInData.index = 0;
        for (auto& day : signInData.data) day.isReceived = false;
        SaveSignData();
    }
    RefreshSignInListData();
}

// --- the dialog ---------------------------------------------------------------------------------

void SignInManager::RefreshSignInListData() {
    for (std::size_t i = 0; i < kDays; ++i) {
        if (engine::Node* cell = dayContent[i].Get()) SetSignInItemData(*cell, static_cast<int>(i));
    }
    RefreshReceiveBtn();
}

void SignInManager::SetSignInItemData(engine::Node& item, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= signInData.data.size()) return;
    const core::SignInDetailsData& day = signInData.data[static_cast<std::size_t>(position)];
    const bool current = position == signInData.index;
    // The current day and the received days share the lit background; the rim marks only the
    // current one and the tick only received ones, so a current day already received carries both.
    const bool lit = day.isReceived || current;
    const bool last = position == static_cast<int>(kDays) - 1;

    if (auto* icon =
            item.Find("icon") ? item.Find("icon")->GetComponent<engine::Image>() : nullptr) {
        std::string sprite = kDiamondIcon;
        if (day.type == core::SignInRewardType::Equipment) {
            const core::GoodsDetails* good = game_.Get<core::GoodsFace>().Good(day.index);
            // Equipment that cannot be found is drawn with picture 0, which is "goods/good_01".
            sprite = GoodSprite(good ? good->picIndex : 0);
        }
        icon->sprite = sprite;
    }
    Overlay(item, "highlight", engine::Color{1.0f, 0.55f, 0.10f, 0.35f}, true).SetActive(current);
    Overlay(item, "received", engine::Color{0.25f, 0.72f, 0.31f, 1.0f}, false)
        .SetActive(day.isReceived);
    if (auto* background = item.GetComponent<engine::Image>()) {
        background->color =
            last ? (lit ? kLastDayLitColor : kLastDayColor) : (lit ? kDayLitColor : kDayColor);
    }
    const core::LanguageData* texts = core::CurrentTexts();
    // A language with fewer day names than cells leaves the remaining titles untouched.
    if (texts && static_cast<std::size_t>(position) < texts->days.size()) {
        SetText(item.Find("title"), texts->days[static_cast<std::size_t>(position)]);
    }
    // Shows the plain amount; the doubling is applied only when the reward is paid.
    SetText(item.Find("num"), "+" + std::to_string(day.num));
}

void SignInManager::RefreshReceiveBtn() {
    const bool show = !IsTodayReceived();
    if (engine::Node* button = doubleReceiveBtn.Get()) button->SetActive(show);
    if (engine::Node* button = ordinaryReceiveBtn.Get()) button->SetActive(show);
}

// --- rewards ------------------------------------------------------------------------------------

void SignInManager::ReceiveSignInReward(bool isDouble) {
    core::PlayClickSound();
    // Stops a second payment from another tap, a script call or the ad's grant, and guarantees
    // that the index used below lies within the list.
    if (IsTodayReceived()) return;
    core::SignInDetailsData& day = signInData.data[static_cast<std::size_t>(signInData.index)];
    // The day is marked, stamped and saved before anything is paid, so a repeated call finds it
    // received. The stamp is what InitSignInData later compares with the current day.
    day.isReceived = true;
    signInData.signInTime = core::BaseUtils::GetTimeStamp(true);
    SaveSignData();
    // Only this cell needs redrawing, since the index does not move until a later calendar day.
    if (engine::Node* cell = dayContent[static_cast<std::size_t>(signInData.index)].Get()) {
        SetSignInItemData(*cell, signInData.index);
    }
    RefreshReceiveBtn();
    game_.Get<ui::UiManager>().HideSignInDialog();

    // A day worth 50 pays 50, or 100 when doubled.
    const int amount = isDouble ? 2 * day.num : day.num;
    if (day.type == core::SignInRewardType::Equipment) {
        core::GameManager& manager = game_.Get<core::GameManager>();
        auto& goods = manager.gameData.goodsData.goodsList;
        // The item number comes from the calendar's data and indexes the goods list directly, so
        // it must be checked first.
        if (day.index < 0 || static_cast<std::size_t>(day.index) >= goods.size()) {
            engine::LogWarning("SignInData: day " + std::to_string(signInData.index + 1) +
                               " names equipment " + std::to_string(day.index) +
                               " that does not exist; nothing paid");
            return;
        }
        // The pieces are counted in the game's saved model, not in the calendar's record, so they
        // need the separate save below.
        goods[static_cast<std::size_t>(day.index)].num += amount;
        game_.Get<core::GoodsFace>().InitData();
        manager.SaveGameData();
    } else {
        game_.Get<core::GameManager>().AddDiamond(amount);
        game_.Get<ui::UiManager>().PlayGetDiamondAnimation(amount);
    }
}

void SignInManager::ReceiveSignInRewardDouble() {
    ReceiveSignInReward(true);
    ads::AdsManager* ads = ads::AdsManager::instance;
    if (ads && ads->IsLoaded()) ads->ShowRewardedAd(ads::RewardAdType::DoubleSignIn);
}

// --- script -------------------------------------------------------------------------------------

void SignInManager::RegisterOperations() {
    // Scripts find these operations by their text names, so renaming a method must leave its
    // string alone. They call the same methods as the buttons and pass through the same checks.
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("SignInManager.LoadSignData", [this] { LoadSignData(); });
    ops.Add("SignInManager.SaveSignData", [this] { SaveSignData(); });
    ops.Add("SignInManager.UnlockSignIn", [this] { UnlockSignIn(); });
    ops.Add("SignInManager.OpenSignIn", [this] { OpenSignIn(); });
    ops.Add("SignInManager.CheckSignIn", [this] { CheckSignIn(); });
    ops.Add("SignInManager.InitSignInData", [this] { InitSignInData(); });
    ops.Add("SignInManager.RefreshSignInListData", [this] { RefreshSignInListData(); });
    ops.Add("SignInManager.RefreshReceiveBtn", [this] { RefreshReceiveBtn(); });
    ops.Add("SignInManager.ReceiveSignInReward",
            [this](bool isDouble) { ReceiveSignInReward(isDouble); });
    ops.Add("SignInManager.ReceiveSignInRewardDouble", [this] { ReceiveSignInRewardDouble(); });
    ops.Add("SignInManager.ResetSignInData", [this] { ResetSignInData(); });
    ops.Add("SignInManager.IsShowSignIn", [this] { return IsShowSignIn(); });
    ops.Add("SignInManager.IsTodayReceived", [this] { return IsTodayReceived(); });
    // Gives the zero-based day: 0 on day one, 6 on day seven.
    ops.Add("SignInManager.Index", [this] { return signInData.index; });
}

}  // namespace rewards
