// BagManager: the list and the column. The dialogs are in BagDialogs.cpp, the timers in
// BagTimers.cpp, the boosts in BagAdsGain.cpp. Sections:
//   life        wake, start and the frame step (the items' countdowns)
//   the list    adding, finding and removing records and their on-screen items, taps
//   the column  where each item sits and how the column slides and fits the screen
#include "rewards/BagManager.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneDataFile.h"
#include "core/faces/BonusFace.h"
#include "core/faces/CrewFace.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/RightItemController.h"
#include "rewards/TaskManager.h"
#include "rewards/TreasureHuntManager.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace rewards {

using core::BagItemType;
using engine::Ease;
using engine::Node;
using engine::NodeHandle;

namespace {

// Awake resolves this path once and keeps the result in boxContent. When the node isn't found, the
// handle stays empty and the column methods return early, while records can still be added,
// removed and saved.
constexpr const char* kColumnPath = "uiRight/bagView/bagContent";
constexpr const char* kItemTemplate = "/layout/rows/bagItem.json";

// Backgrounds and icons of the items, in the order the item kinds index them.
const std::vector<std::string> kBgSprites = {"bag/bg_01", "bag/bg_02", "bag/bg_03", "bag/bg_04",
                                             "bag/bg_05", "bag/bg_06", "bag/bg_07", "bag/bg_08"};
// LookOf returns positions into this list and the one above, so an entry inserted in the middle
// shifts the pictures of every kind behind it; append instead and use the new last index.
const std::vector<std::string> kIconSprites = {
    "bag/icon_money",    "bag/icon_diamond", "bag/icon_box_1", "bag/icon_box_2",
    "bag/icon_box_3",    "bag/icon_book",    "bag/icon_task",  "bag/icon_income_double",
    "bag/icon_ads_gain", "bag/icon_clue"};

// Background and icon of each kind; -1 keeps the template's.
struct Look {
    int bg;
    int icon;
};
// The two numbers are chosen separately: Book and Task share background 1 with Diamond but have
// icons 5 and 6. Member has no case here, so it gets -1 for both and SetItemLook swaps its icon
// itself.
Look LookOf(BagItemType type) {
    switch (type) {
        case BagItemType::Money:
            return {0, 0};
        case BagItemType::Diamond:
            return {1, 1};
        case BagItemType::GoodLevel1:
            return {2, 2};
        case BagItemType::GoodLevel2:
            return {3, 3};
        case BagItemType::GoodLevel3:
            return {4, 4};
        case BagItemType::Book:
            return {1, 5};
        case BagItemType::Task:
            return {1, 6};
        case BagItemType::IncomeDouble:
            return {5, 7};
        case BagItemType::AdsGain:
            return {6, 8};
        case BagItemType::FragmentClue:
            return {7, 9};
        default:
            return {-1, -1};
    }
}

using engine::SetActive;
using engine::SetSprite;

using engine::SetText;

}  // namespace

BagManager::BagManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::BagFace>(*this);
}

BagManager::~BagManager() = default;

core::GameData& BagManager::Data() const {
    return game_.Get<core::GameManager>().gameData;
}

// A reference to the live list inside the game data, not a copy. Adding or erasing a record can
// invalidate pointers and references into it, so code that must outlast such a change should keep
// the record's id.
std::vector<core::BagItemData>& BagManager::Items() const {
    return Data().bagData.data;
}

// Null for a position outside the list, which includes the -1 that PositionOf gives for an unknown
// id, so the two can be chained without a check between them.
core::BagItemData* BagManager::ItemData(int position) const {
    auto& items = Items();
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return nullptr;
    return &items[static_cast<std::size_t>(position)];
}

Node* BagManager::Panel(const char* name) const {
    return game_.Context().scene ? game_.Get<ui::UiManager>().Find(name) : nullptr;
}

// --- life ------------------------------------------------------------------------------------

