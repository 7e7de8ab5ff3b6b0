/*
 * Presents the quick-upgrade offer: Attach looks up the parts and builds two paused sequences, and
 * each refresh writes the icon, count and level, then plays the first sequence forwards or
 * backwards. isShowQuickUpgrade remembers which way it last played, so repeated refreshes with the
 * same outcome do not start it again. The second sequence is the icon's pulse, and floating
 * messages are pooled copies of a template that Attach finds or makes. Attach has to run before
 * the other methods have anything to act on.
 */
#include "progression/QuickUpgradeButton.h"

#include "core/Game.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Image.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "progression/Calls.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

using engine::Ease;

// The pool the floating messages are kept in between quick upgrades.
constexpr const char* kMessagePool = "quickUpgradeMessage";

// An empty handle stands for a part the layout lacks, so callers test the handle before using it.
engine::NodeHandle FindHandle(const engine::Node* root, std::string_view name) {
    engine::Node* node = root ? root->FindDeep(name) : nullptr;
    return node ? node->Handle() : engine::NodeHandle{};
}

void SetText(const engine::NodeHandle& node, std::string text) {
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void QuickUpgradeButton::Attach(engine::Node* node) {
    button = node ? node->Handle() : engine::NodeHandle{};
    icon = FindHandle(node, "icon");
    levelText = FindHandle(node, "levelText");
    // The level label may carry either name; "levelText" wins when both exist.
    if (!levelText) levelText = FindHandle(node, "level");
    num = FindHandle(node, "num");
    arrow = FindHandle(node, "arrow");
    messages = FindHandle(node, "messages");
    messageTemplate = FindHandle(messages.Get(), "message");
    if (messages && !messageTemplate) {
        // A holder laid out empty gets a plain label to copy.
        engine::Node& label = messages->CreateChild("message");
        label.EnsureRect().sizeDelta = {420, 60};
        auto& text = label.AddComponent<engine::Text>();
        text.fontSize = 40;
        text.bold = true;
        text.outlineWidth = 3;
        text.wrap = false;
        messageTemplate = label.Handle();
    }
    if (messageTemplate) messageTemplate->SetActive(false);

    engine::TweenRunner* tweens = node ? engine::TweenRunner::Of(*node) : nullptr;
    if (!tweens) return;
    skillUpgradeSequence_ = tweens->CreateSequence();
    // The one sequence shows the button forwards and hides it backwards, so it must not start by
    // itself or be destroyed when it ends.
    skillUpgradeSequence_.SetAutoKill(false).Pause();
    if (icon) {
        skillUpgradeSequence_.Insert(0, tweens->Scale(*icon, 1.0f, 0.08f).SetEase(Ease::Linear));
    }
    // The tweens all start at time 0 and run side by side, so the longest sets the duration: 0.3 s
    // with an arrow, 0.15 s without.
    skillUpgradeSequence_.Insert(0, tweens->Resize(*node, {250, 170}, 0.1f).SetEase(Ease::Linear));
    skillUpgradeSequence_.Insert(0, tweens->Scale(*node, 1.2f, 0.15f).SetEase(Ease::OutBack));
    if (node->HasComponent<engine::Image>()) {
        skillUpgradeSequence_.Insert(
            0, tweens->Tint(*node, engine::Color::White(), 0.15f).SetEase(Ease::Linear));
    }
    if (num) skillUpgradeSequence_.Insert(0, tweens->Fade(*num, 1.0f, 0.1f).SetEase(Ease::Linear));
    if (arrow) {
        skillUpgradeSequence_.Insert(
            0, tweens->Tint(*arrow, engine::Color::White(), 0.3f).SetEase(Ease::Linear));
    }

    // The pulse grows the icon to 1.2 in the first 0.1 s and brings it back in the next. It ends
    // at 1.0, the scale the appearing sequence also leaves the icon at.
    if (icon) {
        quickUpgradeSkillCallBackSequence_ = tweens->CreateSequence();
        quickUpgradeSkillCallBackSequence_.SetAutoKill(false).Pause();
        quickUpgradeSkillCallBackSequence_.Insert(
            0, tweens->Scale(*icon, 1.2f, 0.1f).SetEase(Ease::Linear));
        quickUpgradeSkillCallBackSequence_.Insert(
            0.1f, tweens->Scale(*icon, 1.0f, 0.1f).SetEase(Ease::Linear));
    }
}

void QuickUpgradeButton::RefreshQuickUpgradeSkillsStates(core::Game& game, int count,
                                                         const std::string& iconSprite, int level,
                                                         bool isUpgradeSkill, bool upgradeBoat) {
    isUpgradeBoat = upgradeBoat;
    if (count > 0) {
        badgeCount = count;
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
            image->sprite = iconSprite;
        }
        SetText(num, std::to_string(count));
        SetText(levelText, core::FormatText(calls::Texts().levelBadge, {std::to_string(level)}));
        if (isUpgradeSkill) QuickUpgradeSkillCallBack();
        // Only the change from hidden to shown plays the sequence. Going from 3 affordable
        // purchases to 2 just rewrites the texts above.
        if (!isShowQuickUpgrade) {
            skillUpgradeSequence_.PlayForward();
            isShowQuickUpgrade = true;
            // The guide clears the flag, together with unlocking the sign-in.
            if (core::PlayerPrefsUtils::GetBool(core::Key::isFirstGame, true)) {
                // The preference reads as true until something else is stored, so a new player
                // gets the guide the first time the button appears.
                calls::ShowQuickUpgradeGuide(game);
            }
        }
    } else if (isShowQuickUpgrade) {
        // The icon and the texts are left alone here, so the button keeps its last content while
        // it shrinks away.
        badgeCount = 0;
        skillUpgradeSequence_.PlayBackwards();
        isShowQuickUpgrade = false;
    } else {
        badgeCount = 0;
    }
    // The main screen keeps the same two flags (its dump and its own checks read them).
    ui::UiManager& screen = game.Get<ui::UiManager>();
    // Copied after the branches, so each refresh passes the flags on, whichever case it took.
    screen.isUpgradeBoat = isUpgradeBoat;
    screen.isShowQuickUpgrade = isShowQuickUpgrade;
}

