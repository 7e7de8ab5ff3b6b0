// The shop: the lucky wheel and its income multiple, the wheel's jackpot, and the equipment
// boxes bought for diamonds. The wheel turns once for free, then once per watched rewarded ad;
// a won multiple lives in the bag as an IncomeDouble item and, while it runs, multiplies every
// income through turntableMultiple. Timers run on the game clock; "now" is wall-clock Unix
// seconds. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/BagData.h"
#include "core/events/Event.h"
#include "core/faces/WheelFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace engine {
class TweenRunner;
}

namespace rewards {

class ShopManager : public core::Manager, public core::WheelFace {
  public:
    explicit ShopManager(core::Game& game);
    ~ShopManager() override;

    // Reads the scene values (segments with diamonds, box prices), finds the panel and
    // registers the script operations.
    void Awake() override;
    // Jackpot, box prices, texts, the free spin and the ad button.
    void Start() override;
    // The once-a-second multiplier check.
    void Update(const engine::FrameTime& frame) override;

    // The wheel's income multiple every income is multiplied by: the one of the last check while
    // its item is still in the bag, else 1. It ends with its item however the item goes.
    int TurntableMultiple() const override;
    const std::vector<int>& BoxNeedMoney() const { return boxNeedMoney; }

    // A spin request: the free spin (isFree) or one paid for by a rewarded ad. Ignored while the
    // wheel turns, and when no ad is loaded for an ad spin.
    void LookAdsToRotate(bool isFree);
    // Turns the wheel for 4 s (game clock) to the middle of a random segment and pays it.
    void LookAdsRotateTurntableCallback();
    // Segment position (0-7, −1 outside [0, 360)) for a wheel angle in degrees.
    static int GetPositionForAngle(float angle);
    // Multiple of a segment position: 2, 3 or 4 for the income segments, 0 for the jackpot.
    static int GetMultipleForPosition(int position);
    // The result of a stopped wheel: pays its diamonds (PayWheelDiamonds), starts their
    // flight and returns the multiple.
    int GetRewardForAngle(float angle);
    // Every listed segment's diamond but the landed one joins the jackpot, stored; the
    // landed one, and on the jackpot segment the whole jackpot, goes to the player. Returns
    // the diamonds paid to the player.
    int PayWheelDiamonds(int position);
    // Puts a won multiple into the bag: replaces a smaller one, refreshes an equal one's two
    // hours, leaves a larger one alone.
    void CheckBagIsHaveIncome(int multiple);
    // The picture of a paid result: every listed segment's diamond flies, the landed one to
    // the player's counter, the others into the jackpot. When they land the jackpot counter
    // shows `jackpotAtLanding` (the jackpot with this spin's diamonds) and counts to the
    // stored jackpot, and the diamond counter counts in the `won` diamonds.
    void PlayTurntableDiamondsAnimation(int position, int won, int jackpotAtLanding);
    // One segment's diamond flies off (to the player's counter when isBag, else into the
    // jackpot) and grows back on its segment once it has landed.
    void DiamondFly(int index, bool isBag);
    // jackpot += add, stored and shown.
    void AddJackpotRewardNum(int add);
    int GetJackpotDiamondNum() const { return jackpotDiamondNum; }
    bool IsCanRotate() const { return isCanRotate; }

    void CheckDoubleIncomeCountDown(float deltaSeconds);
    // Takes the running multiple from the bag and removes an expired one.
    void CheckDoubleIncome();
    // The income dialog's time left ("Ends in 01:59:58") of a multiplier item at `now` (Unix
    // seconds).
    static void SetIncomeTimeText(engine::Node& dialog, const core::BagItemData& item,
                                  std::int64_t now);

    void InitJackpotRewardNum();
    void CheckIsFirstRotate();
    // Buys a box of a level (0, 1, 2) for its diamonds when there are enough.
    void BuyBox(int level);
    // The box prices after a diamond change.
    void RefreshGoodBoxDiamondData();
    // The wheel's watch-an-ad button.
    void RefreshLookAdsBtn();
    void RefreshShopLanguageText();

    int turntableMultiple = 1;
    std::vector<int> boxNeedMoney;   // diamonds per box level
    std::vector<int> diamondsIndex;  // wheel segments that carry a diamond

    bool isCanRotate = true;
    int jackpotDiamondNum = 0;
    int lastWonDiamonds = 0;  // what the last result paid the player, for its card
    float timer = 0.0f;
    // How long a spin turns, seconds of game time.
    static constexpr float kSpinSeconds = 4.0f;
    // How long a diamond flies from its segment, seconds of game time.
    static constexpr float kDiamondFlySeconds = 0.5f;

  private:
    // The box offer follows the diamonds, the texts the language.
    core::Subscription diamondsSubscription_;
    core::Subscription languageSubscription_;
    engine::Node* Panel() const;
    engine::Node* Wheel() const;
    engine::Node* SpinButton() const;
    void RegisterOperations();
    void BindButtons();
    void EnsureWheelNodes();
    void FlyDiamondFrom(const engine::Node& diamond, bool isBag, engine::TweenRunner& tweens);
    void ShowLandedDiamonds(int won, int jackpotAtLanding);
    // The card telling what the stopped wheel won (after the bag took the multiple).
    engine::Node* ResultCard() const;
    void ShowResultCard(int multiple);
    // The jackpot counter's label before its number ("Jackpot:").
    static std::string JackpotPrefix();

    engine::NodeHandle panel_;
    engine::LifeToken life_;
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace rewards
