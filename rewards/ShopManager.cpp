// ShopManager. Sections:
//   life            wake, start, the nodes and the frame step
//   the wheel       a spin: its price (free or an ad), the draw, the turn and what it pays
//   the multiplier  the won income multiple in the bag and its timer
//   the panel       the income and jackpot texts, boxes bought for diamonds, the ad button, texts
//   script          the operations scripts call
#include "rewards/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ads/AdButtons.h"
#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneDataFile.h"
#include "core/money/CountUpText.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/BagManager.h"
#include "rewards/BoxManager.h"
#include "rewards/BoxTexts.h"
#include "rewards/DailyTasksManager.h"
#include "rewards/TaskManager.h"
#include "rewards/WheelResultCard.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

using core::BagItemType;

// The count and the angle belong together: 8 segments of 45 degrees fill the circle. The multiples
// table in GetMultipleForPosition has to keep the same length, with its 0 at kJackpotPosition.
constexpr int kSegmentCount = 8;
constexpr float kSegmentDegrees = 45.0f;
constexpr int kJackpotPosition = 7;
// Segment labels and diamonds sit this far out from the wheel's centre (canvas units).
constexpr float kLabelRadius = 200.0f;
constexpr float kDiamondRadius = 270.0f;

using engine::SetText;

// The wheel's scene values from content/scene.json; empty when the file is unusable.
core::SceneData LoadScene() {
    return core::LoadShippedSceneData();
}

const char* SegmentSprite(int position) {
    // The sprite follows from the multiple, so the art cannot disagree with the payout table. The
    // default covers the multiple 2 of segments 0, 2, 4 and 6.
    switch (ShopManager::GetMultipleForPosition(position)) {
        case 3:
            return "wheel/segment_x3";
        case 4:
            return "wheel/segment_x4";
        case 0:
            return "wheel/segment_jackpot";
        default:
            return "wheel/segment_x2";
    }
}

// A point on the wheel at the middle of segment `position`, `radius` out from the centre. With
// the wheel at angle 0 segment k spans 45k..45k+45 degrees clockwise from the top.
engine::Vec2 SegmentPoint(int position, float radius) {
    // Converts clockwise-from-top into the counter-clockwise-from-right angle that cos and sin
    // expect. Segment 0 at radius 200 gives 90 - 22.5 = 67.5 degrees, about (76.5, 184.8), just
    // right of the top; segment 7 mirrors it at about (-76.5, 184.8).
    const float degrees = 90.0f - (22.5f + kSegmentDegrees * static_cast<float>(position));
    const float radians = degrees * 3.14159265f / 180.0f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

}  // namespace

ShopManager::ShopManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::WheelFace>(*this);
}

ShopManager::~ShopManager() = default;

// --- life ---------------------------------------------------------------------------------------

void ShopManager::Awake() {
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(ads->Register(ads::RewardAdType::RotateTurntable,
                                        {[this] { LookAdsRotateTurntableCallback(); },
                                         "LookAdsToRotate", [this] { RefreshLookAdsBtn(); }}));
    }
    diamondsSubscription_ = game_.Events().diamondsChanged.Subscribe(
        core::SubscriberOrder::Shop, [this](int) { RefreshGoodBoxDiamondData(); });
    languageSubscription_ = game_.Events().languageChanged.Subscribe(
        core::SubscriberOrder::Shop, [this] { RefreshShopLanguageText(); });
    const core::SceneData scene = LoadScene();
    diamondsIndex = scene.diamondsIndex;
    boxNeedMoney = scene.boxNeedMoney;
    // A damaged scene file must not leave the boxes free or the list short.
    if (boxNeedMoney.size() < 3) boxNeedMoney = {20, 60, 200};
    if (engine::Scene* sceneRoot = game_.Context().scene) {
        if (engine::Node* panel = sceneRoot->Root().FindDeep("shopDialog"))
            panel_ = panel->Handle();
    }
    EnsureWheelNodes();
    RegisterOperations();
}

