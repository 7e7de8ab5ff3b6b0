/*
 * Exercises a registry that maps operation names to C++ callables and calls them with script
 * values. Call converts the values to the callable's parameter types, runs it and converts the
 * result back; unknown names and arguments that do not fit raise OperationError. ScopedOperations
 * adds names on behalf of an owner and takes them out of the registry when it is destroyed.
 */
#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/script/OperationRegistry.h"

using namespace engine::script;

namespace {
enum class Kind { A, B, C };
}

TEST(OperationRegistry, ConvertsArgumentsAndResults) {
    OperationRegistry registry;
    registry.Add("Math.Add", [](int a, std::int64_t b) { return a + b; });
    registry.Add("Text.Join", [](std::string a, bool upper) { return upper ? a + "!" : a; });
    // An enum crosses as its number in both directions: 1 arrives as B, and the returned C comes
    // back as 2.
    registry.Add("Kind.Next",
                 [](Kind kind) { return static_cast<Kind>(static_cast<int>(kind) + 1); });
    int calls = 0;
    registry.Add("Counter.Bump", [&calls]() { ++calls; });

    EXPECT_EQ(registry.Call("Math.Add", {2, 40}), 42);
    EXPECT_EQ(registry.Call("Text.Join", {"hi", true}), "hi!");
    EXPECT_EQ(registry.Call("Kind.Next", {1}), 2);
    // A callable that returns nothing yields null, so the counter is what proves it ran.
    EXPECT_TRUE(registry.Call("Counter.Bump", {}).is_null());
    EXPECT_EQ(calls, 1);
}

// Three separate failures, one exception type: a name never added, too few arguments, and a text
// where an int is needed.
TEST(OperationRegistry, RejectsUnknownNamesAndWrongArguments) {
    OperationRegistry registry;
    registry.Add("Math.Half", [](int a) { return a / 2; });
    EXPECT_THROW(registry.Call("Math.Missing", {}), OperationError);
    EXPECT_THROW(registry.Call("Math.Half", {}), OperationError);
    EXPECT_THROW(registry.Call("Math.Half", {"x"}), OperationError);
}

// Out-of-range numbers from a script saturate at the argument type's nearest end
// instead of wrapping (1e20 diamonds once arrived as -2147483648).
TEST(OperationRegistry, NumbersBeyondAnArgumentsRangeSaturate) {
    OperationRegistry registry;
    registry.Add("Echo.Int", [](int a) { return a; });
    registry.Add("Echo.Unsigned", [](std::uint32_t a) { return a; });
    registry.Add("Echo.Float", [](float a) { return a; });
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();

    // The literal types matter, because doubles, signed and unsigned 64-bit values are all
    // covered. Cut to 32 bits, 4294967296 (2^32) would become 0, and 18446744073709551615 would
    // become -1. Fractions within range drop toward zero, so 2.9 gives 2.
    const struct {
        const char* operation;
        Value given;
        Value expected;
    } cases[] = {
        {"Echo.Int", 1e20, kIntMax},
        {"Echo.Int", -1e20, kIntMin},
        {"Echo.Int", 4294967296LL, kIntMax},
        {"Echo.Int", -4294967296LL, kIntMin},
        {"Echo.Int", 18446744073709551615ULL, kIntMax},
        {"Echo.Int", 2.9, 2},
        {"Echo.Int", -7, -7},
        {"Echo.Unsigned", -1, 0},
        {"Echo.Unsigned", -1.5, 0},
        {"Echo.Unsigned", 1e300, std::numeric_limits<std::uint32_t>::max()},
        {"Echo.Float", 1e300, std::numeric_limits<float>::max()},
        {"Echo.Float", -1e300, std::numeric_limits<float>::lowest()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registry.Call(c.operation, {c.given}), c.expected)
            << c.operation << "(" << c.given.dump() << ")";
    }
}

// A scene's operations capture its managers: they must go with the scene, but a name a
// later scene took over stays with the later one.
TEST(OperationRegistry, ScopedOperationsGoWithTheirOwnerUnlessTakenOver) {
    // Declared before the scopes, so it is destroyed after them; a scope still needs its registry
    // when it goes.
    OperationRegistry registry;
    registry.Add("Engine.Kept", [] { return 1; });
    // Held by pointer so that it can end while second is still alive.
    auto first = std::make_unique<ScopedOperations>(&registry);
    first->Add("Scene.Only", [] { return 2; });
    first->Add("Scene.Shared", [] { return 3; });
    ScopedOperations second(&registry);
    second.Add("Scene.Shared", [] { return 4; });
    // Must come after second has taken over Scene.Shared. Removing by name alone would delete the
    // later registration too.
    first.reset();
    EXPECT_TRUE(registry.Has("Engine.Kept"));
    EXPECT_FALSE(registry.Has("Scene.Only"));
    ASSERT_TRUE(registry.Has("Scene.Shared"));
    // The result 4 shows that second's callable survived, not just the name.
    EXPECT_EQ(registry.Call("Scene.Shared", {}), 4);

    ScopedOperations bare(nullptr);
    bare.Add("Nowhere", [] {});  // no registry: nothing happens
    EXPECT_FALSE(bare.Available());
}
