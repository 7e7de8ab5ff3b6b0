/*
 * Carries one fish through its pooled life: reset, shoal path, catch, payment and flight to the
 * barrel. The swarm reports touches and exits through OnTouched and OnExitReached, and both touch
 * and automatic catches end in FishTrapped. isDeath decides who gives the node back to the pool:
 * an exit while it is false, the catch once it is true. Game-wide objects are fetched through the
 * running GameManager at each use, so the steps that need them are left out when there is none.
 */
#include "fishing/Fish.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/data/GameEnums.h"
#include "core/faces/BagFace.h"
#include "core/faces/BonusFace.h"
#include "core/faces/DailyTasksFace.h"
#include "core/faces/MainTasksFace.h"
#include "core/money/GoldNum.h"
#include "engine/scene/Image.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/FishSwarm.h"
#include "fishing/ObjectPool.h"
#include "fishing/SpawnArea.h"
#include "ui/StoryManager.h"

namespace fishing {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

FishCreaterManager* Creater() {
    core::GameManager* manager = core::GameManager::instance;
    return manager ? &manager->GameObject().Get<fishing::FishCreaterManager>() : nullptr;
}

FishSwarm* Swarm() {
    FishCreaterManager* creater = Creater();
    return creater ? &creater->Swarm() : nullptr;
}

}  // namespace

// swarm_, swarmSlot_ and swarmFlying_ are left at their defaults: with a copied swarm_, OnDetach
// would ask the swarm to remove a fish it never took in. A new setting must be listed here by
// hand, or clones lose it.
Fish::Fish(const Fish& other)
    : Cloneable<Fish>(other),
      bookIndex(other.bookIndex),
      moveSpeed(other.moveSpeed),
      isDeath(other.isDeath),
      isShoalOfFish(other.isShoalOfFish),
      endPos(other.endPos),
      moneyTextMoveY(other.moneyTextMoveY),
      hitSize(other.hitSize) {}

void Fish::OnAttach() {
    moveSpeed = FishingRandom().RangeFloat(0.5f, 1.5f);
}

void Fish::OnDetach() {
    // Leaves the swarm while the fish still exists, so that the swarm keeps no reference to a dead
    // one.
    if (swarm_) swarm_->Remove(*this);
}

void Fish::InitFishNormal() {
    engine::Random& random = FishingRandom();
    moveSpeed = random.RangeFloat(0.5f, 1.5f);
    isDeath = false;
    isShoalOfFish = false;
    engine::Node& node = GetNode();
    if (auto* image = node.GetComponent<engine::Image>()) image->color = {0.0f, 0.0f, 0.0f, 0.3f};
    // Replaces the template scale TakeFromPool has just set; a catch reads it again to size the
    // splash and the flight.
    node.SetLocalScale(random.RangeFloat(0.6f, 0.8f));
    // Joins last, so the swarm is never handed a fish still marked as caught.
    if (FishSwarm* swarm = Swarm()) swarm->Add(*this);
}

void Fish::SetIsShoalOfFish(std::span<const engine::Vec2> path, engine::Vec2 end) {
    endPos = end;
    isShoalOfFish = true;
    // Needs InitFishNormal first: that call puts the fish into the swarm, and it would also clear
    // isShoalOfFish if it came later.
    if (swarm_) swarm_->SetPath(*this, path, end, kShoalPathSeconds);
}

void Fish::OnTouched() {
    core::GameManager* manager = core::GameManager::instance;
    if (manager) {
        ui::StoryManager& story = manager->GameObject().Get<ui::StoryManager>();
        if (story.isShowFishGuide) story.HideFishGuide();
        // Also for a fish already caught and on its way to the barrel.
        manager->CreateChallengeEffect(GetNode().Position());
    }
    FishTrapped(1);
}

void Fish::OnExitReached() {
    // A caught fish is flying to the barrel; its flight gives it back.
    if (!isDeath) ObjectPool::Instance().Unspawn(GetNode());
}

void Fish::FishTrapped(int range) {
    if (isDeath) return;
    // Set before anything is counted or paid, so a second touch during the flight returns at the
    // test above.
    isDeath = true;
    if (FishSwarm* swarm = swarm_ ? swarm_ : Swarm()) swarm->Caught(*this);
    CountCatch();
    PlayJumpAudio();
    engine::Node& node = GetNode();
    const engine::Vec2 position = node.Position();
    const float scale = node.LocalScale().x;
    if (FishCreaterManager* creater = Creater()) {
        creater->PlayPooledEffect(creater->sprayEffect, position, scale, 0.8f);
    }
    // Pays before the flight, because FishFlyBucket may give the node back to the pool at once and
    // PaySelf still reads its position.
    PaySelf(range);
    FishFlyBucket(position, scale);
}

