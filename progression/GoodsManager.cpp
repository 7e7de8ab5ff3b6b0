// GoodsManager's life and actions: mending the goods list, the split into equipped
// goods and the rest, the upgrade and the equip buttons, and the bonus totals.
// The drawing of the lists and of the good panel is in GoodsScreens.cpp.
#include "progression/GoodsManager.h"

#include <cstdio>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/data/GameData.h"
#include "core/data/SceneDataFile.h"
#include "core/save/GameDataUtils.h"
#include "engine/core/Log.h"
#include "progression/BonusSums.h"
#include "progression/Calls.h"
#include "progression/GoodsRules.h"
#include "ui/UiManager.h"

namespace progression {

namespace {

// File names count from 1 with two digits: index 0 gives goods/good_01 and index 11 gives
// goods/good_12.
std::string GoodSpriteName(std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "goods/good_%02zu", index + 1);
    return name;
}

}  // namespace

// The face is provided at construction, so it is registered before Awake has filled the sprite
// lists or found any node.
GoodsManager::GoodsManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::GoodsFace>(*this);
}

GoodsManager::~GoodsManager() = default;

// --- life -----------------------------------------------------------------------------------

void GoodsManager::Awake() {
    languageSubscription_ = game_.Events().languageChanged.Subscribe(
        core::SubscriberOrder::Goods, [this] { RefreshGoodsLanguageText(); });
    // Cleared first, so a second wake would not append the pictures twice and shift nothing but
    // the size.
    goodsSprites.clear();
    for (std::size_t i = 0; i < 12; ++i) goodsSprites.push_back(GoodSpriteName(i));
    // The order is the numeric order of the quality: 0 ordinary, 1 superior, 2 epic. The lookups
    // in GoodsScreens.cpp index by that number.
    qualitySprites = {"goods/frame_ordinary", "goods/frame_superior", "goods/frame_epic"};
    goodQualitySprites = qualitySprites;
    const core::SceneData scene = core::LoadShippedSceneData();
    // A count of zero or less in the scene data keeps the default of 4. This has to be settled
    // before MakeMissingWidgets, which creates that many slots.
    if (scene.equipmentSlotCount > 0) slotSetting_ = scene.equipmentSlotCount;
    // The order of these steps matters. Mending may lengthen the goods list, and
    // MakeMissingWidgets makes one entry per good in it. It also works on the node handles that
    // LookUpNodes sets.
    MendGoods();
    LookUpNodes();
    MakeMissingWidgets();
    RegisterOperations();
}

void GoodsManager::Start() {
    RefreshGoodsLanguageText();
    InitData();
}

// Points at the live list in the model, so writes through it change what is saved. Null when the
// scene has no GameManager. References to its elements must not be held across MendGoods, which
// can append and so move them.
std::vector<core::GoodsDetails>* GoodsManager::Goods() const {
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    return gameManager ? &gameManager->gameData.goodsData.goodsList : nullptr;
}

// Without a content directory the repair still runs, but with an empty shipped list, so it has
// nothing to append. The read flag stays false then, and a later call can still load the list.
void GoodsManager::MendGoods() {
    std::vector<core::GoodsDetails>* goods = Goods();
    if (!goods) return;
    if (!shippedRead_ && !core::Services().contentDir.empty()) {
        // Read once per scene: the totals are rebuilt more often than that.
        shippedRead_ = true;
        // Loaded into a temporary, from which only the goods list is kept, so the player's own
        // data is not touched.
        core::GameData content;
        core::GameDataUtils::LoadContentGameData(content);
        shippedGoods_ = std::move(content.goodsData.goodsList);
    }
    if (goods::RepairGoods(*goods, shippedGoods_)) {
        engine::LogWarning("goods: a damaged goods list was mended");
    }
}

// Counts as 0 without a GameManager, so the panel then shows prices as out of reach.
int GoodsManager::Diamonds() const {
    const core::GameManager* gameManager = game_.Find<core::GameManager>();
    return gameManager ? gameManager->GetDiamondsNum() : 0;
}

// --- lists ----------------------------------------------------------------------------------

void GoodsManager::InitData() {
    // Rebuilds both lists from the isEquipment flags. With five goods of which 1 and 3 are
    // equipped, equipmentData becomes {1, 3} and bagData {0, 2, 4}. The three drawing calls below
    // read these lists, so they come after the split; without a model both are empty and the views
    // are drawn empty.
    equipmentData.clear();
    bagData.clear();
    const std::vector<core::GoodsDetails>* goods = Goods();
    if (goods) {
        for (std::size_t i = 0; i < goods->size(); ++i) {
            ((*goods)[i].isEquipment ? equipmentData : bagData).push_back(static_cast<int>(i));
        }
    }
    InitTopEquipmentData();
    InitEquipmentData();
    InitBagData();
}

void GoodsManager::StatisticalEquipmentGoodSkills() {
    // The rebuild of the totals runs before this manager wakes: mend first, so a damaged
    // save's goods never reach the totals.
    MendGoods();
    // The sum reads equipmentData, so the split has to be fresh before it.
    InitData();
    if (auto* gameManager = game_.Find<core::GameManager>()) {
        SumEquipmentSkills(*gameManager, equipmentData);
    }
}

