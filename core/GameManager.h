// The hub of the running game: the saved model, money, diamonds and the fish
// count, the per-frame loop (combo countdown, zoom, income per second, last-seen
// clock), the boat shown, the shoal combo and the bonus totals.
//
// The three counters are written to the preferences at every change; the model is
// written only when a feature calls SaveGameData. Every time is game-clock seconds
// unless a comment says real time.
//
// Scene nodes, looked up by name at wake (a missing one is logged once and the
// operations that need it do nothing):
//   gameCanvas            the game layer; its scale is the zoom
//   boats                 one child per boat level, in level order; each boat has
//                         children "barrel", "waves" and "bubbles"
//   fishCaptureContent    flying fish, money labels, combo labels
//   fishContent           swimming fish
//   bossContent           bosses
//   automaticFishContent  the automatic-fisher figures (each with a child "icon")
//   sprayEffect, barrelSprayEffect, upgradeLight, challengeEffect, effectTarget
//   fishPrefabs, bossPrefabs   one template child per sea point, in point order
//   moneyTextPrefab, batterTextPrefab   the money label and the combo label
//                         (the combo label has children "countText",
//                         "multipleText" and "maxMark")
// Main thread only.
#pragma once

#include <vector>

#include "core/Manager.h"
#include "core/data/GameData.h"
#include "core/events/Event.h"
#include "core/money/Money.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace core {

class BonusSourcesFace;
class SeaPriceFace;

class GameManager : public core::Manager {
  public:
    explicit GameManager(core::Game& game);
    ~GameManager() override;

    // The one GameManager of the running scene, or nullptr.
    static GameManager* instance;

    // The Game scene object this manager lives on (to reach the other managers).
    core::Game& GameObject() const { return game_; }

    // Sets instance, loads the model, rebuilds the bonus totals, reads the
    // counters from the preferences, looks up the scene nodes and registers the
    // script operations and dump sections.
    void Awake() override;
    // Boat rocking, InitBoat, fisher bobbing, InitData, the canvas start animation
    // (whose end runs CheckOfflineRevenue), the music and the landing sound.
    void Start() override;
    // BatterCountDown, PerspectiveChanges, OneSecondAddMoney, GameTimeSave (the development
    // keys are the app's: app/DevKeys.h).
    void Update(const engine::FrameTime& frame) override;

    // --- the saved model ------------------------------------------------------
    // Saves the live model: with the app's stores it goes out at the end of this
    // frame in one commit with the preferences and records (core::GameStores);
    // without them it is written at once.
    void SaveGameData();

    // --- counters ---------------------------------------------------------------
    // The player's cash (the field money). Inside GameManager's own members the
    // name Money is this accessor: write the type as core::Money there.
    const core::Money& Money() const { return money; }
    const core::Money& GetMoney() const { return money; }
    // money += add (negative spends); stores it, refreshes the money text and the
    // sea-progress bar.
    void AddMoney(const core::Money& add);
    // money = 0; stores it and refreshes the money text.
    void ClearMoney();
    // diamonds += add (negative spends); stores them, refreshes the counter and
    // tells the crew and the shop.
    void AddDiamond(int add);
    int GetDiamondsNum() const { return diamondsNum; }
    // Sets the in-memory count only: nothing is stored or shown.
    void SetDiamondsNum(int num) { diamondsNum = num; }
    // num 0 counts one fish; any other num becomes the count. Stores it and
    // refreshes the fish experience.
    void AddNumberOfFishing(int num);
    void ClearNumberOfFishing();
    int GetNumberOfFishing() const { return numberOfFishing; }
    // Tells the crew and the shop that the diamonds changed.
    void NotifyDiamondData();
    // Fills the sea-progress bar with money against the next sea point's price.
    void RefreshPointProgress();
    // The bar's fill for money against a price, 0..1: full once money reaches it.
    static float PointProgressFill(const core::Money& money, const core::Money& next);
    // The fill RefreshPointProgress computed last, 0..1.
    float PointProgress() const { return pointProgress_; }
    // AddMoney(0), the diamond counter, and the fish experience of the count.
    void InitData();

    // --- boat and camera ------------------------------------------------------
    // ShowBoat, then the zoom toward the level's scale.
    void InitBoat();
    // Shows only the boat of the current level (no zoom).
    void ShowBoat();
    // The canvas scale of the boat level: 1 - 0.05 x (boatLevel - 1), the level taken
    // within the boat levels there are (the boat objects, else boatMaxLevel).
    float BoatLevelZoom() const;
    // Zoom out toward BoatLevelZoom(), 0.005 of scale per frame.
    void SetBoatPerspective();
    void WideningAngleOfView();
    // Zoom in toward the same target (after the boat level dropped back).
    void BigWideningAngleOfView();
    // The sea-change transition: waves and bubbles for 4.6 s of real time, then
    // the next sea point may spawn its boss.
    void ShowBoatWaves();
    // The barrel of the boat shown (where caught fish fly), or nullptr.
    engine::Node* GetNowBoatBarrel() const;
    // The game canvas's scale factor (1 without a canvas).
    float GetCanvasScaler() const;
    // The boat-change effect after a boat level was bought.
    void UpgradeBoat();

    // --- fish and bosses on screen ---------------------------------------------
    void ClearAllFishAndBoss();
    // Gives every active object of the fish layer back to the object pool.
    void ClearAllFish();
    // Destroys every boss (bosses are not pooled).
    void ClearAllBoss();
    // Does nothing; a button is bound to it.
    void OpenStars() {}

    // --- shoal combo ------------------------------------------------------------
    // Registers one caught shoal fish at a world position; returns the combo
    // multiple (1 for the first nine fish without bonuses).
    int CaptureShoalOfFish(engine::Vec2 position);