void Fish::CountCatch() {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    manager->AddNumberOfFishing(0);
    const CatchFaces& faces = manager->GameObject().Get<fishing::FishCreaterManager>().Faces();
    faces.mainTasks->AddTaskProgress(core::TaskType::FishingNum, 1);
    faces.dailyTasks->AddTaskProgress(core::DailyTaskType::Fishing, 1);
    auto& book = manager->gameData.bookData.ordinaryFishBookData;
    // The catch and both tasks are already counted here; an index outside the book skips only the
    // book entry. With 10 entries, 0 to 9 pass.
    if (bookIndex < 0 || static_cast<std::size_t>(bookIndex) >= book.size()) return;
    core::FishBookData& entry = book[static_cast<std::size_t>(bookIndex)];
    if (entry.isGet) return;
    entry.isGet = true;
    faces.bag->AddBagData(core::BagItemType::Book, core::FishBookType::Ordinary, bookIndex, 2, 0,
                          false, core::GainType::SeaFishDouble);
}

void Fish::PlayJumpAudio() {
    core::AudioManager* audio = core::AudioManager::instance;
    if (!audio || !audio->IsOpenAudio()) return;
    audio->PlayFishJumpAudio(FishingRandom().RangeInt(0, 3));
}

void Fish::PaySelf(int range) {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    int multiple = 1;
    // Asked before the book index is checked, so a shoal fish reaches the combo even when it has
    // no entry to pay from.
    if (isShoalOfFish) {
        // Its path stopped when it was caught.
        multiple = manager->CaptureShoalOfFish(GetNode().Position());
    }
    const auto& book = manager->gameData.bookData.ordinaryFishBookData;
    if (bookIndex < 0 || static_cast<std::size_t>(bookIndex) >= book.size()) return;
    const core::FishBookData& entry = book[static_cast<std::size_t>(bookIndex)];
    FishCreaterManager& creater = manager->GameObject().Get<fishing::FishCreaterManager>();
    // A touch passes range 1, so a shoal fish with a multiple of 3 pays three times its
    // bonus-adjusted value; a lone fish pays it once.
    const core::Money value =
        creater.Faces().bonus->GetFishActualValue(entry.value, entry.unit, false) *
        core::Money(range * multiple);
    creater.PlayRisingLabel(GetNode().Position(), "$" + core::GoldNum(value).GoldCountText(),
                            engine::Color::White(), {0.0f, 0.0f}, moneyTextMoveY, 0.85f);
    manager->AddMoney(value);
}

void Fish::FishFlyBucket(engine::Vec2 position, float scale) {
    engine::Node& node = GetNode();
    core::GameManager* manager = core::GameManager::instance;
    FishCreaterManager* creater = Creater();
    engine::Node* barrel = manager ? manager->GetNowBoatBarrel() : nullptr;
    // Without a tween runner the scene runs no animation at all: no flight either.
    const engine::TweenRunner* runner = engine::TweenRunner::Of(node);
    // The fish is already paid, so without a flight it only has to go back to the pool.
    if (!barrel || !creater || !runner) {
        ObjectPool::Instance().Unspawn(node);
        return;
    }
    const engine::Vec2 target = barrel->Position();
    const engine::Vec2 toward = target - position;
    // Turns the fish's own x axis towards the barrel: a toward of (0, 5) gives 90 degrees.
    node.SetLocalRotation(std::atan2(toward.y, toward.x) * kRadToDeg);
    if (engine::Node* layer = creater->fishCaptureContent.Get()) node.SetParent(*layer, true);
    if (auto* image = node.GetComponent<engine::Image>()) image->color = engine::Color::White();

    const float distance =
        std::sqrt(toward.x * toward.x + toward.y * toward.y) / kCanvasUnitsPerSeaUnit;
    // 1080 canvas units are 10 sea units and give about 1.67; below 2.1 sea units the floor of
    // 0.35 takes over, so a catch beside the barrel still shows a flight.
    const float d = std::max(distance / 3.0f * 0.5f, 0.35f);
    const float grow = 2.0f * scale * manager->GetCanvasScaler();
    // Grows over the first half, shrinks to a tenth over the second, moving all
    // the way, on the real clock; the landing gives it back to the pool.
    creater->Flights().Start(node, target, grow, d);
}

}  // namespace fishing
