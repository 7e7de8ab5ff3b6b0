// The treasure hunt's views: the bottle that opens, the fragment view, the clue reel and the
// full map inside openDriftingBottlePanel, and the fills of the hunt and details panels.
#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/data/TreasureData.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "engine/scene/Button.h"
#include "engine/scene/FadeAlpha.h"
#include "engine/scene/Image.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/BagManager.h"
#include "rewards/TreasureHuntManager.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Vec2;

// Slider value of the rolled-up reel. The bottle reset, the start of UnfoldReel and the end of
// PutAwayReel share it, so a reel folded away and one about to open look the same.
constexpr float kReelRestValue = 0.05f;
constexpr Color kFound{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMissing{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color kGreen{0.25f, 0.73f, 0.31f, 1.0f};
constexpr Color kGray{0.54f, 0.59f, 0.64f, 1.0f};
constexpr int kFragmentColumns = 4;

// --- small builders ---

Node& Stretch(Node& parent, const char* name) {
    Node& node = parent.CreateChild(name);
    node.EnsureRect();
    node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    node.SetSizeDelta({0.0f, 0.0f});
    return node;
}

engine::Image& Picture(Node& node, const char* sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void SetScale(Node* node, float scale) {
    if (node) node->SetLocalScale(scale);
}

const core::LanguageData* Texts() {
    return core::CurrentTexts();
}

// A null node or one without a Button is skipped, so callers can pass the result of a lookup
// unchecked.
void BindTo(Node* node, std::function<void()> handler) {
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->SetHandler(std::move(handler));
}

}  // namespace

// --- the views -----------------------------------------------------------------------------------

void TreasureHuntManager::FindBottleViews(Node& panel) {
    // The views come with the panel's layout; a panel without them shows nothing here.
    const auto find = [&panel](const char* name) {
        // Handles rather than pointers: the methods here call Get() at each use and check for
        // null, so a view that is absent or already destroyed is passed over.
        Node* found = panel.Find(name);
        return found ? found->Handle() : engine::NodeHandle{};
    };
    bottle = find("bottleOpen");
    fragmentView = find("fragmentView");
    reel = find("reel");
    fullMap = find("fullMap");
}

// Adds the grid of fragment pieces to the hunt panel's map, row by row from the top left;
// InitFragmentData tints them by position. The check for an existing "fragments" child makes a
// second call change nothing.
void TreasureHuntManager::BuildHuntViews() {
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    if (Node* hunt = ui.Find("treasureHuntPanel")) {
        Node* map = hunt->Find("content/body/map");
        if (map && !map->Find("fragments")) {
            Node& row = Stretch(*map, "fragments");
            // At least one piece, so that `rows` is never 0 when the height is divided by it. The
            // row count rounds up: 10 fragments give (10 + 3) / 4 = 3 rows, the last with two
            // pieces.
            const int count = std::max(FragmentCount(), 1);
            const int rows = (count + kFragmentColumns - 1) / kFragmentColumns;
            const Vec2 size = map->Size();
            const float width = size.x / static_cast<float>(kFragmentColumns);
            const float height = size.y / static_cast<float>(rows);
            for (int i = 0; i < count; ++i) {
                const int column = i % kFragmentColumns;
                const int line = i / kFragmentColumns;
                const std::string name = "piece" + std::to_string(i);
                Node& piece = row.CreateChild(name);
                piece.EnsureRect();
                piece.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                piece.SetAnchoredPosition({width * (static_cast<float>(column) + 0.5f),
                                           -height * (static_cast<float>(line) + 0.5f)});
                piece.SetSizeDelta({width - 12.0f, height - 12.0f});
                Picture(piece, "treasure/fragment");
            }
            if (auto* picture = map->GetComponent<engine::Image>()) picture->color.a = 0.35f;
        }
    }
}

// Each handler holds `this` raw beside a token of life_: a button may outlive the manager, so the
// token is tested before `this` is touched. FindBottleViews must run first, as it fills the
// handles read here.
void TreasureHuntManager::BindButtons() {
    Node* view = fragmentView.Get();
    BindTo(view ? view->Find("receive") : nullptr, [this, alive = engine::Owner(life_)] {
        if (alive.IsAlive()) ReceiveFragment();
    });
    BindTo(reel.Get(), [this, alive = engine::Owner(life_)] {
        if (alive.IsAlive()) Next();
    });
    BindTo(fullMap.Get(), [this, alive = engine::Owner(life_)] {
        if (alive.IsAlive()) CloseFullMapPanel();
    });
    Node* details = game_.Get<ui::UiManager>().Find("treasureDetailsPanel");
    BindTo(details ? details->Find("content/body/receive") : nullptr,
           [this, alive = engine::Owner(life_)] {
               if (alive.IsAlive()) ReceiveTreasure();
           });
}

// --- the bottle and the fragment ----------------------------------------------------------------

void TreasureHuntManager::PlayGetDriftingBottleAnimation() {
    // Without a panel, or further down without a bottle or a tween runner, the animation is
    // skipped and its completion step runs directly, so the hunt still reaches the fragment stage.
    Node* panel = openDriftingBottlePanel.Get();
    if (!panel) {
        OpenDriftingBottleComplete();
        return;
    }
    // The reset: reel away, bottle back, fragment view at its starting values.
    if (Node* strip = reel.Get()) {
        engine::SetFadeAlpha(strip, 0.0f);
        if (auto* slider = strip->GetComponent<engine::Slider>()) slider->SetValue(kReelRestValue);
        strip->SetActive(false);
    }
    // OpenDriftingBottleComplete tweens from these values: the title shrinks from 3 to 1, the
    // light grows from 0 to 1 and the alphas rise from 0. Without the reset a second bottle would
    // start from the end values of the first and show no motion.
    if (Node* view = fragmentView.Get()) {
        engine::SetFadeAlpha(view, 0.0f);
        engine::SetFadeAlpha(view->Find("title"), 0.0f);
        SetScale(view->Find("title"), 3.0f);
        SetScale(view->Find("light"), 0.0f);
        engine::SetFadeAlpha(view->Find("receive"), 0.0f);
        view->SetActive(false);
    }
    if (Node* map = fullMap.Get()) map->SetActive(false);
    panel->SetActive(true);
    Node* opening = bottle.Get();
    engine::TweenRunner* runner = opening ? engine::TweenRunner::Of(*opening) : nullptr;
    if (!opening || !runner) {
        OpenDriftingBottleComplete();
        return;
    }
    opening->SetActive(true);
    // The last opening left the bottle at scale 1.25, so it is set back. The sequence then grows
    // it until 0.4 s, shakes it until 1.0 s, swells it until 1.2 s and completes.
    opening->SetLocalScale(0.4f);
    opening->SetLocalRotation(0.0f);
    // The bottle bursts in, rocks and uncorks.
    runner->CreateSequence()
        .Insert(0.0f, runner->Scale(*opening, 1.0f, 0.4f).SetEase(Ease::OutBack))
        .Insert(0.4f, runner->ShakeRotation(*opening, 0.6f, 18.0f, 8))
        .Insert(1.0f, runner->Scale(*opening, 1.25f, 0.2f).SetEase(Ease::Linear))
        .SetLink(engine::Owner(life_))
        .OnComplete([this] { OpenDriftingBottleComplete(); });
}

// Swaps the bottle for the fragment view. isShowFragment is set before the view is looked up, so
// the state moves on even when there is no view to show.
void TreasureHuntManager::OpenDriftingBottleComplete() {
    if (Node* opening = bottle.Get()) opening->SetActive(false);
    isShowFragment = true;
    Node* view = fragmentView.Get();
    if (!view) return;
    if (const core::LanguageData* texts = Texts()) {
        engine::SetText(view->Find("title"), texts->getOneMapFragment);
        engine::SetText(view->Find("receive/label"), texts->receive);
    }
    // The number of fragments already found is the 0-based index of the one in this bottle: with 2
    // found, entry 2, the third icon, is shown. A count outside the list leaves the icon as it
    // was.
    const int found = HaveFragmentNum();
    if (found >= 0 && static_cast<std::size_t>(found) < fragmentIcons.size()) {
        SetFragmentIcon(fragmentIcons[static_cast<std::size_t>(found)]);
    }
    view->SetActive(true);
    engine::TweenRunner* runner = engine::TweenRunner::Of(*view);
    if (!runner) return;
    auto sequence = runner->CreateSequence();
    // The view's own image stops at alpha 0.8, so what lies behind stays faintly visible. Title
    // and light start once it is done, at 0.2 s, and the button follows when the light has reached
    // full size (0.2 + 0.35 = 0.55 s).
    sequence.Insert(0.0f,
                    runner->Fade(*view, 0.8f, 0.2f, engine::Paint::Image).SetEase(Ease::Linear));
    if (Node* title = view->Find("title")) {
        sequence.Insert(0.2f, runner->Scale(*title, 1.0f, 0.25f).SetEase(Ease::OutBack));
        sequence.Insert(0.2f, runner->Fade(*title, 1.0f, 0.25f).SetEase(Ease::Linear));
    }
    if (Node* light = view->Find("light")) {
        sequence.Insert(0.2f, runner->Scale(*light, 1.0f, 0.35f).SetEase(Ease::Linear));
    }
    if (Node* button = view->Find("receive")) {
        sequence.Insert(0.55f, runner->Fade(*button, 1.0f, 0.2f).SetEase(Ease::Linear));
    }
    sequence.SetLink(engine::Owner(life_));
}

void TreasureHuntManager::SetFragmentIcon(const std::string& sprite) {
    Node* view = fragmentView.Get();
    Node* icon = view ? view->Find("icon") : nullptr;
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

// Closes the fragment view and picks what follows from the count found. In a hunt of four, a count
// of 1 brings the treasure button and the plot reel, 2 and 3 bring the clue reel, and 4 removes
// the bottle item from the bag and opens the full map.
void TreasureHuntManager::HideGetFragmentPanel() {
    // Neither UnfoldReel nor PlayFullMapAnimation switches this view off, so it has to go here.
    if (Node* view = fragmentView.Get()) view->SetActive(false);
    const int found = HaveFragmentNum();
    if (found >= FragmentCount()) {
        game_.Get<rewards::BagManager>().RemoveDriftingBottleItem();
        SetFullMapViewNormal();
        PlayFullMapAnimation();
        return;
    }
    if (found == 1) ShowTreasureBtn();
    UnfoldReel(found == 1);
}

// --- the reel -----------------------------------------------------------------------------------

std::string TreasureHuntManager::ReelText(bool isPlot) const {
    const core::LanguageData* texts = Texts();
    if (!texts) return {};
    if (isPlot) return core::ReplaceLineMarkers(texts->treasurePlot);
    // The sea of the fragment found last, read as an index of the 0-based name list, is the
    // next fragment's sea when the fragments lie one per sea in order.
    const auto& fragments = Data().fragmentMessageData;
    const int last = std::clamp(HaveFragmentNum() - 1, 0, static_cast<int>(fragments.size()) - 1);
    std::string sea;
    if (!fragments.empty()) {
        const int index = fragments[static_cast<std::size_t>(last)].seaIndex;
        // A sea index outside the name list leaves the name blank; the message is still built
        // around it.
        if (index >= 0 && static_cast<std::size_t>(index) < texts->seaPointsName.size()) {
            sea = texts->seaPointsName[static_cast<std::size_t>(index)];
        }
    }
    const std::string marked = "<color=red>" + sea + "</color>";
    return core::ReplaceLineMarkers(core::FormatText(texts->nextFragmentMessage, {marked}));
}

// Rolls the reel open with the plot or the clue text. isCanNext stays false until the reel is
// fully open, 0.95 s later (0.15 fade, then 0.8 slide); isDismiss is set here only for the clue.
void TreasureHuntManager::UnfoldReel(bool isPlot) {
    Node* panel = openDriftingBottlePanel.Get();
    Node* strip = reel.Get();
    if (!panel || !strip) return;
    engine::TweenRunner* runner = engine::TweenRunner::Of(*strip);
    // Tweens still running on the strip, such as a fold begun by PutAwayReel, would pull slider
    // and alpha against the new ones.
    if (runner) runner->KillTweensOf(*strip);
    isCanNext = false;
    engine::SetFadeAlpha(strip, 0.0f);
    auto* slider = strip->GetComponent<engine::Slider>();
    if (slider) slider->SetValue(kReelRestValue);
    if (Node* opening = bottle.Get()) opening->SetActive(false);
    panel->SetActive(true);
    engine::SetText(strip->Find("text"), ReelText(isPlot));
    strip->SetActive(true);
    const auto opened = [this, isPlot] {
        isCanNext = true;
        if (!isPlot) isDismiss = true;
    };
    // Without a runner the end state is set directly and `opened` is called by hand, otherwise
    // isCanNext would stay false.
    if (!runner) {
        engine::SetFadeAlpha(strip, 1.0f);
        if (slider) slider->SetValue(1.0f);
        opened();
        return;
    }
    runner->CreateSequence()
        .Insert(0.0f, runner->Fade(*strip, 1.0f, 0.15f).SetEase(Ease::Linear))
        .Insert(0.15f, runner->SliderValue(*strip, 1.0f, 0.8f).SetEase(Ease::Linear))
        .SetLink(engine::Owner(life_))
        .OnComplete(opened);
}

void TreasureHuntManager::PutAwayReel(bool isShowNext) {
    Node* strip = reel.Get();
    // Runs after the animation, so it looks the nodes up afresh through their handles. The bag's
    // dialog flag is lowered only while isReelFromBag is set, and that mark is then cleared so
    // that it counts for one reel.
    const auto closed = [this, isShowNext] {
        if (isReelFromBag) game_.Get<rewards::BagManager>().SetIsShowRightItemDialog(false);
        isReelFromBag = false;
        if (isShowNext) {
            UnfoldReel(false);
            return;
        }
        if (Node* node = reel.Get()) node->SetActive(false);
        if (Node* panel = openDriftingBottlePanel.Get()) panel->SetActive(false);
    };
    engine::TweenRunner* runner = strip ? engine::TweenRunner::Of(*strip) : nullptr;
    if (!runner) {
        closed();
        return;
    }
    runner->KillTweensOf(*strip);
    auto sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->SliderValue(*strip, kReelRestValue, 0.8f).SetEase(Ease::Linear));
    // No fade when the reel is to reopen, as UnfoldReel sets the alpha to 0 itself.
    if (!isShowNext) {
        sequence.Insert(0.8f, runner->Fade(*strip, 0.0f, 0.15f).SetEase(Ease::Linear));
    }
    sequence.SetLink(engine::Owner(life_)).OnComplete(closed);
}

// --- the full map -------------------------------------------------------------------------------

void TreasureHuntManager::SetFullMapViewNormal() {
    Node* map = fullMap.Get();
    if (!map) return;
    // Start values for PlayFullMapAnimation, which only tweens towards the end values. Both
    // callers run this first, or a map shown twice would appear already finished.
    SetScale(map->Find("title"), 3.0f);
    engine::SetFadeAlpha(map->Find("title"), 0.0f);
    SetScale(map->Find("light"), 0.0f);
    engine::SetFadeAlpha(map->Find("message"), 0.0f);
    engine::SetFadeAlpha(map->Find("closeMessage"), 0.0f);
}

void TreasureHuntManager::PlayFullMapAnimation() {
    Node* panel = openDriftingBottlePanel.Get();
    Node* map = fullMap.Get();
    // Blocks dismissal while the parts come in. The sequence ends at 2.0 s, when the close message
    // has faded in (1.5 + 0.5); the early returns set the flag themselves, because no callback
    // would.
    isFullMapCanDismiss = false;
    if (!panel || !map) {
        isFullMapCanDismiss = true;
        return;
    }
    if (Node* opening = bottle.Get()) opening->SetActive(false);
    if (Node* strip = reel.Get()) strip->SetActive(false);
    if (const core::LanguageData* texts = Texts()) {
        engine::SetText(map->Find("title"), texts->treasureMap);
        engine::SetText(map->Find("message"), texts->clickToViewAwards);
        engine::SetText(map->Find("closeMessage"), texts->continueTo);
    }
    panel->SetActive(true);
    map->SetActive(true);
    engine::TweenRunner* runner = engine::TweenRunner::Of(*map);
    if (!runner) {
        isFullMapCanDismiss = true;
        return;
    }
    auto sequence = runner->CreateSequence();
    if (Node* title = map->Find("title")) {
        sequence.Insert(0.0f, runner->Scale(*title, 1.0f, 0.2f).SetEase(Ease::OutBack));
        sequence.Insert(0.0f, runner->Fade(*title, 1.0f, 0.2f).SetEase(Ease::OutBack));
    }
    if (Node* light = map->Find("light")) {
        sequence.Insert(0.2f, runner->Scale(*light, 1.0f, 0.3f).SetEase(Ease::Linear));
    }
    if (Node* message = map->Find("message")) {
        sequence.Insert(0.5f, runner->Fade(*message, 1.0f, 0.2f).SetEase(Ease::Linear));
    }
    if (Node* close = map->Find("closeMessage")) {
        sequence.Insert(1.5f, runner->Fade(*close, 1.0f, 0.5f).SetEase(Ease::Linear));
    }
    sequence.SetLink(engine::Owner(life_)).OnComplete([this] { isFullMapCanDismiss = true; });
}

void TreasureHuntManager::ShowFullMapPanel() {
    SetFullMapViewNormal();
    PlayFullMapAnimation();
}

void TreasureHuntManager::HideFullMapPanel() {
    // The map goes off along with the panel: UnfoldReel shows the panel again without touching the
    // map, which would then appear with the reel.
    if (Node* map = fullMap.Get()) map->SetActive(false);
    if (Node* panel = openDriftingBottlePanel.Get()) panel->SetActive(false);
}

// --- the hunt panels ----------------------------------------------------------------------------

void TreasureHuntManager::InitTreasureHuntTextData(Node& panel) {
    if (const core::LanguageData* texts = Texts()) {
        engine::SetText(panel.Find("content/header/title"), texts->treasureMap);
        engine::SetText(panel.Find("content/body/message"),
                        core::ReplaceLineMarkers(texts->treasureMapMessage));
        engine::SetText(panel.Find("content/body/hint"), texts->clickToViewAwards);
    }
    if (Node* row = panel.Find("content/body/map/fragments")) InitFragmentData(*row);
}

// Tints the pieces by child order: with 3 found, children 0 to 2 are white and the rest dark.
void TreasureHuntManager::InitFragmentData(Node& row) {
    const int found = HaveFragmentNum();
    int i = 0;
    for (const auto& piece : row.Children()) {
        if (auto* image = piece->GetComponent<engine::Image>()) {
            image->color = i < found ? kFound : kMissing;
        }
        // Counted outside the image check, so a child without an image still takes up its
        // position.
        ++i;
    }
}

void TreasureHuntManager::InitTreasureDetailsData(Node& panel) {
    const core::TreasureData& data = Data();
    const core::LanguageData* texts = Texts();
    if (texts) engine::SetText(panel.Find("content/header/title"), texts->treasure);
    engine::SetText(panel.Find("content/body/rewards/diamondLine/num"),
                    std::to_string(data.reward.diamondsNum));
    engine::SetText(panel.Find("content/body/rewards/boxLine/num"),
                    "x" + std::to_string(data.reward.boxNum));
    Node* button = panel.Find("content/body/receive");
    if (!button) return;
    // Three states: with fragments missing the button is hidden; with all found it is green and
    // can be pressed; once the reward is received it is grey, can't be pressed and carries the
    // other label.
    button->SetActive(data.haveFragmentNum >= FragmentCount());
    if (auto* press = button->GetComponent<engine::Button>())
        press->interactable = !data.isReceiveReward;
    if (Node* face = button->Find("face")) {
        if (auto* image = face->GetComponent<engine::Image>()) {
            image->color = data.isReceiveReward ? kGray : kGreen;
        }
    }
    if (texts) {
        engine::SetText(button->Find("label"),
                        data.isReceiveReward ? texts->received : texts->receive);
    }
}

}  // namespace rewards
