/*
 * Pays the player for the time away and shows the dialog that tells of it. CheckOfflineRevenue
 * measures the gap since the last stored time, caps it and opens the dialog. Filling the dialog is
 * also what pays: SetOfflineRevenueData keeps the sum in the game manager's actualValue and adds
 * it to the money. DoubleOfflineRevenueDataCallback later adds that same stored value once more,
 * so actualValue has to stay unchanged in between.
 */
#include "rewards/OfflineRevenue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ads/AdButtons.h"
#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/base/SkillsUtils.h"
#include "core/faces/CrewFace.h"
#include "core/money/GoldNum.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

void SetText(engine::Node* panel, std::string_view path, const std::string& text) {
    // A missing panel, node or Text component ends quietly, so a layout may leave out any of the
    // labels.
    engine::Node* node = panel ? panel->Find(path) : nullptr;
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

const core::LanguageData* Texts() {
    return core::CurrentTexts();
}

void PlayClick() {
    if (core::AudioManager::instance) core::AudioManager::instance->PlayClickAudio();
}

void PlayGetMoney() {
    if (core::AudioManager::instance) core::AudioManager::instance->PlayGetMoneyAudio();
}

}  // namespace

OfflineRevenue::OfflineRevenue(core::Game& game) : core::Manager(game) {
    game.Provide<core::OfflineRevenueFace>(*this);
}

core::GameManager& OfflineRevenue::Hub() const {
    return game_.Get<core::GameManager>();
}

// Binds the dialog's buttons to this code, keeping the names the layout gave them.
void OfflineRevenue::BindButtons(engine::Node& panel) {
    auto bind = [&panel](std::string_view path, const char* operation,
                         std::function<void()> handler) {
        engine::Node* node = panel.Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) return;
        if (button->Operation().empty()) {
            button->Bind(operation, std::move(handler));
        } else {
            button->SetHandler(std::move(handler));
        }
    };
    bind("content/body/double", "DoubleOfflineRevenueData", [this] { DoubleOfflineRevenueData(); });
    bind("content/body/addTime", "ShowAddOfflineRevenueTime",
         [this] { ShowAddOfflineRevenueTime(); });
    engine::Node* close = panel.Find("content/close");
    auto* closeButton = close ? close->GetComponent<engine::Button>() : nullptr;
    // A close handler that is already set stays, unlike those of the two buttons above, which are
    // set again each time the dialog is filled.
    if (closeButton != nullptr && !closeButton->HasHandler()) {
        closeButton->SetHandler([this] { HideOfflineRevenueDialog(); });
    }
}

engine::Node* OfflineRevenue::Panel() const {
    // Searched anew on each call, with no handle kept; the result is null when the scene has no
    // such panel, so callers check it.
    return game_.Scene().Root().FindDeep("offlineRevenuePanel");
}

std::string OfflineRevenue::TimeText(float leaveTime, float maxTime, std::string_view youLeave,
                                     std::string_view hour) {
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.2f", static_cast<double>(leaveTime));
    char limit[32];
    // to_chars writes the shortest form, so a limit of 2 reads "2" and 2.5 reads "2.5", while the
    // time away has two decimals: "1.50 / 2h". It adds no terminating zero, which is why the text
    // is appended up to result.ptr.
    const auto result = std::to_chars(limit, limit + sizeof limit, maxTime);
    std::string text(youLeave);
    text += " ";
    text += hours;
    text += " / ";
    text.append(limit, result.ptr);
    text += hour;
    return text;
}

void OfflineRevenue::CheckOfflineRevenue() {
    core::GameManager& game = Hub();
    const auto& members = game.gameData.membersData.memberData;
    // Nobody fished while the player was away; the last-seen clock waits for the
    // first hire (GameManager::GameTimeSave starts it then).
    if (members.empty() || members.front().level == 0) return;
    const float maxTime = game.GetAddition().leaveTime;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    // With no stored time the default is now, which makes the gap 0 instead of counting from the
    // start of the epoch.
    const std::int64_t last = core::PlayerPrefsUtils::GetLong(core::Key::lastGameTime, now);
    // A clock set back gives a negative difference, which pays nothing.
    if (now - last >= static_cast<std::int64_t>(core::Config::offlineRevenueTime)) {
        // Seconds become hours before the cap, which is in hours too: 5400 s is 1.5 h, and with a
        // limit of 2 a gap of 10800 s, or 3 h, is paid as 2.
        const float hours = static_cast<float>(now - last) / 3600.0f;
        ShowOfflineRevenueDialog(std::min(hours, maxTime), maxTime);
    }
    // Set whether or not a dialog was due, but not reached while nobody is hired.
    game.isStartCheckOff = true;
}

