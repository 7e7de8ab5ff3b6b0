// BoxManager's rules: paying for a box, drawing its content into the equipment stock,
// and the taps that reveal it. The panel's looks are in BoxOpenPanel.cpp.
#include "rewards/BoxManager.h"

#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/GoodsFace.h"
#include "engine/core/Random.h"
#include "rewards/ShopManager.h"

namespace rewards {

namespace {

// The quality groups of the goods list: four goods each, in quality order.
constexpr int kGroupSize = 4;
constexpr int kSuperiorFirst = 4;
constexpr int kEpicFirst = 8;

}  // namespace

BoxManager::~BoxManager() = default;

void BoxManager::Awake() {
    qualityBgSprites = {"goods/frame_ordinary", "goods/frame_superior", "goods/frame_epic"};
    // A tap on the box goes through the game manager, as every box tap of the scene does.
    if (engine::Scene* scene = game_.Context().scene) {
        panel_.Attach(*scene, [this] { game_.Get<core::GameManager>().OpenBox(); });
    }
    RegisterOperations();
}

// --- opening ----------------------------------------------------------------------------------

void BoxManager::ShowOpenBoxPanel(int boxLevel) {
    const std::vector<int>& prices = game_.Get<rewards::ShopManager>().BoxNeedMoney();
    if (boxLevel < 0 || static_cast<std::size_t>(boxLevel) >= prices.size()) return;
    core::GameManager& manager = game_.Get<core::GameManager>();
    const int price = prices[static_cast<std::size_t>(boxLevel)];
    if (manager.GetDiamondsNum() < price) return;
    manager.AddDiamond(-price);
    Open(boxLevel);
}

void BoxManager::ShowOpenBoxPanelNoDiamond(int boxLevel) {
    Open(boxLevel);
}

void BoxManager::Open(int boxLevel) {
    // A box opened over one still being revealed: the earlier goods are already in the
    // stock, so the panel simply starts again with the new box.
    if (isOpen_) panel_.Hide(level);
    level = GetBoxLevel(boxLevel);
    count = 0;
    InitBoxData(level);
    isOpen_ = true;
    core::PlayClickSound();
    panel_.Show(level);
    panel_.SetCount(0, rewardNum);
}

void BoxManager::InitBoxData(int boxLevel) {
    rewardGoodsIndex.clear();
    rewardNum = GetBoxRewardNum(boxLevel);
    const int grade = GetBoxLevel(boxLevel);
    const int superior = GetBoxRewardSuperiorNum(grade);
    const int epic = GetBoxRewardEpicNum(grade);
    GetRewardGood(rewardNum - superior - epic, superior, epic);
    // A damaged goods list may have lost pieces: reveal only what was really drawn.
    rewardNum = static_cast<int>(rewardGoodsIndex.size());
    panel_.PrepareCells(rewardNum);
}

// --- draws ------------------------------------------------------------------------------------

int BoxManager::GetBoxLevel(int boxLevel) {
    return boxLevel == 2 ? 2 : boxLevel == 1 ? 1 : 0;
}

int BoxManager::GetBoxRewardNum(int type) {
    return type == 2 ? 40 : type == 1 ? 24 : 8;
}

int BoxManager::GetBoxRewardSuperiorNum(int type) const {
    switch (type) {
        case 0:
            return Draw(1, 4);
        case 1:
            return Draw(5, 10);
        case 2:
            return Draw(16, 20);
        default:
            return 0;
    }
}

int BoxManager::GetBoxRewardEpicNum(int type) const {
    switch (type) {
        case 0:
        case 1:
            return Draw(0, 1);
        case 2:
            return Draw(1, 4);
        default:
            return 0;
    }
}

int BoxManager::Draw(int min, int max) const {
    if (engine::Random* random = core::Services().random) return random->RangeInt(min, max + 1);
    static engine::Random fallback;
    return fallback.RangeInt(min, max + 1);
}

void BoxManager::GetRewardGood(int ordinaryNun, int superiorNum, int epicNum) {
    core::GameManager& manager = game_.Get<core::GameManager>();
    auto& goods = manager.gameData.goodsData.goodsList;
    const auto drawGroup = [&](int pieces, int first) {
        for (int i = 0; i < pieces; ++i) {
            const int index = Draw(first, first + kGroupSize - 1);
            // A list cut short by a damaged save has no such good: that piece is lost
            // rather than written past the end.
            if (index >= static_cast<int>(goods.size())) continue;
            goods[static_cast<std::size_t>(index)].num += 1;
            rewardGoodsIndex.push_back(index);
        }
    };
    drawGroup(ordinaryNun, 0);
    drawGroup(superiorNum, kSuperiorFirst);
    drawGroup(epicNum, kEpicFirst);
    game_.Get<core::GoodsFace>().InitData();
    manager.SaveGameData();
}

// --- revealing --------------------------------------------------------------------------------

void BoxManager::OpenBox() {
    if (!isOpen_) return;
    if (count >= rewardNum) {
        count = 0;
        isOpen_ = false;
        panel_.Hide(level);
        return;
    }
    if (count == 0) {
        panel_.SetLight(level, true);
    } else {
        panel_.Squash(level);
    }
    const core::GameManager& manager = game_.Get<core::GameManager>();
    const auto& goods = manager.gameData.goodsData.goodsList;
    const int index = rewardGoodsIndex[static_cast<std::size_t>(count)];
    if (index >= 0 && index < static_cast<int>(goods.size())) {
        const core::GoodsDetails& good = goods[static_cast<std::size_t>(index)];
        const std::string& icon = game_.Get<core::GoodsFace>().GoodSprite(good.picIndex);
        const int quality = static_cast<int>(good.quality);
        const std::string& bg =
            qualityBgSprites[quality >= 0 && quality < 3 ? static_cast<std::size_t>(quality) : 0];
        panel_.PlayGetBoxGoodAnimation(icon, bg);
        panel_.RevealCell(count, icon, bg);
    }
    count += 1;
    panel_.SetCount(count, rewardNum);
    if (count == rewardNum) panel_.SetLight(level, false);
}

}  // namespace rewards