void ShopManager::Start() {
    // Comes before the price refresh because that only sets interactable on buttons that already
    // exist, and this is where a box without a button gets one.
    BindButtons();
    InitJackpotRewardNum();
    RefreshGoodBoxDiamondData();
    RefreshShopLanguageText();
    CheckIsFirstRotate();
    RefreshLookAdsBtn();
}

void ShopManager::Update(const engine::FrameTime& frame) {
    CheckDoubleIncomeCountDown(frame.gameDeltaSeconds);
}

engine::Node* ShopManager::Panel() const {
    return panel_.Get();
}

// Looked up afresh on each call instead of being cached, so callers must be ready for nullptr when
// the panel or the wheel is not there.
engine::Node* ShopManager::Wheel() const {
    engine::Node* panel = Panel();
    return panel ? panel->Find("content/body/turntable/wheel") : nullptr;
}

// The layout draws the wheel disc; its labels, diamonds, pointer and counters are added here so
// they turn with it and keep the segment order of the art.
void ShopManager::EnsureWheelNodes() {
    engine::Node* wheel = Wheel();
    if (!wheel) return;
    engine::Node* turntable = wheel->Parent();
    for (int k = 0; k < kSegmentCount; ++k) {
        const std::string name = "segment" + std::to_string(k);
        if (wheel->Find(name)) continue;
        engine::Node& label = wheel->CreateChild(name);
        label.EnsureRect();
        label.SetSizeDelta({120.0f, k == kJackpotPosition ? 110.0f : 80.0f});
        label.SetAnchoredPosition(SegmentPoint(k, kLabelRadius));
        label.SetLocalRotation(-(22.5f + kSegmentDegrees * static_cast<float>(k)));
        auto& image = label.AddComponent<engine::Image>();
        image.sprite = SegmentSprite(k);
        image.raycastTarget = false;
        if (k == kJackpotPosition) {
            engine::Node& text = label.CreateChild("label");
            text.EnsureRect();
            text.SetSizeDelta({160.0f, 40.0f});
            text.SetAnchoredPosition({0.0f, -60.0f});
            // White on the bright segment art reads only with a dark edge.
            auto& words = text.AddComponent<engine::Text>();
            words.fontSize = 32.0f;
            words.bold = true;
            words.outlineWidth = 3.0f;
        }
    }
    for (int index : diamondsIndex) {
        const std::string name = "diamond" + std::to_string(index);
        if (index < 0 || index >= kSegmentCount || wheel->Find(name)) continue;
        engine::Node& diamond = wheel->CreateChild(name);
        diamond.EnsureRect();
        diamond.SetSizeDelta({56.0f, 56.0f});
        diamond.SetAnchoredPosition(SegmentPoint(index, kDiamondRadius));
        auto& image = diamond.AddComponent<engine::Image>();
        image.sprite = "icon/diamond";
        image.raycastTarget = false;
    }
    if (turntable && !turntable->Find("pointer")) {
        // Over the top of the wheel, its tip in the segment that wins: the anchors alone would
        // keep the new node's plain position, far above the wheel.
        engine::Node& pointer = turntable->CreateChild("pointer");
        pointer.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        pointer.SetPivot({0.5f, 1.0f});
        pointer.SetAnchoredPosition({0.0f, 20.0f});
        pointer.SetSizeDelta({100.0f, 130.0f});
        auto& image = pointer.AddComponent<engine::Image>();
        image.sprite = "wheel/pointer";
        image.raycastTarget = false;
    }
    if (turntable && !turntable->Find("jackpotText")) {
        engine::Node& text = turntable->CreateChild("jackpotText");
        text.EnsureRect();
        text.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        text.SetPivot({0.0f, 1.0f});
        text.SetAnchoredPosition({20.0f, -10.0f});
        text.SetSizeDelta({400.0f, 50.0f});
        text.AddComponent<engine::Text>();
    }
}

void ShopManager::BindButtons() {
    engine::Node* panel = Panel();
    if (!panel) return;
    for (int level = 0; level < 3; ++level) {
        engine::Node* box = panel->Find("content/body/boxes/box" + std::to_string(level));
        if (!box) continue;
        auto* button = box->GetComponent<engine::Button>();
        if (!button) button = &box->AddComponent<engine::Button>();
        // level is captured by value, so each button keeps its own box number after the loop ends.
        button->Bind("BuyBox" + std::to_string(level), [this, level] { BuyBox(level); });
    }
}

