// The shipped-content game scene for the boat and sea tests, with the few nodes the boat and sea
// screens fill (the boat list, the sea points, the sea background and the quick-upgrade button).
// Frames are stepped by hand.
#pragma once

#include <string>

#include "core/GameManager.h"
#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "progression/BoatSkillsManager.h"
#include "progression/SeaManager.h"
#include "tests/support/ShippedGameFixture.h"

namespace boatsea_test {

using testsupport::SourceDir;

class BoatSeaFixture : public testsupport::ShippedGameFixture {
  protected:
    // Lays out the nodes the screens fill, then wakes and starts the game.
    void StartGame(const std::string& money = "0") {
        core::PlayerPrefsUtils::SetString(core::Key::money, money);
        engine::Node& root = scene_.Root();
        // Keeps the main screen's own layout out: these tests bring only their nodes.
        root.CreateChild("uiTop");
        root.CreateChild("shipsContent").EnsureRect();
        root.CreateChild("pointsContent").EnsureRect();
        root.CreateChild("seaBg").AddComponent<engine::Image>();
        engine::Node& quick = root.CreateChild("upgrade");
        quick.EnsureRect();
        quick.AddComponent<engine::Button>().Bind("QuickUpgradeSkill", {});
        quick.CreateChild("num").AddComponent<engine::Text>();
        quick.CreateChild("messages").EnsureRect();  // the button lays out its own message
        BeginGame();
    }

    progression::BoatSkillsManager& Boat() { return game_->Get<progression::BoatSkillsManager>(); }
    progression::SeaManager& Sea() { return game_->Get<progression::SeaManager>(); }
    core::GameData& Data() { return Manager().gameData; }
    engine::Node& Ships() { return *Boat().ShipsContent(); }

    // Active children of the boat list.
    int ShownRows() {
        int shown = 0;
        for (const auto& row : Ships().Children()) shown += row->IsActiveSelf() ? 1 : 0;
        return shown;
    }
    engine::Button& RowButton(std::size_t row) {
        return *Ships().Child(row)->Find("upgradeButton")->GetComponent<engine::Button>();
    }
    std::string RowPrice(std::size_t row) {
        return Ships()
            .Child(row)
            ->Find("upgradeButton/priceText")
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Sets the money; the boat list here is not the main screen's, so its prices
    // are refreshed by hand as the main screen's money refresh would.
    void SetMoney(const core::Money& amount) {
        Manager().ClearMoney();
        Manager().AddMoney(amount);
        Boat().RefreshSkillMoney(&Ships(), false);
    }
};

}  // namespace boatsea_test
