/*
 * Ties the main screen's nodes to named handles, keeps the top bar's counters and the translated
 * texts up to date, and runs delayed hidings that a new showing can call off. The constructor puts
 * the layout under the scene's root, Awake resolves a table of paths into the handle fields and
 * subscribes to the game events, and Start writes the first texts. From then on events drive the
 * counters, while Update drives the queue of dialogs waiting for IsScreenFree. Nodes, scene and
 * task runner may be missing, so the code tests for them and skips the work or runs it at once.
 */
#include "ui/UiManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/money/CountUpText.h"
#include "core/money/GoldNum.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "ui/GuideManager.h"
#include "ui/LayoutTexts.h"
#include "ui/StoryManager.h"
#include "ui/UiSession.h"

namespace ui {

using engine::Node;

// Set in Awake, not in the constructor, so it is still null while the manager exists but has not
// woken.
UiManager* UiManager::instance = nullptr;

namespace {

// The member pointer names a field without an object, so one static table serves whichever manager
// runs LookUpNodes.
struct Lookup {
    const char* path;  // from the canvas root; the field's name is the last segment
    engine::NodeHandle UiManager::*field;
};

// Every node UiManager holds, where the layout puts it. Panels sit directly under the canvas
// root, so their name is their path.
const std::vector<Lookup>& Lookups() {
    // Built on the first call and shared afterwards. A handle without a row here stays empty, and
    // a new panel also needs its name in kPanelNames, or IsScreenFree does not wait for it. Last
    // segments should differ, because searches by name stop at the first match.
    static const std::vector<Lookup> lookups = {
        {"gameCanvas", &UiManager::gameCanvas},
        {"uiTop", &UiManager::uiTop},
        {"uiBottom", &UiManager::uiBottom},
        {"uiLeft", &UiManager::uiLeft},
        {"uiRight", &UiManager::uiRight},
        {"seaAreaDialog", &UiManager::seaAreaDialog},
        {"shopDialog", &UiManager::shopDialog},
        {"upgradeDialog", &UiManager::upgradeDialog},
        {"illustratedBookDialog", &UiManager::illustratedBookDialog},
        {"memberMessagePanel", &UiManager::memberMessagePanel},
        {"unlockMemberPanel", &UiManager::unlockMemberPanel},
        {"noMemberMessagePanel", &UiManager::noMemberMessagePanel},
        {"getNewMemberPanel", &UiManager::getNewMemberPanel},
        {"settingPanel", &UiManager::settingPanel},
        {"upgradeGoodPanel", &UiManager::upgradeGoodPanel},
        {"upgradeGoodMask", &UiManager::upgradeGoodMask},
        {"boxRemindPanel", &UiManager::boxRemindPanel},
        {"openBoxPanel", &UiManager::openBoxPanel},
        {"vipPanel", &UiManager::vipPanel},
        {"vipDetailsPanel", &UiManager::vipDetailsPanel},
        {"vipSkillPanel", &UiManager::vipSkillPanel},
        {"resetPanel", &UiManager::resetPanel},
        {"moneyBoxPanel", &UiManager::moneyBoxPanel},
        {"diamondBoxPanel", &UiManager::diamondBoxPanel},
        {"goodBoxPanel", &UiManager::goodBoxPanel},
        {"fishBookPanel", &UiManager::fishBookPanel},
        {"taskPanel", &UiManager::taskPanel},
        {"shopTurntableIncomePanel", &UiManager::shopTurntableIncomePanel},
        {"adsGainPanel", &UiManager::adsGainPanel},
        {"seaAreaDialog/content/experienceDismiss", &UiManager::experienceDismiss},
        {"whiteLight", &UiManager::whiteLight},
        {"effectsLayer/flyBook", &UiManager::flyBook},
        {"effectsLayer/star", &UiManager::star},
        {"effectsLayer/diamonds", &UiManager::diamonds},
        {"uiTop/diamondTarget", &UiManager::diamondTarget},
        {"challengePanel", &UiManager::challengePanel},
        {"uiTop/challengeProgress", &UiManager::challengeProgress},
        {"challengeVictoryPanel", &UiManager::challengeVictoryPanel},
        {"challengeFailurePanel", &UiManager::challengeFailurePanel},
        {"blindBoxPanel", &UiManager::blindBoxPanel},
        {"treasureHuntPanel", &UiManager::treasureHuntPanel},
        {"treasureDetailsPanel", &UiManager::treasureDetailsPanel},
        {"openDriftingBottlePanel", &UiManager::openDriftingBottlePanel},
        {"offlineRevenuePanel", &UiManager::offlineRevenuePanel},
        {"signInPanel", &UiManager::signInPanel},
        {"dailyTaskPanel", &UiManager::dailyTaskPanel},
        {"upgradeDialog/content/body/pages/page0/shipsScroll/shipsContent",
         &UiManager::shipsContent},
        {"upgradeDialog/content/body/pages/page1/crewScroll/crewContent", &UiManager::crewContent},
        {"upgradeDialog/content/body/pages/page2/equipmentScroll/articleEquipmentContent",
         &UiManager::articleEquipmentContent},
        {"upgradeDialog/content/body/pages/page2/bagScroll/articleBagContent",
         &UiManager::articleBagContent},
        {"seaAreaDialog/content/body/seaAreaContent", &UiManager::seaAreaContent},
        {"seaAreaDialog/content/body/seaAreaContent/pointsContent", &UiManager::pointsContent},
        {"illustratedBookDialog/content/body/illustratedBookScroll/illustratedBookContent",
         &UiManager::illustratedBookContent},
        {"signInPanel/content/body/signInContent", &UiManager::signInContent},
        {"uiLeft/upgrade", &UiManager::upgrade},
        {"uiTop/money/moneyText", &UiManager::moneyText},
        {"uiTop/diamond/diamondText", &UiManager::diamondText},
        {"uiTop/seaProgress/bar/fill", &UiManager::pointProgressFill},
        {"uiTop/seaProgress/seaName", &UiManager::seaName},
        {"uiTop/seaProgress/seaIcon", &UiManager::seaIcon},
        {"uiLeft/vip", &UiManager::vip},
        {"vipContent", &UiManager::vipContent},
    };
    return lookups;
}

// The panels reported as active in the "ui" dump and by ActivePanels, in catalogue order.
constexpr const char* kPanelNames[] = {"seaAreaDialog",
                                       "shopDialog",
                                       "upgradeDialog",
                                       "illustratedBookDialog",
                                       "memberMessagePanel",
                                       "unlockMemberPanel",
                                       "noMemberMessagePanel",
                                       "getNewMemberPanel",
                                       "settingPanel",
                                       "upgradeGoodPanel",
                                       "upgradeGoodMask",
                                       "boxRemindPanel",
                                       "openBoxPanel",
                                       "vipPanel",
                                       "vipDetailsPanel",
                                       "vipSkillPanel",
                                       "resetPanel",
                                       "moneyBoxPanel",
                                       "diamondBoxPanel",
                                       "goodBoxPanel",
                                       "fishBookPanel",
                                       "taskPanel",
                                       "shopTurntableIncomePanel",
                                       "adsGainPanel",
                                       "experienceDismiss",
                                       "whiteLight",
                                       "flyBook",
                                       "challengePanel",
                                       "challengeProgress",
                                       "challengeVictoryPanel",
                                       "challengeFailurePanel",
                                       "blindBoxPanel",
                                       "treasureHuntPanel",
                                       "treasureDetailsPanel",
                                       "openDriftingBottlePanel",
                                       "offlineRevenuePanel",
                                       "signInPanel",
                                       "dailyTaskPanel"};

// The catalogue name of a path: in "uiTop/money/moneyText" the last slash is at index 11, so the
// text from index 12, "moneyText", is returned. A path without a slash, such as "shopDialog",
// comes back whole.
std::string LastSegment(const char* path) {
    std::string text(path);
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

UiManager::UiManager(core::Game& game) : core::Manager(game) {
    LoadLayout();
}

UiManager::~UiManager() {
    // Another manager may have woken since and taken the slot; its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

// Flattens the lookup table into plain strings once; the reference stays valid for the whole run
// because the vector is static.
const std::vector<std::string>& UiManager::LookedUpPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const Lookup& lookup : Lookups()) out.emplace_back(lookup.path);
        return out;
    }();
    return paths;
}

// The node "uiTop" serves as the sign that the screen is loaded. Without that test a second
// manager on the same scene would add a second copy of the regions under the root.
void UiManager::LoadLayout() {
    engine::Scene* scene = game_.Context().scene;
    if (!scene || scene->Find("uiTop")) return;  // no scene, or the screen is there already
    const std::string path = core::Services().contentDir + "/" + kLayoutFile;
    engine::LayoutResult result = engine::LoadLayoutFile(path);
    if (!result.Ok()) {
        // The game still runs (every operation tolerates a missing node); the log says why
        // the screen is empty.
        engine::LogError("main screen layout not loaded: " +
                         (result.error ? result.error->ToString() : path));
        return;
    }
    // The file's root stands for the canvas: its children go straight under the scene's root,
    // so paths read "uiTop/moneyText".
    engine::Node& root = scene->Root();
    while (result.root->ChildCount() > 0) root.AddChild(result.root->Child(0)->Detach());
}

// Runs after the constructor has loaded the layout, which LookUpNodes relies on. The handlers
// subscribed first read the handle fields at the time of the event, so they may be registered
// before those fields are filled.
void UiManager::Awake() {
    instance = this;
    core::GameEvents& events = game_.Events();
    // The subscriptions are kept in members so that they share the manager's lifetime, which the
    // captured `this` needs.
    moneySubscription_ = events.moneyChanged.Subscribe(
        core::SubscriberOrder::TopBar,
        [this](const core::Money&, std::string_view decimal) { RefreshMoneyDecimal(decimal); });
    diamondsSubscription_ = events.diamondsChanged.Subscribe(
        core::SubscriberOrder::TopBar, [this](int count) { RefreshDiamond(count); });
    pointProgressSubscription_ =
        events.pointProgressChanged.Subscribe(core::SubscriberOrder::Late, [this](float fill) {
            // The image is looked up at each event, so a layout without the bar just ignores the
            // change.
            if (engine::Image* bar = GetPointProgressImage()) bar->fillAmount = fill;
        });
    languageSubscription_ = events.languageChanged.Subscribe(
        core::SubscriberOrder::UpgradePanel, [this] { RefreshUpgradeDataLanguageText(); });
    // The handle fields are empty until this call, so whatever needs the nodes has to come after
    // it.
    LookUpNodes();
    BuildTweens();
    BindButtons();
    RegisterOperations();
}

void UiManager::Start() {
    // The index is 0 unless something selected another tab before Start.
    ClickUpgradeTabsForPosition(upgradeTabsIndex);
    SeaAreaBottom();
    RefreshUpgradeDataLanguageText();
}

void UiManager::Update(const engine::FrameTime& frame) {
    // Both clocks are handed on: the game delta can differ from the real one, for example when
    // game time is paused or scaled.
    autoShows_.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
}

namespace {

// Tells whether a layer shows something. An active but empty layer counts as showing nothing; once
// the layer is known to be active in the hierarchy, a child's own flag is enough.
bool AnyChildActive(const Node* layer) {
    if (!layer || !layer->IsActiveInHierarchy()) return false;
    for (const auto& child : layer->Children()) {
        if (child->IsActiveSelf()) return true;
    }
    return false;
}

// A menu is home once its slide has played back to the start (or never played).
bool IsHome(const engine::Sequence& slide) {
    // Both tests are needed: a slide that has finished playing forward is also not playing, but
    // its elapsed time is above zero and the menus are away.
    return !slide.IsPlaying() && slide.ElapsedSeconds() <= 0.0f;
}

}  // namespace

// Answers true only if panels, home menus, guide and story all pass; the first one in the way ends
// the test. It is asked from the queue that Update drives, so it works from the handles gathered
// in panels_ and searches no names.
bool UiManager::IsScreenFree() const {
    // The challenge's running counter stays up through play: it is no dialog.
    const engine::Node* counter = challengeProgress.Get();
    for (const auto& [name, handle] : panels_) {
        const engine::Node* panel = handle->Get();
        if (panel != counter && IsPanelShowing(panel)) return false;
    }
    // A slide counts as busy in both directions, so nothing shows itself while the menus are still
    // on their way back.
    if (!IsHome(bottomMoveTweener) || !IsHome(leftMoveTweener) || !IsHome(rightMoveTweener)) {
        return false;
    }
    const GuideManager& guide = game_.Get<ui::GuideManager>();
    const StoryManager& story = game_.Get<ui::StoryManager>();
    const Node* mask = story.mask.Get();
    // The story's mask and its running intro are tested apart from the story's content, since
    // either can hold the screen while no content child is active.
    return !AnyChildActive(guide.guidePanel.Get()) && !AnyChildActive(story.StoryContent()) &&
           !(mask && mask->IsActiveInHierarchy()) && !story.IsIntroRunning();
}

void UiManager::SeaAreaBottom() {
    Node* list = seaAreaContent.Get();
    Node* content = pointsContent.Get();
    auto* scroll = list ? list->GetComponent<engine::ScrollView>() : nullptr;
    // The test for an empty list also guards the next line, where ChildCount() - 1 would otherwise
    // index before the first child.
    if (!scroll || !content || content->ChildCount() == 0) return;
    core::BaseUtils::Nevigate(*content->Child(content->ChildCount() - 1), *scroll, *list, *content);
}

void UiManager::RefreshAllAdsBtn() {
    // The functions are called without a test for emptiness, unlike the single callback slots, so
    // each entry must hold a callable.
    for (const std::function<void()>& refresh : callbacks_.adButtons) refresh();
    game_.Get<core::GameManager>().RefreshOfflineRevenueAdsBtnStates();
}

// Resolves the table into the handle fields and rebuilds both name lists from scratch, so a
// repeated call leaves no doubled entries. A path that is not found resets its field to an empty
// handle, so no older node stays behind.
void UiManager::LookUpNodes() {
    catalogue_.clear();
    const engine::Scene* scene = game_.Context().scene;
    for (const Lookup& lookup : Lookups()) {
        engine::Node* node = scene ? scene->Find(lookup.path) : nullptr;
        this->*lookup.field = node ? node->Handle() : engine::NodeHandle();
        // The warning is given only if "uiTop" exists. When the layout did not load at all,
        // LoadLayout has logged that once, and a warning for every path would bury it.
        if (!node && scene && scene->Find("uiTop")) {
            engine::LogWarning(std::string("main screen: no node at ") + lookup.path);
        }
        // Stores the address of the field, not a copy of the handle, so a field assigned later is
        // seen by Find and IsPanelShowing's callers too. The addresses tie the catalogue to this
        // object, which must stay where it is in memory.
        catalogue_.emplace_back(LastSegment(lookup.path), &(this->*lookup.field));
    }
    // The panels' handles once, so the per-frame question whether the screen is free
    // compares no names.
    panels_.clear();
    // Walks the names in the outer loop so that panels_ takes the order of kPanelNames, not that
    // of the lookup table. A name missing from the catalogue is passed over without a message.
    for (const char* name : kPanelNames) {
        for (const auto& [entry, handle] : catalogue_) {
            if (entry != name) continue;
            panels_.emplace_back(name, handle);
            break;
        }
    }
}

// Returns nullptr both for an unknown name and for a known one whose handle is empty, so a caller
// cannot tell the two apart.
engine::Node* UiManager::Find(const std::string& name) const {
    for (const auto& [entry, handle] : catalogue_) {
        if (entry == name) return handle->Get();
    }
    return nullptr;
}

bool UiManager::IsPanelShowing(const engine::Node* node) const {
    if (!node || !node->IsActiveInHierarchy()) return false;
    // The dialogs that hide by scale or by sliding away stay active; count them only when
    // they can be seen.
    const engine::Vec2 scale = node->LocalScale();
    // One zero axis is enough to make the panel invisible. The comparison is exact, so a panel
    // still shrinking counts as showing until its scale is really zero.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Only the sea and the shop slide out sideways. One unit of slack absorbs rounding at the end
    // of the slide: on a canvas 1000 wide, an x of 999 or more would count as gone.
    return !((node == seaAreaDialog.Get() || node == shopDialog.Get()) &&
             node->AnchoredPosition().x >= engine::kCanvasWidth - 1.0f);
}

std::vector<std::string> UiManager::ActivePanels() const {
    std::vector<std::string> out;
    for (const auto& [name, handle] : panels_) {
        if (IsPanelShowing(handle->Get())) out.emplace_back(name);
    }
    return out;
}

// --- counters -------------------------------------------------------------------------------

void UiManager::RefreshMoney(const core::Money& money) {
    // Goes through the decimal text so that this call and the moneyChanged event share one
    // formatting path.
    RefreshMoneyDecimal(money.ToString());
}

void UiManager::RefreshMoneyDecimal(std::string_view decimal) {
    // The handle is tested before it is followed, so a missing node and a node without a Text both
    // end in nullptr and leave the counter alone.
    if (auto* text = moneyText ? moneyText->GetComponent<engine::Text>() : nullptr) {
        text->SetText("$" + core::GoldNum(decimal).GoldCountText());
    }
}

void UiManager::RefreshDiamond(int diamond) {
    if (auto* text = diamondText ? diamondText->GetComponent<engine::Text>() : nullptr) {
        // A count begun by CountInDiamondCounter may still be writing to this text. It has to stop
        // first, or its next step would overwrite the value set below.
        core::CountUpText::StopOn(*diamondText);
        // Widened before the subtraction so that the difference cannot overflow an int. With 120
        // credited and 20 in flight the bar reads 100.
        text->SetText(std::to_string(static_cast<long long>(diamond) - diamondsInFlight_));
    }
}

// Call it after the diamonds are credited: the refresh subtracts them from the credited total, so
// the visible number stays as it was before the reward. Each hold needs a matching release, or the
// counter stays too low.
void UiManager::HoldDiamondCounter(int num) {
    if (num <= 0) return;
    diamondsInFlight_ += num;
    RefreshDiamond(game_.Get<core::GameManager>().GetDiamondsNum());
}

void UiManager::ReleaseDiamondCounter(int num) {
    if (num <= 0) return;
    // Clamped at zero so that releasing more than was held cannot make the counter show diamonds
    // the player does not have.
    diamondsInFlight_ = std::max(0, diamondsInFlight_ - num);
    RefreshDiamond(game_.Get<core::GameManager>().GetDiamondsNum());
}

// Example: 120 credited with 20 in flight gives shownBefore 100; the release makes shownAfter 120,
// the text goes back to 100 and 20 steps of one follow. A reward of 500 also takes 20 steps, about
// 25 each.
void UiManager::CountInDiamondCounter(int num) {
    if (num <= 0) return;
    const int credited = game_.Get<core::GameManager>().GetDiamondsNum();
    const int shownBefore = credited - diamondsInFlight_;
    // The release also stops an older count on this text and writes the final number, so the
    // counter is right even if no new count starts below.
    ReleaseDiamondCounter(num);
    const int shownAfter = credited - diamondsInFlight_;
    auto* text = diamondText ? diamondText->GetComponent<engine::Text>() : nullptr;
    // The two are equal when nothing was in flight, as the release then had nothing to take away.
    // The released value is already on screen and there is nothing to count.
    if (!text || shownAfter == shownBefore) return;
    // Puts the old number back in the same call, so the final one written by the release is not
    // seen before the count begins.
    text->SetText(std::to_string(shownBefore));
    // One diamond a step for small rewards; large ones count in twenty steps.
    constexpr int kMostSteps = 20;
    const int added = shownAfter - shownBefore;
    // The step count stays between 1 and kMostSteps, so it can never be zero; a reward of 5 takes
    // 5 steps.
    core::BaseUtils::Change(shownBefore, added, std::clamp(std::abs(added), 1, kMostSteps), *text);
}

engine::Image* UiManager::GetPointProgressImage() const {
    return pointProgressFill ? pointProgressFill->GetComponent<engine::Image>() : nullptr;
}

// --- language -------------------------------------------------------------------------------

void UiManager::RefreshMenuLanguageText() {
    // The captions under the home menu buttons, in the order of the table's menuNames, and
    // the panels' titles.
    static constexpr const char* kMenuButtonLabels[] = {
        "uiBottom/upgradeBtn/label", "uiBottom/crewBtn/label",  "uiBottom/goodsBtn/label",
        "uiBottom/seaBtn/label",     "uiBottom/shopBtn/label",  "uiBottom/treasureHuntBtn/label",
        "uiLeft/vip/label",          "uiLeft/bookBtn/label",    "uiLeft/dailyTaskBtn/label",
        "uiLeft/signInBtn/label",    "uiRight/settingBtn/label"};
    const engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    // The panels whose titles no feature writes, in the order of the table's panelTitles.
    static constexpr const char* kPanelTitleOrder[] = {"adsGainPanel",
                                                       "blindBoxPanel",
                                                       "boxRemindPanel",
                                                       "challengeFailurePanel",
                                                       "challengePanel",
                                                       "challengeVictoryPanel",
                                                       "dailyTaskPanel",
                                                       "diamondBoxPanel",
                                                       "fishBookPanel",
                                                       "getNewMemberPanel",
                                                       "goodBoxPanel",
                                                       "illustratedBookDialog",
                                                       "memberMessagePanel",
                                                       "moneyBoxPanel",
                                                       "noMemberMessagePanel",
                                                       "openDriftingBottlePanel",
                                                       "resetPanel",
                                                       "seaAreaDialog",
                                                       "shopDialog",
                                                       "shopTurntableIncomePanel",
                                                       "signInPanel",
                                                       "taskPanel",
                                                       "treasureDetailsPanel",
                                                       "treasureHuntPanel",
                                                       "upgradeGoodPanel",
                                                       "vipDetailsPanel",
                                                       "vipPanel",
                                                       "vipSkillPanel"};
    // Titles are matched to panels by index alone, so the table's panelTitles and kPanelTitleOrder
    // must change together; one entry inserted in the middle shifts every title after it.
    const std::vector<std::string> titles = PanelTitleTexts();
    // Stops at the shorter of the two lists, so a table with too few or too many titles does no
    // harm.
    for (std::size_t i = 0; i < titles.size() && i < std::size(kPanelTitleOrder); ++i) {
        engine::Node* panel = scene->Root().FindDeep(kPanelTitleOrder[i]);
        // Panels come in two shapes: with the header inside a scaled "content" node, or directly
        // under the panel. The second path is tried only when the first finds nothing.
        engine::Node* title = panel ? panel->Find("content/header/title") : nullptr;
        if (panel && !title) title = panel->Find("header/title");
        auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
        if (text && !titles[i].empty()) text->SetText(titles[i]);
    }
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        ApplyLayoutTexts(scene->Root(), *texts);
    }
    const std::vector<std::string> captions = MenuCaptionTexts();
    for (std::size_t i = 0; i < captions.size() && i < std::size(kMenuButtonLabels); ++i) {
        engine::Node* label = scene->Find(kMenuButtonLabels[i]);
        auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        // An empty caption leaves the text already there, so a gap in the table does not blank a
        // button.
        if (text && !captions[i].empty()) text->SetText(captions[i]);
    }
}

