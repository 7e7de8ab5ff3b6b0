// Equipment: goods from boxes, upgraded with copies and diamonds and equipped into the
// free slots. Keeps the goods split into the equipped ones and the rest, draws the
// equipment tab of the upgrade dialog (the slots and the list of other goods) and the
// small strip of equipped goods on the main screen, fills the good panel and runs its
// upgrade and equip buttons. Only equipped goods count in the bonus totals, each entry
// once per level.
//
// Scene nodes, looked up by name at wake: articleEquipmentContent (the slots: one child
// per slot), articleBagContent (one entry per good not equipped), topEquipmentContent
// (the main-screen strip, one child per slot) and upgradeGoodPanel. Missing slots and
// entries are made at wake from content/layout/rows/goodItem.json.
//
// Sections: life · lists · good panel · actions · queries. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/data/GoodsData.h"
#include "core/events/Event.h"
#include "core/faces/EquipmentFace.h"
#include "core/faces/GoodsFace.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace progression {

class GoodsManager : public core::Manager, public core::GoodsFace, public core::EquipmentFace {
  public:
    explicit GoodsManager(core::Game& game);
    ~GoodsManager() override;

    // --- life -------------------------------------------------------------------------------
    // Mends a damaged goods list, looks the nodes up, makes the missing
    // slots and entries and registers the script operations.
    void Awake() override;
    // RefreshGoodsLanguageText, then the lists.
    void Start() override;

    // --- lists ------------------------------------------------------------------------------
    // Splits the model's goods into the equipped ones and the rest, in list order, then
    // redraws the strip, the slots and the list of other goods.
    void InitData() override;
    void InitTopEquipmentData();
    void InitEquipmentData();
    void InitBagData();
    // Shows the strip only while at least one of its children shows.
    void CheckTopEquipmentIsHave(engine::Node* content);
    // The entry background of a quality: superior and epic have their own, every other
    // value takes the ordinary one.
    const std::string& GetGoodQualityBg(int quality) const;
    // InitData, then adds the entries of every equipped good times its level to the
    // bonus totals (the rebuild of the totals calls this).
    void StatisticalEquipmentGoodSkills();
    // The slot area's title and empty message, the good panel's fixed captions.
    void RefreshGoodsLanguageText();

    // --- good panel ---------------------------------------------------------------------------
    // A tap on slot `position` (isEquipment) or on entry `position` of the other list:
    // opens the good panel for that good.
    void ClickGoodsItemListener(int position, bool isEquipment);
    // chooseGood = element `position` of the chosen list; fills the panel.
    void SetGoodUpgradeData(engine::Node* panel, int position, bool isEquipment);
    // Title, message, icon, level, copies against the copies needed, the upgrade button
    // (enabled with enough copies and diamonds; price red when diamonds are short), the
    // equip button (enabled from level 1) and the skill lines at the good's level.
    void InitGoodUpgradeData(engine::Node* panel, const core::GoodsDetails& good);
    // The title colour and the pieces' looks of a quality.
    void SetQualityImage(engine::Node* content, core::GoodsQuality quality);
    void SetGoodSkillData(const core::GoodsDetails& data, engine::Node* content);
    // After an upgrade: refills the panel, redraws the lists, plays the card flip.
    void RefreshGoodDetailsData(engine::Node* panel, const core::GoodsDetails& goodsDetails);

    // --- actions ------------------------------------------------------------------------------
    // The panel's upgrade button, for chooseGood: pays 2^(L + 1) diamonds and 2^L copies
    // for level L + 1. Refused (nothing changes) when copies or diamonds are short or the
    // good is at the top level: the button is disabled then, and a script call is held
    // to the same rule.
    void UpgradeGood();
    // An equipped good adds its entries once more to the totals after an upgrade.
    void CheckUpgradeGoodIsEquipment(const core::GoodsDetails& good);
    // The panel's equip button, for chooseGood: takes it off, or puts it into a free slot.
    // With every slot taken the panel closes with the slots-full message and nothing
    // changes; a good of level 0 cannot go in.
    void EquipmentGood();
    // Adds the entries times the good's level to the totals when isEquipment, else takes
    // the same away; prices on screen follow.
    void EquipmentGoodAddValue(const core::GoodsDetails& good, bool isEquipment);

    // Good `index` of the goods list gains `num` copies (a sign-in reward, a gift); the
    // views are redrawn and the model saved. An index outside the list or a count below 1
    // does nothing.
    void AddGoodNum(int index, int num);

    // --- queries ------------------------------------------------------------------------------
    // The good at a position of the model's goods list, or nullptr.
    const core::GoodsDetails* Good(int index) const override;
    const std::vector<int>& EquipmentData() const override { return equipmentData; }
    const std::vector<std::string>& GetGoodsSprites() const { return goodsSprites; }
    // The picture of a good by picture index; the first picture for an index outside.
    const std::string& GoodSprite(int picIndex) const override;
    // Copies owned of every good together.
    int GetCopiesOwned() const;
    // How many goods can be equipped at once: the children of the slot list (or the
    // scene setting when the screen has no slot list).
    int SlotCount() const;

    // Indexes into the model's goods list: the equipped goods and the others, both in
    // list order. Rebuilt by InitData, not saved; indexes rather than copies so a level
    // bought is seen at once.
    std::vector<int> equipmentData;
    std::vector<int> bagData;
    // The good shown in the good panel, as an index into the goods list; -1 for none.
    int chooseGood = -1;

    engine::NodeHandle equipmentContent, bagContent, topEquipmentContent, upgradeGoodPanel;
    std::vector<std::string> goodsSprites;        // by picture index
    std::vector<std::string> qualitySprites;      // entry background by quality
    std::vector<std::string> goodQualitySprites;  // strip background by quality

  private:
    core::Subscription languageSubscription_;
    std::vector<core::GoodsDetails>* Goods() const;
    void MendGoods();
    void LookUpNodes();
    void MakeMissingWidgets();
    void RegisterOperations();
    void SetGoodItem(engine::Node& item, int goodIndex, int position, bool isEquipment);
    int Diamonds() const;
    static engine::Button* ButtonOfNode(engine::Node* node);

    int slotSetting_ = 4;
    // The shipped goods list: what a damaged save's short list is filled up from.
    std::vector<core::GoodsDetails> shippedGoods_;
    bool shippedRead_ = false;  // the scene's slot count, used when the screen has no slots
};

}  // namespace progression
