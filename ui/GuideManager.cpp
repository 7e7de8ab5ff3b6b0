#include "ui/GuideManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "core/LanguageManager.h"
#include "core/faces/BagColumnFace.h"
#include "core/faces/QuickUpgradeFace.h"
#include "core/faces/SignInFace.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "ui/StoryManager.h"
#include "ui/UiManager.h"

namespace ui {
namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

constexpr float kGoNextSeaSeconds = 4.0f;
constexpr float kFishExperienceSeconds = 3.0f;
constexpr std::size_t kGuideEntries = 10;
// The hand sits this far from the widget's edge and bobs towards it.
constexpr float kHandGap = 12.0f;
constexpr float kHandBob = 26.0f;
// The message box keeps this far from the widget's centre, inside the screen.
constexpr float kMessageOffset = 360.0f;
constexpr float kMessageLowest = 280.0f;
constexpr float kMessageHighest = 1560.0f;
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
// Widgets whose centre is this low get the hand from above.
constexpr float kHandFromAboveBelowY = 520.0f;

// The hints' names in the screen's queue.
constexpr const char* kQuickUpgradeRequest = "quickUpgradeGuide";
constexpr const char* kTaskRequest = "taskGuide";

// A key that was never stored reads as true, so a fresh installation counts as the first time.
bool FirstTime(const char* key) {
    return core::PlayerPrefsUtils::GetBool(key, true);
}

// The world rectangle of a node's rect at its full size: a widget may still be growing in
// (the quick upgrade starts at scale 0), so its own scale is left out.
engine::Rect WorldRect(const Node& node) {
    // With a local x of -50, a width of 100, a parent scale of 2 and the pivot at 300, the result
    // runs from 200 to 400. A node without a rect gives an empty one at its position. Taking the
    // minimum and the absolute difference keeps the size positive when a scale is negative.
    const engine::Rect local = node.HasRect() ? node.LocalRect() : engine::Rect{};
    const Vec2 scale = node.Parent() ? node.Parent()->LossyScale() : Vec2{1.0f, 1.0f};
    const Vec2 pivot = node.Position();
    const Vec2 a{pivot.x + local.x * scale.x, pivot.y + local.y * scale.y};
    const Vec2 b{pivot.x + (local.x + local.width) * scale.x,
                 pivot.y + (local.y + local.height) * scale.y};
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Whether a menu widget cannot be lifted for a hint yet: its menu slides off the screen while a
// panel is open, and a lifted widget keeps its place, so lifted now it would stay out of reach
// under a shade that takes every touch. The hint waits until the menu is back and at rest.
bool OutOfReach(const Node& widget, const engine::Sequence& menuSlide) {
    // Only the horizontal middle is tested, because the menus slide sideways. A widget that sticks
    // out over the edge still counts as reachable while its middle lies within 0 to 1080.
    const engine::Rect area = WorldRect(widget);
    const float middle = area.x + area.width * 0.5f;
    return menuSlide.IsPlaying() || middle < 0.0f || middle > kCanvasWidth;
}

// Puts the panel's message beside the widget (above it when it is low on the screen) and the
// hand against it, bobbing.
void PlaceBeside(Node& panel, const Node& widget, engine::Owner owner) {
    const engine::Rect area = WorldRect(widget);
    const Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    Node* message = panel.Find("message");
    if (!message) message = panel.Find("messageBox");
    if (message) {
        // A widget centred at 300 gets its message at 660, and one at 1400 gets it at 1040. The
        // clamp matters near the ends: a centre at 2000 asks for 1640 and gets 1560.
        const float y = centre.y < 1100.0f ? centre.y + kMessageOffset : centre.y - kMessageOffset;
        message->SetPosition({kCanvasWidth * 0.5f, std::clamp(y, kMessageLowest, kMessageHighest)});
    }
    Node* hand = panel.Find("hand");
    if (!hand) return;
    // The old bob has to end before the hand is placed, or it would go on moving the hand from its
    // former position.
    engine::tweens::Kill(*hand);
    const bool fromAbove = centre.y < kHandFromAboveBelowY;
    // The sprite points up with its finger tip at the pivot; turned over it points down.
    hand->SetLocalRotation(fromAbove ? 180.0f : 0.0f);
    // For a widget centred at 400 and 100 high the hand sits above, at 450 + 12 = 462. One centred
    // at 800 with the same height gets it below, at 750 - 12 = 738.
    const float edge = fromAbove ? area.y + area.height + kHandGap : area.y - kHandGap;
    hand->SetPosition({centre.x, edge});
    hand->SetAsLastSibling();
    if (engine::TweenRunner* runner = engine::TweenRunner::Of(*hand)) {
        // The swing leads away from the widget and back, so the finger comes closest at the gap
        // and never covers the widget.
        const float away = fromAbove ? kHandBob : -kHandBob;
        runner->AnchorMoveY(*hand, hand->AnchoredPosition().y + away, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo)
            .SetLink(owner);
    }
}

// Moves the panel's message past the hand's far end, away from the widget: for a widget at the
// edge of a dialog whose own texts the message beside it would cover. Kept inside the screen.
void PlaceMessageBeyondHand(Node& panel) {
    Node* message = panel.Find("message");
    if (!message) message = panel.Find("messageBox");
    const Node* hand = panel.Find("hand");
    if (!message || !hand) return;
    const float half = (message->HasRect() ? message->LocalRect().height : 0.0f) * 0.5f;
    const float handLength = hand->HasRect() ? hand->LocalRect().height : 0.0f;
    const float tip = hand->Position().y;
    // The hand points up from below its tip, or (turned over) down from above it.
    const bool fromBelow = std::abs(hand->LocalRotation()) < 90.0f;
    const float reach = handLength + kHandBob + kHandGap + half;
    const float y = fromBelow ? tip - reach : tip + reach;
    message->SetPosition(
        {kCanvasWidth * 0.5f, std::clamp(y, half + kHandGap, kCanvasHeight - half)});
}

}  // namespace

GuideManager::~GuideManager() = default;

// --- life ---------------------------------------------------------------------------------------

void GuideManager::Awake() {
    languageSubscription_ = game_.Events().languageChanged.Subscribe(
        core::SubscriberOrder::Guides, [this] { RefreshLanguageText(); });
    isQuiet = !game_.Context().guides;
    ReconcileFirstGameWithSignIn();
    FindNodes();
    RegisterOperations();
}

void GuideManager::EndFirstGame() {
    game_.Get<core::SignInFace>().UnlockSignIn();
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
}

void GuideManager::ReconcileFirstGameWithSignIn() {
    const bool firstGame = FirstTime(core::Key::isFirstGame);
    core::SignInFace& signIn = game_.Get<core::SignInFace>();
    const bool signInOpen = signIn.IsShowSignIn();
    if (signInOpen && firstGame) {
        engine::LogInfo("first game: over, as the sign-in is open");
        core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
    } else if (!signInOpen && !firstGame && !isQuiet) {
        engine::LogInfo("sign-in: unlocked, as the first game is over");
        signIn.UnlockSignIn();
    }
}

void GuideManager::Start() {
    RefreshLanguageText();
}

// The shop, sea and new-member hints each test their own key through FirstTime, so after this call
// they return at once.
void GuideManager::StoreFirstTimeFlagsSeen() {
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowShopGuide, false);
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowSeaGuide, false);
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowGetNewMemberGuide, false);
}