void QuickUpgradeButton::QuickUpgradeSkillCallBack() {
    // A purchase made while a pulse is still running starts the pulse from its beginning again.
    quickUpgradeSkillCallBackSequence_.Restart();
}

void QuickUpgradeButton::ShowQuickUpgradeSkillMessage(const std::string& text) {
    engine::Node* holder = messages.Get();
    const engine::Node* source = messageTemplate.Get();
    if (!holder || !source) return;
    // Quick upgrades come in bursts: the messages are reused rather than copied each time.
    engine::ObjectPool& pool = engine::ObjectPool::Instance();
    const engine::NodeHandle handle = pool.Spawn(*source, kMessagePool, *holder, *holder);
    engine::Node* copy = handle.Get();
    if (!copy) return;
    // A reused message keeps where its last rise ended.
    copy->SetLocalScale(source->LocalScale());
    // The template either carries the text itself or has it on a descendant named "text".
    if (auto* label = copy->GetComponent<engine::Text>()) {
        label->SetText(text);
    } else if (engine::Node* labelNode = copy->FindDeep("text")) {
        if (auto* inner = labelNode->GetComponent<engine::Text>()) inner->SetText(text);
    }
    engine::TweenRunner* tweens = engine::TweenRunner::Of(*copy);
    // Without a runner there would be no OnComplete to give the copy back, so it returns to the
    // pool at once instead of staying on screen.
    if (!tweens) {
        pool.Unspawn(handle);
        return;
    }
    // Four scale legs of 0.15 s last as long as the 0.6 s rise, and an even number of yoyo legs
    // ends at the starting scale. The handle is captured by value, so giving the copy back does
    // not depend on this button.
    tweens->CreateSequence()
        .Insert(0, tweens->AnchorMove(*copy, {0, 80}, 0.6f).SetEase(Ease::Linear))
        .Insert(0, tweens->Scale(*copy, 0.9f, 0.15f)
                       .SetEase(Ease::Linear)
                       .SetLoops(4, engine::LoopType::Yoyo))
        .OnComplete([handle] { engine::ObjectPool::Instance().Unspawn(handle); });
}

}  // namespace progression
