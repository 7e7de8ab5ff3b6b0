/*
 * Exercises a queue of named one-shot callbacks: Register returns a handle, and the callback runs
 * through Complete on that handle or through CompleteAll, whichever comes first.
 */
#include "core/PendingChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::PendingChanges;

TEST(PendingChanges, AHandleRunsExactlyOnceWhicheverCompletesItFirst) {
    PendingChanges pending;
    int runs = 0;
    const PendingChanges::Handle handle = pending.Register("grant", [&runs] { ++runs; });
    EXPECT_TRUE(pending.IsPending(handle));
    pending.CompleteAll();  // the close comes first
    EXPECT_FALSE(pending.Complete(handle)) << "the timeline's own call comes too late";
    pending.CompleteAll();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(pending.IsPending(handle));
    EXPECT_FALSE(pending.Complete(0));
}

TEST(PendingChanges, CompleteAllRunsInOrderIncludingChangesRegisteredMeanwhile) {
    PendingChanges pending;
    std::vector<std::string> order;
    // Declared ahead of the first callback, which captures it by reference. It holds 0, a handle
    // that Complete refuses, until the second Register fills it in.
    PendingChanges::Handle second = 0;
    pending.Register("first", [&] {
        order.push_back("first");
        pending.Register("late", [&] { order.push_back("late"); });
        pending.Complete(second);  // a change that completes another one
    });
    second = pending.Register("second", [&] { order.push_back("second"); });
    pending.Register("third", [&] {
        order.push_back("third");
        pending.CompleteAll();  // a change that flushes again must not run itself twice
    });
    EXPECT_EQ(pending.PendingNames(), (std::vector<std::string>{"first", "second", "third"}));
    pending.CompleteAll();
    // second runs inside first, so the flush must skip it afterwards. late follows third whichever
    // of the two flushes reaches it.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "late"}));
    EXPECT_TRUE(pending.PendingNames().empty());
}

}  // namespace
