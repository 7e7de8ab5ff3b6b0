// The VIP level grown by watched ads, its level rewards and the VIP skill tree.
//
// The model is the saved VipData (GameManager's gameData.vipData): every 100 points of
// experience make a level, each level brings one skill point and the rewards listed for
// exactly that level, points buy levels of tree skills whose prerequisite has a level,
// and the tree can be given back for diamonds with every point returned. Every change
// goes into the bonus totals at once (AddSkillValue) and is saved.
//
// Screens filled here (UiManager shows and hides them): the VIP panel (header with the
// level, the experience bar and the points, the level list, the tree with its links),
// the level and skill pop-ups, the reset panel's texts and the VIP button of the main
// screen. Every operation also works without its nodes: the model changes the same.
//
// Tree places are (row i, column j) of vipSkillsDataContent; level entries are indexes
// of vipLevelSkillsList. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/VipData.h"
#include "core/events/Event.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace progression {

class VipManager : public core::Manager {
  public:
    explicit VipManager(core::Game& game) : core::Manager(game) {}
    ~VipManager() override;

    // Mends a damaged VIP record (and its share of the bonus totals),
    // finds the screens' nodes, builds the level list and the tree, registers the
    // script operations.
    void Awake() override;
    // Binds the taps, fills the panel, its texts and the VIP button.
    void Start() override;

    // The live record (the model's), also before Awake.
    core::VipData& Data() const;

    // --- experience and purchases --------------------------------------------------------------
    // experienceValue += value; at 100 the level and the points rise by one and the new
    // level's rewards join the bonus totals. At most one level per call. Then the button,
    // the panel and the save. A value <= 0 changes nothing.
    void AddVipExperienceValue(int value);
    // `points` single points, each as AddVipExperienceValue(1) would add it, then the screens
    // and one save.
    void AddVipExperiencePoints(int points);
    // The VIP button's bar leaves out `points` already credited and not yet shown (Hold) until
    // they are shown one by one (Show).
    void HoldShownExperience(int points);
    void ShowHeldExperience(int points);
    // One level of skill (i, j) for its price in points: the entry joins the bonus totals,
    // the pop-up (when given) and the panel are filled again, the model saved. Refused,
    // changing nothing, unless CanUpgradeVipSkill holds. Returns whether it was bought.
    bool UpgradeVipSkills(engine::Node* panel, int positionI, int positionJ);
    bool UpgradeVipSkills(int positionI, int positionJ) {
        return UpgradeVipSkills(VipSkillPanel(), positionI, positionJ);
    }
    // Whether skill (i, j) can be bought now.
    bool CanUpgradeVipSkill(int positionI, int positionJ) const;
    // The reset panel's button: pays Config::resetVipDataDiamonds, gives back every point
    // earned, takes the tree's entries out of the bonus totals and sets every tree level
    // to 0; the level, the experience and the level rewards stay. Closes the reset panel
    // and saves. Refused, changing nothing, when the diamonds are short.
    bool ResetVipData();
    // Whether the diamonds cover the reset.
    bool CanResetVipData() const;

    // --- the screens ------------------------------------------------------------------------
    // Binds entry k of the level list to VipLevelDetailsItemClickListener(k).
    void InitVipDetailsClickListener();
    // Binds skill (i, j) of the tree to VipSkillClickListener(i, j).
    void InitVipSkillDetailsClickListener();
    // The panel: header (level, experience bar, points), level list, tree and links.
    void InitSkillData();
    // The level list: reached entries lit, the others dim.
    void InitVipLevelIconData();
    // One tree node: icon and background by its state, price, lock or level.
    void SetVipSkillIconAndBg(engine::Node& content, int positionI, int positionJ);
    // The VIP button: level, points badge (only above 0), experience text and bar.
    void RefreshVipLevel();
    // The panel's and the reset panel's texts in the language in use.
    void RefreshVipText();

    // --- pop-ups ------------------------------------------------------------------------------
    // A tap on level entry `position`: closes an open skill pop-up; reopens an open level
    // pop-up at the entry, else opens it.
    void VipLevelDetailsItemClickListener(int position);
    // A tap on skill (i, j): the same for the skill pop-up, closing a level pop-up first.
    void VipSkillClickListener(int positionI, int positionJ);
    // The level pop-up: the entry's name and one line per reward entry, each at level 1
    // when the level is reached, else at 0.
    void SetVipLevelDetailsData(engine::Node* panel, int position);
    // The skill pop-up: name, level, price or max mark, its line at its level, and the
    // upgrade button (enabled exactly when the skill can be bought).
    void SetVipSkillsDetailsData(engine::Node* panel, int positionI, int positionJ);

    // Moves a pop-up beside the list it belongs to, so it never covers that list: the skill
    // pop-up over the part of the panel above the tree, the level pop-up over the part below
    // the level list; centred across the screen and kept on it. Canvas units.
    void PlaceVipPopUp(engine::Node& popUp, bool isSkillPopUp) const;

    // Adds every tree skill times its level, and the entries of every VIP level reached,
    // to the bonus totals.
    void StatisticalVipSkills();

    engine::Node* Vip() const { return vip.Get(); }
    // The VIP button's place in the menu as laid out (anchored, canvas units), where every
    // animation that moves the button brings it back.
    engine::Vec2 VipRestPosition() const { return vipRestPosition_; }
    engine::Node* VipContent() const { return vipContent.Get(); }

    // --- fields -------------------------------------------------------------------------------
    engine::NodeHandle vip;         // the VIP button of the main screen
    engine::NodeHandle vipContent;  // the panel's content
    // Links into the tree: lineContent[i - 1][j] is the link into skill (i, j).
    std::vector<std::vector<engine::NodeHandle>> lineContent;
    // Skill icons by picIndex for the learned, can-learn and cannot-learn states.
    std::vector<std::string> haveToUpgradeSprites, canUpgradeSprites, noUpgradeSprites;

    // Where the pop-ups and the lists are (the panel's nodes; null without a scene).
    engine::Node* VipLevelPanel() const;
    engine::Node* VipSkillPanel() const;
    engine::Node* LevelList() const;
    engine::Node* SkillTree() const;

  private:
    core::Subscription languageSubscription_;
    // The record as the VIP button shows it: the model less the points still held back.
    core::VipData ShownData() const;

    int heldExperience_ = 0;  // points credited and not shown yet
    // Read once at wake, before anything moves the button: an animation started while another
    // one flies would otherwise take a place in mid-flight for home.
    engine::Vec2 vipRestPosition_{};
    void FindNodes();
    void BuildLevelList();
    void BuildSkillTree();
    void PlaceLinks();
    void BindPanelButtons();
    void MendRecord();
    void RegisterOperations();
    void RegisterDumpSection();
    void Save();

    engine::LifeToken life_;                   // ends our delayed calls when the manager goes
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
    int shownSkillI_ = -1, shownSkillJ_ = -1;  // the skill the skill pop-up was filled with
};

}  // namespace progression