    // --- timed challenge --------------------------------------------------------
    // While a challenge runs, sends a challenge effect from a world position to
    // the challenge's progress bar.
    void CreateChallengeEffect(engine::Vec2 position);

    // --- offline revenue ----------------------------------------------------------
    // Once per start: pays the time away when the first crew member is hired and
    // at least offlineRevenueTime seconds passed; then the last-seen clock runs.
    void CheckOfflineRevenue();
    // The app came back from the background: the same check as at the start, once the
    // start's own check has run (before it, that check still comes).
    void ReturnFromBackground();
    // The app goes to the background: the last-seen clock stops now (once it runs).
    void LeaveToBackground();
    // leaveTime and maxTime in hours. Fills the dialog and pays actualValue.
    void SetOfflineRevenueData(float leaveTime, float maxTime);
    void RefreshOfflineRevenueAdsBtnStates();
    void DoubleOfflineRevenueData();
    void DoubleOfflineRevenueDataCallback();
    void ShowAddOfflineRevenueTime();

    // --- bonus totals -------------------------------------------------------------
    // All 27 totals to 0, then every source summed again (boat skills, crew, goods,
    // VIP tree, VIP levels).
    void ClearBoatSkillsAddition();
    // Adds value to the total of a kind; a kind outside the enumeration is ignored.
    // Unless isInit, refreshes what shows prices the kind changes.
    void AddBoatAddition(SkillType type, float value, bool isInit);
    // Adds one entry times level (Percentage entries count value / 100), in float.
    // A negative level takes the same amount away.
    void AddSkillValue(const SkillData& data, int level, bool isInit);
    const Addition& GetAddition() const { return gameData.boatData.addition; }

    // --- rewards ------------------------------------------------------------------
    // Puts an item of a kind into the bag with the default details (floating boxes
    // and bottles).
    void AddBagData(BagItemType type);
    // One tap on the box of the box-opening panel.
    void OpenBox();
    // Switches an ad-gain boost on or off.
    void ChangeAdsGainStates(GainType type, bool isOpen);
    bool IsDoubleSeaFish() const { return isDoubleSeaFish; }

    // --- the steps of Update, public for tests -----------------------------------
    // frameSeconds: game-clock seconds of this frame.
    void BatterCountDown(float frameSeconds);
    // The zoom step, then the sea backdrop kept at its laid-out size on the screen.
    void PerspectiveChanges();
    void KeepSeaBackdropUnzoomed();
    void OneSecondAddMoney(float frameSeconds);
    void GameTimeSave(float frameSeconds);

    // --- state ----------------------------------------------------------------------
    GameData gameData;
    core::Money money;
    int diamondsNum = 0;
    int numberOfFishing = 0;
    int boatIndex = 0;  // boatLevel - 1

    int captureShoalOfFishNum = 0;
    static constexpr float _batterTime = 0.5f;  // combo window, seconds
    float batterTimer = 0;                      // combo window left, seconds
    engine::NodeHandle shoalOfFishBatterText;

    float wideningAngleValue = 1;  // zoom target: the canvas scale factor
    bool isOpenSmaller = false;
    bool isOpenBigger = false;
    float oneSecondAddMoneyTimer = 0;  // seconds
    float gameTimer = 0;               // seconds
    bool isStartCheckOff = false;
    // The start's offline check has run (whether or not it could pay): from then on a
    // first crew member hired later starts the last-seen clock.
    bool startCheckRan = false;
    core::Money actualValue;  // the offline revenue last granted
    bool isDoubleSeaFish = false;
    bool isCreateBoss = false;
    bool isGoNextSea = false;

    // --- scene references (see the header comment) -----------------------------------
    engine::NodeHandle gameCanvas;
    engine::NodeHandle seaBackdrop;  // the sea and sky: under the canvas, drawn unzoomed
    std::vector<engine::NodeHandle> boats;
    engine::NodeHandle boatsRoot;
    engine::NodeHandle fishCaptureContent;
    engine::NodeHandle fishContent;
    engine::NodeHandle bossContent;
    engine::NodeHandle automaticFishContent;
    engine::NodeHandle sprayEffect;
    engine::NodeHandle barrelSprayEffect;
    engine::NodeHandle upgradeLight;
    engine::NodeHandle challengeEffect;
    engine::NodeHandle effectTarget;
    std::vector<engine::NodeHandle> fishPrefabs;  // index = sea point - 1
    std::vector<engine::NodeHandle> bossPrefabs;  // index = sea point - 1
    engine::NodeHandle moneyTextPrefab;
    engine::NodeHandle batterTextPrefab;
    engine::Color colorRed{0.7926f, 0.2f, 0.2233f, 1.0f};  // boss damage, critical
    engine::Color colorWhite{1.0f, 1.0f, 1.0f, 1.0f};      // boss damage

  private:
    void FindSceneNodes();
    void RegisterOperations();
    void RegisterDumpSections();
    void StartBoatRocking();
    void StartFisherBobbing();
    void StartCanvasAnimation();
    void EndBoatWaves();
    engine::Node* CurrentBoat() const;

    // The sea-progress bar is the last of the money's refreshes.
    core::Subscription moneySubscription_;
    // Found at wake: every money change measures against the next sea point's price.
    SeaPriceFace* seaPrice_ = nullptr;
    // Found at the first rebuild or total added: every entry of a rebuild passes here.
    BonusSourcesFace* bonusSources_ = nullptr;
    float pointProgress_ = 0;
    float goNextSeaSecondsLeft_ = 0;  // real time left of the sea-change transition
    bool loggedMissingNodes_ = false;
    engine::LifeToken life_;  // ends the tweens and calls that capture this
};

}  // namespace core
