// Ad-gain boosts: the offer's schedule on the wall clock, the dialog, refusing, the rewarded ad
// that starts a boost, its effect on the sea and the deck, and its end.
#include <string>

#include <gtest/gtest.h>

#include "core/base/BaseUtils.h"
#include "core/language/LanguageData.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "progression/SkillsUtils.h"
#include "rewards/RightItemController.h"
#include "tests/rewards/BagFixture.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace bag_test {
namespace {

using core::BagItemType;
using core::GainType;

// Moves the wall clock in large jumps and then steps 1.1 seconds of frames, so that the bag's
// once-a-second check notices the jump and acts on it. The helpers look the boost up by its type
// in the bag's records, because its position depends on what else is there. A boost goes from an
// offer, through the dialog and the rewarded ad, to a record with gainTakeEffect set and its end
// in openTime. The tests compare that record with the dialog and with the effect in the game
// manager, so the three have to change together.
class AdsGainTest : public BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        // A player past the opening story, which would stop the game clock.
        ui::GuideManager::StoreFirstTimeFlagsSeen();
        // The story flags have to be stored before the game begins, because a stopped game clock
        // would keep the later advances from having their effect.
        StartGame();
        Advance(0.1f);
    }

    std::int64_t Now() { return core::BaseUtils::GetTimeStamp(true); }
    // Position of the boost item, -1 without one; fails the test when there are several.
    int BoostPosition() {
        int found = -1;
        for (std::size_t i = 0; i < Items().size(); ++i) {
            if (Items()[i].type != BagItemType::AdsGain) continue;
            // EXPECT rather than ASSERT, since a fatal assertion can't return from a function with
            // a result. With several boosts the search goes on and returns the last one's
            // position.
            EXPECT_EQ(found, -1) << "a second boost item";
            found = static_cast<int>(i);
        }
        return found;
    }
    // Waits out the pause on the wall clock and lets the once-a-second check run.
    int WaitForOffer() {
        // The jump alone changes nothing in the bag. The 1.1 seconds of frames are just over one
        // period of the check, so it runs at least once after the jump.
        wallClock_.Advance(static_cast<double>(core::Config::adsGainBetweenTime));
        Advance(1.1f);
        return BoostPosition();
    }
    // Opens the offer's dialog and watches the ad to its end (or closes it after
    // `watchedSeconds`).
    void WatchAd(int position,
                 float watchedSeconds = ads::DesktopAdNetwork::kRewardedSeconds + 0.2f) {
        // A failed ASSERT leaves this helper but not the calling test, so callers go on to check
        // the boost record themselves.
        ASSERT_TRUE(ads_->IsLoaded());
        Bag().ClickRightItemClickListener(position);
        Bag().LookAdsGain(position);
        // The ad's length passes in frames, and the reward is decided when the ad is closed. The
        // default is 0.2 seconds past the rewarded length, so rounding of frame times can't leave
        // it short.
        Advance(watchedSeconds);
        ASSERT_TRUE(adMob_->Close());
    }
    bool EffectOn(GainType type) {
        // The two kinds have different traces: a flag in the manager for the doubled sea, an
        // active scene node for the extra anglers. A missing node counts as no effect.
        if (type == GainType::SeaFishDouble) return Manager().IsDoubleSeaFish();
        engine::Node* fishers = Manager().automaticFishContent.Get();
        return fishers && fishers->IsActiveSelf();
    }
    engine::Node* Dialog(const char* path) {
        return game_->Get<ui::UiManager>().Find("adsGainPanel")->Find(path);
    }
    std::string DialogText(const char* path) {
        return Dialog(path)->GetComponent<engine::Text>()->text;
    }
    bool DialogShows(const char* path) { return Dialog(path)->IsActiveSelf(); }
};

