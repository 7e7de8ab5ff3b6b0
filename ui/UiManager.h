// The main screen: its regions, the catalogue of panels with their show and hide animations, and
// the money and diamond counters. It owns no game state: the feature managers fill the panels,
// UiManager only places, animates, shows and hides them.
//
// Sections: what the features put into the panels · life · counters · home menus and sliding
// dialogs · way A panels · bag dialogs (way B) · standard dialogs (way C) · one-shot panels
// (way D) · accessors · fields. The panels of a feature's own screens are the feature's (the
// sea return: progression/SeaReturnScreen; the timed challenge: fishing/ChallengeScreens), which
// shows them through the way calls here.
//
// The four ways a panel comes and goes:
//   A  a reusable tween built once at wake, played forward to show and backwards to hide; the
//      panel is deactivated once the backwards play has had its duration.
//   B  a bag-item dialog: its content scales in and out with a reusable tween (the bag item's
//      flight to and from the dialog is the bag's part).
//   C  a standard dialog: a sequence of background fade and content scale, built on the first
//      showing; the dialog is deactivated when the backwards play reaches its start.
//   D  a one-shot sequence built anew at every showing from a reset starting state.
// Every timer and tween runs on the game clock. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "core/events/Event.h"
#include "core/money/Money.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/Tween.h"
#include "ui/ScreenQueue.h"

namespace engine {
class Image;
class Scene;
class TweenRunner;
class TaskRunner;
}  // namespace engine

namespace ui {

class UiManager : public core::Manager {
  public:
    // Loads the main screen's layout into the scene at once, so the nodes exist before any
    // manager wakes (the game manager looks up the game canvas in its own wake).
    explicit UiManager(core::Game& game);
    ~UiManager() override;

    // The one UiManager of the running scene, or nullptr.
    static UiManager* instance;

    // --- what the features put into the panels they own -----------------------------------
    // Each feature sets its slots when the game is built; a slot left empty shows the panel
    // as laid out (and a step left empty is skipped).
    struct PanelCallbacks {
        std::function<void()> signIn;      // fills the sign-in dialog before it shows
        std::function<void()> dailyTasks;  // fills the daily tasks before they show
        std::function<void(engine::Node& panel)> treasureHunt;
        std::function<void(engine::Node& panel)> treasureDetails;
        // Fill and place the VIP pop-ups: over level `level`, over skill `skill` of row `row`.
        std::function<void(engine::Node& panel, int level)> vipLevel;
        std::function<void(engine::Node& panel, int row, int skill)> vipSkill;
        // Fills the fish book's list with the ordinary fish or the legendary ones.
        std::function<void(engine::Node* list, bool legendary)> fishBook;
        // A bag dialog has put its item back in the bag's list, or let it go.
        std::function<void()> bagItemReturned;
        // The sea dialog has closed on another sea, which is drawn now.
        std::function<void()> seaChanged;
        // Re-evaluate the features' watch-an-advertisement buttons, in this order.
        std::vector<std::function<void()>> adButtons;
    };
    PanelCallbacks& Callbacks() { return callbacks_; }

    // --- life -----------------------------------------------------------------------------
    // Sets instance, looks every node up, builds the reusable tweens, starts the treasure hint
    // pulse, binds the buttons, registers the script operations and the "ui" dump section.
    void Awake() override;
    // Selects the first upgrade tab and writes the upgrade dialog's texts.
    void Start() override;
    // Lets the first waiting automatic dialog or hint show once the screen is free.
    void Update(const engine::FrameTime& frame) override;

    // The dialogs, hints and stories the game brings up by itself wait here for a free screen.
    ScreenQueue& AutoShows() { return autoShows_; }
    // No catalogue panel (but the challenge's running counter), hint or story shows, and the
    // home menus are at rest in their places (a story or a sliding dialog keeps them away).
    bool IsScreenFree() const;

    // The layout file the constructor loads, relative to the content folder.
    static constexpr const char* kLayoutFile = "layout/main.json";
    // Every node path UiManager looks up at wake (relative to the canvas root).
    static const std::vector<std::string>& LookedUpPaths();

