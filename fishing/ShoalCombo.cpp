/*
 * Turns each shoal catch into a step of a running combo shown on one pooled label. Capture refills
 * the time window, takes a label if the combo has none, raises the count and updates the label
 * from it. CountDown drains the same window and, once it is used up, returns the label and zeroes
 * the count. The two meet only through the manager's fields.
 */
#include "fishing/ShoalCombo.h"

#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/ObjectPool.h"
#include "progression/SkillsUtils.h"

namespace fishing {
namespace {

const engine::Color kComboYellow{1.0f, 0.8901961f, 0.04313726f, 1.0f};
const engine::Color kComboMax{0.9686275f, 0.3098039f, 0.1372549f, 1.0f};

engine::Text* TextAt(engine::Node& label, const char* path) {
    engine::Node* node = label.Find(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void Colour(engine::Node& label, engine::Color color) {
    if (auto* text = TextAt(label, "countText")) text->color = color;
    if (auto* text = TextAt(label, "multipleText")) text->color = color;
}

}  // namespace

int ShoalCombo::Capture(core::GameManager& manager, engine::Vec2 position) {
    manager.batterTimer = core::GameManager::_batterTime;
    FishCreaterManager& creater = manager.GameObject().GetFishCreaterManager();
    if (manager.captureShoalOfFishNum == 0 || !manager.shoalOfFishBatterText) {
        manager.shoalOfFishBatterText =
            creater.TakeFromPool(creater.batterTextPrefab, creater.fishCaptureContent, position);
        if (engine::Node* label = manager.shoalOfFishBatterText.Get()) {
            // A label from the pool may still show the mark and colour of a combo that reached the
            // maximum; CountDown resets only its scale.
            if (engine::Node* mark = label->Find("maxMark")) mark->SetActive(false);
            Colour(*label, kComboYellow);
        }
    }
    engine::Node* label = manager.shoalOfFishBatterText.Get();
    if (label) label->SetAsLastSibling();

    manager.captureShoalOfFishNum += 1;
    const int count = manager.captureShoalOfFishNum;
    int multiple = progression::SkillsUtils::GetShoalOfFishDoubleNum(count);
    const int most = progression::SkillsUtils::GetShoalFishDoubleMax();
    const bool atMost = multiple >= most;
    if (atMost) multiple = most;
    // Without a label the catch still counts and earns its multiple.
    if (!label) return multiple;

    if (auto* text = TextAt(*label, "countText")) text->SetText("(" + std::to_string(count) + ")");
    if (atMost) {
        if (engine::Node* mark = label->Find("maxMark")) mark->SetActive(true);
        Colour(*label, kComboMax);
    }
    // Each multiple above 1 adds 0.15: x1 gives 1.0, x3 gives 1.3.
    const float size = 1.0f + 0.15f * static_cast<float>(multiple - 1);
    // The label only grows; once it has reached the size for this multiple, further catches start
    // no tween.
    if (label->LocalScale().x < size) {
        if (engine::TweenRunner* runner = engine::TweenRunner::Of(*label)) {
            runner->Scale(*label, size, 0.2f).SetEase(engine::Ease::Linear);
        }
    }
    if (auto* text = TextAt(*label, "multipleText")) text->SetText("x" + std::to_string(multiple));
    return multiple;
}

void ShoalCombo::CountDown(core::GameManager& manager, float frameSeconds) {
    // Zero or less means no combo is running, so the ending below happens once per combo.
    if (manager.batterTimer <= 0) return;
    manager.batterTimer -= frameSeconds;
    if (manager.batterTimer > 0) return;
    if (manager.shoalOfFishBatterText) {
        if (engine::Node* label = manager.shoalOfFishBatterText.Get()) {
            // The next combo starts small again; the pool keeps the scale it had.
            label->SetLocalScale(1.0f);
            ObjectPool::Instance().Unspawn(*label);
        }
    }
    // Cleared even when the node is already gone, so the next combo takes a new label.
    manager.shoalOfFishBatterText = {};
    manager.captureShoalOfFishNum = 0;
}

}  // namespace fishing