TEST_F(AdsGainTest, AnOfferComesAfterThePauseAndStaysTheOnlyOne) {
    ASSERT_EQ(BoostPosition(), -1);
    // With the 1.1 seconds of frames this stops about 1.9 seconds short of the pause. The 2.0
    // seconds stepped further down then cross it, which pins the offer to the configured length
    // from both sides.
    wallClock_.Advance(static_cast<double>(core::Config::adsGainBetweenTime) - 3.0);
    Advance(1.1f);
    EXPECT_EQ(BoostPosition(), -1) << "two seconds early";
    Advance(2.0f);
    const int position = BoostPosition();
    ASSERT_EQ(position, static_cast<int>(Items().size()) - 1) << "at the end of the bag";
    EXPECT_FALSE(Items()[static_cast<std::size_t>(position)].gainTakeEffect);
    EXPECT_TRUE(Bag().IsHaveAdsGain());
    // An hour with the offer untouched would have room for another one if the schedule didn't look
    // for a boost already in the bag.
    wallClock_.Advance(3600.0);
    Advance(1.1f);
    EXPECT_EQ(BoostPosition(), position) << "an offer waits without a limit, alone";
}

TEST_F(AdsGainTest, AClockSetBackStartsThePauseAgainInsteadOfWaitingForTheClockToCatchUp) {
    // One day back leaves the stored time of the last offer 86400 seconds in the future. The check
    // has to run once on the new clock and restart the pause from there, otherwise the single
    // pause waited next would fall a day short.
    wallClock_.Advance(-86400.0);
    Advance(1.1f);
    const int position = WaitForOffer();
    EXPECT_EQ(position, static_cast<int>(Items().size()) - 1);
}

