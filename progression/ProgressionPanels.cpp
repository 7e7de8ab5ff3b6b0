/*
 * Fills UiManager's panel callbacks with lambdas that forward to SeaManager and VipManager. The
 * lambdas hold plain references, so both managers must already be in the game and must outlive the
 * callbacks.
 */
#include "progression/ProgressionPanels.h"

#include "core/Game.h"
#include "progression/SeaManager.h"
#include "progression/VipManager.h"
#include "ui/UiManager.h"

namespace progression {

void ConnectPanels(core::Game& game) {
    ui::UiManager::PanelCallbacks& callbacks = game.Get<ui::UiManager>().Callbacks();
    SeaManager& sea = game.Get<SeaManager>();
    VipManager& vip = game.Get<VipManager>();
    callbacks.seaChanged = [&sea] {
        sea.InitPointData();
        sea.ChangeSeaBgColor();
        sea.InitTopSeaIconAndName();
    };
    // The book's rows are the sea's: ordinary fish on one tab, the bosses on the other.
    callbacks.fishBook = [&sea](engine::Node* list, bool legendary) {
        sea.InitBookData(list, legendary);
    };
    callbacks.vipLevel = [&vip](engine::Node& panel, int level) {
        vip.SetVipLevelDetailsData(&panel, level);
        // Placed after its details are written. The flag is false for a level's pop-up and true
        // for a skill's.
        vip.PlaceVipPopUp(panel, false);
    };
    callbacks.vipSkill = [&vip](engine::Node& panel, int row, int skill) {
        vip.SetVipSkillsDetailsData(&panel, row, skill);
        vip.PlaceVipPopUp(panel, true);
    };
}

}  // namespace progression