// --- the wheel ----------------------------------------------------------------------------------

void ShopManager::LookAdsToRotate(bool isFree) {
    core::PlayClickSound();
    if (!isCanRotate) return;
    ui::GuideManager& guide = game_.Get<ui::GuideManager>();
    if (guide.IsShowFirstShopGuide()) guide.HideFirstShopGuide();
    if (isFree) {
        core::PlayerPrefsUtils::SetBool(core::Key::isFirstRotate, false);
        CheckIsFirstRotate();
        LookAdsRotateTurntableCallback();
        return;
    }
    ads::AdsManager* ads = ads::AdsManager::instance;
    if (ads && ads->IsLoaded()) ads->ShowRewardedAd(ads::RewardAdType::RotateTurntable);
}

void ShopManager::LookAdsRotateTurntableCallback() {
    // A second grant while the wheel turns (a repeated callback) must not pay twice.
    if (!isCanRotate) return;
    isCanRotate = false;
    game_.Get<rewards::TaskManager>().AddTaskProgress(core::TaskType::Turntable, 1);
    game_.Get<rewards::DailyTasksManager>().AddTaskProgress(core::DailyTaskType::Turntable, 1);
    engine::Random* random = core::Services().random;
    const float r = random ? 5040.0f + random->Value01() * 359.999f : 5040.0f;
    const float target = static_cast<float>(static_cast<int>(r) / 45 * 45) + kSegmentDegrees / 2.0f;
    if (auto* audio = core::AudioManager::instance) audio->PlayRotateAudio();

    // The result is decided now and made when the wheel stops, where the screen shows it; it
    // is pending until then, so a close, a background or a restart mid-spin pays it at once.
    float normalized = std::fmod(target, 360.0f);
    if (normalized < 0.0f) normalized += 360.0f;
    const core::PendingChanges::Handle result =
        game_.GetPendingChanges().Register("wheelResult", [this, normalized] {
            const int multiple = GetRewardForAngle(normalized);
            CheckBagIsHaveIncome(multiple);
            ShowResultCard(multiple);
        });
    auto finish = [this, normalized, result] {
        isCanRotate = true;
        if (engine::Node* wheel = Wheel()) wheel->SetLocalRotation(normalized);
        game_.GetPendingChanges().Complete(result);
    };
    engine::Node* wheel = Wheel();
    auto* tweens =
        game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
    if (engine::Node* card = ResultCard()) HideWheelResult(*card, tweens);
    if (wheel && tweens) {
        // Start from the resting angle so every spin makes its full 14 to 15 turns.
        tweens->KillTweensOf(*wheel);
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation(), 360.0f));
        // A smooth speed-up and slow-down: the engine's flash ease steps its value, which would
        // make the wheel jump between a few angles instead of turning.
        tweens->Rotate(*wheel, target, kSpinSeconds)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete(finish);
        return;
    }
    After(kSpinSeconds, finish, life_);
}

int ShopManager::GetPositionForAngle(float angle) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too. A
    // border belongs to the segment it opens: 45 gives position 1.
    if (!(angle >= 0.0f && angle < 360.0f)) return -1;
    return static_cast<int>(angle / kSegmentDegrees);
}

int ShopManager::GetMultipleForPosition(int position) {
    static constexpr int kMultiples[kSegmentCount] = {2, 3, 2, 4, 2, 3, 2, 0};
    // A position out of range gives 0, the same as the jackpot, and CheckBagIsHaveIncome adds
    // nothing to the bag for 0.
    return position >= 0 && position < kSegmentCount ? kMultiples[position] : 0;
}

int ShopManager::GetRewardForAngle(float angle) {
    const int position = GetPositionForAngle(angle);
    const int jackpotBefore = jackpotDiamondNum;
    const int won = PayWheelDiamonds(position);
    lastWonDiamonds = won;
    const auto toJackpot = std::count_if(diamondsIndex.begin(), diamondsIndex.end(),
                                         [position](int index) { return index != position; });
    PlayTurntableDiamondsAnimation(position, won, jackpotBefore + static_cast<int>(toJackpot));
    return GetMultipleForPosition(position);
}