TEST_F(AdsGainTest, TheOfferDialogDescribesTheBoostAndItsButtonsWork) {
    const int position = WaitForOffer();
    ASSERT_GE(position, 0);
    // The kind is set by hand before the tap, so the dialog opens with a known boost and its texts
    // can be compared exactly.
    Items()[static_cast<std::size_t>(position)].gainType = GainType::AdditionalThreeFisher;
    Bag().ClickRightItemClickListener(position);
    ASSERT_TRUE(game_->Get<ui::UiManager>().IsShowAdsGainPanel());
    const core::LanguageData texts = core::LoadLanguageData(core::Config::language).data;
    EXPECT_EQ(DialogText("content/header/title"), texts.additionalFisherTitle);
    // Guards the title check above: if the two texts were equal, a match would not show which one
    // the dialog chose.
    EXPECT_NE(texts.additionalFisherTitle, texts.increaseRevenue);
    EXPECT_EQ(DialogText("content/body/message"),
              core::BaseUtils::GetGainTypeMessage(GainType::AdditionalThreeFisher, texts));
    EXPECT_EQ(DialogText("content/body/tip"), texts.dontMissTheBoat);
    EXPECT_EQ(DialogText("content/body/refuse/label"), texts.noThanks);
    EXPECT_TRUE(DialogShows("content/body/claim"));
    EXPECT_FALSE(DialogShows("content/body/time"));

    // The refuse button: the offer goes and the next one comes a full pause later.
    ASSERT_TRUE(Dialog("content/body/refuse")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(BoostPosition(), -1);
    EXPECT_FALSE(Bag().IsHaveAdsGain());
    EXPECT_FALSE(game_->Get<ui::UiManager>().IsShowAdsGainPanel());
    // Refusing stores the current second as the start of the next pause. No frame runs between the
    // click and this line, so the two times can be compared for equality.
    EXPECT_EQ(core::PlayerPrefsUtils::GetLong(core::Key::lastAdsGainTime), Now());
    Advance(0.5f);
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
    // Counted from the refusal, 0.5 + (pause - 5) + 1.1 seconds is still 3.4 short of a full
    // pause. An offer here would mean that the old start time was still in use.
    wallClock_.Advance(static_cast<double>(core::Config::adsGainBetweenTime) - 5.0);
    Advance(1.1f);
    EXPECT_EQ(BoostPosition(), -1);
    EXPECT_GE(WaitForOffer(), 0);
}

class AdsGainKindTest : public AdsGainTest, public ::testing::WithParamInterface<GainType> {};

TEST_P(AdsGainKindTest, AWatchedAdRunsTheBoostForTenMinutesThenItEnds) {
    const GainType type = GetParam();
    const int position = WaitForOffer();
    ASSERT_GE(position, 0);
    Items()[static_cast<std::size_t>(position)].gainType = type;
    // Read before the boost starts, as the reference for both the halved interval during it and
    // the restored one after it.
    const float interval = progression::SkillsUtils::GetFishPerSecondTime();
    WatchAd(position);

    const auto& boost = Items()[static_cast<std::size_t>(position)];
    ASSERT_TRUE(boost.gainTakeEffect);
    // The boost starts when the ad closes, which is the last step of WatchAd, so the present
    // second plus 600 is its exact end.
    const std::int64_t end = Now() + 600;
    EXPECT_EQ(boost.openTime, end);
    EXPECT_TRUE(EffectOn(type));
    if (type == GainType::SeaFishDouble) {
        EXPECT_FLOAT_EQ(progression::SkillsUtils::GetFishPerSecondTime(), interval / 2.0f);
    }
    // The dialog now shows the time left and no buttons.
    EXPECT_TRUE(DialogShows("content/body/time"));
    EXPECT_EQ(DialogText("content/body/time"), "00:10:00");
    EXPECT_FALSE(DialogShows("content/body/claim"));
    EXPECT_FALSE(DialogShows("content/body/refuse"));
    // The same text node showed the don't-miss-it line while this was an offer; once the boost
    // runs it carries the boost's description.
    EXPECT_EQ(DialogText("content/body/tip"),
              core::BaseUtils::GetGainTypeMessage(
                  type, core::LoadLanguageData(core::Config::language).data));

    // A late second grant finds no offer: the end does not move.
    wallClock_.Advance(30.0);
    // Calls the grant directly, as a repeated ad callback would. If it started the boost again,
    // openTime would come out 30 seconds later than `end`.
    Bag().LookAdsGainCallback();
    EXPECT_EQ(Items()[static_cast<std::size_t>(position)].openTime, end);

    Bag().HideAdsGainPanel(false);
    Advance(1.1f);
    engine::Node* item = Bag().ItemAt(position);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Find("timeBadge")->IsActiveSelf());
    // The badge ticks once a second: it shows the time left at its last tick.
    const std::string badge = item->Find("timeBadge/time")->GetComponent<engine::Text>()->text;
    EXPECT_TRUE(badge == core::BaseUtils::GetTime(end, Now()) ||
                badge == core::BaseUtils::GetTime(end, Now() - 1))
        << badge;

    // Leaves two seconds, of which the frames use 1.1, so the boost is checked just before its
    // end. The next jump of 3 seconds carries it past the end.
    wallClock_.Advance(static_cast<double>(end - Now()) - 2.0);
    Advance(1.1f);
    EXPECT_TRUE(EffectOn(type)) << "the last seconds still run";
    wallClock_.Advance(3.0);
    Advance(1.1f);
    EXPECT_EQ(BoostPosition(), -1);
    EXPECT_FALSE(EffectOn(type));
    EXPECT_FALSE(Bag().IsHaveAdsGain());
    if (type == GainType::SeaFishDouble) {
        EXPECT_FLOAT_EQ(progression::SkillsUtils::GetFishPerSecondTime(), interval);
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, AdsGainKindTest,
                         ::testing::Values(GainType::SeaFishDouble,
                                           GainType::AdditionalThreeFisher));

TEST_F(AdsGainTest, TheExtraAnglersCatchFishOnlyWhileTheirBoostRuns) {
    // The anglers are components of the scene: step it as the app does.
    auto fish = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            // Steps the scene in sixtieths of a second, about 1800 updates for 30 seconds. One
            // large step would not exercise the anglers as a running game does.
            scene_.Update(clock_.Advance(1.0f / 60.0f));
            scene_.EndFrame();
        }
    };
    const int caughtBefore = Manager().GetNumberOfFishing();
    fish(30.0f);
    ASSERT_EQ(Manager().GetNumberOfFishing(), caughtBefore) << "nobody fishes on a new boat";
    // Switches the effect on in the manager without a bag item, so no expiry can interfere and the
    // catches depend on this switch alone.
    Manager().ChangeAdsGainStates(GainType::AdditionalThreeFisher, true);
    fish(30.0f);
    const int caughtWithBoost = Manager().GetNumberOfFishing();
    EXPECT_GT(caughtWithBoost, caughtBefore);
    Manager().ChangeAdsGainStates(GainType::AdditionalThreeFisher, false);
    fish(30.0f);
    EXPECT_EQ(Manager().GetNumberOfFishing(), caughtWithBoost);
}

