// The return to the first sea's screen (see SeaReturnScreen.h).
#include "progression/SeaReturnScreen.h"

#include <functional>
#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "progression/SeaManager.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

using engine::Ease;
using engine::Node;
using engine::Sequence;

// Where the parts of the face rest, in their parents' anchored units.
constexpr float kFormulaRestY = -76.0f;
constexpr float kFormulaRaisedY = 16.0f;  // in the room the collect panel leaves
// Zero height keeps the arrow folded until the opening sequence stretches it to 585 at 1.0 s.
const engine::Vec2 kArrowRestSize{635.0f, 0.0f};
const engine::Vec2 kLine1RestPosition{0.0f, 117.0f};
const engine::Vec2 kLine2RestPosition{0.0f, -109.0f};
const engine::Vec2 kAddTextRestPosition{0.0f, 8.0f};
constexpr float kDimFadeSeconds = 0.2f;  // HideExperienceDismiss deactivates the dim after this
// The white flash of a confirmed return, seconds after the confirm: fully white by 2.2 s, when
// SeaManager resets the sea, and fading out again at 2.5 s.
constexpr float kWhiteLightAt = 1.9f;
constexpr float kWhiteLightEndAt = 2.5f;

// The widgets of the fish-experience dialog that the return animates.
struct ReturnWidgets {
    // Borrowed pointers into the scene, looked up afresh by each method; a widget the layout lacks
    // stays null.
    Node* dialog = nullptr;
    Node* face = nullptr;
    Node* confirm = nullptr;
    Node* experience = nullptr;  // the normal face's collect panel
    Node* formula = nullptr;
    Node* formulaExperience = nullptr;
    Node* formulaReward = nullptr;
    Node* banner = nullptr;
    Node* arrow = nullptr;
    Node* panel = nullptr;
    Node* panelImage = nullptr;
    Node* addText = nullptr;
    Node* line1 = nullptr;
    Node* line2 = nullptr;
    Node* message = nullptr;
    Node* strip = nullptr;
    Node* stripContent = nullptr;

    // Every widget the animations move is there (a partial layout is only placed, not animated).
    bool Complete() const {
        // The sequences dereference these pointers without further checks, so a widget added to
        // one of them has to be listed here too.
        return dialog && face && confirm && experience && formula && formulaExperience &&
               formulaReward && banner && arrow && panel && panelImage && addText && line1 &&
               line2 && message && strip && stripContent;
    }
};

// Returns all nulls when there is no dialog. Without a returnFace only the parts under it stay
// null, so callers can still place the rest.
ReturnWidgets FindWidgets(const SeaManager& sea) {
    ReturnWidgets w;
    w.dialog = sea.GetExperienceDialog();
    if (!w.dialog) return w;
    Node* dialog = w.dialog;
    w.face = dialog->Find("returnFace");
    w.confirm = dialog->Find("confirmBtn");
    w.experience = dialog->Find("experience");
    w.formula = dialog->Find("formula");
    w.formulaExperience = dialog->FindDeep("formulaExperience");
    w.formulaReward = dialog->FindDeep("formulaReward");
    if (Node* face = w.face) {
        w.banner = face->Find("banner");
        w.arrow = face->Find("banner/arrow");
        w.panel = face->Find("experiencePanel");
        w.panelImage = face->Find("experiencePanel/image");
        w.addText = face->Find("experiencePanel/addExperienceText");
        w.line1 = face->Find("experiencePanel/returnLine1");
        w.line2 = face->Find("experiencePanel/returnLine2");
        w.message = face->Find("message");
        w.strip = face->Find("maskedStrip");
        w.stripContent = face->FindDeep("stripContent");
    }
    return w;
}

// The alpha a fade tween moves: the canvas group's, else the image's or the text's.
void SetAlpha(Node* node, float alpha) {
    // The first component found wins: a node with both a canvas group and an image has only the
    // group's alpha changed, and the image keeps its own.
    if (!node) return;
    if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* image = node->GetComponent<engine::Image>()) {
        image->color.a = alpha;
    } else if (auto* text = node->GetComponent<engine::Text>()) {
        text->color.a = alpha;
    }
}

// Does nothing for a null node or one without a Button, so callers can pass a lookup result
// straight in.
void SetTappable(Node* node, bool tappable) {
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) {
        button->interactable = tappable;
    }
}

