// The session services the main screen uses (sounds and the current text table), reached through
// their global instances; each call does nothing when the session has no such service (tests
// build bare scenes).
#pragma once

#include <string>
#include <vector>

namespace ui {

enum class UiSound { Click, OpenShop, GetNewMember, OpenBox, UpgradeMember, UpgradeBoat };

void PlayUiSound(UiSound sound);

// The upgrade dialog's title and its tab labels in the current language; empty without a table.
std::string UpgradeTitleText();
std::vector<std::string> UpgradeTabTexts();
// The fish book's two tab labels (ordinary, legendary) in the current language; empty without
// a table or when the table lacks either word.
std::vector<std::string> BookTabTexts();
// The home menu buttons' captions in the current language, in kMenuButtonLabels order; empty
// without a table.
std::vector<std::string> MenuCaptionTexts();
// The panels' titles in the current language, in kPanelTitleOrder order; empty without a table.
std::vector<std::string> PanelTitleTexts();

}  // namespace ui
