// The refreshes a change brings, in the order the rules give them, on the shipped game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/events/SubscriberOrder.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "progression/BoatSkillsManager.h"
#include "progression/SeaManager.h"
#include "tests/support/ShippedGameFixture.h"
#include "ui/UiManager.h"

namespace {

namespace order = core::SubscriberOrder;

// What the four money screens show: the top bar's text, whether a boat row is affordable,
// whether the sea offer's button is, and the sea-progress bar's fill.
struct MoneyScreens {
    std::string topBar;
    bool rowAffordable = false;
    bool seaAffordable = false;
    float bar = -1.0f;
};

class ChangeOrderTest : public testsupport::ShippedGameFixture {
  protected:
    void SetUp() override {
        ShippedGameFixture::SetUp();
        BeginGame();
    }

    MoneyScreens Look() {
        auto& ui = game_->Get<ui::UiManager>();
        MoneyScreens shown;
        if (const engine::Node* text = ui.moneyText.Get()) {
            shown.topBar = text->GetComponent<engine::Text>()->text;
        }
        shown.rowAffordable =
            game_->Get<progression::BoatSkillsManager>().quickUpgradeSkillPosition >= 0;
        const engine::Node* dialog = game_->Get<progression::SeaManager>().pointMessageDialog.Get();
        const engine::Node* go = dialog ? dialog->FindDeep("goButton") : nullptr;
        shown.seaAffordable = go && go->GetComponent<engine::Button>()->interactable;
        if (const engine::Image* bar = ui.GetPointProgressImage()) shown.bar = bar->fillAmount;
        return shown;
    }

    // Probes between the money's subscribers record what the screens show at that point.
    void ProbeMoney(std::vector<MoneyScreens>& seen) {
        for (const int rank : {order::TopBar - 1, order::TopBar + 1, order::BoatRows + 1,
                               order::SeaOffer + 1, order::ProgressBar + 1}) {
            probes_.push_back(game_->Events().moneyChanged.Subscribe(
                rank,
                [this, &seen](const core::Money&, std::string_view) { seen.push_back(Look()); }));
        }
    }

    std::vector<core::Subscription> probes_;
};

// Rich and poor: every change of the money, up or down to nothing, refreshes the top bar,
// then the boat rows, then the sea offer, then the progress bar.
TEST_F(ChangeOrderTest, EveryMoneyChangeRefreshesTheTopBarRowsSeaOfferAndBarInThatOrder) {
    const MoneyScreens poor = Look();
    ASSERT_EQ(poor.topBar, "$0");
    ASSERT_FALSE(poor.rowAffordable);
    ASSERT_FALSE(poor.seaAffordable);
    ASSERT_FLOAT_EQ(poor.bar, 0.0f);

    std::vector<MoneyScreens> seen;
    ProbeMoney(seen);
    Manager().AddMoney(core::Money::Pow10(40));
    const MoneyScreens rich = Look();
    ASSERT_NE(rich.topBar, poor.topBar);
    ASSERT_TRUE(rich.rowAffordable);
    ASSERT_TRUE(rich.seaAffordable);
    ASSERT_FLOAT_EQ(rich.bar, 1.0f);

    // Clearing the money goes back the same way, every screen included.
    seen.push_back(rich);
    Manager().ClearMoney();
    seen.push_back(Look());

    struct Expected {
        const MoneyScreens& from;
        const MoneyScreens& to;
    };
    const Expected changes[] = {{poor, rich}, {rich, poor}};
    for (std::size_t change = 0; change < 2; ++change) {
        SCOPED_TRACE(change == 0 ? "AddMoney" : "ClearMoney");
        const MoneyScreens& from = changes[change].from;
        const MoneyScreens& to = changes[change].to;
        const MoneyScreens* probes = &seen[change * 6];
        // Probe k sees the first k screens refreshed, the others as they were.
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("after " + std::to_string(k) + " refreshes");
            EXPECT_EQ(probes[k].topBar, (k >= 1 ? to : from).topBar);
            EXPECT_EQ(probes[k].rowAffordable, (k >= 2 ? to : from).rowAffordable);
            EXPECT_EQ(probes[k].seaAffordable, (k >= 3 ? to : from).seaAffordable);
            EXPECT_FLOAT_EQ(probes[k].bar, (k >= 4 ? to : from).bar);
        }
        const MoneyScreens& after = probes[5];
        EXPECT_EQ(after.topBar, to.topBar);
        EXPECT_EQ(after.rowAffordable, to.rowAffordable);
        EXPECT_EQ(after.seaAffordable, to.seaAffordable);
        EXPECT_FLOAT_EQ(after.bar, to.bar);
    }
}

// The shipped game's subscribers stand at the ranks that keep the rules' orders.
TEST_F(ChangeOrderTest, TheLanguageAndDiamondSubscribersHearInTheRulesOrder) {
    core::GameEvents& events = game_->Events();
    EXPECT_EQ(events.languageChanged.Ranks(),
              (std::vector<int>{order::Settings, order::Vip, order::SeaOffer, order::UpgradePanel,
                                order::Crew, order::BoatSkills, order::Goods, order::Shop,
                                order::Guides}));
    EXPECT_EQ(events.diamondsChanged.Ranks(),
              (std::vector<int>{order::TopBar, order::Crew, order::Shop, order::Challenge}));
    EXPECT_EQ(events.moneyChanged.Ranks(), (std::vector<int>{order::TopBar, order::BoatRows,
                                                             order::SeaOffer, order::ProgressBar}));
}

// The operation that re-checks what the diamonds can buy leaves the counter alone (a script
// may have set a count the top bar is not to show); a credit shows it.
TEST_F(ChangeOrderTest, NotifyDiamondDataLeavesTheCounterAndACreditShowsIt) {
    auto& ui = game_->Get<ui::UiManager>();
    const auto counter = [&ui] { return ui.diamondText.Get()->GetComponent<engine::Text>()->text; };
    ASSERT_EQ(counter(), "0");
    std::vector<int> heard;
    for (const int rank : {order::Crew, order::Shop, order::Challenge}) {
        probes_.push_back(game_->Events().diamondsChanged.Subscribe(
            rank + 1, [&heard, rank](int) { heard.push_back(rank); }));
    }
    Manager().SetDiamondsNum(40);
    Manager().NotifyDiamondData();
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(heard, (std::vector<int>{order::Crew, order::Shop, order::Challenge}));
    Manager().AddDiamond(2);
    EXPECT_EQ(counter(), "42");
}

}  // namespace
