// StoryManager, in the order the stories play. Sections:
//   life                               wake, start, the story nodes and their texts
//   the arrival story                  the full-screen intro and the quick background
//   dialogue lines                     one typed-out line in a box, hiding it, the tap to go on
//   the visitor                        the visitor's boat, its dialogue and the first crew member
//   the fish experience                the dialogue that sends the player to collect it
//   the catch-a-fish hint and the mask the first hint and the shade behind the stories
//   script                             the operations scripts call
#include "ui/StoryManager.h"

#include <utility>

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/faces/NewMemberOfferFace.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "ui/GuideManager.h"
#include "ui/StoryText.h"
#include "ui/UiManager.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;

// Positions among the story layer's children, not names: Box() looks them up by index, so
// reordering the children in the scene sends a dialogue to the wrong node.
constexpr int kIntroChild = 0;
constexpr int kMyBox = 1;
constexpr int kFishGuideChild = 2;
constexpr int kNpcBox = 3;

constexpr float kIntroDelaySeconds = 1.0f;
constexpr float kFadeSeconds = 0.8f;
constexpr float kIntroTailSeconds = 2.0f;  // from the end of the typing to the fade-out
constexpr float kBoxUpY = 215.0f;
constexpr float kBoxRestY = -232.0f;
constexpr float kCharacterRestY = -446.0f;
constexpr float kBoxSeconds = 0.45f;
constexpr float kCharacterUpSeconds = 0.35f;
constexpr float kCharacterStartSeconds = 0.3f;
constexpr float kTypeStartSeconds = 1.0f;
constexpr float kBoatDriveSeconds = 4.0f;
constexpr float kFishGuideSeconds = 5.0f;
constexpr float kFishGuideDelaySeconds = 0.5f;
constexpr float kMaskAlpha = 0.1f;
constexpr float kMaskSeconds = 0.3f;
const engine::Vec2 kNpcAlongside{200.0f, 0.0f};
const engine::Vec2 kMyBoatAside{290.0f, 0.0f};
// Index into guideContent, so the table needs at least ten entries for the hint to get its text.
constexpr int kFishGuideEntry = 9;

// Null without a scene or without a tween service in it; callers have to check before animating.
engine::TweenRunner* TweensOf(const core::Game& game) {
    engine::Scene* scene = game.Context().scene;
    return scene ? scene->GetService<engine::TweenRunner>() : nullptr;
}

}  // namespace

StoryManager::~StoryManager() {
    // The intro stopped the app's clock; a scene that ends in the middle of it gives the clock
    // back, or the next scene (loading included) would wait on it forever.
    if (isIntroRunning_) core::BaseUtils::StartGame();
}

// --- life ---------------------------------------------------------------------------------------

void StoryManager::Awake() {
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(ads->Register(ads::RewardAdType::SkipStory,
                                        {[this] { QuickBackgroundCallback(); }, {}, {}}));
    }
    if (!game_.Context().guides) GuideManager::StoreFirstTimeFlagsSeen();
    FindNodes();
    RegisterOperations();
}

void StoryManager::Start() {
    // Comes before the mask's tween exists, which is fine because this call only hides the menus
    // and starts a one-second timer; the first ShowMask follows later.
    ShowFirstStory();
    if (engine::TweenRunner* runner = TweensOf(game_); runner && mask) {
        // One tween serves every dialogue: ShowMask plays it forward and HideMask backwards.
        // Auto-kill is off so that it survives reaching either end, and it starts paused so that
        // nothing darkens until a dialogue asks for it.
        maskTweener = runner->CreateSequence();
        maskTweener.Insert(0.0f, runner->Fade(*mask, kMaskAlpha, kMaskSeconds, engine::Paint::Image)
                                     .SetEase(Ease::Linear));
        // The mask goes when its fade-out has played back to the start: HideMask's timer has
        // the fade's length and can fire in the frame before the fade ends, see it still
        // playing and leave an invisible mask over the screen, swallowing every touch.
        maskTweener.SetAutoKill(false).SetLink(engine::Owner(life_)).Pause().OnRewind([this] {
            if (Node* off = mask.Get()) off->SetActive(false);
        });
    }
}