int ShopManager::PayWheelDiamonds(int position) {
    int won = 0;
    for (const int index : diamondsIndex) {
        if (index == position) {
            ++won;
        } else {
            ++jackpotDiamondNum;
        }
    }
    if (position == kJackpotPosition && !diamondsIndex.empty()) {
        won += jackpotDiamondNum;
        jackpotDiamondNum = 0;
    }
    core::PlayerPrefsUtils::SetInt(core::Key::jackpotReward, jackpotDiamondNum);
    if (won > 0) game_.Get<core::GameManager>().AddDiamond(won);
    return won;
}

void ShopManager::PlayTurntableDiamondsAnimation(int position, int won, int jackpotAtLanding) {
    // The counters show the paid diamonds when the flying ones land.
    game_.Get<ui::UiManager>().HoldDiamondCounter(won);
    for (const int index : diamondsIndex) DiamondFly(index, index == position);
    auto land = [this, won, jackpotAtLanding] { ShowLandedDiamonds(won, jackpotAtLanding); };
    if (diamondsIndex.empty()) {
        land();
    } else {
        After(kDiamondFlySeconds, land, life_);
    }
}

void ShopManager::DiamondFly(int index, bool isBag) {
    engine::Node* wheel = Wheel();
    engine::Node* diamond = wheel ? wheel->Find("diamond" + std::to_string(index)) : nullptr;
    auto* tweens =
        game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
    if (!diamond || !tweens) return;
    diamond->SetLocalScale({0.0f, 0.0f});
    FlyDiamondFrom(*diamond, isBag, *tweens);
    const engine::NodeHandle handle = diamond->Handle();
    After(
        kDiamondFlySeconds,
        [this, handle] {
            auto* runner =
                game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
            if (engine::Node* node = handle.Get(); node && runner)
                runner->Scale(*node, 1.0f, kDiamondFlySeconds).SetEase(engine::Ease::OutBack);
        },
        life_);
}

// The jackpot counter first shows what the landed diamonds made of it; a paid jackpot then
// counts down to the stored 0 while the diamond counter counts up by what was won.
void ShopManager::ShowLandedDiamonds(int won, int jackpotAtLanding) {
    game_.Get<ui::UiManager>().CountInDiamondCounter(won);
    InitJackpotRewardNum();
    engine::Node* panel = Panel();
    engine::Node* node = panel ? panel->FindDeep("jackpotText") : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text || jackpotAtLanding == jackpotDiamondNum) return;
    const std::string prefix = JackpotPrefix();
    text->SetText(prefix + std::to_string(jackpotAtLanding));
    const int change = jackpotDiamondNum - jackpotAtLanding;
    constexpr int kMostSteps = 20;
    core::BaseUtils::Change(jackpotAtLanding, change, std::clamp(std::abs(change), 1, kMostSteps),
                            *text, prefix);
}

engine::Node* ShopManager::ResultCard() const {
    engine::Node* wheel = Wheel();
    return wheel && wheel->Parent() ? wheel->Parent()->Find("wheelResult") : nullptr;
}

void ShopManager::ShowResultCard(int multiple) {
    engine::Node* card = ResultCard();
    if (!card) return;
    WheelResult result;
    result.multiple = multiple;
    result.diamonds = lastWonDiamonds;
    result.now = core::BaseUtils::GetTimeStamp(true);
    for (const core::BagItemData& item : game_.Get<core::GameManager>().gameData.bagData.data) {
        if (item.type != BagItemType::IncomeDouble) continue;
        result.runningMultiple = item.incomeMultiple;
        result.endsAt = item.openTime;
        break;
    }
    auto* tweens =
        game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
    ShowWheelResult(*card, result, tweens);
}