void OfflineRevenue::ShowOfflineRevenueDialog(float leaveTime, float maxTime) {
    // Comes before the panel check because it also pays: the money is added even when the scene
    // has no panel to show.
    SetOfflineRevenueData(leaveTime, maxTime);
    engine::Node* panel = Panel();
    if (panel == nullptr) return;
    panel->SetActive(true);
    panel->SetAsLastSibling();
    auto* tweens =
        panel->GetScene() ? panel->GetScene()->GetService<engine::TweenRunner>() : nullptr;
    engine::Node* content = panel->Find("content");
    if (tweens == nullptr) {
        // An earlier hide leaves the content at scale 0, so without tweens it has to be set to
        // full size here or the dialog would open empty.
        if (content) content->SetLocalScale(1.0f);
        return;
    }
    // A closing tween still under way would pull the fade and the scale back towards 0 against the
    // new ones.
    tweens->KillTweensOf(*panel);
    tweens->Fade(*panel, 0.6f, kDialogSeconds).SetEase(engine::Ease::Linear).SetLink(*panel);
    if (content) {
        tweens->KillTweensOf(*content);
        tweens->Scale(*content, 1.0f, kDialogSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(*content);
    }
}

void OfflineRevenue::HideOfflineRevenueDialog() {
    PlayClick();
    engine::Node* panel = Panel();
    // DoubleOfflineRevenueDataCallback also ends here, possibly after the player has closed the
    // dialog; a hidden panel is left alone.
    if (panel == nullptr || !panel->IsActiveSelf()) return;
    engine::Scene* scene = panel->GetScene();
    auto* tweens = scene ? scene->GetService<engine::TweenRunner>() : nullptr;
    auto* tasks = scene ? scene->GetService<engine::TaskRunner>() : nullptr;
    engine::Node* content = panel->Find("content");
    // Both services are required: without the task runner nothing would deactivate the panel once
    // it has faded out.
    if (tweens == nullptr || tasks == nullptr) {
        if (content) content->SetLocalScale(0.0f);
        panel->SetActive(false);
        return;
    }
    tweens->KillTweensOf(*panel);
    tweens->Fade(*panel, 0.0f, kDialogSeconds).SetEase(engine::Ease::Linear).SetLink(*panel);
    if (content) {
        tweens->KillTweensOf(*content);
        tweens->Scale(*content, 0.0f, kDialogSeconds)
            .SetEase(engine::Ease::InBack)
            .SetLink(*content);
    }
    // Deactivation waits as long as the tweens last, since doing it at once would cut them off.
    // The handle gives null if the panel is destroyed first, where a captured pointer would
    // dangle.
    tasks->After(
        kDialogSeconds,
        [handle = panel->Handle()] {
            if (engine::Node* node = handle.Get()) node->SetActive(false);
        },
        engine::Owner(*panel));
}

void OfflineRevenue::SetOfflineRevenueData(float leaveTime, float maxTime) {
    core::GameManager& game = Hub();
    engine::Node* panel = Panel();
    if (panel != nullptr) BindButtons(*panel);
    if (const core::LanguageData* texts = Texts()) {
        SetText(panel, "content/header/title", texts->offlineRevenue);
        SetText(panel, "content/body/message", texts->hiBoss);
        SetText(panel, "content/body/secondMessage", texts->offlineRevenueMessage);
        SetText(panel, "content/body/double/label", texts->lookAdDouble);
        SetText(panel, "content/body/addTime/label", texts->addTimeMessage);
        SetText(panel, "content/body/timeText",
                TimeText(leaveTime, maxTime, texts->youLeave, texts->hour));
    } else {
        // Without a loaded language the layout's own wording stays, and only the time and the
        // money are filled in.
        SetText(panel, "content/body/timeText", TimeText(leaveTime, maxTime, "", "h"));
    }
    // Worked out from the capped time and kept in the game manager, because the doubling happens
    // later and has to add the same amount.
    game.actualValue = core::SkillsUtils::GetOfflineRevenue(leaveTime);
    SetText(panel, "content/body/moneyText", core::MoneyText(game.actualValue));
    PlayGetMoney();
    // Paid on opening, before any button is pressed, so closing the dialog without an ad loses
    // nothing.
    game.AddMoney(game.actualValue);
    RefreshOfflineRevenueAdsBtnStates();
}

void OfflineRevenue::RefreshOfflineRevenueAdsBtnStates() {
    engine::Node* panel = Panel();
    engine::Node* button = panel ? panel->Find("content/body/double") : nullptr;
    if (button == nullptr) return;
    ads::SetAdButtonState(*button,
                          ads::AdsManager::instance && ads::AdsManager::instance->isLoaded);
}

void OfflineRevenue::DoubleOfflineRevenueData() {
    ads::AdsManager* adsManager = ads::AdsManager::instance;
    // Checked again on the click, because the button's look dates from the last refresh and the
    // ad's state may have changed since.
    if (adsManager == nullptr || !adsManager->isLoaded) return;
    PlayClick();
    adsManager->ShowRewardedAd(ads::RewardAdType::DoubleOfflineRevenue);
}

void OfflineRevenue::DoubleOfflineRevenueDataCallback() {
    PlayGetMoney();
    core::GameManager& game = Hub();
    // Adds the single amount, not twice it: 100 paid on opening and 100 here make the doubled 200.
    game.AddMoney(game.actualValue);
    HideOfflineRevenueDialog();
}

void OfflineRevenue::ShowAddOfflineRevenueTime() {
    PlayClick();
    game_.Get<core::CrewFace>().ClickLeftMemberListener(0);
    // The details open over the dialog they were asked from, which stays open below them.
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    ui.ShowAbove(ui.memberMessagePanel, ui.offlineRevenuePanel);
}

}  // namespace rewards
