// Boat levels and boat skills bought with money, and the quick upgrade that picks
// the purchase. The boat list (`shipsContent`) holds one row per skill position on
// offer and, as its last child, the boat row; rows are made from a template once
// and kept (hidden) when the boat level drops back.
//
// Every operation that takes a list node also works without one (a scene without
// the upgrade screen): the model, the money and the quick-upgrade choice change
// the same, only nothing is drawn. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/data/BoatData.h"
#include "core/events/Event.h"
#include "core/faces/QuickUpgradeFace.h"
#include "core/money/Money.h"
#include "engine/scene/Node.h"
#include "progression/QuickUpgradeButton.h"

namespace progression {

class BoatSkillsManager : public core::Manager, public core::QuickUpgradeFace {
  public:
    explicit BoatSkillsManager(core::Game& game);
    ~BoatSkillsManager() override;

    // Finds the boat list, loads the row templates, registers the script operations.
    void Awake() override;
    // Builds the boat list and the quick-upgrade state.
    void Start() override;

    // Shows the rows of the skills on offer (two per boat level) and the boat row,
    // making rows as needed, binds each row's button and fills everything.
    void InitBoatLevelAndSkillsData(engine::Node* content);
    // Fills skill row `position` with its raw listed price (RefreshSkillMoney
    // later replaces it with the computed one).
    void RefreshSkillDataForPosition(engine::Node* content, int position);
    // Fills the boat row; true when the next level is affordable at its price
    // before the boat-cost reduction.
    bool InitBoatUpgradeData(engine::Node* content);
    // Prices, buttons and the quick-upgrade choice; isUpgradeSkill restarts the
    // quick button's pulse (true after a purchase here).
    void RefreshSkillMoney(engine::Node* content, bool isUpgradeSkill);
    // The skill lines of a row at the skill's level.
    void SetSkillDetails(engine::Node* messages, const core::BoatSkill& skill);
    // Buys one boat level (nothing but the sound at the top level).
    void UpgradeBoat(engine::Node* content);
    // Buys one level of skill `position`. Tests neither money nor the maximum:
    // the buttons are enabled only when both allow it. Outside the list: nothing.
    void UpgradeBoatSkill(engine::Node* content, int position, bool isQuickUpgrade);
    // Buys the skill chosen by the last RefreshSkillMoney; nothing when none.
    void QuickUpgradeSkill(engine::Node* content);
    // Boat level 1 and every skill at 0, rows rebuilt. Neither saves nor rebuilds
    // the bonus totals: the caller does both.
    void ClearAllBoatSkill(engine::Node* panel);
    // Refills every row (raw price texts until the next money change).
    void RefreshBoatSkillsLanguageText();
    // Adds every bought skill level to the bonus totals (start-up sum).
    void StatisticsBoatSkillsData();

    // The quick-upgrade button: buys the boat level when that is the choice, else
    // the chosen skill.
    void QuickUpgradeSkillFromButton();
    // The boat row's button and the quick upgrade's boat purchase: sound, then a level.
    void UpgradeBoatFromButton();

    // The boat list of the scene, or nullptr.
    engine::Node* ShipsContent() const { return shipsContent.Get(); }
    // The price shown and tested for the next level of a skill (thousandths kept,
    // then the skill-cost reduction).
    static core::Money SkillShownPrice(const core::BoatSkill& skill);
    // The price paid for it (whole part of the listed value, then the reduction).
    static core::Money SkillPaidPrice(const core::BoatSkill& skill);
    // The boat row's affordability threshold: the next level's listed price before
    // the reduction, whole part of the value only. nullopt at the top level.
    static std::optional<core::Money> BoatListedPrice(const core::BoatData& boat);

    // The skill position the quick upgrade will buy, -1 = none (not saved).
    int quickUpgradeSkillPosition = -1;
    // Sprite of each skill position; the last one is the boat's own icon.
    std::vector<std::string> skillsIcons;
    engine::NodeHandle shipsContent;
    QuickUpgradeButton quickUpgrade;
    // Whether the quick-upgrade button offers an upgrade now.
    bool IsQuickUpgradeOffered() const override { return quickUpgrade.isShowQuickUpgrade; }

  private:
    // The rows' prices follow the money, their texts the language.
    core::Subscription moneySubscription_;
    core::Subscription languageSubscription_;
    core::BoatData& Boat() const;
    const core::Money& CurrentMoney() const;
    void RegisterOperations();
    std::unique_ptr<engine::Node> MakeRow(const std::unique_ptr<engine::Node>& source,
                                          const char* name) const;
    void BumpRow(engine::Node* content, int position);

    // A price and its money text, kept until what it depends on changes: a catch
    // refreshes every row, and the texts are what costs there.
    struct CachedPrice {
        bool valid = false;
        int level = 0;
        float reduction = 0;
        core::Spend spend;
        core::Money price;
        std::string text;   // "$" and the money text of the price
        std::string title;  // the boat row's title (the boat only)
    };
    // A row's button and price label, found once per row node.
    struct RowParts {
        engine::NodeHandle row;
        engine::NodeHandle button;
        engine::NodeHandle price;
        engine::Color enabledColour;  // the button's laid-out colour
    };
    const CachedPrice& SkillPrice(std::size_t position, const core::BoatSkill& skill);
    const CachedPrice& BoatPrice(const core::BoatData& boat);
    const RowParts& PartsOf(engine::Node& row, std::size_t position);

    std::vector<CachedPrice> skillPrices_;
    CachedPrice boatPrice_;
    std::vector<RowParts> rowParts_;  // by child index of the list
    std::unique_ptr<engine::Node> skillRowTemplate_;
    std::unique_ptr<engine::Node> boatRowTemplate_;
};

}  // namespace progression