// The pointer leads into the model and shows later changes to the good. Index -1, the value of
// chooseGood when none is chosen, gives nullptr.
const core::GoodsDetails* GoodsManager::Good(int index) const {
    const std::vector<core::GoodsDetails>* goods = Goods();
    if (!goods || index < 0 || index >= static_cast<int>(goods->size())) return nullptr;
    return &(*goods)[static_cast<std::size_t>(index)];
}

// Returns a reference, hence the static empty string for the case of no pictures.
const std::string& GoodsManager::GoodSprite(int picIndex) const {
    static const std::string none;
    if (goodsSprites.empty()) return none;
    if (picIndex < 0 || static_cast<std::size_t>(picIndex) >= goodsSprites.size()) {
        return goodsSprites.front();
    }
    return goodsSprites[static_cast<std::size_t>(picIndex)];
}

// Counts what is left in hand: copies already spent on upgrades are gone from num.
int GoodsManager::GetCopiesOwned() const {
    int copies = 0;
    if (const std::vector<core::GoodsDetails>* goods = Goods()) {
        for (const core::GoodsDetails& good : *goods) copies += good.num;
    }
    return copies;
}

// The nodes win over the setting: a layout that already holds six slots lets six goods be
// equipped, even with a setting of 4.
int GoodsManager::SlotCount() const {
    if (const engine::Node* slots = equipmentContent.Get()) {
        return static_cast<int>(slots->ChildCount());
    }
    return slotSetting_;
}

// --- actions --------------------------------------------------------------------------------

void GoodsManager::UpgradeGood() {
    std::vector<core::GoodsDetails>* goods = Goods();
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    if (!goods || !gameManager || chooseGood < 0 || chooseGood >= static_cast<int>(goods->size())) {
        return;
    }
    core::GoodsDetails& good = (*goods)[static_cast<std::size_t>(chooseGood)];
    // The button is disabled when copies or diamonds are short; a call from a script
    // must not drive either below zero.
    if (!goods::CanUpgrade(good, gameManager->GetDiamondsNum())) return;
    // Played after the checks, so a refused upgrade makes no sound.
    calls::PlaySkillUpgradeSound();
    // The old level is kept because both costs are worked out from it. Going from level 2 to 3
    // takes 4 copies and 8 diamonds; using good.level after the raise would charge for the level
    // after that.
    const int level = good.level;
    good.num -= goods::CopiesNeeded(level);
    good.level = level + 1;
    // Diamonds last: the change refreshes every price on screen, the panel's included.
    gameManager->AddDiamond(-goods::UpgradePrice(level));
    RefreshGoodDetailsData(upgradeGoodPanel.Get(), good);
    // The good is already one level higher here, so the totals gain exactly the level just bought.
    CheckUpgradeGoodIsEquipment(good);
    // Saved last, so copies, level and diamonds reach the save together.
    gameManager->SaveGameData();
}

void GoodsManager::AddGoodNum(int index, int num) {
    std::vector<core::GoodsDetails>* goods = Goods();
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    if (!goods || !gameManager || num < 1 || index < 0 ||
        index >= static_cast<int>(goods->size())) {
        return;
    }
    (*goods)[static_cast<std::size_t>(index)].num += num;
    // No good changes lists here; the call is for the redraw, which updates the copy counts and
    // uncovers a good that has just gained its first copy.
    InitData();
    gameManager->SaveGameData();
}

// Adds a single step because the totals already hold the entries times the old level. A good that
// is not equipped adds nothing now; its whole level is added when it goes into a slot.
void GoodsManager::CheckUpgradeGoodIsEquipment(const core::GoodsDetails& good) {
    if (!good.isEquipment) return;
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    if (!gameManager) return;
    for (const core::SkillData& entry : good.skills) gameManager->AddSkillValue(entry, 1, true);
}

void GoodsManager::EquipmentGood() {
    std::vector<core::GoodsDetails>* goods = Goods();
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    if (!goods || !gameManager || chooseGood < 0 || chooseGood >= static_cast<int>(goods->size())) {
        return;
    }
    calls::PlayClickSound();
    core::GoodsDetails& good = (*goods)[static_cast<std::size_t>(chooseGood)];
    ui::UiManager* ui = game_.Find<ui::UiManager>();
    // Taking a good off skips both tests: it needs no free slot and has to work at any level.
    if (!good.isEquipment) {
        if (static_cast<int>(equipmentData.size()) >= SlotCount()) {
            if (ui) ui->HideUpgradeGoodPanelForFull();
            return;
        }
        // The button is disabled at level 0: such a good adds nothing and could
        // never be taken off again from a disabled button.
        if (!goods::CanEquip(good)) return;
    }
    // The flag is turned before InitData, which sorts the goods by it.
    good.isEquipment = !good.isEquipment;
    InitData();
    if (ui) ui->HideUpgradeGoodPanel();
    // The flag already has its new value here, so true means just put on and false just taken off.
    EquipmentGoodAddValue(good, good.isEquipment);
    gameManager->SaveGameData();
}

// Putting on a level 3 good adds each entry three times, and taking it off passes -3 and removes
// the same. Upgrades in between keep this balanced, because CheckUpgradeGoodIsEquipment adds the
// extra level as it is bought.
void GoodsManager::EquipmentGoodAddValue(const core::GoodsDetails& good, bool isEquipment) {
    core::GameManager* gameManager = game_.Find<core::GameManager>();
    if (!gameManager) return;
    const int level = isEquipment ? good.level : -good.level;
    for (const core::SkillData& entry : good.skills) {
        gameManager->AddSkillValue(entry, level, false);
    }
}

}  // namespace progression