// A copy of a segment's diamond flies to the diamond counter (isBag) or into the jackpot; the
// payment was made before it took off, so a missing target costs only the look.
void ShopManager::FlyDiamondFrom(const engine::Node& diamond, bool isBag,
                                 engine::TweenRunner& tweens) {
    engine::Node* panel = Panel();
    // The copy is placed under the content node and not under the wheel, so it does not turn with
    // the wheel.
    engine::Node* layer = panel ? panel->Find("content") : nullptr;
    if (!layer || !game_.Context().scene) return;
    engine::Node* target = nullptr;
    if (isBag) {
        if (engine::Node* top = game_.Scene().Root().FindDeep("uiTop")) {
            target = top->Find("diamond/diamondText");
        }
    } else if (engine::Node* wheel = Wheel(); wheel && wheel->Parent()) {
        target = wheel->Parent()->Find("jackpotText");
    }
    if (!target) return;
    engine::Node& flyer = layer->CreateChild("flyingDiamond");
    flyer.EnsureRect();
    flyer.SetSizeDelta({56.0f, 56.0f});
    flyer.SetPosition(diamond.Position());
    flyer.SetLocalRotation(diamond.Rotation());
    auto& image = flyer.AddComponent<engine::Image>();
    image.sprite = "icon/diamond";
    image.raycastTarget = false;
    const engine::NodeHandle handle = flyer.Handle();
    tweens.Rotate(flyer, target->Rotation(), kDiamondFlySeconds).SetEase(engine::Ease::Linear);
    // The target's position is read once, at take-off. The move and the rotation last equally
    // long, so the copy can be destroyed when the move completes.
    tweens.Move(flyer, target->Position(), kDiamondFlySeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([handle] {
            if (engine::Node* node = handle.Get()) node->Destroy();
        });
}

void ShopManager::AddJackpotRewardNum(int add) {
    jackpotDiamondNum += add;
    // Stored first because InitJackpotRewardNum reads the number back. That also applies its lower
    // limit: 3 with an add of -5 is stored as -2 but held and shown as 0.
    core::PlayerPrefsUtils::SetInt(core::Key::jackpotReward, jackpotDiamondNum);
    InitJackpotRewardNum();
}

void ShopManager::CheckBagIsHaveIncome(int multiple) {
    if (multiple == 0) return;
    auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    bool found = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        core::BagItemData& item = items[i];
        if (item.type != BagItemType::IncomeDouble) continue;
        found = true;
        if (item.incomeMultiple < multiple) {
            // The higher multiple replaces the lower one in the model at once (a close in
            // the next frame must find it); only the column waits for the destroyed child
            // to leave at the end of the frame before it lines up again.
            BagManager& bag = game_.Get<rewards::BagManager>();
            bag.RemoveBagItem(item.id);
            bag.AddBagData(BagItemType::IncomeDouble, core::FishBookType{}, 0, multiple, 0, false,
                           core::GainType{});
            After(
                0.0f, [this] { game_.Get<rewards::BagManager>().RefreshListPos(); }, life_);
            break;
        }
        if (item.incomeMultiple == multiple)
            item.openTime = now + core::Config::turntableIncomeTime;
    }
    if (!found) {
        game_.Get<rewards::BagManager>().AddBagData(BagItemType::IncomeDouble, core::FishBookType{},
                                                    0, multiple, 0, false, core::GainType{});
    }
    game_.Get<core::GameManager>().SaveGameData();
}

// --- the multiplier -----------------------------------------------------------------------------

void ShopManager::CheckDoubleIncomeCountDown(float deltaSeconds) {
    timer += deltaSeconds;
    // The timer starts at 0, so the first check comes after a full second. Any time beyond the
    // second is dropped, which keeps checks at least a second apart.
    if (timer < 1.0f) return;
    timer = 0.0f;
    CheckDoubleIncome();
}

int ShopManager::TurntableMultiple() const {
    if (turntableMultiple == 1) return 1;
    // Looked for at every use: an item can also leave by a reset, a dropped record or any other
    // removal, between two checks or without one.
    const auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    const bool held =
        std::any_of(items.begin(), items.end(), [this](const core::BagItemData& item) {
            return item.type == BagItemType::IncomeDouble &&
                   item.incomeMultiple == turntableMultiple;
        });
    return held ? turntableMultiple : 1;
}