// Runs from Start and on each language change. It writes the menu captions and panel titles first,
// then the texts of the two tabbed dialogs.
void UiManager::RefreshUpgradeDataLanguageText() {
    RefreshMenuLanguageText();
    if (!upgradeDialog) return;
    const std::string title = UpgradeTitleText();
    if (engine::Node* node = upgradeDialog->Find("content/header/title"); node && !title.empty()) {
        if (auto* text = node->GetComponent<engine::Text>()) text->SetText(title);
    }
    // A table with fewer tab labels than tabs leaves the remaining tabs as they are.
    const std::vector<std::string> tabs = UpgradeTabTexts();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        engine::Node* label =
            upgradeDialog->Find("content/body/tabs/tab" + std::to_string(i) + "/label");
        // Tabs are numbered without gaps from tab0, so the first missing label means the dialog
        // has no more tabs and the table's remaining texts have no place.
        if (!label) break;
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(tabs[i]);
    }
    // The fish book's tabs are re-texted with them: both change only with the language.
    if (!illustratedBookDialog) return;
    const std::vector<std::string> bookTabs = BookTabTexts();
    for (std::size_t i = 0; i < bookTabs.size(); ++i) {
        engine::Node* label =
            illustratedBookDialog->Find("content/body/tabs/bookTab" + std::to_string(i) + "/label");
        // Here a missing label is passed over and the loop goes on, unlike the upgrade tabs above.
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetText(bookTabs[i]);
    }
}