void GuideManager::FindNodes() {
    engine::Scene* scene = game_.Context().scene;
    // Without a scene the handles stay empty, and Lift then refuses each hint.
    if (!scene) return;
    const Node& root = scene->Root();
    const auto handle = [](Node* node) { return node ? node->Handle() : NodeHandle(); };
    const auto deep = [&root](const char* name) { return root.FindDeep(name); };
    // Finds a named node anywhere in the scene and follows a fixed path from there, so short names
    // such as "upgrade" are only matched below the right parent.
    const auto below = [&deep](const char* name, const char* path) -> Node* {
        Node* parent = deep(name);
        return parent ? parent->Find(path) : nullptr;
    };
    Node* layer = deep("guidePanel");
    guidePanel = handle(layer);
    const auto panel = [layer, &handle](const char* name) {
        return handle(layer ? layer->Find(name) : nullptr);
    };
    quickUpgradePanel = panel("quickUpgradePanel");
    taskPanel = panel("taskGuidePanel");
    shopGuidePanel = panel("shopGuidePanel");
    goNextSeaPanel = panel("goNextSeaPanel");
    fishExperiencePanel = panel("fishExperiencePanel");
    getNewMemberPanel = panel("getNewMemberGuidePanel");
    collectFishExperiencePanel = panel("collectFishExperiencePanel");

    upgradeContent = handle(below("uiLeft", "upgrade"));
    shopContent = handle(below("shopDialog", "content/body/turntable/spin"));
    goNextSeaContent = handle(below("pointMessageDialog", "goButton"));
    fishExperienceContent = handle(below("fishExperienceDialog", "returnBtn"));
    // Both hints point at the sea dialog's return button, and can at the same time (the
    // fish-experience hint follows the next-sea hint 4 s in): the loans pass it between them.
    collectFishExperienceContent = fishExperienceContent;
    getNewMemberContent = handle(below("getNewMemberPanel", "content/body/unlock"));
    // The collecting hint has no timer: a tap on its shade lets the player out of it too.
    if (Node* shade = collectFishExperiencePanel.Get()) {
        if (auto* button = shade->GetComponent<engine::Button>()) {
            button->SetHandler([this] { HideCollectFishExperienceGuide(); });
        }
    }
}

