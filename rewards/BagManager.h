// The bag of reward items at the edge of the screen: deferred rewards that open their dialog on a
// tap. Every item is a record of the saved model's bag list, in list order, top to bottom, and
// has one on-screen item in the column (boxContent). BagManager builds and lays out the column,
// opens the dialog of a tapped item and pays the money, diamond and equipment boxes and the new
// fish-book entries.
//
// Sections: life · the list · the column · dialogs (money box, diamond box, equipment box, new
// fish, wheel income, boost, task, crew offer) · fields.
//
// Identity: whatever holds an item past the moment (an open dialog, a boost's countdown, a
// button) holds its record's id (core::BagItemId) and finds the record and its on-screen item
// by it when it acts, never by a list position taken earlier: an item leaving above or below
// changes nothing. Operations that take a position (taps, scripts) read it at the moment of the
// call. Every timer runs on the game clock ("now" is wall-clock Unix seconds). Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/BagData.h"
#include "core/data/GameEnums.h"
#include "core/faces/BagColumnFace.h"
#include "core/faces/BagFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace engine {
class Sequence;
}
namespace core {
struct GameData;
}

namespace rewards {

class BagManager : public core::Manager, public core::BagColumnFace, public core::BagFace {
  public:
    explicit BagManager(core::Game& game);
    ~BagManager() override;

    // --- life -------------------------------------------------------------------------------
    // Finds the column, loads the item template and the scene values, registers
    // the script operations.
    void Awake() override;
    // Builds the column from the saved list, refreshes the money box's ad button, dates the
    // boost offer's wait from now, and binds the bag dialogs' buttons.
    void Start() override;
    // The icons' shared phase, the equipment box dialog's second tick and the boost countdowns.
    void Update(const engine::FrameTime& frame) override;

    // --- the list -----------------------------------------------------------------------------
    // Appends an item of a kind to the bag list with its details (which ones are used depends
    // on the kind: the fish book entry for Book, the multiple for IncomeDouble, the member for
    // Member, the boost for AdsGain), dates it, shows it and saves the model.
    void AddBagData(core::BagItemType type, core::FishBookType fishBookType, int bookIndex,
                    int multiple, int memberIndex, bool gainTakeEffect,
                    core::GainType gainType) override;
    // AddBagData with the default details (floating boxes and bottles).
    void AddBagItem(core::BagItemType type) override {
        AddBagData(type, core::FishBookType::Ordinary, 0, 2, 0, false,
                   core::GainType::SeaFishDouble);
    }
    // Builds one on-screen item per saved record, in order.
    void InitBagData();
    // Every item counting from a stored time keeps at most its own length left: a wall clock
    // set back moves such ends to now + length (BagTimers.cpp). Runs at start and once a
    // second.
    void ReanchorTimers();
    // Seconds an item's timer lasts from its start (its openTime is the end), -1 for an item
    // without one.
    static std::int64_t TimerSeconds(const core::BagItemData& item);
    // Creates the on-screen item of the record at list position index at the top of the column
    // and slides it to its place.
    void AddBagItem(core::BagItemType type, int index, const core::BagItemData& bagItemData);
    // A tap on the item at list position `position`: opens the dialog of its kind.
    void ClickRightItemClickListener(int position);
    // The list position of the record `id`, -1 when it is no longer in the bag.
    int PositionOf(core::BagItemId id) const;
    // The record `id`, or nullptr when it is no longer in the bag.
    core::BagItemData* FindItem(core::BagItemId id) const;
    // The on-screen item of the record `id`, in the column or lifted into a dialog; nullptr
    // when it has none.
    engine::Node* ItemOfRecord(core::BagItemId id) const;
    // Removes the record `id` and its on-screen item, saves, and relays the column out 0.03 s
    // later. False when it is no longer in the bag.
    bool RemoveBagItem(core::BagItemId id);
    // The same for the record at `position` now.
    bool RemoveBagItemForPosition(int position) override;
    // Removes every treasure clue item.
    void RemoveDriftingBottleItem();