// --- plumbing -------------------------------------------------------------------------------

engine::TweenRunner* UiManager::Tweens() const {
    // Fetched from the scene at each call instead of being kept, so no pointer has to be renewed.
    // Callers must expect nullptr when there is no scene or no such service.
    const engine::Scene* scene = game_.Context().scene;
    return scene ? scene->GetService<engine::TweenRunner>() : nullptr;
}

engine::TaskRunner* UiManager::Tasks() const {
    const engine::Scene* scene = game_.Context().scene;
    return scene ? scene->GetService<engine::TaskRunner>() : nullptr;
}

// Without a task runner the call runs before this method returns, so callers must not count on
// anything they do afterwards happening first.
void UiManager::After(float delaySeconds, std::function<void()> call) {
    if (engine::TaskRunner* tasks = Tasks()) {
        // The owner ties the task to life_, which is what lets the callbacks capture `this`: they
        // do not run once the manager is gone.
        tasks->After(delaySeconds, std::move(call), engine::Owner(life_));
    } else {
        call();  // no task runner (bare test scenes): nothing to wait for
    }
}

void UiManager::HideAfter(const engine::NodeHandle& node, float delaySeconds,
                          std::function<void()> call) {
    // An empty handle gives nothing to find the hiding by later, so it becomes an ordinary delayed
    // call that CancelPendingHide cannot stop.
    if (!node) {
        After(delaySeconds, std::move(call));
        return;
    }
    // Keeps the list at one hiding per node. Hiding a node twice drops the first callback and
    // starts the delay afresh, so the callback given last is the one that runs.
    CancelPendingHide(node);
    engine::TaskRunner* tasks = Tasks();
    if (!tasks) {
        call();  // no task runner (bare test scenes): nothing to wait for
        return;
    }
    // A task that has run does not take its entry out of the list. Sweeping finished ones here,
    // before each addition, keeps the list from growing over a long session.
    std::erase_if(pendingHides_, [](const PendingHide& hide) { return !hide.task.IsPending(); });
    pendingHides_.push_back(
        {node, tasks->After(delaySeconds, std::move(call), engine::Owner(life_))});
}

// Has to be called when a node is shown again. If the shop reopens 0.1 s into its 0.25 s slide,
// this stops the callback that would move the VIP button back under the departing left menu. With
// no hiding pending it does nothing.
void UiManager::CancelPendingHide(const engine::NodeHandle& node) {
    if (!node) return;
    std::erase_if(pendingHides_, [&node](const PendingHide& hide) {
        if (hide.node != node) return false;
        // Removing the entry alone would only forget the task; cancelling it is what keeps the
        // callback from running.
        hide.task.Cancel();
        return true;
    });
}

}  // namespace ui
