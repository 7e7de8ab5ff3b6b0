// The bag's game scene with the trigger world and component updates, for the floating boxes and
// the treasure hunt: frames run the scene, the managers, tasks, tweens, then the triggers, as the
// app does. A "Gestures" collider stands in for the player's finger.
#pragma once

#include <memory>

#include "BagFixture.h"
#include "core/data/TreasureData.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "rewards/BoxCreater.h"
#include "rewards/TreasureHuntManager.h"

namespace float_test {

class FloatFixture : public bag_test::BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        // A player past the opening story, whose game clock runs from the first frame.
        core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
        physics_ = std::make_unique<engine::PhysicsWorld>(scene_);
        physics_->SetTagsTouch("Gestures", "Gestures", false);
        engine::Node& finger = scene_.Root().CreateChild("testFinger");
        finger_ = &finger.AddComponent<engine::CircleCollider>();
        finger_->SetTag("Gestures");
        finger_->radius = 40.0f;
        finger_->enabled = false;
    }

    void TearDown() override {
        game_.reset();
        physics_.reset();
        BagFixture::TearDown();
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            wallClock_.Advance(1.0 / 60.0);
            const engine::FrameTime& frame = clock_.Advance(1.0f / 60.0f);
            scene_.Update(frame);
            ads_->Update(frame);
            game_->Update(frame);
            tasks_.Step(frame);
            tweens_.Step(frame);
            physics_->Step();
            scene_.EndFrame();
        }
    }

    // The finger presses at a world point for one frame, then lifts.
    void Touch(engine::Vec2 world) {
        finger_->GetNode().SetPosition(world);
        finger_->enabled = true;
        Frames(1.0f / 60.0f);
        finger_->enabled = false;
        Frames(1.0f / 60.0f);
    }

    rewards::BoxCreater& Creater() { return game_->Get<rewards::BoxCreater>(); }
    rewards::TreasureHuntManager& Hunt() { return game_->Get<rewards::TreasureHuntManager>(); }
    core::TreasureData& Treasure() { return Manager().gameData.treasureData; }
    int CountItems(core::BagItemType type) {
        int count = 0;
        for (const auto& item : Items()) count += item.type == type ? 1 : 0;
        return count;
    }

    std::unique_ptr<engine::PhysicsWorld> physics_;
    engine::CircleCollider* finger_ = nullptr;
};

}  // namespace float_test
