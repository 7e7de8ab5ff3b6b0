// The one-off hints that point new players at a feature the first time it matters: the quick
// upgrade, the first finished task, the lucky wheel, the next sea, the fish experience, the
// first crew member and the collection of fish experience.
//
// Each hint is a panel of the guide layer: a shade over the screen, its message and a pointing
// hand. While it shows, the widget it points at is lifted out of its own parent into the panel,
// keeping its place on the screen, so it draws over the shade and can still be tapped; the
// dismissal puts it back. Four hints are gated by stored first-time flags (preferences, read
// with default true, written false when the hint shows), so they come once per installation;
// the other three hang on triggers that happen once. Each hint's flag is true while it shows.
// Every timer runs on the game clock. Main thread only.
#pragma once

#include <functional>

#include "core/Manager.h"
#include "core/events/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "ui/GuideLoans.h"

namespace ui {

class GuideManager : public core::Manager {
  public:
    explicit GuideManager(core::Game& game) : core::Manager(game) {}
    ~GuideManager() override;

    // Looks up the guide layer and the widgets, registers the script operations and brings the
    // first-game flag and the sign-in's flag into agreement (see EndFirstGame). A run with the
    // guides turned off (GameContext::guides) is quiet from here on.
    void Awake() override;
    // Writes the hint texts.
    void Start() override;

    // Stores the four first-time flags (and so the arrival story) as done.
    static void StoreFirstTimeFlagsSeen();
    // True in a run with the guides off: the hints without a stored flag and the stories after
    // the tasks never show by themselves.
    bool IsQuiet() const { return isQuiet; }
    void SetQuiet(bool quiet) { isQuiet = quiet; }

    // Writes the hint texts (and the arrival story's catch-a-fish hint) in the language in use.
    void RefreshLanguageText();

    // The quick-upgrade button has its first upgrade to offer in a first game. This ends the
    // first game (EndFirstGame) at once; the hint then waits in the screen's queue (UiManager::
    // AutoShows) for a free screen with the left menu at rest, and its dismissal brings the
    // sign-in on screen.
    void ShowQuickUpgradeGuide();
    void HideQuickUpgradeGuide();
    // The quick-upgrade hint shows or waits: the sign-in's dialog holds until its dismissal.
    bool IsQuickUpgradeGuidePending() const;
    // The first main task is done: points at the first bag item (not while the quick-upgrade
    // hint shows). It waits in the screen's queue for a free screen with the right menu at
    // rest: its shade would hold the screen over an item out of reach.
    void ShowTaskGuide();
    void HideTaskGuide();
    // The first opening of the shop: points at the wheel's spin button.
    void ShowFirstShopGuide();
    void HideFirstShopGuide();
    // The first opening of the sea dialog: points at the go-next-sea button for 4 s (timer tag
    // kGoNextSeaTag), then gives way to the fish-experience hint for 3 s.
    void ShowGoNextSeaGuide();
    // Ends the 4 s at once (so the fish-experience hint follows now), then dismisses.
    void HideGoNextSeaGuide();
    void ShowFishExperienceGuide();
    void HideFishExperienceGuide();
    // The free first crew member's offer: points at its hire button.
    void ShowFirstGetNewMemberGuide();
    void HideFirstGetNewMemberGuide();
    // After the fish-experience story: points at the return button.
    void ShowCollectFishExperienceGuide();
    void HideCollectFishExperienceGuide();

    bool IsShowQuickUpgradeGuide() const { return isShowQuickUpgradeGuide; }
    bool IsShowTaskGuide() const { return isShowTaskGuide; }
    bool IsShowFirstShopGuide() const { return isShowFirstShopGuide; }
    bool IsShowGoNextSeaGuide() const { return isShowGoNextSeaGuide; }
    bool IsShowFishExperienceGuide() const { return isShowFishExperienceGuide; }
    bool IsShowFirstGetNewMemberGuide() const { return isShowFirstGetNewMemberGuide; }
    bool IsShowCollectFishExperienceGuide() const { return isShowCollectFishExperienceGuide; }

    static constexpr int kGoNextSeaTag = 9696;

    engine::NodeHandle guidePanel;
    engine::NodeHandle quickUpgradePanel, taskPanel, shopGuidePanel, goNextSeaPanel,
        fishExperiencePanel, getNewMemberPanel, collectFishExperiencePanel;
    engine::NodeHandle upgradeContent, taskContent, shopContent, goNextSeaContent,
        fishExperienceContent, getNewMemberContent, collectFishExperienceContent;
    engine::NodeHandle upgradeContentParent, taskParent, shopParent, goNextSeaParent,
        fishExperienceParent, getNewMemberParent, collectFishExperienceParent;

    bool isShowQuickUpgradeGuide = false;
    bool isShowTaskGuide = false;
    bool isShowFirstShopGuide = false;
    bool isShowGoNextSeaGuide = false;
    bool isShowFishExperienceGuide = false;
    bool isShowFirstGetNewMemberGuide = false;
    bool isShowCollectFishExperienceGuide = false;
    bool isQuiet = false;

  private:
    core::Subscription languageSubscription_;
    // One step, stored together: the first-game flag (which replays the arrival story and gates
    // the quick-upgrade hint) is cleared and the sign-in unlocked. However the hint then ends
    // (dismissed, the game closed while it shows or waits, never shown), the sign-in is open at
    // the latest at the next start.
    void EndFirstGame();
    // At start, from what the stores hold: only EndFirstGame clears the first-game flag, so a
    // flag stored false with the sign-in locked is a store locked out by an interrupted first
    // game and gets the sign-in; and a store with the sign-in open is past the first game even
    // when its flag reads true (preferences lost, or killed before their write reached the
    // disk), so the arrival story does not play over the sign-in. A flag absent or true with the
    // sign-in locked is a player who has not reached the sign-in and stays as it is. In a run with
    // the guides off the first-time flags are stored as seen without the sign-in, which stays
    // as the script leaves it.
    void ReconcileFirstGameWithSignIn();
    // The hints' turns in the screen's queue: the lift itself.
    void LiftQuickUpgradeGuide();
    void LiftTaskGuide();
    void FindNodes();
    void RegisterOperations();
    // Shows `panel` and lifts `widget` into it (under `target`, or the panel itself), placing
    // the message and the hand by `pointAt` (default: the widget). False when the layout lacks
    // either.
    bool Lift(const engine::NodeHandle& panel, const engine::NodeHandle& widget,
              engine::NodeHandle& parent, engine::Node* target = nullptr, bool first = false,
              const engine::Node* pointAt = nullptr);
    // Ends the panel's loan of the widget (see GuideLoans) and hides the panel.
    void Drop(const engine::NodeHandle& panel, const engine::NodeHandle& widget);

    GuideLoans loans_;
    engine::LifeToken life_;  // ends our timers and tweens when the manager goes
};

}  // namespace ui