void GuideManager::RefreshLanguageText() {
    const core::LanguageData* texts = core::CurrentTexts();
    if (!texts) return;
    const auto& lines = texts->guideContent;
    const auto write = [&lines](const NodeHandle& panel, const char* path, std::size_t entry) {
        Node* node = panel.Get();
        if (node && entry < lines.size()) engine::SetText(node->Find(path), lines[entry]);
    };
    write(quickUpgradePanel, "message/message0", 0);
    write(quickUpgradePanel, "message/message1", 1);
    write(quickUpgradePanel, "message/message2", 2);
    write(goNextSeaPanel, "messageBox/message", 3);
    write(fishExperiencePanel, "messageBox/message", 4);
    write(getNewMemberPanel, "message/message0", 5);
    write(getNewMemberPanel, "message/message1", 6);
    write(shopGuidePanel, "messageBox/message", 7);
    write(collectFishExperiencePanel, "messageBox/message", 8);
    if (Node* story = game_.Get<ui::StoryManager>().StoryContent();
        story && story->ChildCount() > 2) {
        if (lines.size() >= kGuideEntries) {
            engine::SetText(story->Child(2)->Find("messageBg/message"), lines[kGuideEntries - 1]);
        }
    }
}

// --- lifting and dropping -----------------------------------------------------------------------

bool GuideManager::Lift(const NodeHandle& panel, const NodeHandle& widget, NodeHandle& parent,
                        Node* target, bool first, const Node* pointAt) {
    Node* shown = panel.Get();
    Node* lifted = widget.Get();
    if (!shown || !lifted || !lifted->Parent()) return false;
    if (Node* layer = guidePanel.Get()) layer->SetActive(true);
    shown->SetActive(true);
    // Placed before the lift: the quick upgrade's button rides in the message node.
    PlaceBeside(*shown, pointAt ? *pointAt : *lifted, engine::Owner(life_));
    loans_.Lend(*lifted, *shown, target ? *target : *shown, first);
    if (Node* home = loans_.Home(*lifted)) parent = home->Handle();
    if (Node* hand = shown->Find("hand")) hand->SetAsLastSibling();
    return true;
}

void GuideManager::Drop(const NodeHandle& panel, const NodeHandle& widget) {
    Node* shown = panel.Get();
    if (!shown) return;
    loans_.GiveBack(widget, *shown);
    if (Node* hand = shown->Find("hand")) engine::tweens::Kill(*hand);
    shown->SetActive(false);
}

// --- the hints ----------------------------------------------------------------------------------

void GuideManager::ShowQuickUpgradeGuide() {
    if (isShowQuickUpgradeGuide) return;
    EndFirstGame();
    // The button rides the left menu: lifted while its menu is away, it would stay out of
    // reach under a shade that takes every touch.
    game_.Get<ui::UiManager>().AutoShows().Request(
        kQuickUpgradeRequest, [this] { LiftQuickUpgradeGuide(); },
        [this] {
            const Node* button = upgradeContent.Get();
            return !button || !OutOfReach(*button, game_.Get<ui::UiManager>().leftMoveTweener);
        });
}

void GuideManager::LiftQuickUpgradeGuide() {
    if (isShowQuickUpgradeGuide) return;
    Node* panel = quickUpgradePanel.Get();
    // A button no longer offering anything (the money went on something else while the hint
    // waited) is nothing to point at; the sign-in the hint leads to comes all the same.
    if (!game_.Get<core::QuickUpgradeFace>().IsQuickUpgradeOffered() ||
        !Lift(quickUpgradePanel, upgradeContent, upgradeContentParent,
              panel ? panel->Find("message") : nullptr, true)) {
        game_.Get<core::SignInFace>().OpenSignIn();
        return;
    }
    isShowQuickUpgradeGuide = true;
}

void GuideManager::HideQuickUpgradeGuide() {
    if (!isShowQuickUpgradeGuide) return;
    isShowQuickUpgradeGuide = false;
    Drop(quickUpgradePanel, upgradeContent);
    game_.Get<core::SignInFace>().OpenSignIn();
}

