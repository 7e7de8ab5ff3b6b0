// The standard dialogs (way C): a background fade and a content scale, built on the first
// showing; the dialog is deactivated when the backwards play reaches its start.
#include "ui/UiManager.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::NodeHandle;
using engine::Sequence;

}  // namespace

void UiManager::ShowSignInDialog() {
    if (callbacks_.signIn) callbacks_.signIn();
    ShowStandardDialog(signInPanel, signInSequence);
}
void UiManager::HideSignInDialog() {
    HideDialog(signInSequence);
}
void UiManager::ShowDailyTaskDialog() {
    if (callbacks_.dailyTasks) callbacks_.dailyTasks();
    ShowStandardDialog(dailyTaskPanel, dailyTaskSequence);
}
void UiManager::HideDailyTaskDialog() {
    HideDialog(dailyTaskSequence);
}

}  // namespace ui