    // --- counters -------------------------------------------------------------------------
    // The top bar's money text becomes "$" + the money text of `money`; then the boat list and
    // the sea list re-evaluate their prices.
    void RefreshMoney(const core::Money& money);
    // RefreshMoney for the game's money, given as its decimal text (Money::ToString).
    void RefreshMoneyDecimal(std::string_view decimal);
    // The top bar's diamond count becomes the decimal text of `diamond`, less the diamonds
    // still flying to it (credited already, shown when they land).
    void RefreshDiamond(int diamond);
    // The diamond counter leaves out `num` diamonds already credited (Hold) until they are
    // shown (Release), for the pictures of diamonds flying to it.
    void HoldDiamondCounter(int num);
    void ReleaseDiamondCounter(int num);
    // Release that counts the `num` diamonds into the counter over about a second
    // (BaseUtils::Change) instead of showing them at once. A later refresh of the counter ends
    // the count at the true value.
    void CountInDiamondCounter(int num);
    // The fill image of the sea-progress bar in the top bar (nullptr when the layout lacks it).
    engine::Image* GetPointProgressImage() const;

    // --- home menus and sliding dialogs (0.25 s, linear) ----------------------------------
    void HideAllHomeMenu();
    // Brings the menus back; with isSetVipParent the VIP button returns under uiLeft 0.25 s later.
    void ShowAllHomeMenu(bool isSetVipParent);
    // Moves the VIP button into the holder that stays on screen while the left menu is away.
    void SetVipBtnParent();
    void ShowShopPanel();
    void HideShopPanel();
    void ShowSeaAreaDialog(bool isFishExperienceGuide);
    void HideSeaAreaDialog(bool isInitData);

    // --- way A panels -----------------------------------------------------------------------
    void ShowUpgradeDialog();
    void ShowMemberUpgradeDialog();
    void ShowGoodsUpgradeDialog();
    void HideUpgradeDialog();
    // Selects tab `position` (0 boat skills, 1 crew, 2 equipment) of the upgrade dialog and
    // shakes the rows of the page it shows.
    void ClickUpgradeTabsForPosition(int position);
    void UpgradeListShake();
    // The boat pulses once after a skill upgrade; a pulse or box squash still running (tag
    // kBoatPulseTag) is finished first.
    void SetBoatUpgradeTrembling();
    static constexpr int kBoatPulseTag = 999;
    // Title and tab labels of the upgrade dialog, and the fish book's tab labels, in the current
    // language.
    void RefreshUpgradeDataLanguageText();
    // Re-texts the home menu buttons' captions and the panels' titles from the current
    // language (also done by RefreshUpgradeDataLanguageText, which every language change calls).
    void RefreshMenuLanguageText();
    // Scrolls the sea list so that its last entry is in view (0.8 s, game clock).
    void SeaAreaBottom();
    // Re-evaluates every watch-an-advertisement button: the shop's, the money box's, the
    // diamond box's and the offline earnings'.
    void RefreshAllAdsBtn();
    void ShowIllustratedBookDialog();
    void HideIllustratedBookDialog();
    // Selects tab `position` of the fish book (0 ordinary, 1 legendary).
    void ClickBookTab(int position);
    void ShowSettingPanel();
    void HideSettingPanel();
    void ShowBoxRemindDialog();
    void HideBoxRemindDialog();
    void ShowNoMemberMessageDialog();
    void HideNoMemberMessageDialog();
    void ShowTreasureHuntPanel();
    void HideTreasureHuntPanel();
    // Fills the offline-earnings dialog (leaveTime and maxTime in hours) and shows it.
    void ShowOfflineRevenueDialog(float leaveTime, float maxTime);
    void HideOfflineRevenueDialog();
    void ShowVipPanel();
    void HideVipPanel();
    void ShowResetPanel();
    void HideResetPanel();
    void ShowMemberMessageDialog();
    void HideMemberMessageDialog();
    // Draws `panel` (shown from the dialog `opener`, its sibling) just above the opener until
    // the panel's hiding ends, when it goes back to its laid-out place: a dialog opened from
    // another one shows over it, and what the other dialogs cover stays as laid out. Nothing
    // when the panel is not shown or already draws above the opener.
    void ShowAbove(const engine::NodeHandle& panel, const engine::NodeHandle& opener);
    // The offer of a new crew member; isBag: it came from a bag item (else from the story, which
    // shows the first-member guide and brings the home menus back on closing).
    void ShowGetNewMemberDialog(bool isBag);
    void HideGetNewMemberDialog(bool isBag);
    // Closes the offer when it expires while open: the flag and the panel only.
    void HideGetNewMemberDialog();
    // The unlock card (filled by the crew manager): drops in, spins, reveals the member. Taps
    // close it only once the reveal has ended.
    void ShowUnlockMemberPanel();
    void HideUnlockMemberPanel();
    bool IsCanHideUnlockMember() const { return isCanHideUnlockMember_; }
    void ShowUpgradeGoodPanel();
    void HideUpgradeGoodPanel();
    // As HideUpgradeGoodPanel, then the "every slot is taken" mask shows for about 3 s.
    void HideUpgradeGoodPanelForFull();
    // The card flip of the good's icon after an upgrade.
    void PlayUpgradeGoodAnimation();
    // The VIP level pop-up over entry `position` of the level list; hiding it with isShow
    // reopens it 0.35 s later (a tap on another entry).
    void ShowVipDetailsDialog(int position);
    void HideVipDetailsDialog(int position, bool isShow);
    // The VIP skill pop-up over skill positionJ of row positionI of the tree.
    void ShowVipSkillDetails(int positionI, int positionJ);
    void HideVipSkillDetails(int positionI, int positionJ, bool isShow);
    // Closes whichever VIP pop-up is open (the two halves: level, skill).
    void DismissVipDialog();
    void DismissVipLevelDetailsDialog();
    void DismissVipSkillDetailsDialog();
    bool IsShowVipDetailsDialog() const { return isShowVipDetailsPanel; }
    bool IsShowVipSkillDetailsDialog() const { return isShowVipSkillDetailsPanel; }
    engine::Node* GetVipLevelDetailsDialog() const { return vipDetailsPanel.Get(); }
    engine::Node* GetVipLevelContent() const;
    engine::Node* GetVipSkillContent() const;
    void ShowExperienceDismiss();
    void HideExperienceDismiss();