bool GuideManager::IsQuickUpgradeGuidePending() const {
    return isShowQuickUpgradeGuide ||
           game_.Get<ui::UiManager>().AutoShows().IsWaiting(kQuickUpgradeRequest);
}

void GuideManager::ShowTaskGuide() {
    if (isQuiet || isShowQuickUpgradeGuide || isShowTaskGuide) return;
    // The item rides the right menu; it waits for the menu to be back, as the quick upgrade.
    game_.Get<ui::UiManager>().AutoShows().Request(
        kTaskRequest, [this] { LiftTaskGuide(); },
        [this] {
            Node* list = game_.Get<core::BagColumnFace>().GetBoxContent();
            return !list || list->ChildCount() == 0 ||
                   !OutOfReach(*list->Child(0), game_.Get<ui::UiManager>().rightMoveTweener);
        });
}

void GuideManager::LiftTaskGuide() {
    if (isShowQuickUpgradeGuide || isShowTaskGuide) return;
    Node* list = game_.Get<core::BagColumnFace>().GetBoxContent();
    if (!list || list->ChildCount() == 0) return;
    // The column is lifted whole, by its view: the bag places, counts and binds its items by
    // their order in the column, which must not lose one while items come and go under the hint.
    // Any item's tap ends the hint; the hand points at the first.
    Node* view = list->Parent();
    if (!view) return;
    taskContent = view->Handle();
    if (Lift(taskPanel, taskContent, taskParent, nullptr, false, list->Child(0))) {
        isShowTaskGuide = true;
    }
}

void GuideManager::HideTaskGuide() {
    game_.Get<ui::UiManager>().AutoShows().Cancel(kTaskRequest);
    if (!isShowTaskGuide) return;
    isShowTaskGuide = false;
    Drop(taskPanel, taskContent);
}

void GuideManager::ShowFirstShopGuide() {
    if (isShowFirstShopGuide || !FirstTime(core::Key::isFirstShowShopGuide)) return;
    if (!Lift(shopGuidePanel, shopContent, shopParent)) return;
    isShowFirstShopGuide = true;
    // Stored only after the lift worked, so a failed lift leaves the hint available for the next
    // opening.
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowShopGuide, false);
}

void GuideManager::HideFirstShopGuide() {
    if (!isShowFirstShopGuide) return;
    isShowFirstShopGuide = false;
    Drop(shopGuidePanel, shopContent);
}

void GuideManager::ShowGoNextSeaGuide() {
    if (isShowGoNextSeaGuide || !FirstTime(core::Key::isFirstShowSeaGuide)) return;
    // Stored before the lift, unlike the shop hint, so this one counts as used even if its panel
    // or button cannot be found.
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowSeaGuide, false);
    if (!Lift(goNextSeaPanel, goNextSeaContent, goNextSeaParent)) return;
    isShowGoNextSeaGuide = true;
    engine::Scene* scene = game_.Context().scene;
    auto* tweens = scene ? scene->GetService<engine::TweenRunner>() : nullptr;
    // Without a tween runner there is nothing to time the 4 seconds, so the next hint follows at
    // once. The tag lets HideGoNextSeaGuide find the running interval and finish it early.
    if (tweens) {
        tweens->Interval(kGoNextSeaSeconds)
            .SetTag(kGoNextSeaTag)
            .SetLink(engine::Owner(life_))
            .OnComplete([this] { ShowFishExperienceGuide(); });
    } else {
        ShowFishExperienceGuide();
    }
}

void GuideManager::HideGoNextSeaGuide() {
    if (!isShowGoNextSeaGuide) return;
    engine::Scene* scene = game_.Context().scene;
    auto* tweens = scene ? scene->GetService<engine::TweenRunner>() : nullptr;
    // Its end brings the fish-experience hint, which dismisses this one first.
    if (tweens) tweens->CompleteTag(kGoNextSeaTag);
    if (isShowGoNextSeaGuide) {
        isShowGoNextSeaGuide = false;
        Drop(goNextSeaPanel, goNextSeaContent);
    }
}

void GuideManager::ShowFishExperienceGuide() {
    if (isShowGoNextSeaGuide) {
        isShowGoNextSeaGuide = false;
        Drop(goNextSeaPanel, goNextSeaContent);
    }
    if (isShowFishExperienceGuide) return;
    if (!Lift(fishExperiencePanel, fishExperienceContent, fishExperienceParent)) return;
    isShowFishExperienceGuide = true;
    After(
        kFishExperienceSeconds, [this] { HideFishExperienceGuide(); }, life_);
}

void GuideManager::HideFishExperienceGuide() {
    if (!isShowFishExperienceGuide) return;
    isShowFishExperienceGuide = false;
    Drop(fishExperiencePanel, fishExperienceContent);
}