void ShopManager::CheckDoubleIncome() {
    auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    turntableMultiple = TurntableMultiple();
    for (std::size_t i = 0; i < items.size(); ++i) {
        core::BagItemData& item = items[i];
        if (item.type != BagItemType::IncomeDouble) continue;
        if (item.openTime >= now) {
            turntableMultiple = item.incomeMultiple;
            ui::UiManager& ui = game_.Get<ui::UiManager>();
            if (ui.IsShowShopTurntableIncomePanel()) {
                if (engine::Node* dialog = ui.Find("shopTurntableIncomePanel"))
                    SetIncomeTimeText(*dialog, item, now);
            }
            continue;
        }
        BagManager& bag = game_.Get<rewards::BagManager>();
        turntableMultiple = 1;
        if (game_.Get<ui::UiManager>().IsShowShopTurntableIncomePanel() &&
            bag.rightItemId == item.id) {
            // The dialog shows this item: it goes with the dialog.
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            bag.HideShopTurntableIncomeDialog(true);
            game_.Get<core::GameManager>().SaveGameData();
            auto* tasks =
                game_.Context().scene ? game_.Scene().GetService<engine::TaskRunner>() : nullptr;
            if (tasks) {
                tasks->After(
                    0.03f, [this] { game_.Get<rewards::BagManager>().RefreshListPos(); },
                    engine::Owner(life_));
            }
        } else {
            bag.RemoveBagItem(item.id);
        }
        return;
    }
}

void ShopManager::SetIncomeTimeText(engine::Node& dialog, const core::BagItemData& item,
                                    std::int64_t now) {
    const core::LanguageData* text = core::CurrentTexts();
    SetText(dialog.FindDeep("timeText"), (text ? text->endRemaining : std::string()) +
                                             core::BaseUtils::GetTime(item.openTime, now));
}

// --- the panel ----------------------------------------------------------------------------------

std::string ShopManager::JackpotPrefix() {
    const core::LanguageData* text = core::CurrentTexts();
    return text ? text->grandPrize + text->colon : std::string(":");
}

void ShopManager::InitJackpotRewardNum() {
    jackpotDiamondNum = std::max(0, core::PlayerPrefsUtils::GetInt(core::Key::jackpotReward, 0));
    engine::Node* panel = Panel();
    engine::Node* counter = panel ? panel->FindDeep("jackpotText") : nullptr;
    if (!counter) return;
    core::CountUpText::StopOn(*counter);
    SetText(counter, JackpotPrefix() + std::to_string(jackpotDiamondNum));
}

engine::Node* ShopManager::SpinButton() const {
    engine::Node* panel = Panel();
    return panel ? panel->Find("content/body/turntable/spin") : nullptr;
}

// One button serves both spins: the free one while it lasts, then the ad spin. Only the ad
// binding counts as an ad button, so the free spin works without a loaded ad.
void ShopManager::CheckIsFirstRotate() {
    engine::Node* spin = SpinButton();
    auto* button = spin ? spin->GetComponent<engine::Button>() : nullptr;
    if (button) {
        // The flag is true until it is first written, so a new player starts with the free spin.
        if (core::PlayerPrefsUtils::GetBool(core::Key::isFirstRotate, true)) {
            button->Bind("FreeRotate", [this] { LookAdsToRotate(true); });
        } else {
            button->Bind("LookAdsToRotate", [this] { LookAdsToRotate(false); });
        }
    }
    // The label depends on the same flag, so it is rewritten along with the binding; this call
    // also brings the button's ad state up to date.
    RefreshShopLanguageText();
}

void ShopManager::BuyBox(int level) {
    core::PlayClickSound();
    if (level < 0 || static_cast<std::size_t>(level) >= boxNeedMoney.size()) return;
    // The box manager takes the price (boxNeedMoney) and opens nothing when it is short.
    game_.Get<rewards::BoxManager>().ShowOpenBoxPanel(level);
}