void BagManager::Awake() {
    // Without an ads manager the registrations are skipped and the rest of the wake still runs.
    // The callbacks capture this, and what Register returns is kept in adUses_.
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(
            ads->Register(ads::RewardAdType::DoubleMoney,
                          {[this] { DoubleReceiveMoneyBoxCallback(); }, "DoubleReceiveMoneyBox",
                           [this] { RefreshMoneyBoxDialogAdsStates(); }}));
        adUses_.push_back(
            ads->Register(ads::RewardAdType::GetDiamondsBoxDiamond,
                          {[this] { LookAdsGetDiamondCallback(nullptr); }, "LookAdsGetDiamonds",
                           [this] { RefreshDiamondsBoxAdsBtnStates(true); }}));
        adUses_.push_back(ads->Register(
            ads::RewardAdType::GetDiamondsBoxDiamondMore,
            {[this] { LookAdsDiamondsMoreCallback(nullptr); }, "LookAdsGetDiamondsMore", {}}));
        adUses_.push_back(ads->Register(ads::RewardAdType::AdsGain,
                                        {[this] { LookAdsGainCallback(); }, "LookAdsGain", {}}));
    }
    if (engine::Scene* scene = game_.Context().scene) {
        if (Node* column = scene->Find(kColumnPath)) boxContent = column->Handle();
    }
    // The layout is read once and cloned for each item. If loading fails, itemTemplate_ stays
    // empty and AddBagItem builds a plain node in its place.
    engine::LayoutResult loaded =
        engine::LoadLayoutFile(core::Services().contentDir + kItemTemplate);
    if (loaded.Ok()) {
        itemTemplate_ = std::move(loaded.root);
    } else if (loaded.error) {
        engine::LogWarning("bag: " + loaded.error->ToString() + "; items use a plain square");
    }
    LoadSceneValues();
    RegisterOperations();
}

void BagManager::LoadSceneValues() {
    const core::SceneData scene = core::LoadShippedSceneData();
    // An empty list would make every money box worth nothing: keep the default then.
    if (!scene.moneyBoxMultiple.empty()) moneyBoxMultiple = scene.moneyBoxMultiple;
}

// Needs Awake to have run: InitBagData builds its items from the column handle and template found
// there.
void BagManager::Start() {
    BindDialogButtons();
    InitBagData();
    RefreshMoneyBoxDialogAdsStates();
    // The stored moment is overwritten at each start, so time measured from it counts from this
    // session and not from the previous one.
    core::PlayerPrefsUtils::SetLong(core::Key::lastAdsGainTime,
                                    core::BaseUtils::GetTimeStamp(true));
}

void BagManager::Update(const engine::FrameTime& frame) {
    const float dt = frame.gameDeltaSeconds;
    // Reanchoring runs about once a second. The timer returns to zero rather than carrying the
    // excess, so after a long frame it runs once and does not catch up.
    reanchorTimer += dt;
    if (reanchorTimer >= 1.0f) {
        reanchorTimer = 0.0f;
        ReanchorTimers();
    }
    // This clock runs from 0 to 5 seconds and wraps. SetIconAnimation reads it so that icons added
    // at different moments hop together; it starts once InitBagData has built the saved items.
    if (isOpen) {
        timer += dt;
        if (timer >= 5.0f) timer = 0.0f;
    }
    // Zero means no box is being watched, the same "no record" value the id lookups use. The check
    // runs about once a second, not each frame.
    if (goodBoxItem != 0) {
        goodTimer += dt;
        if (goodTimer >= 1.0f) {
            goodTimer = 0.0f;
            CheckGoodBoxTime();
        }
    }
    AdsGainCountdown(dt);
    // Boost countdowns: the items in the column and the one lifted into its dialog. A tick may
    // remove items, so the controllers are gathered first.
    std::vector<NodeHandle> counting;
    if (Node* column = boxContent.Get()) {
        for (const auto& child : column->Children()) {
            if (!child->IsDestroyed() && child->HasComponent<RightItemController>())
                counting.push_back(child->Handle());
        }
    }
    // The lifted item may or may not still be a child of the column. The search keeps it from
    // being ticked twice in one frame, which would run its countdown at double speed.
    if (rightItem && rightItem->HasComponent<RightItemController>() &&
        std::find(counting.begin(), counting.end(), rightItem) == counting.end())
        counting.push_back(rightItem);
    for (const NodeHandle& item : counting) {
        // An earlier Tick in this same loop may have removed this item, so the handle is tested
        // again just before use.
        if (!item || item->IsDestroyed()) continue;
        if (auto* controller = item->GetComponent<RightItemController>())
            controller->Tick(*this, dt);
    }
}