    void ShowWhiteLight();
    void HideWhiteLight();
    // Way A for a panel a feature shows itself: activate the panel, play every animation
    // forward (a hiding still to end is called off).
    void ShowWayA(const engine::NodeHandle& panel, std::initializer_list<engine::Sequence*> tweens);
    // Way A: play every animation backwards, deactivate the panel after `seconds`.
    void HideWayA(const engine::NodeHandle& panel, std::initializer_list<engine::Sequence*> tweens,
                  float seconds);

    // --- bag dialogs (way B) ----------------------------------------------------------------
    // The bag item's part of way B. Show: the item (a node of the bag list) flies from its place
    // to the dialog's icon spot and grows to 1.5 while the content scales in. Hide: the item
    // flies back (isDestroy false) or shrinks away and is destroyed (true); 0.35 s later a kept
    // item is back in its list at its old index and the panel is deactivated. An empty item
    // handle just scales the content.
    void InitBoxDialog(engine::Node& panel, engine::NodeHandle item, engine::Sequence& tweener);
    void ClearBoxDialog(engine::Node& panel, bool isDestroy, engine::Sequence& tweener);
    void ShowMoneyBoxDialog();
    void HideMoneyBoxDialog(bool isDestroy);
    void ShowDiamondBoxDialog();
    void HideDiamondBoxDialog(bool isDestroy);
    void ShowGoodBoxDialog();
    void HideGoodBoxDialog(bool isDestroy);
    void ShowGetNewFishDialog();
    void HideGetNewFishDialog(bool isDestroy);
    void ShowTaskDialog();
    void HideTaskDialog(bool isDestroy);
    void ShowShopTurntableIncomeDialog();
    void HideShopTurntableIncomeDialog(bool isDestroy);
    void ShowAdsGainPanel();
    void HideAdsGainPanel(bool isDestroy);

    // --- standard dialogs (way C) -----------------------------------------------------------
    // Puts `dialog` into its hidden state and fills `sequence` with the show animation: the
    // background to dialogFadeValue and the content to scale 1, both over dialogShowTime. When
    // the sequence plays back to its start the dialog is deactivated, then `callback` runs.
    void InitDialogAnimation(engine::Node& dialog, engine::Sequence& sequence,
                             std::function<void()> callback = {});
    // The hidden state: own background transparent black, content at scale 0.
    static void InitDialogNormalValue(engine::Node& dialog);
    void ShowDialog(engine::Node& panel, engine::Sequence& sequence);
    void HideDialog(engine::Sequence& sequence);
    void ShowSignInDialog();
    void HideSignInDialog();
    void ShowDailyTaskDialog();
    void HideDailyTaskDialog();

    // --- one-shot panels (way D) ------------------------------------------------------------
    // Resets `panel` (background clear, content at scale 0), activates it and pops it in with a
    // sequence made for this showing.
    void PlayPanelPopIn(engine::Node& panel);
    // Pops `panel` out with a sequence made for this hiding and deactivates it at the end.
    void PlayPanelPopOut(engine::Node& panel);
    void ShowTreasureDetailsPanel();
    void HideTreasureDetailsPanel();
    // The book flies in from the left, takes the star, counts oldStar up to newStar and leaves.
    void ShowFlyBook(int oldStar, int newStar);
    // The picture of num diamonds already credited (GameManager::AddDiamond first): the icons
    // fly to the top bar's counter in 0.45 s of game time, and the counter shows the count
    // without them until they land.
    void PlayGetDiamondAnimation(int num);