void SetScale(Node* node, float scale) {
    if (node) node->SetLocalScale(scale);
}

// The world position of the centre of a node's rect.
engine::Vec2 WorldCentre(const Node& node) {
    // The rect's x and y count from the node's own origin, which need not be its centre: x = -50
    // with a width of 200 puts the centre at local x = 50.
    const engine::Rect local = node.LocalRect();
    return node.LocalToWorld({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
}

}  // namespace

// Opens the face in three steps: fix the value the return would add, put the face at rest, then
// play the opening sequence or, without tweens, set the widgets directly. isShown_ is set before
// any of it, so a second tap stops at the guard.
void SeaReturnScreen::ShowReturnNormalSeaDialog() {
    core::PlayClickSound();
    ui::GuideManager& guide = game_.Get<ui::GuideManager>();
    if (guide.IsShowFishExperienceGuide()) {
        guide.HideFishExperienceGuide();  // the hint takes this tap
        return;
    }
    // Unlike the hint above, this one does not use up the tap: it is hidden and the dialog still
    // opens.
    if (guide.IsShowCollectFishExperienceGuide()) guide.HideCollectFishExperienceGuide();
    SeaManager& sea = game_.Get<SeaManager>();
    // Open already, or the reset of a confirmed return is under way.
    if (isShown_ || sea.IsReturning()) return;
    isShown_ = true;
    // Kept here for the face and the script operation and copied to SeaManager, so both hold the
    // same number from the moment the face opens.
    addExperienceValue = sea.ComputeReturnExperience();
    sea.addExperienceValue = addExperienceValue;

    const ReturnWidgets w = FindWidgets(sea);
    // A decline may still be running. It has to stop before the widgets are put at rest, or its
    // tweens would go on moving them under the new sequence.
    returnFaceSequence_.Kill();
    // This leaves the scales of the face, the confirm button and the collect panel alone, so a
    // dialog reopened in the middle of a decline keeps the sizes it had reached.
    SetReturnFaceNormal();
    engine::SetText(w.addText, "+" + std::to_string(addExperienceValue));
    SetTappable(w.confirm, true);
    sea.SetExperienceDialogCenter();
    ui::UiManager& screen = game_.Get<ui::UiManager>();
    screen.ShowExperienceDismiss();
    // A decline just before leaves the dim's deactivation pending: take it back once it has run.
    After(
        kDimFadeSeconds + 0.05f,
        [this, &screen] {
            // Declined at 0 s and reopened at 0.1 s, the dim is deactivated at 0.2 s and switched
            // on again here at 0.35 s. isShown_ is tested again because the player may have
            // declined once more in between.
            if (isShown_ && screen.experienceDismiss) screen.experienceDismiss->SetActive(true);
        },
        engine::Owner(life_));

    // Only the height differs from the resting position; x is the normal one, as in the decline.
    const engine::Vec2 raised{sea.experienceDialogNormalPosX, sea.ExperienceDialogRaisedPosY()};
    engine::TweenRunner* r = Tweens();
    if (!r || !w.Complete()) {
        // No animation here (a bare scene or a partial layout): show the end state at once.
        if (w.dialog) w.dialog->SetAnchoredPosition(raised);
        // The helpers accept null, so a partial layout shows whichever parts it has.
        SetScale(w.face, 1.0f);
        SetScale(w.confirm, 1.0f);
        SetScale(w.banner, 1.0f);
        SetScale(w.experience, 0.0f);
        SetAlpha(w.panel, 1.0f);
        SetAlpha(w.message, 1.0f);
        SetAlpha(w.strip, 1.0f);
        return;
    }
    // Insert takes absolute times, so a step that follows another has to start at the earlier
    // one's start plus its duration. Changing one duration means moving the steps that wait for
    // it. The last fades end at 1.35 + 0.3 = 1.65 s.
    Sequence s = r->CreateSequence();
    s.Insert(0.0f, r->AnchorMove(*w.dialog, raised, 0.3f).SetEase(Ease::Linear));
    // Swells to 1.5 by 0.15 + 0.3 = 0.45 s, exactly when the second scale of this button starts to
    // bring it back to 1.0. An overlap would have two tweens writing the same scale.
    s.Insert(0.15f, r->Scale(*w.confirm, 1.5f, 0.3f).SetEase(Ease::Linear));
    // The collect panel shrinks away in the same 0.2 s in which the formula rises into its room.
    s.Insert(0.3f, r->Scale(*w.experience, 0.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.3f, r->AnchorMoveY(*w.formula, kFormulaRaisedY, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.3f, r->Scale(*w.face, 1.0f, 0.3f).SetEase(Ease::OutBack));
    s.Insert(0.3f, r->Fade(*w.strip, 1.0f, 0.3f).SetEase(Ease::Linear));
    s.Insert(0.45f, r->Scale(*w.confirm, 1.0f, 0.2f).SetEase(Ease::Linear));
    // From here the steps are chained: the banner opens from 0.65 to 1.0 s, the arrow from 1.0 to
    // 1.35 s, then the panel and the message fade in together.
    s.Insert(0.65f, r->Scale(*w.banner, 1.0f, 0.35f).SetEase(Ease::OutBack));
    s.Insert(1.0f, r->Resize(*w.arrow, {635.0f, 585.0f}, 0.35f).SetEase(Ease::OutBack));
    s.Insert(1.35f, r->Fade(*w.panel, 1.0f, 0.3f).SetEase(Ease::Linear));
    s.Insert(1.35f, r->Fade(*w.message, 1.0f, 0.3f).SetEase(Ease::Linear));
    // Kept so that a decline, a confirm or a reopening can stop it midway.
    returnFaceSequence_ = s;
}

// Plays the opening backwards in one 0.2 s step and puts the face's inner parts at rest only
// afterwards. When the face is not shown it does no more than click.
void SeaReturnScreen::HideReturnNormalSeaDialog() {
    core::PlayClickSound();
    if (!isShown_) return;
    // Cleared before the animation starts: a second tap on close does nothing more, a reopening is
    // accepted at once, and the dim timer of the opening finds the face gone.
    isShown_ = false;
    SeaManager& sea = game_.Get<SeaManager>();
    const ReturnWidgets w = FindWidgets(sea);
    SetTappable(w.confirm, false);  // no confirm through a face that is going
    game_.Get<ui::UiManager>().HideExperienceDismiss();
    sea.SetExperienceDialogBottomCenter();
    // The opening runs for 1.65 s and can be declined at any moment of it, so its remaining steps
    // must not pull the widgets back up.
    returnFaceSequence_.Kill();

    const engine::Vec2 rest{sea.experienceDialogNormalPosX, sea.experienceDialogNormalPosY};
    engine::TweenRunner* r = Tweens();
    if (!r || !w.Complete()) {
        if (w.dialog) w.dialog->SetAnchoredPosition(rest);
        SetScale(w.confirm, 0.0f);
        SetScale(w.face, 0.0f);
        SetScale(w.experience, 1.0f);
        // Only y is restored; the formula's x belongs to the layout and is read back unchanged.
        if (w.formula)
            w.formula->SetAnchoredPosition({w.formula->AnchoredPosition().x, kFormulaRestY});
        SetReturnFaceNormal();
        return;
    }
    // All five tweens start at 0 and last 0.2 s, the same time as the dim's fade, so the dialog
    // and the dim go together.
    Sequence s = r->CreateSequence();
    s.Insert(0.0f, r->AnchorMove(*w.dialog, rest, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.0f, r->Scale(*w.confirm, 0.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.0f, r->Scale(*w.face, 0.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.0f, r->Scale(*w.experience, 1.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.0f, r->AnchorMoveY(*w.formula, kFormulaRestY, 0.2f).SetEase(Ease::Linear));
    // The inner parts are reset only once the face has shrunk to nothing; done earlier, the banner
    // and texts would vanish in view. The callback uses this, hence the link to life_.
    s.OnComplete([this] { SetReturnFaceNormal(); }).SetLink(engine::Owner(life_));
    returnFaceSequence_ = s;
}

// Undoes what the opening and the confirmed return do to the inner parts. The dialog's position,
// the formula's height and the scales of the face, the confirm button and the collect panel are
// left to the callers, which animate them. Missing widgets are skipped.
void SeaReturnScreen::SetReturnFaceNormal() {
    const ReturnWidgets w = FindWidgets(game_.Get<SeaManager>());
    SetScale(w.banner, 0.0f);
    if (w.arrow) w.arrow->SetSizeDelta(kArrowRestSize);
    SetAlpha(w.panel, 0.0f);
    SetAlpha(w.message, 0.0f);
    SetAlpha(w.strip, 0.0f);
    // The confirmed return scrolls the strip up to y = 1000.
    if (w.stripContent) w.stripContent->SetAnchoredPosition({0.0f, 0.0f});
    // The confirmed return lifts both lines by 100 and fades them out. Fixed positions are written
    // here, not offsets, so repeated returns cannot make the lines drift.
    for (auto [line, position] :
         {std::pair{w.line1, kLine1RestPosition}, std::pair{w.line2, kLine2RestPosition}}) {
        if (!line) continue;
        SetAlpha(line, 1.0f);
        line->SetAnchoredPosition(position);
    }
    // After a confirmed return this text lies shrunk to 0 over the formula, so both its place and
    // its scale have to come back.
    if (w.addText) {
        w.addText->SetAnchoredPosition(kAddTextRestPosition);
        w.addText->SetLocalScale(1.0f);
    }
    // The image is made opaque while the panel around it is set to alpha 0 above, so that the next
    // opening has only the panel to fade in.
    if (auto* image = w.panelImage ? w.panelImage->GetComponent<engine::Image>() : nullptr) {
        image->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    // A confirmed return swells these two to 1.5 and back; stopped midway, it would leave them
    // enlarged.
    SetScale(w.formulaExperience, 1.0f);
    SetScale(w.formulaReward, 1.0f);
}

void SeaReturnScreen::ChangeExperienceText() {
    game_.Get<SeaManager>().ChangeExperienceText();
}

void SeaReturnScreen::PlayReturnFirstSeaAnimation() {
    SeaManager& sea = game_.Get<SeaManager>();
    const ReturnWidgets w = FindWidgets(sea);
    // Blocks a second confirm during the return; the next opening makes the button tappable again.
    SetTappable(w.confirm, false);
    // SeaManager counts the experience again at the confirm (fishers catch while the offer is
    // read): the value that flies into the formula is that one.
    engine::SetText(w.addText, "+" + std::to_string(addExperienceValue));
    // The flash covers the reset whether or not the face could be animated.
    ui::UiManager& screen = game_.Get<ui::UiManager>();
    After(
        kWhiteLightAt, [&screen] { screen.ShowWhiteLight(); }, engine::Owner(life_));
    After(
        kWhiteLightEndAt, [&screen] { screen.HideWhiteLight(); }, engine::Owner(life_));
    engine::TweenRunner* r = Tweens();
    // With the face closed or the widgets incomplete only the flash plays, since its timers are
    // already set.
    if (!r || !w.Complete() || !isShown_) return;
    sea.SetExperienceDialogBottomCenter();
    // The confirm button is tappable from the first moment of the opening, so the opening may
    // still be moving the button, the arrow and the message that this sequence takes over.
    returnFaceSequence_.Kill();

    Sequence s = r->CreateSequence();
    s.Insert(0.0f, r->Scale(*w.confirm, 0.0f, 0.3f).SetEase(Ease::InBack));
    s.Insert(0.0f, r->Scale(*w.addText, 1.5f, 0.2f).SetEase(Ease::Linear));
    for (Node* line : {w.line1, w.line2}) {
        // Measured from where the line stands now: from rest, the first goes from 117 to 217 and
        // the second from -109 to -9.
        s.Insert(
            0.0f,
            r->AnchorMoveY(*line, line->AnchoredPosition().y + 100.0f, 0.2f).SetEase(Ease::Linear));
        s.Insert(0.0f, r->Fade(*line, 0.0f, 0.2f).SetEase(Ease::Linear));
    }
    // Only the background image fades, not the whole panel, because the added value is a child of
    // the panel and must stay visible for its flight.
    s.Insert(0.0f, r->Fade(*w.panelImage, 0.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.0f, r->Resize(*w.arrow, {800.0f, 400.0f}, 0.5f).SetEase(Ease::OutBack));
    // The text and the formula have different parents, so the flight is given in world
    // coordinates. The target is worked out now, while the sequence is built, so the formula must
    // not be moved during the flight.
    s.Insert(0.2f,
             r->Move(*w.addText, WorldCentre(*w.formulaExperience), 0.3f).SetEase(Ease::Linear));
    // Shrinks during the last 0.1 s of the flight, which ends at 0.2 + 0.3 = 0.5 s, just as the
    // formula's number starts to swell.
    s.Insert(0.4f, r->Scale(*w.addText, 0.0f, 0.1f).SetEase(Ease::Linear));
    s.Insert(0.5f, r->Resize(*w.arrow, {635.0f, 800.0f}, 0.5f).SetEase(Ease::OutBack));
    s.Insert(0.5f, r->Scale(*w.formulaExperience, 1.5f, 0.2f).SetEase(Ease::Linear));
    // The number reaches 1.5 at 0.7 s, holds it for 0.1 s and is back at 1.0 by 1.0 s; the
    // reward's pulse below follows from 1.1 to 1.5 s without a hold.
    s.Insert(0.8f, r->Scale(*w.formulaExperience, 1.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(0.5f, r->Fade(*w.message, 0.0f, 0.2f).SetEase(Ease::Linear));
    s.Insert(1.0f, r->AnchorMoveY(*w.stripContent, 1000.0f, 1.0f).SetEase(Ease::Linear));
    s.Insert(1.1f, r->Scale(*w.formulaReward, 1.5f, 0.2f).SetEase(Ease::Linear));
    s.Insert(1.3f, r->Scale(*w.formulaReward, 1.0f, 0.2f).SetEase(Ease::Linear));
    // isShown_ stays true after this; HideReturnNormalSeaDialog is what clears it.
    returnFaceSequence_ = s;
}

// Null without a scene or without a tween service in it; callers must test it before building a
// sequence.
engine::TweenRunner* SeaReturnScreen::Tweens() const {
    const engine::Scene* scene = game_.Context().scene;
    return scene ? scene->GetService<engine::TweenRunner>() : nullptr;
}

void SeaReturnScreen::Awake() {
    // The buttons of the fish-experience dialog and its return face.
    const engine::NodeHandle& seaAreaDialog = game_.Get<ui::UiManager>().seaAreaDialog;
    if (Node* dialog = seaAreaDialog ? seaAreaDialog->FindDeep("fishExperienceDialog") : nullptr) {
        // A missing node, or one without a Button, is skipped, so the other buttons still get
        // their handlers.
        const auto bind = [dialog](const char* path, std::function<void()> handler) {
            Node* node = dialog->Find(path);
            if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) {
                button->SetHandler(std::move(handler));
            }
        };
        bind("returnBtn", [this] { ShowReturnNormalSeaDialog(); });
        // The confirm goes straight to SeaManager, which owns the reset; this screen only animates
        // it.
        bind("confirmBtn", [this] { game_.Get<SeaManager>().ReturnFirstSea(); });
        bind("returnFace/close", [this] { HideReturnNormalSeaDialog(); });
    }
    // Outside the condition above, so scripts can call the operations even when the dialog was not
    // found.
    RegisterOperations();
}

void SeaReturnScreen::RegisterOperations() {
    engine::script::ScopedOperations& operations = game_.Operations();
    using Handler = void (SeaReturnScreen::*)();
    // Holds only methods without arguments or results, which can share one pointer type; the two
    // operations that return a value are added separately below.
    const std::pair<const char*, Handler> plain[] = {
        {"ShowReturnNormalSeaDialog", &SeaReturnScreen::ShowReturnNormalSeaDialog},
        {"HideReturnNormalSeaDialog", &SeaReturnScreen::HideReturnNormalSeaDialog},
        {"ChangeExperienceText", &SeaReturnScreen::ChangeExperienceText},
        {"PlayReturnFirstSeaAnimation", &SeaReturnScreen::PlayReturnFirstSeaAnimation},
    };
    for (const auto& [name, method] : plain) {
        // The init capture copies the method pointer: C++17 does not let a lambda capture a
        // structured binding by name, and the local table is gone by the time the operation is
        // called.
        operations.Add(std::string("UiManager.") + name,
                       [this, method = method] { (this->*method)(); });
    }
    operations.Add("UiManager.IsShowReturnNormalSeaDialog", [this] { return isShown_; });
    operations.Add("UiManager.GetAddExperienceValue", [this] { return addExperienceValue; });
}

}  // namespace progression