// A node that isn't found leaves an empty handle, and the steps that use it test for that. Without
// a scene all the handles stay empty and no button is wired.
void StoryManager::FindNodes() {
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    const Node& root = scene->Root();
    const auto find = [&root](const char* name) {
        Node* node = root.FindDeep(name);
        return node ? node->Handle() : engine::NodeHandle();
    };
    storyContent = find("storyContent");
    mask = find("storyMask");
    npcBoat = find("npcBoat");
    // The player's boat is looked up under the game canvas, so a node called "boats" elsewhere in
    // the scene isn't picked up.
    if (Node* canvas = root.FindDeep("gameCanvas")) {
        if (Node* boats = canvas->Find("boats")) myBoat = boats->Handle();
    }
    // The mask takes the taps that move a dialogue on.
    if (auto* button = mask ? mask->GetComponent<engine::Button>() : nullptr) {
        button->SetHandler([this] { NextStory(); });
    }
    // Box() reads storyContent, so this has to stay below the lookup of that handle.
    Node* skip = Box(kIntroChild) ? Box(kIntroChild)->Find("skipBtn") : nullptr;
    if (auto* button = skip ? skip->GetComponent<engine::Button>() : nullptr) {
        button->SetHandler([this] { QuickBackground(); });
    }
}

// Null for a missing layer, a negative index or one past the last child: with four children, 3
// gives the last and 4 gives null.
Node* StoryManager::Box(int index) const {
    Node* layer = storyContent.Get();
    if (!layer || index < 0 || static_cast<std::size_t>(index) >= layer->ChildCount()) {
        return nullptr;
    }
    return layer->Child(static_cast<std::size_t>(index));
}

// Entry 0 is the intro, 1 and 2 the arrival lines, 3 and 4 the visitor's, 5 to 7 the first-member
// lines and 8 to 10 the fish lines. An entry inserted in the table shifts every later line, so the
// numbers passed to ShowLine must move with it. The table is fetched on each call, so a line uses
// the texts current when it is shown.
std::string StoryManager::StoryLine(int index) const {
    const core::LanguageData* texts = core::CurrentTexts();
    if (!texts || index < 0 || static_cast<std::size_t>(index) >= texts->storyContent.size()) {
        return {};
    }
    return WithLineBreaks(texts->storyContent[static_cast<std::size_t>(index)]);
}

// --- the arrival story --------------------------------------------------------------------------

void StoryManager::ShowFirstStory() {
    if (!core::PlayerPrefsUtils::GetBool(core::Key::isFirstGame, true)) return;
    game_.Get<ui::UiManager>().HideAllHomeMenu();
    After(
        kIntroDelaySeconds, [this] { ShowIntro(); }, life_);
}

