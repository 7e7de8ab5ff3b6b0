// The dialogs of the bag items: filling them, their way-B opening and closing with the item, and
// the rewards they pay.
//
// Sections: shared (the way-B opening and closing) · money box · diamond box · equipment box ·
// new fish · wheel income, boost, task.
#include <string>

#include "ads/AdButtons.h"
#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/faces/SeaFace.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/language/TextsInUse.h"
#include "core/money/GoldNum.h"
#include "core/money/Money.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "rewards/BagManager.h"
#include "rewards/BoxManager.h"
#include "rewards/BoxTexts.h"
#include "rewards/RightItemController.h"
#include "rewards/ShopManager.h"
#include "rewards/TaskManager.h"
#include "ui/UiManager.h"

namespace rewards {

using core::BagItemType;
using engine::Node;
using engine::NodeHandle;

namespace {

const core::LanguageData& Texts() {
    return core::TextsInUse();
}

using engine::SetText;

using engine::SetSprite;

// A new-fish item's picture in the bag.
constexpr const char* kNewFishItemSprite = "bag/icon_book";

Node* Body(Node* panel) {
    return panel ? panel->Find("content/body") : nullptr;
}

// The dialog's second button, made once beside its main one ("claim") when the layout has a
// single button: both then share the row.
Node* SecondButton(Node* panel, const char* name) {
    // The lookup by name makes repeated calls harmless: once the button exists it is returned
    // before any size changes, so the main button is not halved again. Without a body or a "claim"
    // button the result is null, which Bind accepts.
    Node* body = Body(panel);
    Node* claim = body ? body->Find("claim") : nullptr;
    if (!claim) return nullptr;
    if (Node* made = body->Find(name)) return made;
    // Place and size are read before anything changes, as both buttons are laid out from the
    // original values. With a main button 520 wide at x 0, width is 270 and the two sit at x -145
    // and 145: with centred pivots they cover -280 to -10 and 10 to 280, a gap of 20.
    const engine::Vec2 at = claim->AnchoredPosition();
    const engine::Vec2 size = claim->SizeDelta();
    const float width = size.x / 2.0f + 10.0f;
    Node& second = body->AddChild(engine::Clone(*claim));
    second.SetName(name);
    claim->SetSizeDelta({width, size.y});
    second.SetSizeDelta({width, size.y});
    claim->SetAnchoredPosition({at.x - width / 2.0f - 10.0f, at.y});
    second.SetAnchoredPosition({at.x + width / 2.0f + 10.0f, at.y});
    return &second;
}

// A null node, or one without a Button component, is skipped, so callers can pass the result of a
// Find straight in.
void Bind(Node* button, const std::string& operation, std::function<void()> handler) {
    if (!button) return;
    if (auto* component = button->GetComponent<engine::Button>())
        component->Bind(operation, std::move(handler));
}

void SetLabel(Node* button, std::string text) {
    if (button) SetText(button->Find("label"), std::move(text));
}

bool AdLoaded() {
    return ads::AdsManager::instance && ads::AdsManager::instance->IsLoaded();
}

// With no ad loaded nothing happens at all: no callback follows, so the dialog stays as it was and
// the player can press again.
void ShowRewardedAd(ads::RewardAdType type) {
    if (AdLoaded()) ads::AdsManager::instance->ShowRewardedAd(type);
}

}  // namespace

// --- shared ------------------------------------------------------------------------------------

void BagManager::InitBoxDialog(Node& panel, NodeHandle item, engine::Sequence& tweener,
                               int position) {
    // The record's id is kept rather than its position, because items above it may leave while the
    // dialog is open. Payment and removal find the record again through rightItemId; it is 0 when
    // the position holds no record.
    const core::BagItemData* record = ItemData(position);
    rightItemId = record ? record->id : 0;
    rightItem = item;
    // The item's place in the column has to be noted before the UiManager takes the item over for
    // the dialog.
    if (item) initialPos = item->Position();
    game_.Get<ui::UiManager>().InitBoxDialog(panel, item, tweener);
}

void BagManager::ClearBoxDialog(Node& panel, bool isDestroy, engine::Sequence& tweener) {
    game_.Get<ui::UiManager>().ClearBoxDialog(panel, isDestroy, tweener);
}

// Erases only the data record of the item on show, and does nothing when that record has already
// gone. Closing the dialog, refreshing the column and saving are left to the caller. Pointers into
// the item list must not be used after this call.
void BagManager::RemoveShownRecord() {
    auto& items = Items();
    if (const int position = RightPosition(); position >= 0) items.erase(items.begin() + position);
}

// Wires the buttons that do the same thing for every item. It can run again without harm, since
// added buttons are looked up before they are made. Close buttons pass false, meaning the item
// goes back to the bag instead of being used up.
void BagManager::BindDialogButtons() {
    if (!game_.Context().scene) return;
    Node* money = Panel("moneyBoxPanel");
    Bind(money ? money->FindDeep("close") : nullptr, "HideMoneyBoxDialog",
         [this] { HideMoneyBoxDialog(false); });
    Bind(Body(money) ? Body(money)->Find("claim") : nullptr, "ReceiveMoneyBox",
         [this] { ReceiveMoneyBox(); });
    // Creating "double" also narrows and shifts the money box's "claim", which the income dialog
    // copies further down.
    Bind(SecondButton(money, "double"), "DoubleReceiveMoneyBox",
         [this] { DoubleReceiveMoneyBox(); });

    Node* diamond = Panel("diamondBoxPanel");
    Bind(diamond ? diamond->FindDeep("close") : nullptr, "HideDiamondBoxDialog",
         [this] { HideDiamondBoxDialog(false); });
    // The second button exists from the start but stays hidden until the box is unlocked. The main
    // button is not bound here: ShowDiamondViews binds it, because its action changes with the
    // lock.
    if (Node* more = SecondButton(diamond, "more")) more->SetActive(false);
    ShowDiamondViews(diamond, false);

    Node* good = Panel("goodBoxPanel");
    Bind(good ? good->FindDeep("close") : nullptr, "HideGoodBoxDialog",
         [this] { HideGoodBoxDialog(false); });
    Bind(Body(good) ? Body(good)->Find("claim") : nullptr, "ReceiveGoodBox",
         [this] { ReceiveGoodBox(); });

    Node* fish = Panel("fishBookPanel");
    Bind(fish ? fish->FindDeep("close") : nullptr, "HideGetNewFishDialog",
         [this] { HideGetNewFishDialog(false); });
    Bind(Body(fish) ? Body(fish)->Find("claim") : nullptr, "ReceiveNewFish",
         [this] { ReceiveNewFish(); });

    Node* income = Panel("shopTurntableIncomePanel");
    Bind(income ? income->FindDeep("close") : nullptr, "HideShopTurntableIncomeDialog",
         [this] { HideShopTurntableIncomeDialog(false); });
    // The check for an existing "claim" keeps a second call from adding another copy.
    if (Node* body = Body(income); body && !body->Find("claim")) {
        // The income dialog's one button: to the wheel. Made from the money box's button.
        Node* model = Body(money) ? Body(money)->Find("claim") : nullptr;
        if (model) {
            Node& go = body->AddChild(engine::Clone(*model));
            go.SetName("claim");
            // The model has already been moved left and narrowed to make room for "double", so x
            // and width are set afresh; only its y and height are kept.
            go.SetAnchoredPosition({0.0f, model->AnchoredPosition().y});
            go.SetSizeDelta({520.0f, model->SizeDelta().y});
        }
    }
    // Looked up again after the step above, so that a button made just now is bound too.
    Bind(Body(income) ? Body(income)->Find("claim") : nullptr, "GoRotateTurntable",
         [this] { GoRotateTurntable(); });

    Node* gain = Panel("adsGainPanel");
    // Only the close button is bound here. InitAdsGainData binds the claim and refuse buttons,
    // since they must carry the id of the offer being shown.
    Bind(gain ? gain->FindDeep("close") : nullptr, "HideAdsGainPanel",
         [this] { HideAdsGainPanel(false); });

    Node* task = Panel("taskPanel");
    Bind(task ? task->FindDeep("close") : nullptr, "HideTaskDialog",
         [this] { HideTaskDialog(false); });
}

// --- money box -----------------------------------------------------------------------------------

void BagManager::ShowMoneyBoxDialog(NodeHandle item, int position) {
    Node* panel = Panel("moneyBoxPanel");
    if (!panel) return;
    // PayMoneyBox refuses to pay while this flag is off, so it has to be on before the buttons can
    // be of use.
    isShowRightItemDialog = true;
    InitMoneyBoxDialogData(position);
    RefreshMoneyBoxDialogAdsStates();
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().moneyBoxScaleTweener, position);
}