void GuideManager::ShowFirstGetNewMemberGuide() {
    if (isShowFirstGetNewMemberGuide || !FirstTime(core::Key::isFirstShowGetNewMemberGuide)) {
        return;
    }
    core::PlayerPrefsUtils::SetBool(core::Key::isFirstShowGetNewMemberGuide, false);
    if (Lift(getNewMemberPanel, getNewMemberContent, getNewMemberParent)) {
        isShowFirstGetNewMemberGuide = true;
        // Beside the hire button it would cover the offer's own name and message.
        if (Node* panel = getNewMemberPanel.Get()) PlaceMessageBeyondHand(*panel);
    }
}

void GuideManager::HideFirstGetNewMemberGuide() {
    if (!isShowFirstGetNewMemberGuide) return;
    isShowFirstGetNewMemberGuide = false;
    Drop(getNewMemberPanel, getNewMemberContent);
}

void GuideManager::ShowCollectFishExperienceGuide() {
    if (isQuiet || isShowCollectFishExperienceGuide) return;
    // It takes over from a fish-experience hint still pointing at the same button.
    HideFishExperienceGuide();
    // Without the hide above, Lift would save the fish-experience panel as the button's parent,
    // and dismissing this hint would put the button back into a hidden panel.
    if (Lift(collectFishExperiencePanel, collectFishExperienceContent,
             collectFishExperienceParent)) {
        isShowCollectFishExperienceGuide = true;
    }
}

void GuideManager::HideCollectFishExperienceGuide() {
    if (!isShowCollectFishExperienceGuide) return;
    isShowCollectFishExperienceGuide = false;
    Drop(collectFishExperiencePanel, collectFishExperienceContent);
}

// --- script -------------------------------------------------------------------------------------

void GuideManager::RegisterOperations() {
    engine::script::ScopedOperations& operations = game_.Operations();
    const auto add = [this, &operations](const char* name, void (GuideManager::*method)()) {
        operations.Add(std::string("GuideManager.") + name, [this, method] { (this->*method)(); });
    };
    const auto query = [this, &operations](const char* name, bool (GuideManager::*method)() const) {
        operations.Add(std::string("GuideManager.") + name,
                       [this, method] { return (this->*method)(); });
    };
    add("RefreshLanguageText", &GuideManager::RefreshLanguageText);
    add("ShowQuickUpgradeGuide", &GuideManager::ShowQuickUpgradeGuide);
    add("HideQuickUpgradeGuide", &GuideManager::HideQuickUpgradeGuide);
    add("ShowTaskGuide", &GuideManager::ShowTaskGuide);
    add("HideTaskGuide", &GuideManager::HideTaskGuide);
    add("ShowFirstShopGuide", &GuideManager::ShowFirstShopGuide);
    add("HideFirstShopGuide", &GuideManager::HideFirstShopGuide);
    add("ShowGoNextSeaGuide", &GuideManager::ShowGoNextSeaGuide);
    add("HideGoNextSeaGuide", &GuideManager::HideGoNextSeaGuide);
    add("ShowFishExperienceGuide", &GuideManager::ShowFishExperienceGuide);
    add("HideFishExperienceGuide", &GuideManager::HideFishExperienceGuide);
    add("ShowFirstGetNewMemberGuide", &GuideManager::ShowFirstGetNewMemberGuide);
    add("HideFirstGetNewMemberGuide", &GuideManager::HideFirstGetNewMemberGuide);
    add("ShowCollectFishExperienceGuide", &GuideManager::ShowCollectFishExperienceGuide);
    add("HideCollectFishExperienceGuide", &GuideManager::HideCollectFishExperienceGuide);
    query("IsShowQuickUpgradeGuide", &GuideManager::IsShowQuickUpgradeGuide);
    query("IsShowTaskGuide", &GuideManager::IsShowTaskGuide);
    query("IsShowFirstShopGuide", &GuideManager::IsShowFirstShopGuide);
    query("IsShowGoNextSeaGuide", &GuideManager::IsShowGoNextSeaGuide);
    query("IsShowFishExperienceGuide", &GuideManager::IsShowFishExperienceGuide);
    query("IsShowFirstGetNewMemberGuide", &GuideManager::IsShowFirstGetNewMemberGuide);
    query("IsShowCollectFishExperienceGuide", &GuideManager::IsShowCollectFishExperienceGuide);
    query("IsQuiet", &GuideManager::IsQuiet);
    operations.Add("GuideManager.SetQuiet", [this](bool quiet) { SetQuiet(quiet); });
}

}  // namespace ui