    // --- the column -------------------------------------------------------------------------
    // Puts the column's items in the order of their records and slides each to its place.
    void RefreshListPos();
    // Anchored y of the item at column position `index` (canvas units, from the column's top;
    // the first item keeps a gap under the top edge for its glow and badges).
    static float ItemAnchoredY(int index) { return -100.0f - 150.0f * static_cast<float>(index); }
    // Slide speed of an item to its place, canvas units per second.
    static constexpr float kSlideSpeed = 1100.0f;
    engine::Node* GetBoxContent() const override { return boxContent.Get(); }
    // Sizes the column to its items, so its scroll view scrolls exactly over them, and keeps
    // the scroll inside the shorter column after items went.
    void FitColumn();
    // The on-screen item at column position `index` (nodes being destroyed are skipped).
    engine::Node* ItemAt(int index) const;
    // How many on-screen items the column holds.
    int ItemCount() const;

    // --- dialogs, shared ---------------------------------------------------------------------
    // Way B opening of a bag dialog for the item at `position`: the item leaves the column for
    // the dialog's icon spot, and the dialog holds that record (rightItemId).
    void InitBoxDialog(engine::Node& panel, engine::NodeHandle item, engine::Sequence& tweener,
                       int position);
    // Way B closing: the item shrinks away (isDestroy) or flies back into the column.
    void ClearBoxDialog(engine::Node& panel, bool isDestroy, engine::Sequence& tweener);
    bool IsShowRightItemDialog() const { return isShowRightItemDialog; }
    void SetIsShowRightItemDialog(bool value) override { isShowRightItemDialog = value; }
    bool IsHaveAdsGain() const { return isHaveAdsGain; }
    void SetIsHaveAdsGain(bool value) { isHaveAdsGain = value; }

    // --- money box ------------------------------------------------------------------------------
    void ShowMoneyBoxDialog(engine::NodeHandle item, int position);
    void HideMoneyBoxDialog(bool isDestroy);
    void InitMoneyBoxDialogData(int position);
    // Pays the box's stored amount once, removes it and saves.
    void ReceiveMoneyBox();
    // Asks for a rewarded ad (DoubleMoney) when one is loaded.
    void DoubleReceiveMoneyBox();
    // The ad was watched: pays the stored amount twice.
    void DoubleReceiveMoneyBoxCallback();
    // The double button works exactly while a rewarded ad is loaded.
    void RefreshMoneyBoxDialogAdsStates();

    // --- diamond box -----------------------------------------------------------------------------
    void ShowDiamondBoxDialog(engine::NodeHandle item, int position);
    // Closing after the unlock pays the diamonds (ReceiveDiamond); before it, the item goes back.
    void HideDiamondBoxDialog(bool isDestroy);
    void InitDiamondBoxDialogData();
    void LookAdsGetDiamonds();
    // The unlock ad was watched: draws diamondBoxMin..diamondBoxMax diamonds and shows them.
    void LookAdsGetDiamondCallback(engine::Node* panel);
    // Flies the drawn diamonds to the counter (credited on arrival), removes the box, saves.
    void ReceiveDiamond();
    void LookAdsGetDiamondsMore();
    // The extra ad was watched: 3 more diamonds, then received.
    void LookAdsDiamondsMoreCallback(engine::Node* panel);
    void RefreshDiamondsBoxAdsBtnStates(bool isReceive);
    bool GetIsLookAdsGetDiamonds() const { return isLookAdGetDiamond; }

    // --- equipment box ---------------------------------------------------------------------------
    // boxLevel 0 ordinary, 1 rare, 2 legend.
    void ShowGoodBoxDialog(engine::NodeHandle item, int position, int boxLevel);
    void HideGoodBoxDialog(bool isDestroy);
    void InitGoodBoxData(engine::Node* panel, int type, int position);
    void CheckGoodBoxTime();
    void SetOpenGoodBoxCost();
    // Diamonds asked to open a box before receiveTime: one per started minute still to wait
    // (Unix seconds).
    static int GetOpenBoxNeedDiamond(std::int64_t nowTime, std::int64_t receiveTime);
    // Pays openBoxNeedDiamond, removes the box and opens it.
    void ReceiveGoodBox();
    void SetGoodBoxPositionNormal() { goodBoxItem = 0; }

    // --- new fish
    // ----------------------------------------------------------------------------------
    void ShowGetNewFishDialog(engine::NodeHandle item, int position);
    void HideGetNewFishDialog(bool isDestroy);
    // Unlocks the book entry, adds its stars to the book, removes the item and flies the book.
    void ReceiveNewFish();

