// Killed tweens give their slot to the next tween made: the new one must step
// once a frame, in the order it was made, and group calls must reach only it,
// however many dead entries of the old ones are still waiting to be swept.
#include "tests/engine/tween/TweenFixture.h"

#include <vector>

namespace engine::testing {
namespace {

using SlotReuse = TweenFixture;

TEST_F(SlotReuse, ANewTweenInAKilledTweensSlotStepsOnceAFrame) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i) nodes.push_back(&MakeNode());
    // A killed top-level tween, and one nested in a killed sequence.
    runner.LocalMoveX(*nodes[0], 100, 1).SetTag(7).Kill();
    Sequence sequence = runner.CreateSequence();
    sequence.Append(runner.LocalMoveX(*nodes[1], 100, 1));
    Frame();
    sequence.Kill();
    // Enough new tweens to take every freed slot, and some more.
    for (int i = 2; i < 8; ++i)
        runner.LocalMoveX(*nodes[static_cast<std::size_t>(i)], 64, 1).SetEase(Ease::Linear);
    Tween tagged = runner.LocalMoveX(*nodes[0], 64, 1).SetEase(Ease::Linear).SetTag(7);

    Run(0.25f);
    for (int i = 2; i < 8; ++i)
        EXPECT_NEAR(nodes[static_cast<std::size_t>(i)]->LocalPosition().x, 16, 1e-3f);
    EXPECT_NEAR(nodes[0]->LocalPosition().x, 16, 1e-3f);
    EXPECT_EQ(runner.PauseTag(7), 1);  // the live one only, not its dead predecessor
    EXPECT_EQ(runner.ActiveCount(), 7u);
    runner.KillAll();
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(SlotReuse, ManyKillsBetweenStepsKeepTheMakingOrder) {
    // A later tween of the same property wins; the sweep must keep that order.
    Node& node = MakeNode();
    std::vector<Tween> doomed;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20; ++i) doomed.push_back(runner.LocalMoveY(MakeNode(), 1, 1));
        for (Tween& tween : doomed) tween.Kill();
        doomed.clear();
        runner.LocalMoveX(node, static_cast<float>(round), 1);
    }
    Run(1.0f);
    EXPECT_NEAR(node.LocalPosition().x, 49, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