// --- the list ----------------------------------------------------------------------------------

void BagManager::AddBagData(BagItemType type, core::FishBookType fishBookType, int bookIndex,
                            int multiple, int memberIndex, bool gainTakeEffect,
                            core::GainType gainType) {
    using core::Config;
    // Timed kinds store the moment they end, now plus a duration, not the time remaining. Only the
    // fields a kind needs are filled in; the others keep the defaults of BagItemData.
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    core::BagItemData item;
    item.type = type;
    switch (type) {
        case BagItemType::Money:
            // The value is worked out when the box is added and saved with the record, from the
            // multiples that LoadSceneValues may have replaced.
            item.moneyValue = game_.Get<core::BonusFace>().GetPackageValue(moneyBoxMultiple);
            break;
        case BagItemType::GoodLevel1:
            item.openTime = now + Config::openGood1BoxTime;
            break;
        case BagItemType::GoodLevel2:
            item.openTime = now + Config::openGood2BoxTime;
            break;
        case BagItemType::GoodLevel3:
            item.openTime = now + Config::openGood3BoxTime;
            break;
        case BagItemType::Book:
            item.fishBookType = fishBookType;
            item.bookIndex = bookIndex;
            break;
        case BagItemType::IncomeDouble:
            item.incomeMultiple = multiple;
            item.openTime = now + Config::turntableIncomeTime;
            break;
        case BagItemType::Member:
            item.memberIndex = memberIndex;
            item.openTime = now + Config::newMemberTime;
            break;
        case BagItemType::AdsGain:
            item.gainTakeEffect = gainTakeEffect;
            item.gainType = gainType;
            // The product is cut to a whole number before it is added: a setting of 0.33 gives
            // 19.8 and so adds 19. The end moment is set even when the boost has not taken effect
            // yet.
            item.openTime =
                now + static_cast<std::int64_t>(std::trunc(Config::adsGainContinuousTime * 60.0f));
            break;
        default:
            break;
    }
    auto& items = Items();
    // The record goes into the list before its item is built, because the item copies its id from
    // the stored record. Saving comes last, so the written data includes the new record.
    items.push_back(item);
    AddBagItem(type, static_cast<int>(items.size()) - 1, items.back());
    game_.Get<core::GameManager>().SaveGameData();
}

// Builds one item per saved record in list order, so column and list start out aligned. It clears
// nothing first: a second call would add a second item for every record.
void BagManager::InitBagData() {
    ReanchorTimers();
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        AddBagItem(items[i].type, static_cast<int>(i), items[i]);
    isOpen = true;
}