void ShopManager::RefreshGoodBoxDiamondData() {
    engine::Node* panel = Panel();
    if (!panel) return;
    core::GameManager& manager = game_.Get<core::GameManager>();
    for (std::size_t level = 0; level < boxNeedMoney.size() && level < 3; ++level) {
        engine::Node* box = panel->Find("content/body/boxes/box" + std::to_string(level));
        engine::Node* price = box ? box->Find("price") : nullptr;
        auto* label = price ? price->GetComponent<engine::Text>() : nullptr;
        if (!label) continue;
        const bool affordable = manager.GetDiamondsNum() >= boxNeedMoney[level];
        label->SetText(std::to_string(boxNeedMoney[level]));
        label->color = affordable ? manager.colorWhite : manager.colorRed;
        if (auto* button = box->GetComponent<engine::Button>()) button->interactable = affordable;
    }
}

void ShopManager::RefreshLookAdsBtn() {
    engine::Node* spin = SpinButton();
    if (!spin) return;
    const bool isFree = core::PlayerPrefsUtils::GetBool(core::Key::isFirstRotate, true);
    ads::AdsManager* ads = ads::AdsManager::instance;
    // The free spin needs no ad, so it keeps the button usable even when there is no ads manager.
    ads::SetAdButtonState(*spin, isFree || (ads && ads->IsLoaded()));
}

void ShopManager::RefreshShopLanguageText() {
    const core::LanguageData* text = core::CurrentTexts();
    engine::Node* panel = Panel();
    if (!text || !panel) return;
    const bool isFree = core::PlayerPrefsUtils::GetBool(core::Key::isFirstRotate, true);
    SetText(panel->Find("content/body/turntable/spin/label"),
            isFree ? text->freeRotate : text->lookAdRotate);
    if (engine::Node* wheel = Wheel()) {
        SetText(wheel->Find("segment" + std::to_string(kJackpotPosition) + "/label"),
                text->grandPrize);
    }
    SetText(panel->Find("content/body/hireTitle"), text->hireCrew);
    if (engine::Node* remind = game_.Get<ui::UiManager>().Find("boxRemindPanel")) {
        SetText(remind->Find("content/header/title"), text->goodsBox);
        for (int level = 0; level < 3; ++level) {
            const std::string name = "level" + std::to_string(level);
            SetText(remind->Find("content/body/" + name + "/" + name + "Text"),
                    BoxRemindText(*text, level));
        }
    }
    InitJackpotRewardNum();
    RefreshLookAdsBtn();
}

// --- script -------------------------------------------------------------------------------------

void ShopManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("ShopManager.LookAdsToRotate", [this](bool isFree) { LookAdsToRotate(isFree); });
    ops.Add("ShopManager.LookAdsRotateTurntableCallback",
            [this] { LookAdsRotateTurntableCallback(); });
    ops.Add("ShopManager.GetRewardForAngle",
            [this](double angle) { return GetRewardForAngle(static_cast<float>(angle)); });
    ops.Add("ShopManager.CheckBagIsHaveIncome",
            [this](int multiple) { CheckBagIsHaveIncome(multiple); });
    ops.Add("ShopManager.AddJackpotRewardNum", [this](int add) { AddJackpotRewardNum(add); });
    ops.Add("ShopManager.CheckDoubleIncome", [this] { CheckDoubleIncome(); });
    ops.Add("ShopManager.InitJackpotRewardNum", [this] { InitJackpotRewardNum(); });
    ops.Add("ShopManager.CheckIsFirstRotate", [this] { CheckIsFirstRotate(); });
    ops.Add("ShopManager.BuyBox", [this](int level) { BuyBox(level); });
    ops.Add("ShopManager.RefreshGoodBoxDiamondData", [this] { RefreshGoodBoxDiamondData(); });
    ops.Add("ShopManager.RefreshLookAdsBtn", [this] { RefreshLookAdsBtn(); });
    ops.Add("ShopManager.RefreshShopLanguageText", [this] { RefreshShopLanguageText(); });
    ops.Add("ShopManager.GetTurntableMultiple", [this] { return TurntableMultiple(); });
    ops.Add("ShopManager.GetJackpotDiamondNum", [this] { return GetJackpotDiamondNum(); });
    ops.Add("ShopManager.IsCanRotate", [this] { return IsCanRotate(); });
}

}  // namespace rewards