void BagManager::HideMoneyBoxDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    if (Node* panel = Panel("moneyBoxPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().moneyBoxScaleTweener);
}

void BagManager::InitMoneyBoxDialogData(int position) {
    Node* panel = Panel("moneyBoxPanel");
    const core::BagItemData* record = ItemData(position);
    if (!panel || !record) return;
    const core::LanguageData& texts = Texts();
    // An amount that cannot be parsed counts as 0. PayMoneyBox parses the same text in the same
    // way, so the sum shown is the sum a single claim pays.
    const core::Money amount = core::Money::ParseOr(record->moneyValue, core::Money(0));
    SetText(panel->FindDeep("title"), texts.moneyBox);
    SetText(Body(panel)->Find("message"), texts.muchMoney + "\n<color=#F2A516>" +
                                              core::MoneyText(amount) + "</color>\n" +
                                              texts.freeMoney);
    SetSprite(Body(panel)->Find("iconBg/icon"), "bag/icon_money");
    SetLabel(Body(panel)->Find("claim"), texts.receive);
    SetLabel(Body(panel)->Find("double"), texts.lookAdDouble);
}

// Pays the amount times the given factor, so a box of 500 gives 500 for a plain claim and 1000
// after the ad. Removing the record and closing the dialog make a late or repeated call fail the
// check below.
void BagManager::PayMoneyBox(int times) {
    const core::BagItemData* record = FindItem(rightItemId);
    // Only the money box whose dialog is open pays, and only once.
    if (!record || record->type != BagItemType::Money || !isShowRightItemDialog) return;
    if (auto* audio = core::AudioManager::instance) audio->PlayGetMoneyAudio();
    // The amount is read out before RemoveShownRecord, after which the record pointer is no longer
    // valid.
    const core::Money amount = core::Money::ParseOr(record->moneyValue, core::Money(0));
    game_.Get<core::GameManager>().AddMoney(amount * core::Money(times));
    RemoveShownRecord();
    HideMoneyBoxDialog(true);
    RefreshListPos();
    // Saved last, so the added money and the missing box reach the save together.
    game_.Get<core::GameManager>().SaveGameData();
}

void BagManager::ReceiveMoneyBox() {
    PayMoneyBox(1);
}

// Only asks for the ad. The money comes in DoubleReceiveMoneyBoxCallback, and PayMoneyBox checks
// again there that the box is still on show, as the dialog may have closed meanwhile.
void BagManager::DoubleReceiveMoneyBox() {
    ShowRewardedAd(ads::RewardAdType::DoubleMoney);
}

void BagManager::DoubleReceiveMoneyBoxCallback() {
    PayMoneyBox(2);
}

void BagManager::RefreshMoneyBoxDialogAdsStates() {
    Node* button =
        Body(Panel("moneyBoxPanel")) ? Body(Panel("moneyBoxPanel"))->Find("double") : nullptr;
    if (button) ads::SetAdButtonState(*button, AdLoaded());
}

// --- diamond box --------------------------------------------------------------------------------

void BagManager::ShowDiamondBoxDialog(NodeHandle item, int position) {
    Node* panel = Panel("diamondBoxPanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    // The reset comes before the dialog opens, so an unlock or a count left from an earlier box
    // does not show in this one.
    InitDiamondBoxDialogData();
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().diamondBoxScaleTweener, position);
}

// With isDestroy false on an unlocked box, the call turns into ReceiveDiamond, which clears the
// unlock and calls back here with isDestroy true. That second pass skips the branch and closes the
// dialog, so the two methods do not loop.
void BagManager::HideDiamondBoxDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    // Closing an unlocked box still pays it.
    if (!isDestroy && isLookAdGetDiamond) {
        isShowRightItemDialog = true;
        ReceiveDiamond();
        return;
    }
    if (Node* panel = Panel("diamondBoxPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().diamondBoxScaleTweener);
}

void BagManager::InitDiamondBoxDialogData() {
    // A box received by any other way than its button still lets the counter go.
    if (diamondsShownLater_ > 0 && game_.Context().scene)
        game_.Get<ui::UiManager>().ReleaseDiamondCounter(diamondsShownLater_);
    // From here the box counts as locked with nothing held back. The flag must be cleared before
    // the button refresh at the end, which treats the main button as an ad button only while the
    // box is locked.
    diamondsShownLater_ = 0;
    isLookAdGetDiamond = false;
    getDiamondsNum = 0;
    Node* panel = Panel("diamondBoxPanel");
    ShowDiamondViews(panel, false);
    // LookAdsDiamondsMoreCallback disables this button after its one use, so it is enabled again
    // for the next box.
    if (Node* more = Body(panel) ? Body(panel)->Find("more") : nullptr) {
        if (auto* button = more->GetComponent<engine::Button>()) button->interactable = true;
    }
    RefreshDiamondsBoxAdsBtnStates(false);
}

// Draws one of two states on the same widgets and rebinds the main button to match: locked, it
// asks for the unlock ad; unlocked, it receives the diamonds. It changes no counts, so it can be
// called again whenever the number shown has to be renewed.
void BagManager::ShowDiamondViews(Node* panel, bool unlocked) {
    Node* body = Body(panel);
    if (!body) return;
    const core::LanguageData& texts = Texts();
    SetText(panel->FindDeep("title"), texts.diamondBox);
    SetSprite(body->Find("iconBg/icon"), "bag/icon_diamond");
    Node* claim = body->Find("claim");
    Node* more = body->Find("more");
    if (!unlocked) {
        // Both ends of the range can be drawn; LookAdsGetDiamondCallback adds 1 to the upper bound
        // for that reason.
        SetText(body->Find("message"), texts.locked + "\n" + std::to_string(diamondBoxMin) + "-" +
                                           std::to_string(diamondBoxMax));
        Bind(claim, "LookAdsGetDiamonds", [this] { LookAdsGetDiamonds(); });
        SetLabel(claim, texts.unlock);
        if (more) more->SetActive(false);
        return;
    }
    SetText(body->Find("message"), texts.claimYourWealth + "\n<color=#3FB6F2>" +
                                       std::to_string(getDiamondsNum) + "</color>");
    Bind(claim, "ReceiveDiamond", [this] { ReceiveDiamond(); });
    SetLabel(claim, texts.receive);
    // Receiving needs no ad, so the button is enabled whatever state the ad check left it in.
    if (auto* button = claim ? claim->GetComponent<engine::Button>() : nullptr)
        button->interactable = true;
    if (more) {
        more->SetActive(true);
        Bind(more, "LookAdsGetDiamondsMore", [this] { LookAdsGetDiamondsMore(); });
        SetLabel(more, "+3");
    }
}

void BagManager::LookAdsGetDiamonds() {
    ShowRewardedAd(ads::RewardAdType::GetDiamondsBoxDiamond);
}

// Runs when the unlock ad has been watched: draws the number, credits it, removes the record,
// saves, and switches the dialog to its unlocked view. The item leaves the data here, while its
// picture and the dialog stay until ReceiveDiamond.
void BagManager::LookAdsGetDiamondCallback(Node* panel) {
    const core::BagItemData* record = FindItem(rightItemId);
    // An unlock pays a box once, and only the box on show.
    if (isLookAdGetDiamond || !record || record->type != BagItemType::Diamond) return;
    isLookAdGetDiamond = true;
    // RangeInt leaves out its upper bound, hence the 1: with a minimum of 3 and a maximum of 5 the
    // call is RangeInt(3, 6) and gives 3, 4 or 5.
    getDiamondsNum = core::BaseUtils::AppRandom().RangeInt(diamondBoxMin, diamondBoxMax + 1);
    // The watched ad has bought the diamonds: they are the player's now, in the model and
    // on disk, whatever happens to the dialog; its receive button only shows them landing.
    // The box's view stays in the dialog until then.
    CreditUnlockedDiamonds(getDiamondsNum);
    RemoveShownRecord();
    game_.Get<core::GameManager>().SaveGameData();
    ShowDiamondViews(panel ? panel : Panel("diamondBoxPanel"), true);
}

// Adds to the model at once and holds the same number back from the visible counter. The held
// amounts add up: an unlock of 5 followed by the extra 3 leaves 8 for ReceiveDiamond to release in
// one go. Saving is the caller's part.
void BagManager::CreditUnlockedDiamonds(int num) {
    game_.Get<core::GameManager>().AddDiamond(num);
    // The counter keeps showing the old count until the diamonds fly in.
    if (game_.Context().scene) game_.Get<ui::UiManager>().HoldDiamondCounter(num);
    diamondsShownLater_ += num;
}

void BagManager::ReceiveDiamond() {
    // Nothing is paid without the unlock, and the unlock has paid already.
    if (!isLookAdGetDiamond) return;
    core::PlayClickSound();
    if (auto* audio = core::AudioManager::instance) audio->PlayGetDiamondAudio();
    // Cleared before the dialog is closed, so a second press or a nested close finds nothing left
    // to receive.
    isLookAdGetDiamond = false;
    if (game_.Context().scene) {
        // Without a scene there is no counter and no flight, and the diamonds are in the model
        // anyway.
        ui::UiManager& ui = game_.Get<ui::UiManager>();
        // The flight takes over the counter's hold.
        ui.ReleaseDiamondCounter(diamondsShownLater_);
        ui.PlayGetDiamondAnimation(diamondsShownLater_);
    }
    // Reset only after the release and the flight have both used the number, so
    // InitDiamondBoxDialogData does not release it a second time.
    diamondsShownLater_ = 0;
    HideDiamondBoxDialog(true);
    // No save is needed at this point: the callbacks that credited the diamonds saved both them
    // and the removed record.
    RefreshListPos();
}

void BagManager::LookAdsGetDiamondsMore() {
    core::PlayClickSound();
    ShowRewardedAd(ads::RewardAdType::GetDiamondsBoxDiamondMore);
}

// Adds 3 to an unlocked box and then receives everything at once. As ReceiveDiamond ends the
// unlock, a second callback for the same box stops at the first check, so the extra is given once.
void BagManager::LookAdsDiamondsMoreCallback(Node* panel) {
    if (!isLookAdGetDiamond) return;
    // This number only feeds the text, so an unlock of 5 now reads 8; the credit is just the new
    // 3, since the first 5 are already in the model.
    getDiamondsNum += 3;
    CreditUnlockedDiamonds(3);
    game_.Get<core::GameManager>().SaveGameData();
    Node* shown = panel ? panel : Panel("diamondBoxPanel");
    ShowDiamondViews(shown, true);
    if (Node* more = Body(shown) ? Body(shown)->Find("more") : nullptr) {
        if (auto* button = more->GetComponent<engine::Button>()) button->interactable = false;
    }
    ReceiveDiamond();
}

// Brings the buttons in line with whether an ad is loaded. With isReceive true the "more" button
// is left as it is.
void BagManager::RefreshDiamondsBoxAdsBtnStates(bool isReceive) {
    Node* body = Body(Panel("diamondBoxPanel"));
    if (!body) return;
    const bool loaded = AdLoaded();
    // The main button asks for the unlock ad only while the box is locked.
    if (!isLookAdGetDiamond) {
        if (Node* claim = body->Find("claim")) ads::SetAdButtonState(*claim, loaded);
    }
    if (!isReceive) {
        if (Node* more = body->Find("more")) ads::SetAdButtonState(*more, loaded);
    }
}

// --- equipment box -------------------------------------------------------------------------------

void BagManager::ShowGoodBoxDialog(NodeHandle item, int position, int boxLevel) {
    Node* panel = Panel("goodBoxPanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    // Filled first, so that the price and remaining time are right when the dialog comes into
    // view.
    InitGoodBoxData(panel, boxLevel, position);
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().goodBoxScaleTweener, position);
}

void BagManager::HideGoodBoxDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    SetGoodBoxPositionNormal();
    if (Node* panel = Panel("goodBoxPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().goodBoxScaleTweener);
}

// Prices the wait at one diamond per full minute left, plus one. With 59 seconds left it costs 1,
// with 60 seconds 2, and with 150 seconds 150 / 60 + 1 = 3. The callers set the price to 0
// themselves once the time has passed.
int BagManager::GetOpenBoxNeedDiamond(std::int64_t nowTime, std::int64_t receiveTime) {
    return static_cast<int>((receiveTime - nowTime) / 60 + 1);
}

void BagManager::InitGoodBoxData(Node* panel, int type, int position) {
    // The timers are put in order against the clock first, because openTime is read just below and
    // both the text and the price depend on it.
    ReanchorTimers();
    const core::BagItemData* record = ItemData(position);
    goodBoxItem = record ? record->id : 0;
    boxType = type;
    // With no record the time is 0, which lies in the past, so the wait counts as over.
    goodTime = record ? record->openTime : 0;
    const core::LanguageData& texts = Texts();
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    std::string message = texts.freeOpenTime;
    if (now < goodTime) {
        const std::int64_t left = goodTime - now;
        // With 3725 seconds left the parts are 3725 / 3600 = 1, 125 / 60 = 2 and 5, giving 1:2:5.
        message += std::to_string(left / 3600) + ":" + std::to_string(left % 3600 / 60) + ":" +
                   std::to_string(left % 60);
        openBoxNeedDiamond = GetOpenBoxNeedDiamond(now, goodTime);
    } else {
        message += "00:00:00";
        openBoxNeedDiamond = 0;
    }
    if (panel) {
        // Types outside 0 to 2 are drawn as the nearest valid level, so a type of 5 uses the
        // legend title. Pictures are numbered from 1, which makes level 2 load "box/box_3".
        // boxType itself keeps the value as given.
        const int level = type < 0 ? 0 : (type > 2 ? 2 : type);
        const std::string& title =
            level == 0 ? texts.ordinaryBox : (level == 1 ? texts.rareBox : texts.legendBox);
        const std::string n = std::to_string(level + 1);
        SetText(panel->FindDeep("title"), title);
        SetSprite(panel->Find("content/header"), "box/header_" + n);
        SetSprite(Body(panel) ? Body(panel)->Find("iconBg/icon") : nullptr, "box/box_" + n);
        SetSprite(Body(panel) ? Body(panel)->Find("claim") : nullptr, "box/button_" + n);
        SetText(Body(panel) ? Body(panel)->Find("message") : nullptr,
                GoodsCountText(texts, level) + "\n" + message);
    }
    // Has to follow the price calculation above, as it reads openBoxNeedDiamond for both the label
    // and the button.
    SetOpenGoodBoxCost();
}

// Renews the time text and the price of the box on show as the clock moves on. Unlike
// InitGoodBoxData it leaves the title and pictures alone.
void BagManager::CheckGoodBoxTime() {
    // The record's time may have been moved since the dialog opened, so it is read again by id. If
    // the item has gone, the last known time stays in use.
    if (const core::BagItemData* record = FindItem(goodBoxItem)) goodTime = record->openTime;
    const core::LanguageData& texts = Texts();
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    std::string message = texts.freeOpenTime;
    if (goodTime < now) {
        message += "00:00:00";
        openBoxNeedDiamond = 0;
    } else {
        message += core::BaseUtils::GetTime(goodTime, now);
        openBoxNeedDiamond = GetOpenBoxNeedDiamond(now, goodTime);
    }
    Node* panel = Panel("goodBoxPanel");
    if (Node* body = Body(panel)) {
        const int level = boxType < 0 ? 0 : (boxType > 2 ? 2 : boxType);
        SetText(body->Find("message"), GoodsCountText(texts, level) + "\n" + message);
    }
    SetOpenGoodBoxCost();
}

// Enables the button only when the player's diamonds cover the current price, and colours the
// price red when they do not. A price of 0 is covered by a count of 0.
void BagManager::SetOpenGoodBoxCost() {
    const bool enough = game_.Get<core::GameManager>().GetDiamondsNum() >= openBoxNeedDiamond;
    Node* claim =
        Body(Panel("goodBoxPanel")) ? Body(Panel("goodBoxPanel"))->Find("claim") : nullptr;
    if (!claim) return;
    if (auto* button = claim->GetComponent<engine::Button>()) button->interactable = enough;
    const core::LanguageData& texts = Texts();
    const std::string price = core::BaseUtils::DeviceDescribe(std::to_string(openBoxNeedDiamond),
                                                              enough ? "#ffffff" : "#ca3339");
    SetLabel(claim, texts.unlock + "\n" +
                        core::FormatText(texts.bracketed, {texts.cost + texts.colon + price}));
}

// Charges openBoxNeedDiamond, the price last written to the button, and does not work out a new
// one. The item is found by its id, so a box that has already been opened ends the call at once.
void BagManager::ReceiveGoodBox() {
    const core::BagItemData* record = FindItem(goodBoxItem);
    if (!record) return;
    const bool isBox = record->type == BagItemType::GoodLevel1 ||
                       record->type == BagItemType::GoodLevel2 ||
                       record->type == BagItemType::GoodLevel3;
    core::GameManager& manager = game_.Get<core::GameManager>();
    // The button is disabled when diamonds are short; a call from elsewhere is refused the same.
    if (!isBox || manager.GetDiamondsNum() < openBoxNeedDiamond) return;
    core::PlayClickSound();
    manager.AddDiamond(-openBoxNeedDiamond);
    auto& items = Items();
    // The record was found above and nothing has been removed since, so its position is valid. The
    // record pointer must not be used after this line.
    items.erase(items.begin() + PositionOf(goodBoxItem));
    const int level = boxType;
    HideGoodBoxDialog(true);
    RefreshListPos();
    manager.SaveGameData();
    // The price and the used-up item are saved before the box opens, so ending the game during the
    // opening cannot bring the box or the diamonds back.
    game_.Get<rewards::BoxManager>().ShowOpenBoxPanelNoDiamond(level);
}

// --- new fish
// ----------------------------------------------------------------------------------------

void BagManager::ShowGetNewFishDialog(NodeHandle item, int position) {
    Node* panel = Panel("fishBookPanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    SetText(Body(panel) ? Body(panel)->Find("claim/label") : nullptr, Texts().receive);
    // Must run before the icon step below, which copies the picture it puts on the panel to the
    // lifted item.
    game_.Get<core::SeaFace>().InitGetNewFishData(panel, position);
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().fishBookScaleTweener, position);
    // The lifted item lands on the dialog's picture: while it sits there it shows the new fish,
    // not the book every new-fish item wears in the bag.
    const Node* fish = Body(panel) ? Body(panel)->Find("iconBg/icon") : nullptr;
    const auto* fishImage = fish ? fish->GetComponent<engine::Image>() : nullptr;
    if (item && fishImage) SetSprite(item->Find("icon"), fishImage->sprite);
}

void BagManager::HideGetNewFishDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    // A fish left in the bag flies back wearing the book again.
    if (!isDestroy && rightItem) SetSprite(rightItem->Find("icon"), kNewFishItemSprite);
    if (Node* panel = Panel("fishBookPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().fishBookScaleTweener);
}

// Unlocks the fish's book entry, adds its stars and uses up the item. The check on the open dialog
// and the removal of the record make a second press do nothing.
void BagManager::ReceiveNewFish() {
    const core::BagItemData* record = FindItem(rightItemId);
    if (!record || record->type != BagItemType::Book || !isShowRightItemDialog) return;
    core::GameData& data = Data();
    // Taken by reference, so the unlock below is written into the saved book. Legend fish have
    // their own list; every other type uses the ordinary one.
    auto& book = record->fishBookType == core::FishBookType::Legend
                     ? data.bookData.bossFishBookData
                     : data.bookData.ordinaryFishBookData;
    const int oldStar = data.bookData.bookStars;
    // A bookIndex outside the list unlocks nothing and adds no stars, but the item is still
    // removed further down.
    if (record->bookIndex >= 0 && static_cast<std::size_t>(record->bookIndex) < book.size()) {
        core::FishBookData& entry = book[static_cast<std::size_t>(record->bookIndex)];
        // A second item for an entry already received (a damaged save) adds no stars again.
        if (!entry.isUnlock) {
            entry.isUnlock = true;
            data.bookData.bookStars += entry.stars;
        }
    }
    // Both totals are kept for the animation. With 12 stars and an entry worth 3 it runs from 12
    // to 15; for an entry already unlocked both are 12.
    const int newStar = data.bookData.bookStars;
    game_.Get<rewards::TaskManager>().AddTaskProgress(core::TaskType::CollectStars, 1);
    RemoveShownRecord();
    HideGetNewFishDialog(true);
    game_.Get<core::SeaFace>().InitExperienceData();
    // Only the animation depends on the scene and its task runner. Without them the fish is still
    // received and saved.
    if (engine::TaskRunner* tasks =
            game_.Context().scene ? game_.Scene().GetService<engine::TaskRunner>() : nullptr) {
        tasks->After(
            0.25f,
            [this, oldStar, newStar] {
                // The scene is checked again because it may have gone during the quarter second of
                // waiting.
                if (game_.Context().scene) game_.Get<ui::UiManager>().ShowFlyBook(oldStar, newStar);
            },
            engine::Owner(life_));
    }
    RefreshListPos();
    game_.Get<core::GameManager>().SaveGameData();
}

// --- wheel income, boost, task -------------------------------------------------------------------

void BagManager::ShowShopTurntableIncomeDialog(NodeHandle item, int position) {
    Node* panel = Panel("shopTurntableIncomePanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    // The UiManager keeps its own flag for this dialog beside the bag's general one, so both are
    // set here and both cleared on hiding.
    game_.Get<ui::UiManager>().isShowShopTurntableIncomePanel = true;
    SetShopTurntableIncomeDialogData(panel, position);
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().shopTurntableIncomeScaleTweener,
                  position);
}

void BagManager::HideShopTurntableIncomeDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    game_.Get<ui::UiManager>().isShowShopTurntableIncomePanel = false;
    if (Node* panel = Panel("shopTurntableIncomePanel"))
        ClearBoxDialog(*panel, isDestroy,
                       game_.Get<ui::UiManager>().shopTurntableIncomeScaleTweener);
}

void BagManager::SetShopTurntableIncomeDialogData(Node* panel, int position) {
    const core::BagItemData* record = ItemData(position);
    if (!panel || !record) return;
    const core::LanguageData& texts = Texts();
    SetText(panel->FindDeep("title"), texts.fishingLuckyReward);
    SetSprite(Body(panel) ? Body(panel)->Find("iconBg/icon") : nullptr, "bag/icon_income_double");
    // A multiple of 2 reads "x2" above the explanation.
    SetText(Body(panel) ? Body(panel)->Find("message") : nullptr,
            "<color=#F2A516>x" + std::to_string(record->incomeMultiple) + "</color>\n" +
                texts.allIncomeDouble);
    SetLabel(Body(panel) ? Body(panel)->Find("claim") : nullptr,
             texts.rotateTurntable + "\n" + texts.lookAds);
    // Shows the time left as of now, worked out from the record and the wall clock.
    ShopManager::SetIncomeTimeText(*panel, *record, core::BaseUtils::GetTimeStamp(true));
}

void BagManager::GoRotateTurntable() {
    // Passing false leaves the income item in the bag: going to the wheel does not use it up.
    HideShopTurntableIncomeDialog(false);
    // The shop slides in once the dialog has shrunk away.
    constexpr float kShopAfterSeconds = 0.35f;
    engine::TaskRunner* tasks =
        game_.Context().scene ? game_.Scene().GetService<engine::TaskRunner>() : nullptr;
    // Without a scene or a task runner the dialog still closes, but the shop is not opened.
    if (!tasks) return;
    tasks->After(
        kShopAfterSeconds,
        [this] {
            if (game_.Context().scene) game_.Get<ui::UiManager>().ShowShopPanel();
        },
        engine::Owner(life_));
}

void BagManager::ShowAdsGainPanel(NodeHandle item, int position) {
    Node* panel = Panel("adsGainPanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    // Remembered by id so that FindAdsGainOffer tries this offer first when the ad returns.
    if (const core::BagItemData* record = ItemData(position)) adsGainItem = record->id;
    InitAdsGainData(position);
    game_.Get<ui::UiManager>().isShowAdsGainPanel = true;
    if (item) {
        // The item's controller is told that its dialog is open; HideAdsGainPanel tells it the
        // opposite. An item without a controller is simply passed over, and LookAdsGainCallback
        // adds one when the boost starts.
        if (auto* controller = item->GetComponent<RightItemController>())
            controller->SetIsOpen(*this, true);
    }
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().adsGainScaleTweener, position);
}

void BagManager::HideAdsGainPanel(bool isDestroy) {
    isShowRightItemDialog = false;
    game_.Get<ui::UiManager>().isShowAdsGainPanel = false;
    // Done before ClearBoxDialog, while rightItem still refers to the item whose dialog is
    // closing. The handle may be empty if the item has already gone.
    if (rightItem) {
        if (auto* controller = rightItem->GetComponent<RightItemController>())
            controller->SetIsOpen(*this, false);
    }
    if (Node* panel = Panel("adsGainPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().adsGainScaleTweener);
}

void BagManager::ShowTaskDialog(NodeHandle item, int position) {
    Node* panel = Panel("taskPanel");
    if (!panel) return;
    isShowRightItemDialog = true;
    // The TaskManager supplies the contents, so the position serves only to tie the item to the
    // dialog.
    game_.Get<rewards::TaskManager>().InitTaskData(panel);
    InitBoxDialog(*panel, item, game_.Get<ui::UiManager>().taskScaleTweener, position);
}

void BagManager::HideTaskDialog(bool isDestroy) {
    isShowRightItemDialog = false;
    if (Node* panel = Panel("taskPanel"))
        ClearBoxDialog(*panel, isDestroy, game_.Get<ui::UiManager>().taskScaleTweener);
}

}  // namespace rewards