void StoryManager::ShowIntro() {
    Node* intro = Box(kIntroChild);
    engine::TweenRunner* runner = TweensOf(game_);
    if (!intro || !runner) {
        ShowFirstDialogue();  // no intro to show: straight to the captain's lines
        return;
    }
    // The markers are already line breaks here, so each counts as one character in the typing
    // time.
    const std::string body = StoryLine(0);
    const float length = static_cast<float>(CharacterCount(body));
    // From here the clock is owed back: FinishIntro returns it, or the destructor while
    // isIntroRunning_ is set. Don't add a return between this call and the line that sets the
    // flag, or nothing would restart the clock.
    core::BaseUtils::StopGame();
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        engine::SetText(intro->Find("skipBtn/label"), texts->skip);
    }
    Node* text = intro->Find("body");
    engine::SetText(text, "");
    intro->SetActive(true);
    // Kept in a member because the skip jumps to this point. With 100 characters at 0.1 s each it
    // is 10 + 2 = 12 s: typing runs from 0.8 to 10.8 s, the full text stands for 1.2 s, and the
    // fade-out ends at 12.8 s.
    skipStoryTime = timeStory * length + kIntroTailSeconds;
    isIntroRunning_ = true;

    engine::Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(*intro, 1.0f, kFadeSeconds).SetEase(Ease::Linear));
    if (text) {
        sequence.Insert(kFadeSeconds,
                        runner->TypeText(*text, body, timeStory * length).SetEase(Ease::Linear));
    }
    sequence.Insert(skipStoryTime, runner->Fade(*intro, 0.0f, kFadeSeconds).SetEase(Ease::Linear));
    // The tag is how QuickBackgroundCallback finds this sequence again. The real clock is
    // required: the game clock has just been stopped, and a sequence on it would not advance.
    sequence.SetTag(kIntroTag)
        .SetClock(engine::ClockKind::Real)
        .SetLink(engine::Owner(life_))
        .OnComplete([this] { FinishIntro(); });
}

// Reached from the sequence's completion and from the skip. The flag lets the first one through
// and turns the other away, so the clock is restarted and the dialogue opened once per intro.
void StoryManager::FinishIntro() {
    if (!isIntroRunning_) return;
    isIntroRunning_ = false;
    if (Node* intro = Box(kIntroChild)) intro->SetActive(false);
    // Before the dialogue, whose slides and typing run on the game clock.
    core::BaseUtils::StartGame();
    ShowFirstDialogue();
}

void StoryManager::QuickBackground() {
    core::PlayClickSound();
    if (!isIntroRunning_) return;
    ads::AdsManager* ads = ads::AdsManager::instance;
    // With an advertisement the intro isn't ended here: isIntroRunning_ stays set and the rest is
    // left to QuickBackgroundCallback. If the intro ends by itself first, that call finds the flag
    // down and does nothing.
    if (ads && ads->InterstitialAdIsLoad()) {
        ads->ShowInterstitialAd(ads::RewardAdType::SkipStory);
        return;
    }
    QuickBackgroundCallback();
}

void StoryManager::QuickBackgroundCallback() {
    if (!isIntroRunning_) return;
    // Left paused at the fade-out's start: its completion must never run a second dialogue.
    if (engine::TweenRunner* runner = TweensOf(game_)) runner->GotoTag(kIntroTag, skipStoryTime);
    // The paused sequence won't get to its own completion, so the ending is called directly.
    FinishIntro();
}

// --- dialogue lines -----------------------------------------------------------------------------

