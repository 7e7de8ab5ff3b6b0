// The shipped-content game scene for the bag tests, with the wall clock moving along with the
// frames and an ad manager on desktop networks that grants through the features' registrations.
// Frames are stepped by hand.
#pragma once

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAdNetwork.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "rewards/BagManager.h"
#include "tests/support/ShippedGameFixture.h"

namespace bag_test {

using testsupport::SourceDir;

class BagFixture : public testsupport::ShippedGameFixture {
  protected:
    void SetUp() override {
        ShippedGameFixture::SetUp();
        moveWallClock_ = true;
        auto first = std::make_unique<ads::DesktopAdNetwork>(ads::DesktopAdMode::Always, nullptr);
        auto second = std::make_unique<ads::DesktopAdNetwork>(ads::DesktopAdMode::Always, nullptr);
        adMob_ = first.get();
        ads_ = std::make_unique<ads::AdsManager>(std::move(first), std::move(second),
                                                 ads::TestAdUnits());
        ads_->SetGameSceneCheck([] { return true; });
        ads_->SetRefreshButtons([] {});
        ads_->SetVipReward([] {});
    }

    void TearDown() override {
        game_.reset();
        ads_.reset();
        ShippedGameFixture::TearDown();
    }

    void StartGame() {
        BeginGame();
        ads_->Start();
    }

    void BeforeGameUpdate(const engine::FrameTime& frame) override { ads_->Update(frame); }

    rewards::BagManager& Bag() { return game_->Get<rewards::BagManager>(); }
    std::vector<core::BagItemData>& Items() { return Manager().gameData.bagData.data; }
    void Add(core::BagItemType type, bool gainTakeEffect = false) {
        Bag().AddBagData(type, core::FishBookType::Ordinary, 0, 2, 0, gainTakeEffect,
                         core::GainType::SeaFishDouble);
    }

    std::unique_ptr<ads::AdsManager> ads_;
    ads::DesktopAdNetwork* adMob_ = nullptr;
};

}  // namespace bag_test