TEST_F(AdsGainTest, AnAdClosedEarlyGrantsNothingAndTheOfferStays) {
    const int position = WaitForOffer();
    ASSERT_GE(position, 0);
    const GainType type = Items()[static_cast<std::size_t>(position)].gainType;
    // One second is less than the rewarded length. Closing still succeeds, but the offer must come
    // out of it unchanged, with its claim button there for another try.
    WatchAd(position, 1.0f);
    EXPECT_FALSE(Items()[static_cast<std::size_t>(position)].gainTakeEffect);
    EXPECT_FALSE(EffectOn(type));
    EXPECT_TRUE(DialogShows("content/body/claim"));
}

TEST_F(AdsGainTest, ARunningBoostCannotBeRefusedAndNeverOutlastsItsLengthWhenTheClockGoesBack) {
    const int position = WaitForOffer();
    ASSERT_GE(position, 0);
    const GainType type = Items()[static_cast<std::size_t>(position)].gainType;
    WatchAd(position);
    Bag().HideAdsGainPanel(false);
    Advance(0.5f);

    // Called directly because the dialog hides its refuse button while a boost runs. The method
    // itself has to tell a running boost from an offer.
    Bag().AdsGainNoThank(position);
    ASSERT_EQ(BoostPosition(), position) << "only an offer is refused";
    EXPECT_TRUE(EffectOn(type));

    wallClock_.Advance(-86400.0);
    Advance(1.1f);
    // Without a cap the end would now lie about a day ahead. The check pulls it back to at most
    // 600 seconds from the new time, so the 601 seconds that follow are enough to end the boost.
    EXPECT_LE(Items()[static_cast<std::size_t>(position)].openTime - Now(), 600);
    wallClock_.Advance(601.0);
    Advance(1.1f);
    EXPECT_EQ(BoostPosition(), -1);
    EXPECT_FALSE(EffectOn(type));
}

TEST_F(AdsGainTest, AGrantWithNoOfferInTheBagStartsNothing) {
    // The callback must look for an offer before it switches anything on; with none in the bag,
    // neither of the two effects may start.
    Bag().LookAdsGainCallback();
    EXPECT_EQ(BoostPosition(), -1);
    EXPECT_FALSE(Manager().IsDoubleSeaFish());
    EXPECT_FALSE(Manager().automaticFishContent->IsActiveSelf());
}

TEST(GainTypeMessageTest, EveryLanguageFillsTheMinutesAndTheAnglers) {
    // This test has no fixture, so it sets the content directory itself for the language files to
    // be found.
    core::Services().contentDir = SourceDir() + "/content";
    for (int language = 0; language < 5; ++language) {
        const core::LanguageData texts =
            core::LoadLanguageData(static_cast<core::LanguageType>(language)).data;
        const std::string sea = core::BaseUtils::GetGainTypeMessage(GainType::SeaFishDouble, texts);
        const std::string anglers =
            core::BaseUtils::GetGainTypeMessage(GainType::AdditionalThreeFisher, texts);
        SCOPED_TRACE(language);
        EXPECT_NE(sea.find("10"), std::string::npos) << sea;
        EXPECT_NE(anglers.find("10"), std::string::npos) << anglers;
        EXPECT_NE(anglers.find('3'), std::string::npos) << anglers;
        // A brace left in the text means a placeholder was not filled in, even if the numbers
        // searched for above happen to be present.
        EXPECT_EQ(sea.find('{'), std::string::npos) << sea;
        EXPECT_EQ(anglers.find('{'), std::string::npos) << anglers;
        // A kind outside the two known ones gives an empty text instead of another kind's message.
        EXPECT_EQ(core::BaseUtils::GetGainTypeMessage(static_cast<GainType>(7), texts), "");
    }
    // The services are shared by the whole process; resetting them keeps this content directory
    // from reaching tests that run later.
    core::Services() = core::AppServices{};
}

}  // namespace
}  // namespace bag_test