    // --- wheel income, boost, task, crew offer
    // --------------------------------------------------------
    void ShowShopTurntableIncomeDialog(engine::NodeHandle item, int position);
    void HideShopTurntableIncomeDialog(bool isDestroy);
    void SetShopTurntableIncomeDialogData(engine::Node* panel, int position);
    // Closes the income dialog and opens the shop's wheel.
    void GoRotateTurntable();
    void ShowAdsGainPanel(engine::NodeHandle item, int position);
    void HideAdsGainPanel(bool isDestroy);

    // --- boost offers (BagAdsGain.cpp) -----------------------------------------------------
    // Adds game-clock seconds to adsGainTimer; once a second it runs CheckAdsGain.
    void AdsGainCountdown(float frameSeconds);
    // Offers a boost of a random kind at the end of the bag when none is there and
    // adsGainBetweenTime wall-clock seconds have passed since the last offer ended. A clock set
    // back dates that wait from now (a running boost keeps within its length through
    // ReanchorTimers).
    void CheckAdsGain();
    // Fills the boost dialog for the item at `position`: the offer with its buttons, or the
    // running boost's time left.
    void InitAdsGainData(int position);
    // The offer at `position` is refused: it leaves the bag and the next comes
    // adsGainBetweenTime later. Anything but an offered boost there is left alone.
    void AdsGainNoThank(int position);
    // Asks for a rewarded ad (AdsGain) for the offer at `position`, when one is loaded.
    void LookAdsGain(int position);
    // The ad was watched: the offer becomes a running boost of adsGainContinuousTime minutes.
    // A second call (a late or repeated callback) finds no offer and changes nothing.
    void LookAdsGainCallback();
    void ShowTaskDialog(engine::NodeHandle item, int position);
    void HideTaskDialog(bool isDestroy);

    // --- fields
    // ------------------------------------------------------------------------------------ The
    // multiples a money package draws from (scene value).
    std::vector<int> moneyBoxMultiple{1};
    int diamondBoxMin = 2;
    int diamondBoxMax = 13;

    // The record whose dialog was opened last, and its on-screen item.
    core::BagItemId rightItemId = 0;
    engine::NodeHandle rightItem;
    engine::Vec2 initialPos;
    bool isShowRightItemDialog = false;
    // Where the record of the last opened dialog is now, -1 when it has left the bag.
    int RightPosition() const { return PositionOf(rightItemId); }

    int getDiamondsNum = 0;
    bool isLookAdGetDiamond = false;

    // The equipment box whose dialog is open, 0 while none is.
    core::BagItemId goodBoxItem = 0;
    int boxType = 0;
    std::int64_t goodTime = 0;
    int openBoxNeedDiamond = 0;
    float goodTimer = 0.0f;

    bool isHaveAdsGain = false;
    float adsGainTimer = 0.0f;
    // The boost offer whose ad was asked for last.
    core::BagItemId adsGainItem = 0;

    // The icons' shared 5-second loop phase, counting once the saved items are built.
    bool isOpen = false;
    float timer = 0.0f;
    // Seconds since the timers were last checked against the wall clock.
    float reanchorTimer = 0.0f;

    engine::NodeHandle boxContent;

  private:
    core::GameData& Data() const;
    std::vector<core::BagItemData>& Items() const;
    // The record at `position`, or nullptr when there is none.
    core::BagItemData* ItemData(int position) const;
    void RegisterOperations();
    void RegisterAdsGainOperations();
    // The list position of the one offered boost, -1 without one: adsGainItem when it is
    // still that offer, else the first offer of the list.
    int FindAdsGainOffer() const;
    // The record id an on-screen item stands for, 0 for none.
    static core::BagItemId IdOfItem(const engine::Node& item);
    void BindDialogButtons();
    void LoadSceneValues();
    void SetItemLook(engine::Node& item, core::BagItemType type, const core::BagItemData& data);
    void SetIconAnimation(core::BagItemType type, engine::Node& item);
    void SlideTo(engine::Node& item, int index);
    // Removes the record of the open dialog from the list (its item goes with the dialog).
    void RemoveShownRecord();
    void PayMoneyBox(int times);
    void ShowDiamondViews(engine::Node* panel, bool unlocked);
    // Credits an unlocked diamond box's diamonds now and keeps them off the counter
    // until the receive button flies them in.
    void CreditUnlockedDiamonds(int num);
    engine::Node* Panel(const char* name) const;

    std::unique_ptr<engine::Node> itemTemplate_;
    engine::LifeToken life_;
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
    // Diamonds of the open box already credited but not yet shown landing.
    int diamondsShownLater_ = 0;
};

}  // namespace rewards