void StoryManager::ShowLine(int boxIndex, StoryStates state, int entry, bool opening) {
    // Closed before anything else, so a tap during the slide or the typing is ignored. states
    // names the line being shown, and NextStory derives the following step from it.
    isCanClick = false;
    states = state;
    Node* container = Box(boxIndex);
    if (!container) return;
    container->SetActive(true);
    Node* box = container->Find("box");
    Node* character = box ? box->Find("character") : nullptr;
    Node* text = box ? box->Find("text") : nullptr;
    Node* arrow = box ? box->Find("arrow") : nullptr;
    // Always emptied: the box is shared by three dialogues, and a line left over from the
    // last one would show while the box slides up.
    engine::SetText(text, "");
    if (arrow) arrow->SetActive(false);
    const std::string line = StoryLine(entry);
    // Tags are left out of the count but stay in the typed text, so markup doesn't slow a line
    // down: "<b>Hi</b>" counts 2 characters and takes 0.06 s.
    const float typingSeconds =
        time * static_cast<float>(CharacterCount(core::BaseUtils::StripHtml(line)));
    // Runs when the line is complete, possibly seconds later, so it holds the arrow by handle and
    // looks it up again. The arrow and the tap gate open together: the arrow tells the player that
    // a tap now counts.
    const auto done = [this, arrowHandle = arrow ? arrow->Handle() : engine::NodeHandle()] {
        if (Node* shown = arrowHandle.Get()) shown->SetActive(true);
        isCanClick = true;
    };
    engine::TweenRunner* runner = TweensOf(game_);
    // Nothing to animate with or on: the whole line appears and can be tapped away at once.
    if (!runner || !text) {
        engine::SetText(text, line);
        done();
        return;
    }
    // A follow-up line finds its box already up, so typing starts immediately.
    if (!opening) {
        runner->TypeText(*text, line, typingSeconds)
            .SetEase(Ease::Linear)
            .SetLink(engine::Owner(life_))
            .OnComplete(done);
        return;
    }
    // Completion belongs to the whole sequence, so the gate opens after the last part. A line of
    // 40 characters types for 1.2 s from the 1.0 s mark and can be tapped at 2.2 s.
    engine::Sequence sequence = runner->CreateSequence();
    if (box) {
        sequence.Insert(0.0f,
                        runner->AnchorMoveY(*box, kBoxUpY, kBoxSeconds).SetEase(Ease::OutBack));
    }
    if (character) {
        sequence.Insert(
            kCharacterStartSeconds,
            runner->AnchorMoveY(*character, 0.0f, kCharacterUpSeconds).SetEase(Ease::OutBack));
    }
    sequence.Insert(kTypeStartSeconds,
                    runner->TypeText(*text, line, typingSeconds).SetEase(Ease::Linear));
    sequence.SetLink(engine::Owner(life_)).OnComplete(done);
}

// A delay of 0 sends box and portrait down together, done in 0.45 s; a delay of kBoxSeconds starts
// the portrait when the box has arrived, done in 0.9 s. The container stays active until both are
// down.
void StoryManager::HideBox(int boxIndex, float characterDelaySeconds, std::function<void()> after) {
    Node* container = Box(boxIndex);
    Node* box = container ? container->Find("box") : nullptr;
    Node* character = box ? box->Find("character") : nullptr;
    engine::TweenRunner* runner = TweensOf(game_);
    const engine::NodeHandle handle = container ? container->Handle() : engine::NodeHandle();
    // The box is deactivated before `after` runs, so a follow-up that opens the same box isn't
    // switched off again by this step.
    auto finish = [handle, after = std::move(after)] {
        if (Node* shown = handle.Get()) shown->SetActive(false);
        if (after) after();
    };
    // Without a runner the box is put at its rest height, ready for the next opening, and `after`
    // runs before HideBox returns.
    if (!runner || !box) {
        if (box) box->SetAnchoredPosition({box->AnchoredPosition().x, kBoxRestY});
        finish();
        return;
    }
    engine::Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->AnchorMoveY(*box, kBoxRestY, kBoxSeconds).SetEase(Ease::InBack));
    if (character) {
        sequence.Insert(
            characterDelaySeconds,
            runner->AnchorMoveY(*character, kCharacterRestY, kBoxSeconds).SetEase(Ease::InBack));
    }
    sequence.SetLink(engine::Owner(life_)).OnComplete(std::move(finish));
}

void StoryManager::NextStory() {
    if (!isCanClick) return;
    // The last line of a dialogue leads to its Hide step, any other to the next line in the same
    // box. The gate isn't closed here; each step called closes it, through ShowLine or by itself.
    switch (states) {
        case StoryStates::ComeDialogue1:
            ShowFirstDialogueSecond();
            break;
        case StoryStates::ComeDialogue2:
            HideFirstDialogue();
            break;
        case StoryStates::NpcDialogue1:
            ShowNpcDialogueSecond();
            break;
        case StoryStates::NpcDialogue2:
            HideNpcDialogue();
            break;
        case StoryStates::FirstMemberDialogue1:
            ShowFirstMemberDialogueSecond();
            break;
        case StoryStates::FirstMemberDialogue2:
            ShowFirstMemberDialogueThird();
            break;
        case StoryStates::FirstMemberDialogue3:
            HideFirstMemberDialogue();
            break;
        case StoryStates::CollectFishExperience1:
            ShowGoCollectFishExperienceDialogueSecond();
            break;
        case StoryStates::CollectFishExperience2:
            ShowGoCollectFishExperienceDialogueThird();
            break;
        case StoryStates::CollectFishExperience3:
            HideGoCollectFishExperienceDialogue();
            break;
    }
}