    // --- accessors ---------------------------------------------------------------------------
    engine::Node* SettingPanel() const { return settingPanel.Get(); }
    engine::Node* VipPanel() const { return vipPanel.Get(); }
    engine::Node* ResetPanel() const { return resetPanel.Get(); }
    engine::Node* UiTop() const { return uiTop.Get(); }
    engine::Node* UiBottom() const { return uiBottom.Get(); }
    engine::Node* ShipsContent() const { return shipsContent.Get(); }
    engine::Node* BoxRemindPanel() const { return boxRemindPanel.Get(); }
    engine::Node* TaskPanel() const { return taskPanel.Get(); }
    engine::Node* ShopTurntableIncomePanel() const { return shopTurntableIncomePanel.Get(); }
    engine::Node* MoneyBoxPanel() const { return moneyBoxPanel.Get(); }
    engine::Node* DiamondBoxPanel() const { return diamondBoxPanel.Get(); }
    engine::Node* OfflineRevenuePanel() const { return offlineRevenuePanel.Get(); }
    engine::Node* GetNewMemberPanel() const { return getNewMemberPanel.Get(); }
    engine::Node* ChallengeProgress() const { return challengeProgress.Get(); }
    engine::Node* AdsGainPanel() const { return adsGainPanel.Get(); }
    engine::Node* TreasureDetailsPanel() const { return treasureDetailsPanel.Get(); }
    engine::Node* SignInContent() const { return signInContent.Get(); }
    engine::Node* SignInPanel() const { return signInPanel.Get(); }
    engine::Node* DailyTaskPanel() const { return dailyTaskPanel.Get(); }
    bool IsShowShopTurntableIncomePanel() const { return isShowShopTurntableIncomePanel; }
    bool IsShowGetNewMemberPanel() const { return isShowGetNewMemberPanel; }
    bool IsShowAdsGainPanel() const { return isShowAdsGainPanel; }
    bool IsShowTimedChallengePanel() const { return isShowTimedChallengePanel; }
    // The node a catalogue name ("shopDialog", "uiTop", ...) was looked up as, or nullptr.
    engine::Node* Find(const std::string& name) const;
    // The catalogue panels that are active in the hierarchy, by name, in catalogue order.
    std::vector<std::string> ActivePanels() const;

    // --- fields ---------------------------------------------------------------------------------
    // Regions.
    engine::NodeHandle gameCanvas, uiTop, uiBottom, uiLeft, uiRight;
    // Panels and dialogs.
    engine::NodeHandle seaAreaDialog, shopDialog, upgradeDialog, illustratedBookDialog,
        memberMessagePanel, unlockMemberPanel, noMemberMessagePanel, getNewMemberPanel,
        settingPanel, upgradeGoodPanel, upgradeGoodMask, boxRemindPanel, openBoxPanel, vipPanel,
        vipDetailsPanel, vipSkillPanel, resetPanel, moneyBoxPanel, diamondBoxPanel, goodBoxPanel,
        fishBookPanel, taskPanel, shopTurntableIncomePanel, adsGainPanel, experienceDismiss,
        whiteLight, flyBook, star, diamonds, diamondTarget, challengePanel, challengeProgress,
        challengeVictoryPanel, challengeFailurePanel, blindBoxPanel, treasureHuntPanel,
        treasureDetailsPanel, openDriftingBottlePanel, offlineRevenuePanel, signInPanel,
        dailyTaskPanel;
    // Lists and single widgets.
    engine::NodeHandle shipsContent, crewContent, articleEquipmentContent, articleBagContent,
        seaAreaContent, pointsContent, illustratedBookContent, signInContent, upgrade, moneyText,
        diamondText, pointProgressFill, seaName, seaIcon, vip, vipContent;

