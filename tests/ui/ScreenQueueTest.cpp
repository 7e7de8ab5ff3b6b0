// What the game brings up by itself shows one at a time: only on a screen that has been free for
// a moment, in the order asked, never twice, and without one that cannot show yet holding back
// the others.
#include "ui/ScreenQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ScreenQueueTest : public ::testing::Test {
  protected:
    // Runs frames for `seconds` of game time (the clock stopped when `stopped`).
    void Run(float seconds, bool stopped = false) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            queue.Update(stopped ? 0.0f : kFrame, kFrame);
    }
    std::function<void()> Shows(const std::string& name) {
        return [this, name] {
            shown.push_back(name);
            busy = true;  // what shows takes the screen
        };
    }

    bool busy = false;
    std::vector<std::string> shown;
    ui::ScreenQueue queue{[this] { return !busy; }};
};

TEST_F(ScreenQueueTest, AFreeScreenShowsARequestAtOnce) {
    queue.Request("signIn", Shows("signIn"));
    EXPECT_EQ(shown, std::vector<std::string>{"signIn"});
    EXPECT_FALSE(queue.IsWaiting("signIn"));
}

TEST_F(ScreenQueueTest, RequestsWaitForTheScreenAndShowOneAtATimeInOrder) {
    busy = true;
    queue.Request("quickUpgradeGuide", Shows("quickUpgradeGuide"));
    queue.Request("signIn", Shows("signIn"));
    queue.Request("signIn", Shows("signIn again"));  // a second request under the name is dropped
    Run(2.0f);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(queue.Waiting(), (std::vector<std::string>{"quickUpgradeGuide", "signIn"}));

    busy = false;
    Run(ui::ScreenQueue::kSettleSeconds * 0.5f);
    EXPECT_TRUE(shown.empty()) << "a panel closing often opens the next a moment later";
    Run(ui::ScreenQueue::kSettleSeconds);
    EXPECT_EQ(shown, std::vector<std::string>{"quickUpgradeGuide"});
    Run(2.0f);
    EXPECT_EQ(shown.size(), 1u) << "the first still has the screen";

    busy = false;
    Run(ui::ScreenQueue::kSettleSeconds + 0.1f);
    EXPECT_EQ(shown, (std::vector<std::string>{"quickUpgradeGuide", "signIn"}));
    EXPECT_TRUE(queue.Waiting().empty());
}

TEST_F(ScreenQueueTest, ARequestThatCannotShowYetLetsTheNextOneGoFirst) {
    bool menuBack = false;
    busy = true;
    queue.Request("taskGuide", Shows("taskGuide"), [&menuBack] { return menuBack; });
    queue.Request("signIn", Shows("signIn"));
    busy = false;
    Run(1.0f);
    EXPECT_EQ(shown, std::vector<std::string>{"signIn"});

    busy = false;
    menuBack = true;
    Run(1.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"signIn", "taskGuide"}));
}

TEST_F(ScreenQueueTest, AStoppedClockKeepsRequestsWaitingAndACancelledOneNeverShows) {
    busy = true;
    queue.Request("visitorStory", Shows("visitorStory"));
    queue.Request("taskGuide", Shows("taskGuide"));
    busy = false;
    Run(3.0f, true);  // an advertisement stops the game clock
    EXPECT_TRUE(shown.empty());

    queue.Cancel("visitorStory");
    queue.Cancel("nothing waits under this name");
    Run(1.0f);
    EXPECT_EQ(shown, std::vector<std::string>{"taskGuide"});
}

}  // namespace