// The closing steps below clear isCanClick: a second tap while a box slides away would
// otherwise run its closing step again (a second hint, a second gift of fish).

void StoryManager::ShowFirstDialogue() {
    // Raised once for both lines and lowered in HideFirstDialogue. The mask carries the tap
    // handler, so without it the lines could not be tapped on.
    ShowMask();
    ShowLine(kMyBox, StoryStates::ComeDialogue1, 1, true);
}

void StoryManager::ShowFirstDialogueSecond() {
    ShowLine(kMyBox, StoryStates::ComeDialogue2, 2, false);
}

void StoryManager::HideFirstDialogue() {
    isCanClick = false;
    // The hint appears about 1.4 s after the tap: 0.45 s for the box, 0.45 s for the portrait
    // after it, then the 0.5 s delay.
    HideBox(kMyBox, kBoxSeconds, [this] {
        HideMask();
        After(
            kFishGuideDelaySeconds, [this] { ShowFishGuide(); }, life_);
    });
}

// --- the visitor --------------------------------------------------------------------------------

void StoryManager::ShowNpcFirstComeStory() {
    if (game_.Get<ui::GuideManager>().IsQuiet()) return;
    game_.Get<ui::UiManager>().AutoShows().Request("visitorStory",
                                                   [this] { PlayNpcFirstComeStory(); });
}

void StoryManager::PlayNpcFirstComeStory() {
    game_.Get<ui::UiManager>().HideAllHomeMenu();
    NpcBoatDriveOver();
    MyBoatRightDrive();
}

void StoryManager::NpcBoatDriveOver() {
    Node* boat = npcBoat.Get();
    engine::TweenRunner* runner = TweensOf(game_);
    if (!boat || !runner) {
        ShowNpcDialogue();
        return;
    }
    // Read before the drive starts moving the boat: NpcBoatGoAway works out the exit from it and
    // puts the boat back there.
    npcNormalAnchoredPosition = boat->AnchoredPosition();
    runner->AnchorMove(*boat, kNpcAlongside, kBoatDriveSeconds)
        .SetLink(engine::Owner(life_))
        .OnComplete([this] { ShowNpcDialogue(); });
}

void StoryManager::MyBoatRightDrive() {
    Node* boat = myBoat.Get();
    engine::TweenRunner* runner = TweensOf(game_);
    if (boat && runner) runner->AnchorMove(*boat, kMyBoatAside, kBoatDriveSeconds);
}

void StoryManager::ShowNpcDialogue() {
    // This mask stays up through the first-member lines too. HideNpcDialogue leaves it alone,
    // ShowFirstMemberDialogue doesn't raise it again, and HideFirstMemberDialogue takes it down.
    ShowMask();
    ShowLine(kNpcBox, StoryStates::NpcDialogue1, 3, true);
}

void StoryManager::ShowNpcDialogueSecond() {
    ShowLine(kNpcBox, StoryStates::NpcDialogue2, 4, false);
}

void StoryManager::HideNpcDialogue() {
    isCanClick = false;
    // No follow-up is passed, because the next dialogue hangs on the visitor's boat. The box is
    // gone after 0.45 s while the boats take 4 s.
    HideBox(kNpcBox, 0.0f, {});
    NpcBoatGoAway();
    MyBoatComeBack();
}