void BagManager::AddBagItem(BagItemType type, int index, const core::BagItemData& bagItemData) {
    // Set before the column is looked up, so the flag is right even when there is no column to
    // show the item in.
    if (type == BagItemType::AdsGain) isHaveAdsGain = true;
    Node* column = boxContent.Get();
    if (!column) return;
    std::unique_ptr<Node> made;
    if (itemTemplate_) {
        made = engine::Clone(*itemTemplate_);
    } else {
        made = std::make_unique<Node>("bagItem");
        made->SetSizeDelta({130.0f, 130.0f});
        made->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        made->AddComponent<engine::Image>();
        made->AddComponent<engine::Button>();
    }
    Node& item = column->AddChild(std::move(made));
    (void)index;
    // The id held by the controller is the link between an on-screen item and its record. It must
    // be set before SlideTo, which reads it to bind the tap; with id 0 the tap would find no
    // record.
    auto* controller = item.GetComponent<RightItemController>();
    if (!controller) controller = &item.AddComponent<RightItemController>();
    controller->itemId = bagItemData.id;
    // Created at the top of the column; slides down to its place.
    item.SetAnchoredPosition({0.0f, 0.0f});
    SetItemLook(item, type, bagItemData);
    SetIconAnimation(type, item);
    if (type == BagItemType::AdsGain && bagItemData.gainTakeEffect) {
        controller->StartCountDown(*this);
        // Resumes a boost that was running when the game closed.
        game_.Get<core::GameManager>().ChangeAdsGainStates(bagItemData.gainType, true);
    }
    // The new item is already counted, so with three items present before it the count is 4 and
    // its place is 3. While another item is lifted out, this place can be lower than the record's
    // position.
    const int place = ItemCount() - 1;
    SlideTo(item, place);
    FitColumn();
}

void BagManager::SetItemLook(Node& item, BagItemType type, const core::BagItemData& data) {
    const Look look = LookOf(type);
    if (look.bg >= 0) {
        if (auto* image = item.GetComponent<engine::Image>())
            image->sprite = kBgSprites[static_cast<std::size_t>(look.bg)];
    }
    if (look.icon >= 0)
        SetSprite(item.Find("icon"), kIconSprites[static_cast<std::size_t>(look.icon)]);
    switch (type) {
        case BagItemType::Task:
            SetActive(item.Find("taskBadge"), true);
            game_.Get<rewards::TaskManager>().InitTaskData(&item);
            break;
        case BagItemType::IncomeDouble:
            SetActive(item.Find("multiple"), true);
            SetText(item.Find("multiple"), "x" + std::to_string(data.incomeMultiple));
            SetActive(item.Find("glow"), true);
            break;
        // A member's picture has its own node, so the common icon is hidden. When no sprite is
        // known for the member, the node keeps the picture it already has.
        case BagItemType::Member: {
            SetActive(item.Find("icon"), false);
            Node* member = item.Find("memberIcon");
            SetActive(member, true);
            if (const std::string* sprite =
                    game_.Get<core::CrewFace>().MemberIconSprite(data.memberIndex))
                SetSprite(member, *sprite);
            break;
        }
        case BagItemType::AdsGain:
            SetActive(item.Find("gainMark"), true);
            // The badge shows only on a boost that is already running; one still waiting to be
            // used has no countdown to display.
            SetActive(item.Find("timeBadge"), data.gainTakeEffect);
            break;
        default:
            break;
    }
}

