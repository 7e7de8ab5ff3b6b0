#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Slider.h"
#include "tests/engine/scene/UiFixture.h"

using namespace engine;
using namespace uitest;

TEST(Slider, TheFillFollowsTheValue) {
    Scene scene;
    Node& bar = RectNode(scene.Root(), "progress", {540, 1800}, {600, 40});
    auto& slider = bar.AddComponent<Slider>();
    slider.maxValue = 200;
    Node& filled = ImageNode(bar, "fill", {300, 20}, {600, 40});
    filled.GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
    slider.fill = filled.Handle();
    int changes = 0;
    slider.onValueChanged = [&changes](float) { ++changes; };

    slider.SetValue(50);
    EXPECT_FLOAT_EQ(filled.GetComponent<Image>()->fillAmount, 0.25f);
    slider.SetValue(NAN);
    slider.SetValue(50);
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    EXPECT_EQ(changes, 1);

    // A plain rect fill stretches from the left edge to the value.
    filled.GetComponent<Image>()->fillMethod = FillMethod::None;
    slider.SetValue(500);
    EXPECT_EQ(filled.Rect()->anchorMax.x, 1.0f);
    slider.SetValue(100);
    EXPECT_EQ(filled.Rect()->anchorMin.x, 0.0f);
    EXPECT_EQ(filled.Rect()->anchorMax.x, 0.5f);

    // Bounds set the wrong way round pin the value to the minimum instead of failing.
    slider.minValue = 10;
    slider.maxValue = 5;
    slider.SetValue(7);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}