void StoryManager::NpcBoatGoAway() {
    Node* boat = npcBoat.Get();
    engine::TweenRunner* runner = TweensOf(game_);
    const engine::Vec2 rest = npcNormalAnchoredPosition;
    if (!boat || !runner) {
        ShowFirstMemberDialogue();
        return;
    }
    // Mirrors the height of the starting place, so the boat crosses the screen instead of turning
    // back: from a rest at (50, 900) it leaves towards (50, -900).
    runner->AnchorMove(*boat, {rest.x, -rest.y}, kBoatDriveSeconds)
        .SetLink(engine::Owner(life_))
        .OnComplete([this, rest] {
            // Returned to the starting place out of the exit position, so that a replay drives in
            // from the same side and stores the same rest position.
            if (Node* away = npcBoat.Get()) away->SetAnchoredPosition(rest);
            ShowFirstMemberDialogue();
        });
}

void StoryManager::MyBoatComeBack() {
    Node* boat = myBoat.Get();
    engine::TweenRunner* runner = TweensOf(game_);
    // The return point is fixed at the origin; unlike the visitor's, this boat's earlier position
    // isn't remembered.
    if (boat && runner) runner->AnchorMove(*boat, {0.0f, 0.0f}, kBoatDriveSeconds);
}

void StoryManager::ShowFirstMemberDialogue() {
    // An opening line again: the visitor's lines used another box, and the captain's has to slide
    // up anew.
    ShowLine(kMyBox, StoryStates::FirstMemberDialogue1, 5, true);
}

void StoryManager::ShowFirstMemberDialogueSecond() {
    ShowLine(kMyBox, StoryStates::FirstMemberDialogue2, 6, false);
}

void StoryManager::ShowFirstMemberDialogueThird() {
    ShowLine(kMyBox, StoryStates::FirstMemberDialogue3, 7, false);
}

void StoryManager::HideFirstMemberDialogue() {
    isCanClick = false;
    HideBox(kMyBox, 0.0f, [this] {
        HideMask();
        // The first crew member comes free, without a bag item. A player who hired one from
        // the crew tab meanwhile has had the free hire: the offer would ask diamonds under a
        // hint that lets nothing else be tapped, so the menus come back instead.
        if (game_.Get<core::GameManager>().gameData.membersData.membersNum > 0) {
            game_.Get<ui::UiManager>().ShowAllHomeMenu(false);
            return;
        }
        game_.Get<core::NewMemberOfferFace>().ShowGetNewMemberDialog(false, 0, 0);
    });
}

// --- the fish experience ------------------------------------------------------------------------

void StoryManager::ShowGoCollectFishExperienceDialogue() {
    if (game_.Get<ui::GuideManager>().IsQuiet()) return;
    game_.Get<ui::UiManager>().AutoShows().Request(
        "fishExperienceStory", [this] { PlayGoCollectFishExperienceDialogue(); });
}

void StoryManager::PlayGoCollectFishExperienceDialogue() {
    ShowMask();
    game_.Get<ui::UiManager>().HideAllHomeMenu();
    ShowLine(kMyBox, StoryStates::CollectFishExperience1, 8, true);
}

void StoryManager::ShowGoCollectFishExperienceDialogueSecond() {
    ShowLine(kMyBox, StoryStates::CollectFishExperience2, 9, false);
}

void StoryManager::ShowGoCollectFishExperienceDialogueThird() {
    ShowLine(kMyBox, StoryStates::CollectFishExperience3, 10, false);
}

void StoryManager::HideGoCollectFishExperienceDialogue() {
    isCanClick = false;
    HideBox(kMyBox, 0.0f, [this] {
        game_.Get<core::GameManager>().AddNumberOfFishing(
            core::Config::oneFishingExperienceHowManyFish * 100);
        HideMask();
        game_.Get<ui::UiManager>().ShowSeaAreaDialog(true);
    });
}