// Fades the icon in, then starts an endless hop, with an endless shake of the whole item for
// members. The hop is created when the fade completes, so the fade's length decides where in the
// shared phase it begins.
void BagManager::SetIconAnimation(BagItemType type, Node& item) {
    engine::TweenRunner* runner =
        game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
    Node* icon = item.Find("icon");
    if (!runner || !icon) return;
    // Every item joins the shared 5-second phase: the fade-in lasts what is left of it.
    const float fadeSeconds = std::max(0.0f, 5.0f - timer);
    // Made transparent only after the runner and icon checks above, since without a runner nothing
    // would fade it back in. With timer at 3.2 the fade takes 1.8 seconds and ends as the shared
    // clock wraps.
    if (auto* image = icon->GetComponent<engine::Image>()) image->color.a = 0.0f;
    NodeHandle iconHandle = icon->Handle();
    NodeHandle itemHandle = item.Handle();
    const bool isMember = type == BagItemType::Member;
    runner->Fade(*icon, 1.0f, fadeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([runner, iconHandle, itemHandle, isMember] {
            // The item can be destroyed during the fade, so the callback holds handles and tests
            // them instead of keeping node references.
            if (!iconHandle) return;
            Node& target = *iconHandle;
            engine::Sequence hop = runner->CreateSequence();
            // Two hops back to back: each stretches and rises 15 units for 0.3 seconds, then
            // returns in 0.3. They start at 0 and 0.6, so the icon is at rest from 1.2 seconds
            // until the loop repeats.
            for (float start : {0.0f, 0.6f}) {
                hop.Insert(
                    start,
                    runner->Scale(target, engine::Vec2{0.9f, 1.1f}, 0.3f).SetEase(Ease::Linear));
                hop.Insert(start, runner->AnchorMoveY(target, 15.0f, 0.3f).SetEase(Ease::Linear));
                hop.Insert(start + 0.3f, runner->Scale(target, 1.0f, 0.3f).SetEase(Ease::Linear));
                hop.Insert(start + 0.3f,
                           runner->AnchorMoveY(target, 0.0f, 0.3f).SetEase(Ease::Linear));
            }
            // Pads the loop to 4.99 + 0.01 = 5 seconds, the period of the shared clock. With
            // another length the icons would drift out of step with items added later.
            hop.Insert(4.99f, runner->Interval(0.01f));
            hop.SetLink(engine::Owner(target)).SetLoops(-1);
            if (isMember && itemHandle) {
                Node& whole = *itemHandle;
                // One round is 0.1 + 0.2 + 0.2 + 0.1 = 0.6 seconds of rocking plus a 2.4 second
                // pause. This 3 second cycle is separate from the 5 second hop.
                engine::Sequence shake = runner->CreateSequence();
                shake.Append(runner->Rotate(whole, -15.0f, 0.1f).SetEase(Ease::Linear));
                shake.Append(runner->Rotate(whole, 15.0f, 0.2f).SetEase(Ease::Linear));
                shake.Append(runner->Rotate(whole, -15.0f, 0.2f).SetEase(Ease::Linear));
                shake.Append(runner->Rotate(whole, 0.0f, 0.1f).SetEase(Ease::Linear));
                shake.AppendInterval(2.4f);
                shake.SetLink(engine::Owner(whole)).SetLoops(-1);
            }
        });
}

// The position is looked up from the item's id at the moment of the tap and is -1 if the record is
// gone, in which case nothing opens. The task guide is hidden even when the tap is then refused.
void BagManager::ClickRightItemClickListener(int position) {
    ui::GuideManager& guide = game_.Get<ui::GuideManager>();
    if (guide.IsShowTaskGuide()) guide.HideTaskGuide();
    if (isShowRightItemDialog) return;
    // An item flying back from a closed dialog is out of the column until it lands; a tap
    // on it then would open the item that took its place, and the closing dialog's timer
    // would put that new dialog away with its item still lifted, freezing the bag.
    if (ItemCount() != static_cast<int>(Items().size())) return;
    core::BagItemData* record = ItemData(position);
    Node* child = record ? ItemOfRecord(record->id) : nullptr;
    if (!record || !child) return;
    if (auto* audio = core::AudioManager::instance) audio->PlayUpgradeBoatAudio();
    const NodeHandle item = child->Handle();
    switch (record->type) {
        case BagItemType::Money:
            ShowMoneyBoxDialog(item, position);
            break;
        case BagItemType::Diamond:
            ShowDiamondBoxDialog(item, position);
            break;
        // The three good box kinds share one dialog method; the last argument, 0 to 2, tells it
        // which level was tapped.
        case BagItemType::GoodLevel1:
            ShowGoodBoxDialog(item, position, 0);
            break;
        case BagItemType::GoodLevel2:
            ShowGoodBoxDialog(item, position, 1);
            break;
        case BagItemType::GoodLevel3:
            ShowGoodBoxDialog(item, position, 2);
            break;
        case BagItemType::Book:
            ShowGetNewFishDialog(item, position);
            break;
        case BagItemType::Task:
            ShowTaskDialog(item, position);
            break;
        case BagItemType::IncomeDouble:
            ShowShopTurntableIncomeDialog(item, position);
            break;
        case BagItemType::Member:
            // This dialog is shown by the crew side, so the flag that blocks further taps is
            // raised here, and the record's id is kept because positions can change while the
            // dialog is up.
            isShowRightItemDialog = true;
            rightItemId = record->id;
            game_.Get<core::CrewFace>().ShowGetNewMemberDialog(true, record->memberIndex, position);
            break;
        case BagItemType::AdsGain:
            if (record->gainTakeEffect) SetActive(child->Find("timeBadge"), false);
            ShowAdsGainPanel(item, position);
            break;
        case BagItemType::FragmentClue:
            // The treasure hunt unrolls its clue reel and clears the flag when it is put away.
            isShowRightItemDialog = true;
            // Set before the reel is unfolded, so that UnfoldReel already runs with the flag in
            // place.
            game_.Get<rewards::TreasureHuntManager>().isReelFromBag = true;
            game_.Get<rewards::TreasureHuntManager>().UnfoldReel(false);
            break;
        default:
            break;  // bottles and the sign-in open nothing
    }
}

// Id 0 stands for "no record" and is refused at once, so it can never match an entry. The -1
// result is accepted by ItemData and RemoveBagItemForPosition, which treat it as out of range.
int BagManager::PositionOf(core::BagItemId id) const {
    if (id == 0) return -1;
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The pointer is good only until the list next changes; look the record up again by id afterwards.
core::BagItemData* BagManager::FindItem(core::BagItemId id) const {
    return ItemData(PositionOf(id));
}

// Returns 0 for a node without a controller, which PositionOf and ItemOfRecord both turn down, so
// such a node is never taken for a record's item.
core::BagItemId BagManager::IdOfItem(const Node& item) {
    const auto* controller = item.GetComponent<RightItemController>();
    return controller ? controller->itemId : 0;
}

Node* BagManager::ItemOfRecord(core::BagItemId id) const {
    if (id == 0) return nullptr;
    // The lifted item is tried first because it can be outside the column while its dialog is
    // open, where the search below would miss it.
    if (Node* lifted = rightItem.Get(); lifted && !lifted->IsDestroyed() && IdOfItem(*lifted) == id)
        return lifted;
    Node* column = boxContent.Get();
    if (!column) return nullptr;
    for (const auto& child : column->Children()) {
        if (!child->IsDestroyed() && IdOfItem(*child) == id) return child.get();
    }
    return nullptr;
}

bool BagManager::RemoveBagItemForPosition(int position) {
    auto& items = Items();
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return false;
    // The item must be found before the erase, since its id is read from the record. Afterwards
    // the same position names the next record: erasing 1 of three moves the old 2 to 1.
    Node* item = ItemOfRecord(items[static_cast<std::size_t>(position)].id);
    items.erase(items.begin() + position);
    if (item) item->Destroy();
    game_.Get<core::GameManager>().SaveGameData();
    // The remaining items close the gap a moment later instead of inside this call. Several
    // removals in a row each schedule a refresh, which does no harm because a refresh works from
    // the state it finds.
    After(
        0.03f, [this] { RefreshListPos(); }, life_);
    return true;
}

// An unknown id becomes position -1, so the call returns false and neither changes nor saves
// anything.
bool BagManager::RemoveBagItem(core::BagItemId id) {
    return RemoveBagItemForPosition(PositionOf(id));
}

void BagManager::RemoveDriftingBottleItem() {
    // Ids are collected first because each removal erases from the very list being walked.
    // Positions noted here would go stale after the first removal, but ids do not.
    std::vector<core::BagItemId> clues;
    for (const core::BagItemData& item : Items()) {
        if (item.type == BagItemType::FragmentClue) clues.push_back(item.id);
    }
    for (core::BagItemId id : clues) RemoveBagItem(id);
}

// --- the column
// -----------------------------------------------------------------------------------

Node* BagManager::ItemAt(int index) const {
    Node* column = boxContent.Get();
    if (!column || index < 0) return nullptr;
    int live = 0;
    // Destroyed children can still be listed under the column, so only live ones are counted: with
    // live, destroyed, live, index 1 is the third child.
    for (const auto& child : column->Children()) {
        if (child->IsDestroyed()) continue;
        if (live == index) return child.get();
        ++live;
    }
    return nullptr;
}

int BagManager::ItemCount() const {
    Node* column = boxContent.Get();
    if (!column) return 0;
    int live = 0;
    for (const auto& child : column->Children()) live += child->IsDestroyed() ? 0 : 1;
    return live;
}

// Binds the tap as well as moving the item, so an item needs to pass through here before it can be
// opened.
void BagManager::SlideTo(Node& item, int index) {
    if (auto* button = item.GetComponent<engine::Button>()) {
        // Every item carries the same operation name; the tap opens the item's own record,
        // wherever it is in the list by then.
        const core::BagItemId id = IdOfItem(item);
        button->Bind("ClickRightItemClickListener",
                     [this, id] { ClickRightItemClickListener(PositionOf(id)); });
    }
    const float targetY = ItemAnchoredY(index);
    // The sideways offset counts too, because an item returning from a dialog may be off the
    // middle line. From x 40, y 0 to a target y of -200 the distance is 240, and the slide lasts
    // 240 / kSlideSpeed.
    const float distance =
        std::abs(item.AnchoredPosition().y - targetY) + std::abs(item.AnchoredPosition().x);
    engine::TweenRunner* runner =
        game_.Context().scene ? game_.Scene().GetService<engine::TweenRunner>() : nullptr;
    // An item already in place needs no tween, and without a runner it is simply put at its
    // target.
    if (!runner || distance <= 0.0f) {
        item.SetAnchoredPosition({0.0f, targetY});
        return;
    }
    // A slide still under way would go on pulling towards its old target and fight the new one.
    runner->KillTweensOf(item);
    runner->AnchorMove(item, {0.0f, targetY}, distance / kSlideSpeed).SetEase(Ease::Linear);
}

void BagManager::RefreshListPos() {
    Node* column = boxContent.Get();
    if (!column) return;
    // In the order of their records: an item back from a dialog lands at its record's place
    // whatever left the bag while it was away. Items of no record keep their order, last.
    std::vector<std::pair<std::size_t, NodeHandle>> live;
    for (const auto& child : column->Children()) {
        if (child->IsDestroyed()) continue;
        // Records' positions serve as sort keys. An item without a record gets the list's size,
        // one more than the last valid position: with three records the keys are 0 to 2 and such
        // an item gets 3.
        const int position = PositionOf(IdOfItem(*child));
        live.emplace_back(position < 0 ? Items().size() : static_cast<std::size_t>(position),
                          child->Handle());
    }
    std::stable_sort(live.begin(), live.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int index = 0;
    // The places are numbered over live items only, so a destroyed child leaves no gap. Handles
    // were gathered beforehand because SetSiblingIndex reorders the children that would otherwise
    // be iterated.
    for (const auto& [position, handle] : live) {
        if (!handle) continue;
        handle->SetSiblingIndex(index);
        SlideTo(*handle, index);
        ++index;
    }
    FitColumn();
}

void BagManager::FitColumn() {
    Node* column = boxContent.Get();
    if (!column) return;
    // Down to half a slot under the last item's centre: its bottom edge and a small gap.
    const float height = -ItemAnchoredY(ItemCount() - 1) + 75.0f;
    // Item positions run downwards as negative numbers, hence the minus sign in the height: a last
    // centre at -200 gives 200 + 75 = 275. The width is left as it was.
    column->SetSizeDelta({column->SizeDelta().x, height});
    if (Node* view = column->Parent()) {
        if (auto* scroll = view->GetComponent<engine::ScrollView>()) {
            // Written back after the resize so that the scroll view positions the column again for
            // its new height.
            scroll->SetNormalizedPosition(scroll->NormalizedPosition());
        }
    }
}

}  // namespace rewards
