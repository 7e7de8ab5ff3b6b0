// The widgets the hints borrow go back to their screen, to their old place among its siblings,
// however and in whatever order the hints holding them end.
#include "ui/GuideLoans.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;

class GuideLoansTest : public ::testing::Test {
  protected:
    GuideLoansTest()
        : dialog(scene.Root().CreateChild("dialog")),
          before(dialog.CreateChild("title")),
          button(dialog.CreateChild("returnBtn")),
          after(dialog.CreateChild("returnFace")),
          layer(scene.Root().CreateChild("guidePanel")),
          lower(layer.CreateChild("fishExperiencePanel")),
          upper(layer.CreateChild("collectFishExperiencePanel")) {}

    engine::Scene scene;
    Node& dialog;
    Node& before;
    Node& button;
    Node& after;
    Node& layer;
    Node& lower;
    Node& upper;
    ui::GuideLoans loans;
};

TEST_F(GuideLoansTest, AWidgetGoesBackToItsOldPlaceNotToTheEndOfItsSiblings) {
    ASSERT_TRUE(loans.Lend(button, lower, lower, false));
    EXPECT_EQ(button.Parent(), &lower);
    EXPECT_EQ(loans.Home(button), &dialog);
    loans.GiveBack(button.Handle(), lower);
    EXPECT_EQ(button.Parent(), &dialog);
    EXPECT_EQ(button.SiblingIndex(), 1) << "still drawn under the face that opens over it";
    EXPECT_EQ(loans.Home(button), nullptr);
}

// Two hints on one widget, lent and ended in every order: it sits in the panel on top while
// both hold it, passes to the one left, and goes home after both.
struct Order {
    const char* name;
    bool lowerFirst;  // which hint lends first
    bool lowerEndsFirst;
};

class TwoHintsOnOneWidget : public GuideLoansTest, public ::testing::WithParamInterface<Order> {};

TEST_P(TwoHintsOnOneWidget, TheWidgetSitsOnTopPassesOnAndGoesHome) {
    const Order order = GetParam();
    Node& first = order.lowerFirst ? lower : upper;
    Node& second = order.lowerFirst ? upper : lower;
    loans.Lend(button, first, first, false);
    loans.Lend(button, second, second, false);
    EXPECT_EQ(button.Parent(), &upper) << "never under the other hint's shade";
    EXPECT_EQ(loans.Home(button), &dialog);

    Node& ending = order.lowerEndsFirst ? lower : upper;
    Node& staying = order.lowerEndsFirst ? upper : lower;
    loans.GiveBack(button.Handle(), ending);
    EXPECT_EQ(button.Parent(), &staying);
    loans.GiveBack(button.Handle(), ending);  // a second end of the same hint changes nothing
    EXPECT_EQ(button.Parent(), &staying);
    loans.GiveBack(button.Handle(), staying);
    EXPECT_EQ(button.Parent(), &dialog);
    EXPECT_EQ(button.SiblingIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, TwoHintsOnOneWidget,
                         ::testing::Values(Order{"LowerLendsFirstAndEndsFirst", true, true},
                                           Order{"LowerLendsFirstUpperEndsFirst", true, false},
                                           Order{"UpperLendsFirstLowerEndsFirst", false, true},
                                           Order{"UpperLendsFirstAndEndsFirst", false, false}),
                         [](const ::testing::TestParamInfo<Order>& param) {
                             return param.param.name;
                         });

TEST_F(GuideLoansTest, AHintNotHoldingTheWidgetCannotSendItAnywhere) {
    loans.GiveBack(button.Handle(), lower);
    EXPECT_EQ(button.Parent(), &dialog);
    loans.Lend(button, upper, upper, false);
    loans.GiveBack(button.Handle(), lower);
    EXPECT_EQ(button.Parent(), &upper);
}

TEST_F(GuideLoansTest, AWidgetWhoseScreenWentIsDestroyedNotLeftInTheGuideLayer) {
    loans.Lend(button, lower, lower, true);
    EXPECT_EQ(button.SiblingIndex(), 0);
    const engine::NodeHandle handle = button.Handle();
    dialog.Destroy();
    scene.EndFrame();
    loans.GiveBack(handle, lower);
    scene.EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(lower.ChildCount(), 0u);
}

}  // namespace