    // Reusable animations, built once at wake; each is a paused sequence that stays alive.
    engine::Sequence seaAreaMoveTweener, shopMoveTweener, bottomMoveTweener, leftMoveTweener,
        rightMoveTweener, upgradeScaleTweener, illustratedBoosScaleTweener, upgradeGoodScaleTweener,
        memberMessageScaleTweener, settingFadeTweener, settingScaleTweener, boxRemindScaleTweener,
        openBoxTweener, vipSequence, vipDetailsScaleTweener, vipSkillScaleTweener, resetFadeTweener,
        resetScaleTweener, moneyBoxScaleTweener, adsGainScaleTweener, diamondBoxScaleTweener,
        goodBoxScaleTweener, fishBookScaleTweener, taskScaleTweener, getNewMemberScaleTweener,
        noMemberMessageScaleTweener, treasureHuntScaleTweener, shopTurntableIncomeScaleTweener,
        experienceDismissFadeTweener, offlineRevenueSequence, challengeScaleTweener,
        whiteLightFadeTweener, upgradeGoodSequence, upgradeGoodFullSequence, unlockMemberSequence,
        hideUnlockMemberSequence;
    // Built on the first showing of their dialog (way C).
    engine::Sequence signInSequence, dailyTaskSequence;

    float dialogShowTime = 0.3f;   // seconds, way C
    float dialogFadeValue = 0.3f;  // background alpha of a shown way-C dialog

    bool isShowVipDetailsPanel = false;
    bool isShowVipSkillDetailsPanel = false;
    bool isShowGetNewMemberPanel = false;
    bool isShowTimedChallengePanel = false;
    bool isShowAdsGainPanel = false;
    bool isShowShopTurntableIncomePanel = false;
    bool isShowQuickUpgrade = false;
    bool isUpgradeBoat = false;
    int upgradeTabsIndex = 0;  // selected upgrade tab; lives for the run, not saved

  private:
    // The top bar follows the money and the diamonds, the sea-progress bar its fill, the
    // upgrade panel the language.
    core::Subscription moneySubscription_;
    core::Subscription diamondsSubscription_;
    core::Subscription pointProgressSubscription_;
    core::Subscription languageSubscription_;
    engine::Scene& Scene() const;
    engine::TweenRunner* Tweens() const;
    engine::TaskRunner* Tasks() const;
    void LoadLayout();
    void LookUpNodes();
    void BuildTweens();
    void BindButtons();
    void RegisterOperations();
    // Runs `call` after `delaySeconds` on the game clock, unless this manager is gone by then.
    void After(float delaySeconds, std::function<void()> call);
    // Runs `call` (the end of a hiding: a deactivation, a move back into the menu) after
    // `delaySeconds` on the game clock, unless a show of the same node comes first
    // (CancelPendingHide): a panel opened again while it closes must stay open and whole.
    void HideAfter(const engine::NodeHandle& node, float delaySeconds, std::function<void()> call);
    void CancelPendingHide(const engine::NodeHandle& node);
    void ShowBagDialog(const engine::NodeHandle& panel, engine::Sequence& tween);
    void HideBagDialog(const engine::NodeHandle& panel, engine::Sequence& tween);
    void ShowStandardDialog(const engine::NodeHandle& panel, engine::Sequence& sequence);

    // The bag item lifted into an open bag dialog, and where it came from.
    struct LiftedItem {
        engine::NodeHandle item;
        engine::NodeHandle list;
        int index = 0;
        engine::Vec2 worldPosition;
    };
    LiftedItem lifted_;
    // Where each flying diamond rests, recorded at wake: a second reward during a flight must
    // not take a half-way place as the resting one.
    std::vector<engine::Vec2> diamondRestPositions_;
    // Diamonds credited and still flying to the counter; the counter leaves them out.
    int diamondsInFlight_ = 0;
    // The hidings still to end, by the node they end; at most one per node.
    struct PendingHide {
        engine::NodeHandle node;
        engine::TaskHandle task;
    };
    std::vector<PendingHide> pendingHides_;
    // Panels drawn above their opener for the time they show (ShowAbove), with the sibling
    // they were laid out after (null: laid out first).
    struct RaisedPanel {
        engine::NodeHandle panel;
        engine::NodeHandle laidOutAfter;
    };
    std::vector<RaisedPanel> raisedPanels_;
    // Puts a panel ShowAbove raised back at its laid-out place; nothing for any other.
    void ReturnToLaidOutPlace(const engine::NodeHandle& panel);

    void BuildUnlockMemberSequences(engine::TweenRunner& runner);
    bool isCanHideUnlockMember_ = false;

    PanelCallbacks callbacks_;
    engine::LifeToken life_;  // ends our timers when the manager goes
    std::vector<std::pair<std::string, engine::NodeHandle*>> catalogue_;
    // The catalogue's panels, in the order the dump reports them, with their handles.
    std::vector<std::pair<const char*, engine::NodeHandle*>> panels_;
    // Whether a catalogue panel can be seen: active, not scaled to nothing, not slid away.
    bool IsPanelShowing(const engine::Node* node) const;
    ScreenQueue autoShows_{[this] { return IsScreenFree(); }};
};

}  // namespace ui
