#include "app/scenario/MonkeyWatch.h"

#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAdPanel.h"
#include "app/GameApp.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visibility.h"
#include "rewards/BagManager.h"
#include "ui/StoryManager.h"
#include "ui/UiManager.h"

namespace app {

namespace {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// An ad or the intro pauses the game on purpose, for as long as the player lets it.
bool PauseIsExcused(GameApp& app) {
    if (const ads::AdsManager* ads = ads::AdsManager::instance; ads && ads->isShowingRewarded) {
        return true;
    }
    if (const engine::Node* panel = app.GetScene().Find(ads::DesktopAdPanel::kNodeName);
        panel && panel->IsActiveInHierarchy()) {
        return true;
    }
    const core::GameManager* game = core::GameManager::instance;
    const ui::StoryManager* story = game ? game->GameObject().Find<ui::StoryManager>() : nullptr;
    return story && story->IsIntroRunning();
}

// Visible and at least partly inside the canvas.
bool IsOnScreen(const engine::Node& panel) {
    if (!engine::IsVisible(panel)) return false;
    const engine::Node* content = panel.Find("content");
    if (content && !engine::IsVisible(*content)) return false;
    const engine::Rect rect = engine::WorldRect(content ? *content : panel);
    return rect.x < kCanvasWidth && rect.x + rect.width > 0.0f && rect.y < kCanvasHeight &&
           rect.y + rect.height > 0.0f;
}

bool HintShows(GameApp& app) {
    const engine::Node* layer = app.GetScene().Find("guidePanel");
    if (!layer || !layer->IsActiveInHierarchy()) return false;
    for (const auto& child : layer->Children()) {
        if (child->IsActiveSelf()) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> MonkeyWatch::AfterFrame(GameApp& app, double realSeconds) {
    const float scale = app.GetClock().TimeScale();
    if (scale >= 1.0f || PauseIsExcused(app)) {
        pausedSeconds_ = 0.0;
        return std::nullopt;
    }
    pausedSeconds_ += realSeconds;
    if (pausedSeconds_ > limits_.pausedRealSeconds) {
        return "the game clock has run at time scale " + Number(static_cast<double>(scale)) +
               " for " + Number(pausedSeconds_) + " s of real time with no ad or intro showing";
    }
    return std::nullopt;
}

std::optional<std::string> MonkeyWatch::AfterAction(GameApp& app) {
    const double now = app.GetClock().Frame().gameSeconds;
    const double elapsed = lastGameSeconds_ < 0.0 ? 0.0 : now - lastGameSeconds_;
    lastGameSeconds_ = now;

    if (const core::GameManager* game = core::GameManager::instance) {
        if (game->GetMoney().IsNegative())
            return "the money is negative: " + game->GetMoney().ToString();
        if (game->GetDiamondsNum() < 0) {
            return "the diamond count is negative: " + std::to_string(game->GetDiamondsNum());
        }
    }
    if (const int stored = core::PlayerPrefsUtils::GetInt(core::Key::diamond); stored < 0) {
        return "the stored diamond count is negative: " + std::to_string(stored);
    }

    if (const ui::UiManager* ui = ui::UiManager::instance) {
        const std::vector<std::string> active = ui->ActivePanels();
        // Sliding dialogs stay active off the screen; what counts is what the player sees.
        std::vector<std::string> shown;
        for (const auto& name : active) {
            // The challenge's bar stays for the whole challenge; the flash and the flying book
            // are passing effects.
            if (name == "challengeProgress" || name == "whiteLight" || name == "flyBook") continue;
            if (const engine::Node* panel = ui->Find(name); panel && IsOnScreen(*panel)) {
                shown.push_back(name);
            }
        }
        if (static_cast<int>(shown.size()) > limits_.maxActivePanels) {
            std::string names;
            for (const auto& name : shown) names += (names.empty() ? "" : ", ") + name;
            return std::to_string(shown.size()) + " panels show at once: " + names;
        }
        // The VIP panel's pop-ups belong to it (both shrink away as it closes).
        const engine::Node* vip = ui->vipPanel.Get();
        std::string orphan;
        if (!vip || !vip->IsActiveInHierarchy()) {
            for (const char* name : {"vipDetailsPanel", "vipSkillPanel"}) {
                if (const engine::Node* popUp = ui->Find(name);
                    popUp && engine::IsVisible(*popUp)) {
                    orphan = name;
                }
            }
        }
        orphanPopUpSeconds_ = orphan.empty() ? 0.0 : orphanPopUpSeconds_ + elapsed;
        if (orphanPopUpSeconds_ > limits_.halfOpenGameSeconds) {
            return "the VIP pop-up " + orphan + " has shown without the VIP panel for " +
                   Number(orphanPopUpSeconds_) + " s of game time";
        }
        // A panel whose content sits at scale 0 shows nothing but may still swallow touches.
        std::map<std::string, double> stillHalfOpen;
        for (const auto& name : active) {
            const engine::Node* panel = ui->Find(name);
            const engine::Node* content = panel ? panel->Find("content") : nullptr;
            if (!content || !content->IsActiveSelf()) continue;
            const engine::Vec2 scale = content->LocalScale();
            if (std::fabs(scale.x) > 1e-3f && std::fabs(scale.y) > 1e-3f) continue;
            auto since = halfOpenSince_.find(name);
            const double first = since == halfOpenSince_.end() ? now : since->second;
            if (now - first > limits_.halfOpenGameSeconds) {
                return "the panel " + name + " has been active with its content at scale 0 for " +
                       Number(now - first) + " s of game time";
            }
            stillHalfOpen[name] = first;
        }
        halfOpenSince_ = std::move(stillHalfOpen);
    }

    // The bag column: every item settles inside the screen (sliding in from the top is fine).
    const core::GameManager* running = core::GameManager::instance;
    if (const rewards::BagManager* bag =
            running ? running->GameObject().Find<rewards::BagManager>() : nullptr) {
        std::string outside;
        // The column has no scrolling: past about nine items the slots themselves lie below the
        // screen's edge, and those items wait there until the ones above are taken.
        const engine::Node* column = bag->GetBoxContent();
        const engine::Rect columnRect = column ? engine::WorldRect(*column) : engine::Rect{};
        const float columnTop = columnRect.y + columnRect.height;
        // While a dialog holds an item the children below it keep their old slots.
        const int settled = bag->IsShowRightItemDialog() ? 0 : bag->ItemCount();
        for (int i = 0; i < settled && outside.empty(); ++i) {
            const engine::Node* item = bag->ItemAt(i);
            if (!item || !item->IsActiveInHierarchy()) continue;
            const float slotY = columnTop + rewards::BagManager::ItemAnchoredY(i);
            if (slotY < 0.0f) continue;
            const engine::Rect rect = engine::WorldRect(*item);
            const engine::Vec2 centre = engine::WorldCenter(*item);
            // The column slides off by its width with the right menu: to the right, or to
            // the left on a mirrored screen.
            const float slackLeft = item->IsMirrored() ? rect.width : 0.0f;
            const float slackRight = item->IsMirrored() ? 0.0f : rect.width;
            if (centre.y < 0.0f || centre.y > kCanvasHeight || centre.x < -slackLeft ||
                centre.x > kCanvasWidth + slackRight) {
                outside = "the bag item " + std::to_string(i) + " (" + item->Path() +
                          ") sits at (" + Number(static_cast<double>(centre.x)) + ", " +
                          Number(static_cast<double>(centre.y)) + "), outside the screen";
            }
        }
        // With no bag dialog open every record has its item back in the column (a hint may
        // lift one above its mask meanwhile).
        const core::GameManager* game = core::GameManager::instance;
        const int records = game ? static_cast<int>(game->gameData.bagData.data.size()) : 0;
        if (game && outside.empty() && !bag->IsShowRightItemDialog() && !HintShows(app) &&
            records != bag->ItemCount()) {
            outside = "the bag holds " + std::to_string(records) + " records but its column " +
                      std::to_string(bag->ItemCount()) + " items, with no bag dialog open";
        }
        if (outside.empty()) {
            bagOutsideSeconds_ = 0.0;
        } else {
            bagOutsideSeconds_ += elapsed;
            if (bagOutsideSeconds_ > limits_.bagOutsideGameSeconds) {
                return outside + " for " + Number(bagOutsideSeconds_) + " s of game time";
            }
        }
    }
    return std::nullopt;
}

}  // namespace app
