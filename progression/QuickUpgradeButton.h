// The quick-upgrade button of the main screen: shows how many boat purchases are
// affordable, the icon and level of the one a press buys, a pulse after each
// purchase and a floating message naming what was bought. The choice itself is
// made by BoatSkillsManager::RefreshSkillMoney; this class only presents it.
//
// The button's laid-out look is its hidden look; the appearing sequence grows it
// and is played backwards to hide it again. Every node is optional. Main thread only.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace core {
class Game;
}

namespace progression {

class QuickUpgradeButton {
  public:
    // Finds the button's parts (children "icon" with "levelText", "num", "arrow",
    // "messages" with a template child "message") and builds its two sequences.
    void Attach(engine::Node* button);

    // num > 0: shows icon, badge num and "L" level, pulses when isUpgradeSkill,
    // appears if hidden (and shows the quick-upgrade guide on the first game).
    // num <= 0: hides if shown. isUpgradeBoat is kept for the next press.
    void RefreshQuickUpgradeSkillsStates(core::Game& game, int num, const std::string& icon,
                                         int level, bool isUpgradeSkill, bool isUpgradeBoat);
    // Restarts the icon's feedback pulse.
    void QuickUpgradeSkillCallBack();
    // A copy of the message template rises from the button showing text, then goes.
    void ShowQuickUpgradeSkillMessage(const std::string& text);

    engine::Node* Button() const { return button.Get(); }

    bool isUpgradeBoat = false;       // a press buys the boat level
    bool isShowQuickUpgrade = false;  // the button is shown
    int badgeCount = 0;               // the count last shown (0 when hidden)

    engine::NodeHandle button;
    engine::NodeHandle icon;
    engine::NodeHandle levelText;
    engine::NodeHandle num;
    engine::NodeHandle arrow;
    engine::NodeHandle messages;
    engine::NodeHandle messageTemplate;

  private:
    engine::Sequence skillUpgradeSequence_;
    engine::Sequence quickUpgradeSkillCallBackSequence_;
};

}  // namespace progression
