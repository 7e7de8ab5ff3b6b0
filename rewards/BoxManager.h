// Opening equipment boxes. A box of level 0, 1 or 2 (ordinary, rare, legend) holds 8, 24
// or 40 goods of three qualities; the whole content is drawn when the box opens and goes
// into the equipment stock at once, then the box-opening panel reveals the goods one tap
// at a time, ordinary first and epic last. The tap after the last good closes the panel.
// Boxes come from the bag and the treasure (already paid for) and from the shop (paid in
// diamonds here). Floating boxes on the sea are the box creator's; they reach this class
// only through the bag.
//
// Sections: opening · draws · revealing · state. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/faces/BoxFace.h"
#include "rewards/BoxOpenPanel.h"

namespace rewards {

class BoxManager : public core::Manager, public core::BoxFace {
  public:
    explicit BoxManager(core::Game& game) : core::Manager(game) {}
    ~BoxManager() override;

    // Finds the box-opening panel and registers the script operations.
    void Awake() override;

    // --- opening -----------------------------------------------------------------------------
    // A box of a level (0, 1, 2) bought for diamonds: pays the shop's price for that level
    // and opens it. Too few diamonds (or no such box): nothing happens, nothing is drawn.
    void ShowOpenBoxPanel(int boxLevel);
    // A box of a level already paid for (bag item, treasure, sign-in): opens it.
    void ShowOpenBoxPanelNoDiamond(int boxLevel);
    // Draws the content of a box of `level` into the stock and readies the reward grid.
    void InitBoxData(int boxLevel);

    // --- draws -------------------------------------------------------------------------------
    // 2 for 2, 1 for 1, else 0.
    static int GetBoxLevel(int boxLevel);
    // Goods in a box: 8, 24, 40 for levels 0, 1, 2; 8 for any other value.
    static int GetBoxRewardNum(int type);
    // Superior goods drawn for a box level: 1-4, 5-10, 16-20 (both ends included); 0 for
    // any other value.
    int GetBoxRewardSuperiorNum(int type) const;
    // Epic goods drawn for a box level: 0-1, 0-1, 1-4; 0 for any other value.
    int GetBoxRewardEpicNum(int type) const;
    // Draws each piece's good (ordinary from goods 0-3, superior 4-7, epic 8-11), adds one
    // copy to it and appends its index to rewardGoodsIndex; then the equipment views are
    // redrawn and the model saved.
    void GetRewardGood(int ordinaryNun, int superiorNum, int epicNum);

    // --- revealing ---------------------------------------------------------------------------
    // One tap on the box: reveals the next good, or closes the panel after the last.
    void OpenBox() override;
    // Whether a box is open on the panel.
    bool IsOpen() const { return isOpen_; }

    // --- state -------------------------------------------------------------------------------
    int level = 0;      // the open box's level
    int rewardNum = 0;  // goods in the open box
    int count = 0;      // goods revealed so far
    // Indexes into the goods list of the goods drawn, in draw order.
    std::vector<int> rewardGoodsIndex;
    // Reward cell frames by quality (0 ordinary, 1 superior, 2 epic).
    std::vector<std::string> qualityBgSprites;

  private:
    void RegisterOperations();
    int Draw(int min, int max) const;  // uniform, both ends included
    void Open(int boxLevel);

    BoxOpenPanel panel_;
    bool isOpen_ = false;
};

}  // namespace rewards
