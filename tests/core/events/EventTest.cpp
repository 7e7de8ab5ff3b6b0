#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/Event.h"

namespace {

// Subscribers hear in rank order, equal ranks in subscription order, whatever the
// order they subscribed in.
TEST(EventTest, SubscribersHearInRankThenSubscriptionOrder) {
    core::Event<int> event;
    std::vector<std::string> heard;
    auto late = event.Subscribe(300, [&](int v) { heard.push_back("late" + std::to_string(v)); });
    auto firstA = event.Subscribe(100, [&](int v) { heard.push_back("a" + std::to_string(v)); });
    auto firstB = event.Subscribe(100, [&](int v) { heard.push_back("b" + std::to_string(v)); });
    auto middle = event.Subscribe(200, [&](int v) { heard.push_back("m" + std::to_string(v)); });
    event.Publish(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7", "m7", "late7"}));
}

// Changes to the list while it is being published take effect from the next publish on
// for newcomers, and at once for those who leave.
TEST(EventTest, SubscribingAndLeavingWhilePublishing) {
    core::Event<> event;
    std::vector<std::string> heard;
    core::Subscription second;
    core::Subscription newcomer;
    auto first = event.Subscribe(1, [&] {
        heard.push_back("first");
        second.Reset();  // leaves before its turn
        if (!newcomer.Active()) newcomer = event.Subscribe(0, [&] { heard.push_back("new"); });
    });
    second = event.Subscribe(2, [&] { heard.push_back("second"); });
    auto self = core::Subscription();
    self = event.Subscribe(3, [&] {
        heard.push_back("self");
        self.Reset();  // leaving from inside its own call is safe
    });
    event.Publish();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self"}));
    heard.clear();
    event.Publish();
    EXPECT_EQ(heard, (std::vector<std::string>{"new", "first"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

// A part of the subscribers, by rank band: both ends belong to it, and those outside
// it hear nothing.
TEST(EventTest, PublishingToABandOfRanks) {
    core::Event<int> event;
    std::vector<std::string> heard;
    std::vector<core::Subscription> subscriptions;
    for (const int rank : {100, 200, 200, 300, 400}) {
        subscriptions.push_back(event.Subscribe(
            rank, [&heard, rank](int v) { heard.push_back(std::to_string(rank + v)); }));
    }
    event.PublishRanks(200, 300, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"201", "201", "301"}));
    heard.clear();
    event.PublishRanks(101, std::numeric_limits<int>::max(), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"202", "202", "302", "402"}));
    heard.clear();
    event.PublishRanks(100, 100, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"103"}));
}

// A subscription that outlives its event, or is moved, unsubscribes exactly once.
TEST(EventTest, SubscriptionsOutliveTheirEventAndMove) {
    core::Subscription kept;
    int calls = 0;
    {
        core::Event<> event;
        core::Subscription moved = event.Subscribe(0, [&] { ++calls; });
        kept = std::move(moved);
        EXPECT_FALSE(moved.Active());
        event.Publish();
        EXPECT_TRUE(kept.Active());
    }
    EXPECT_FALSE(kept.Active());
    kept.Reset();
    EXPECT_EQ(calls, 1);
}

}  // namespace