// --- the catch-a-fish hint and the mask ---------------------------------------------------------

void StoryManager::ShowFishGuide() {
    game_.Get<ui::UiManager>().ShowAllHomeMenu(false);
    isFishGuide = true;
    isShowFishGuide = true;
    Node* hint = Box(kFishGuideChild);
    if (hint) {
        if (const core::LanguageData* texts = core::CurrentTexts();
            texts && texts->guideContent.size() > kFishGuideEntry) {
            engine::SetText(hint->Find("messageBg/message"), texts->guideContent[kFishGuideEntry]);
        }
        hint->SetActive(true);
        if (Node* hand = hint->Find("hand"); hand && TweensOf(game_)) {
            // A finger sweeping across the water, over and over while the hint shows.
            TweensOf(game_)
                ->AnchorMoveX(*hand, hand->AnchoredPosition().x + 320.0f, 0.8f)
                .SetEase(Ease::InOutSine)
                .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo)
                .SetLink(engine::Owner(life_));
        }
    }
    After(
        kFishGuideSeconds, [this] { HideFishGuide(); }, life_);
}

void StoryManager::HideFishGuide() {
    if (!isShowFishGuide) return;
    isShowFishGuide = false;
    if (Node* hint = Box(kFishGuideChild)) {
        // The hand's sweep loops forever, so it has to be killed explicitly; hiding the hint is
        // not what ends it.
        if (Node* hand = hint->Find("hand")) engine::tweens::Kill(*hand);
        hint->SetActive(false);
    }
}

void StoryManager::ShowMask() {
    Node* shade = mask.Get();
    if (!shade) return;
    // Activated before the fade so that the mask is there to take taps from its first frame.
    shade->SetActive(true);
    maskTweener.PlayForward();
}

void StoryManager::HideMask() {
    Node* shade = mask.Get();
    if (!shade) return;
    maskTweener.PlayBackwards();
    // The rewind (see Start) deactivates it; this covers a fade that had nothing to play back.
    After(
        kMaskSeconds,
        [this] {
            // A dialogue that began meanwhile keeps its mask.
            if (Node* off = mask.Get(); off && !maskTweener.IsPlaying()) off->SetActive(false);
        },
        life_);
}

// --- script -------------------------------------------------------------------------------------

void StoryManager::RegisterOperations() {
    engine::script::ScopedOperations& operations = game_.Operations();
    operations.Add("StoryManager.ShowFirstStory", [this] { ShowFirstStory(); });
    operations.Add("StoryManager.QuickBackground", [this] { QuickBackground(); });
    operations.Add("StoryManager.QuickBackgroundCallback", [this] { QuickBackgroundCallback(); });
    operations.Add("StoryManager.NextStory", [this] { NextStory(); });
    // Scripts reach the two task stories even in a run with the guides off.
    operations.Add("StoryManager.ShowNpcFirstComeStory", [this] { PlayNpcFirstComeStory(); });
    operations.Add("StoryManager.ShowGoCollectFishExperienceDialogue",
                   [this] { PlayGoCollectFishExperienceDialogue(); });
    operations.Add("StoryManager.ShowFishGuide", [this] { ShowFishGuide(); });
    operations.Add("StoryManager.HideFishGuide", [this] { HideFishGuide(); });
    operations.Add("StoryManager.ShowMask", [this] { ShowMask(); });
    operations.Add("StoryManager.HideMask", [this] { HideMask(); });
    operations.Add("StoryManager.States", [this] { return static_cast<int>(states); });
    operations.Add("StoryManager.IsCanClick", [this] { return isCanClick; });
    operations.Add("StoryManager.IsIntroRunning", [this] { return IsIntroRunning(); });
    operations.Add("StoryManager.IsShowFishGuide", [this] { return isShowFishGuide; });
    operations.Add("StoryManager.SkipStoryTime", [this] { return skipStoryTime; });
}

}  // namespace ui
