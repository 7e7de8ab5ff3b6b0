/*
 * Registers plain lambdas under names and calls them with JSON arguments, checking that the
 * registry converts arguments and results by the lambda's own signature and throws OperationError
 * when a call does not fit.
 */
#include <gtest/gtest.h>

#include "engine/script/OperationRegistry.h"

using namespace engine::script;

namespace {
// Enumerators travel as their numbers: 1 arrives as B and the returned C comes back as 2.
enum class Kind { A, B, C };
}

TEST(OperationRegistry, ConvertsArgumentsAndResults) {
    OperationRegistry registry;
    registry.Add("Math.Add", [](int a, std::int64_t b) { return a + b; });
    registry.Add("Text.Join", [](std::string a, bool upper) { return upper ? a + "!" : a; });
    registry.Add("Kind.Next",
                 [](Kind kind) { return static_cast<Kind>(static_cast<int>(kind) + 1); });
    int calls = 0;
    // The lambda returns nothing, which the caller sees as a JSON null.
    registry.Add("Counter.Bump", [&calls]() { ++calls; });

    EXPECT_EQ(registry.Call("Math.Add", {2, 40}), 42);
    EXPECT_EQ(registry.Call("Text.Join", {"hi", true}), "hi!");
    EXPECT_EQ(registry.Call("Kind.Next", {1}), 2);
    EXPECT_TRUE(registry.Call("Counter.Bump", {}).is_null());
    EXPECT_EQ(calls, 1);
}

TEST(OperationRegistry, RejectsUnknownNamesAndWrongArguments) {
    OperationRegistry registry;
    registry.Add("Math.Half", [](int a) { return a / 2; });
    // An unknown name, a missing argument and an argument of the wrong type all raise the same
    // exception type.
    EXPECT_THROW(registry.Call("Math.Missing", {}), OperationError);
    EXPECT_THROW(registry.Call("Math.Half", {}), OperationError);
    EXPECT_THROW(registry.Call("Math.Half", {"x"}), OperationError);
}
