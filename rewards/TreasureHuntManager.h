// The treasure hunt: a map torn into fragments, each carried by a drifting bottle that comes in
// one sea area. While the player is in the sea of the next fragment a bottle floats in after a
// random delay; touching it opens the fragment. The first fragment puts the clue reel in the bag;
// the last shows the full map, after which the treasure (diamonds and a legend box) can be
// claimed once. This manager schedules the bottles, counts the fragments, pays the treasure and
// presents the bottle, fragment, reel and map views of openDriftingBottlePanel and the hunt's two
// panels (those views live in TreasureViews.cpp).
//
// Sections: life · the hunt · the bottle, fragment, reel and map views · the hunt panels · fields.
// Every delay and animation runs on the game clock. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/faces/TreasureHuntFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace core {
struct TreasureData;
}

namespace rewards {

class BoxCreater;

class TreasureHuntManager : public core::Manager, public core::TreasureHuntFace {
  public:
    explicit TreasureHuntManager(core::Game& game);
    ~TreasureHuntManager() override;

    // --- life -----------------------------------------------------------------------------
    // Finds the panels (building their views where the layout has none), binds
    // their buttons and registers the script operations.
    void Awake() override;
    // Shows the treasure button once a fragment is found, then CheckSeaCreateBottle.
    void Start() override;

    // --- the hunt -----------------------------------------------------------------------------
    // After a start or a sea change: a bottle still floating goes; when the current sea holds
    // the next fragment, a bottle is sent 300 to 600 s (game clock) later. A delay already
    // running is not cancelled by a later sea change.
    void CheckSeaCreateBottle() override;
    // Sends the bottle now unless the hunt is complete or a bottle floats already.
    void SendBottle();
    // The fragment view's receive button: counts the fragment (the first one also adds the
    // clue reel to the bag), saves and hides the view. Ignored unless the view shows a fragment.
    void ReceiveFragment();
    // The treasure button of the bottom bar grows in (0.3 s).
    void ShowTreasureBtn();
    // A tap on the reel: only while it rests open, rolls it up (with the clue page to follow
    // after the first story page).
    void Next();
    // Shows `sprite` as the fragment view's picture.
    void SetFragmentIcon(const std::string& sprite);
    // The details panel's receive button: pays the treasure once the map is complete, once.
    void ReceiveTreasure();
    // A tap on the full map: closes it once its animation has ended.
    void CloseFullMapPanel();

    // Fragments found, fragments in all (from the saved model).
    int HaveFragmentNum() const;
    int FragmentCount() const;

    // --- the bottle, fragment, reel and map views -------------------------------------------
    // The touched bottle opens in the panel; when it has opened, OpenDriftingBottleComplete.
    void PlayGetDriftingBottleAnimation();
    // The fragment view with its title, button and the next fragment's picture pops in.
    void OpenDriftingBottleComplete();
    // Hides the fragment view, then the full map (last fragment) or the reel.
    void HideGetFragmentPanel();
    // Unrolls the reel: the story text when isPlot, else where the next fragment lies.
    void UnfoldReel(bool isPlot);
    // Rolls the reel up; then the clue page (isShowNext) or the panel closes.
    void PutAwayReel(bool isShowNext);
    void SetFullMapViewNormal();
    // The full map pops in over 2 s; after it, a tap may close it.
    void PlayFullMapAnimation();
    void ShowFullMapPanel();
    void HideFullMapPanel();
    // The text the reel shows: the story, or the clue naming the next fragment's sea.
    std::string ReelText(bool isPlot) const;

    // --- the hunt panels ----------------------------------------------------------------------
    // Title, message, hint and the fragment row of the hunt panel.
    void InitTreasureHuntTextData(engine::Node& panel);
    // Found pieces in full colour, the others dark.
    void InitFragmentData(engine::Node& row);
    // Title, rewards and the receive button of the details panel.
    void InitTreasureDetailsData(engine::Node& panel);

    // --- fields -------------------------------------------------------------------------------
    std::vector<std::string> fragmentIcons;  // by fragments found before that one
    BoxCreater* boxCreater = nullptr;
    engine::NodeHandle driftingBottle;  // the bottle floating in the sea now, if any
    bool isCanNext = false;             // the reel rests open
    bool isDismiss = false;             // the next tap on the reel closes it (never cleared)
    bool isFullMapCanDismiss = false;   // the full map's animation has ended
    bool isShowFragment = false;        // the fragment view waits for its receive button
    // The reel was unrolled from the bag's clue item, whose dialog flag it clears when put
    // away; a reel from a bottle caught at sea leaves the flag to whichever bag dialog set it.
    bool isReelFromBag = false;

    engine::NodeHandle openDriftingBottlePanel, bottle, fragmentView, reel, fullMap,
        treasureHuntBtn;

  private:
    core::TreasureData& Data() const;
    void RegisterOperations();
    void BindButtons();
    // The bottle panel's views, as its layout gives them.
    void FindBottleViews(engine::Node& panel);
    // The hunt map's fragment pieces, one per fragment of the content, made once at wake.
    void BuildHuntViews();
    engine::LifeToken life_;
};

}  // namespace rewards
