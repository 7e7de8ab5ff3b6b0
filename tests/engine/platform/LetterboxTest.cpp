/*
 * Checks how a 1080 x 1920 canvas is fitted, centred and undistorted, into windows of other
 * shapes, and how points map between the two. Window pixels run y down and canvas units y up, so
 * each mapping flips the vertical axis.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct WindowCase {
    const char* name;
    int width;
    int height;
    Rect canvasPixels;  // where the canvas must land
};

class LetterboxFit : public testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxFit, PlacesTheCanvasAndMapsBothWays) {
    const WindowCase& c = GetParam();
    const Letterbox box(c.width, c.height);
    const Rect placed = box.CanvasPixelRect();
    EXPECT_NEAR(placed.x, c.canvasPixels.x, 1e-3f);
    EXPECT_NEAR(placed.y, c.canvasPixels.y, 1e-3f);
    EXPECT_NEAR(placed.width, c.canvasPixels.width, 1e-3f);
    EXPECT_NEAR(placed.height, c.canvasPixels.height, 1e-3f);

    // The canvas corners: bottom-left of the canvas is the bottom-left of the
    // placed rect in window pixels (y down), top-right its top-right.
    const Vec2 bottomLeft = box.CanvasToWindow({0.0f, 0.0f});
    EXPECT_NEAR(bottomLeft.x, placed.x, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, placed.y + placed.height, 1e-3f);
    const Vec2 topRight = box.CanvasToWindow({1080.0f, 1920.0f});
    EXPECT_NEAR(topRight.x, placed.x + placed.width, 1e-3f);
    EXPECT_NEAR(topRight.y, placed.y, 1e-3f);

    // A round trip must return the starting point; off-centre points would expose a wrong offset
    // or a missing flip that the centre hides.
    for (const Vec2 canvas : {Vec2{540.0f, 960.0f}, Vec2{10.0f, 1900.0f}, Vec2{1000.0f, 30.0f}}) {
        const Vec2 back = box.WindowToCanvas(box.CanvasToWindow(canvas));
        EXPECT_NEAR(back.x, canvas.x, 1e-2f);
        EXPECT_NEAR(back.y, canvas.y, 1e-2f);
    }
}

// For the landscape phone, height limits the scale to 1080 / 1920 = 0.5625. The canvas is then
// 607.5 wide, and half of the remaining 1312.5 gives the 656.25 offset.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    testing::Values(WindowCase{"exact", 540, 960, {0, 0, 540, 960}},
                    WindowCase{"wideHasSideBars", 1600, 960, {530, 0, 540, 960}},
                    WindowCase{"tallHasTopAndBottomBars", 540, 1200, {0, 120, 540, 960}},
                    WindowCase{"landscapePhone", 1920, 1080, {656.25f, 0, 607.5f, 1080}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Points in the bars keep their true position beyond the edge. At scale 0.5, window x 100 maps to
// (100 - 530) / 0.5 = -860.
TEST(Letterbox, PointsInTheBarsFallOutsideTheCanvasUnclamped) {
    const Letterbox wide(1600, 960);  // bars 530 px wide on each side
    EXPECT_FALSE(wide.IsOnCanvas({100.0f, 480.0f}));
    EXPECT_TRUE(wide.IsOnCanvas({800.0f, 480.0f}));
    EXPECT_LT(wide.WindowToCanvas({100.0f, 480.0f}).x, 0.0f);
    EXPECT_GT(wide.WindowToCanvas({1500.0f, 480.0f}).x, 1080.0f);

    const Letterbox tall(540, 1200);  // bars 120 px high above and below
    EXPECT_GT(tall.WindowToCanvas({270.0f, 10.0f}).y, 1920.0f);
    EXPECT_LT(tall.WindowToCanvas({270.0f, 1190.0f}).y, 0.0f);
}

TEST(Letterbox, WindowYDownBecomesCanvasYUp) {
    const Letterbox box(540, 960);
    EXPECT_NEAR(box.WindowToCanvas({0.0f, 0.0f}).y, 1920.0f, 1e-3f);
    EXPECT_NEAR(box.WindowToCanvas({0.0f, 960.0f}).y, 0.0f, 1e-3f);
    EXPECT_NEAR(box.Scale(), 0.5f, 1e-6f);
}

// A zero or negative window size must still give a positive scale, as a scale of zero could not be
// inverted to map back to the canvas.
TEST(Letterbox, DegenerateWindowSizesStayFinite) {
    const Letterbox box(0, -5);
    EXPECT_GT(box.Scale(), 0.0f);
    const Vec2 canvas = box.WindowToCanvas({0.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(canvas.x) && std::isfinite(canvas.y));
}

}  // namespace
}  // namespace engine
