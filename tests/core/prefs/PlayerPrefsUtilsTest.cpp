/*
 * Checks how PlayerPrefsUtils maps typed values onto the int, float and string entries of a
 * PreferenceStore, and how it reads them back when they are absent, malformed or of another kind.
 * The fixture publishes a memory store in core::Services().prefs, the helpers find it there, and
 * the tests inspect or alter that same store directly to see the raw entries. One test runs with
 * no published store, and the last drives the same operations by name through a script registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AppServices.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsOperations.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"

using core::PlayerPrefsUtils;
using P = core::PlayerPrefsUtils;

namespace {

// Each test gets a fresh memory store as the app's preference store.
class PrefsTest : public ::testing::Test {
  protected:
    // Members are constructed before this body runs, so the published pointer refers to a finished
    // store.
    PrefsTest() { core::Services().prefs = &store; }
    // The global pointer is cleared before the member store is destroyed, so it does not dangle
    // between tests.
    ~PrefsTest() override { core::Services().prefs = nullptr; }

    // Every key of the store holds exactly the expected kind and value: JSON
    // integers are int entries, floats float entries, strings string entries.
    void ExpectStoreHolds(const nlohmann::json& expected) {
        // A JSON object iterates its keys in sorted order, so this list can be compared directly
        // with the sorted result of Keys().
        std::vector<std::string> keys;
        for (const auto& [key, value] : expected.items()) {
            keys.push_back(key);
            if (value.is_number_integer()) {
                // The fallback is a value that no case stores as an int. An entry that is absent
                // or of another kind therefore fails the comparison instead of passing by
                // accident.
                EXPECT_EQ(store.GetInt(key, std::numeric_limits<int>::min()), value.get<int>())
                    << key;
            } else if (value.is_number_float()) {
                EXPECT_EQ(store.GetFloat(key, -12345.0f), value.get<float>()) << key;
            } else {
                EXPECT_EQ(store.GetString(key, "<none>"), value.get<std::string>()) << key;
            }
        }
        EXPECT_EQ(store.Keys(), keys);  // nothing else written (both sorted)
    }

    engine::PreferenceStore store;
};

// One write and the complete store content expected after it; an entry that is not listed in
// stored fails the case.
struct Encoding {
    const char* name;
    // The write is kept as a function because the parameters are built before any fixture exists.
    // It may run only in the test body, once the fixture has published its store.
    std::function<void()> write;
    nlohmann::json stored;
};

class PrefsEncoding : public PrefsTest, public ::testing::WithParamInterface<Encoding> {};

TEST_P(PrefsEncoding, StoresTheFixedText) {
    GetParam().write();
    ExpectStoreHolds(GetParam().stored);
}

// Bools become the texts True and False under the key plus Bool, and longs become decimal text
// under the plain key. An array stores its count under the key plus a kind suffix, and each
// element under that name plus its index. Saved preferences depend on these names and texts, so
// changing one makes existing entries unreadable.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsEncoding,
    ::testing::Values(
        Encoding{"BoolFalse",
                 [] { P::SetBool(core::Key::settingMusic, false); },
                 {{"SettingMusicBool", "False"}}},
        Encoding{
            "BoolTrue", [] { P::SetBool("isFirstGame", true); }, {{"isFirstGameBool", "True"}}},
        Encoding{"Long",
                 [] { P::SetLong(core::Key::lastGameTime, 1767225600123LL); },
                 {{"lastGameTime", "1767225600123"}}},
        Encoding{"NegativeLong",
                 [] { P::SetLong("k", std::numeric_limits<std::int64_t>::min()); },
                 {{"k", "-9223372036854775808"}}},
        Encoding{"IntArray",
                 [] {
                     // Two elements make three entries: the count 2 in kIntArray, then 5 in
                     // kIntArray0 and 7 in kIntArray1.
                     P::SetIntArray("k", {5, 7});
                 },
                 {{"kIntArray", 2}, {"kIntArray0", 5}, {"kIntArray1", 7}}},
        Encoding{"FloatArray",
                 [] { P::SetFloatArray("k", {0.5f}); },
                 {{"kFloatArray", 1}, {"kFloatArray0", 0.5}}},
        Encoding{"StringArray",
                 [] {
                     // The empty second element still gets its own entry, so it is written rather
                     // than left to the default on reading.
                     P::SetStringArray("k", {"a", ""});
                 },
                 {{"kStringArray", 2}, {"kStringArray0", "a"}, {"kStringArray1", ""}}},
        Encoding{"EmptyArray", [] { P::SetIntArray("k", {}); }, {{"kIntArray", 0}}},
        Encoding{"Money",
                 [] { P::SetString(core::Key::money, "1000000000000000000000"); },
                 {{"money", "1000000000000000000000"}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(P::GetBool("x"));
    EXPECT_TRUE(P::GetBool(core::Key::settingMusic, true));
    EXPECT_EQ(P::GetString("x"), "");
    EXPECT_EQ(P::GetString(core::Key::money, "0"), "0");
    EXPECT_EQ(P::GetFloat("x"), 0.0f);
    EXPECT_EQ(P::GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(P::GetInt("x"), 0);
    EXPECT_EQ(P::GetInt(core::Key::nowPoint, 1), 1);
    EXPECT_EQ(P::GetLong("x"), 0);
    EXPECT_EQ(P::GetLong("x", 42), 42);
    // Never-written arrays are one default element, not empty.
    EXPECT_EQ(P::GetIntArray("x"), std::vector<int>{0});
    EXPECT_EQ(P::GetFloatArray("x"), std::vector<float>{0.0f});
    EXPECT_EQ(P::GetStringArray("x"), std::vector<std::string>{""});
    // Checked last, so it covers every getter called above: a lookup that finds nothing must not
    // create an entry for its default.
    EXPECT_TRUE(store.Keys().empty());  // reads write nothing
}

// One raw text together with what GetBool and GetLong must each make of it; the two parse
// independently, so "1" is a long but not a bool.
struct StoredText {
    const char* text;
    int asBool;           // 1 true, 0 false, -1 the caller's default
    std::int64_t asLong;  // kDefault: the caller's default
};
// No text in the table spells this number, so getting it back proves that the parser gave up
// rather than read a value.
constexpr std::int64_t kDefault = -424242;

class PrefsParsing : public PrefsTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(PrefsParsing, ReadsTheStoredTextOrTheDefault) {
    const StoredText& c = GetParam();
    // The texts go straight into the store because SetBool and SetLong could not produce most of
    // them. GetBool("k") looks under kBool while GetLong("k") looks under k, hence two entries.
    store.SetString("kBool", c.text);
    store.SetString("k", c.text);
    // Both fallbacks are needed to tell a parsed value from a default: "yes" must give false and
    // then true, while "True" must give true both times.
    for (const bool fallback : {false, true}) {
        EXPECT_EQ(P::GetBool("k", fallback), c.asBool < 0 ? fallback : c.asBool == 1)
            << '"' << c.text << '"';
    }
    EXPECT_EQ(P::GetLong("k", kDefault), c.asLong) << '"' << c.text << '"';
}

// Letter case and surrounding white space are ignored, and a sign or leading zeros are accepted,
// so " -7 " is -7 and "007" is 7. The whole remaining text must be the number: "12abc" gives the
// default, not 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrefsParsing,
    ::testing::Values(StoredText{"True", 1, kDefault}, StoredText{"false", 0, kDefault},
                      StoredText{"  TRUE\n", 1, kDefault}, StoredText{"fAlSe\t", 0, kDefault},
                      StoredText{"yes", -1, kDefault}, StoredText{"1", -1, 1},
                      StoredText{"", -1, kDefault}, StoredText{"Truee", -1, kDefault},
                      StoredText{"42", -1, 42}, StoredText{" -7 ", -1, -7}, StoredText{"+8", -1, 8},
                      StoredText{"007", -1, 7},
                      StoredText{"9223372036854775807", -1,
                                 std::numeric_limits<std::int64_t>::max()},
                      // Not a decimal integer in range: the default, not a failure.
                      StoredText{"9223372036854775808", -1, kDefault},
                      StoredText{"12abc", -1, kDefault}, StoredText{"1.5", -1, kDefault},
                      StoredText{"+-5", -1, kDefault}, StoredText{"- 5", -1, kDefault},
                      StoredText{"1 2", -1, kDefault}, StoredText{"0x10", -1, kDefault}));

// Nothing is converted between entry kinds. The int 5 is not read as a long, a text or a float,
// and the text "5" is not read as an int.
TEST_F(PrefsTest, ValuesOfAnotherKindReadAsDefaults) {
    store.SetInt("kBool", 1);
    store.SetInt("k", 5);  // a long key holding an int
    EXPECT_TRUE(P::GetBool("k", true));
    EXPECT_EQ(P::GetLong("k", 9), 9);
    EXPECT_EQ(P::GetString("k", "d"), "d");
    EXPECT_EQ(P::GetFloat("k", 1.5f), 1.5f);
    store.SetString("s", "5");
    EXPECT_EQ(P::GetInt("s", -1), -1);
}

TEST_F(PrefsTest, ArraysReadTheirCountAndMissingElementsAsDefaults) {
    P::SetIntArray("k", {5, 7, 9});
    // Only the middle element goes; the count entry still says 3, so the result keeps its length
    // and position 1 reads as 0.
    store.DeleteKey("kIntArray1");
    EXPECT_EQ(P::GetIntArray("k"), (std::vector<int>{5, 0, 9}));
    // A shorter array hides the old tail.
    P::SetIntArray("k", {1});
    EXPECT_EQ(P::GetIntArray("k"), std::vector<int>{1});

    P::SetStringArray("s", {"a", "b"});
    store.DeleteKey("sStringArray0");
    EXPECT_EQ(P::GetStringArray("s"), (std::vector<std::string>{"", "b"}));
    P::SetFloatArray("f", {0.25f, -1.0f});
    EXPECT_EQ(P::GetFloatArray("f"), (std::vector<float>{0.25f, -1.0f}));

    // Counts a damaged file could hold: none of them allocates or fails.
    store.SetInt("nIntArray", -3);
    // An unusable count gives the same single default element as an array that was never written,
    // not an empty vector.
    EXPECT_EQ(P::GetIntArray("n"), std::vector<int>{0});
    store.SetInt("nIntArray", std::numeric_limits<int>::max());
    EXPECT_EQ(P::GetIntArray("n"), std::vector<int>{0});
}

TEST(PlayerPrefsUtilsWithoutStore, UsesAMemoryStandInAndSaysSo) {
    std::vector<std::string> lines;
    // The sink captures a local vector by reference, so the previous sink must be put back before
    // this test returns.
    const auto previous = engine::SetLogSink(
        [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    core::Services().prefs = nullptr;
    P::SetLong("standIn", 77);
    EXPECT_EQ(P::GetLong("standIn"), 77);
    P::Store().DeleteAll();
    engine::SetLogSink(previous);
    EXPECT_LE(lines.size(), 1u);  // once per run, and an earlier test may have used it
}

// Goes through the registry by name with JSON arguments, then looks in the store to confirm that
// scripts and C++ share the same entries.
TEST_F(PrefsTest, ScriptsReachEveryOperation) {
    engine::script::OperationRegistry registry;
    core::RegisterPlayerPrefsOperations(registry);
    for (const char* name :
         {"SetBool", "GetBool", "SetString", "GetString", "SetFloat", "GetFloat", "SetInt",
          "GetInt", "SetLong", "GetLong", "SetIntArray", "SetFloatArray", "SetStringArray",
          "GetIntArray", "GetFloatArray", "GetStringArray"}) {
        EXPECT_TRUE(registry.Has(std::string("PlayerPrefsUtils.") + name)) << name;
    }
    registry.Call("PlayerPrefsUtils.SetBool", {"SettingSound", false});
    EXPECT_EQ(store.GetString("SettingSoundBool"), "False");
    // The default is optional for scripts too: with one argument an absent bool reads as false,
    // with two the second is returned.
    EXPECT_EQ(registry.Call("PlayerPrefsUtils.GetBool", {"SettingSound"}), false);
    EXPECT_EQ(registry.Call("PlayerPrefsUtils.GetBool", {"SettingShake", true}), true);
    registry.Call("PlayerPrefsUtils.SetLong", {"lastGameTime", 1767225600});
    EXPECT_EQ(registry.Call("PlayerPrefsUtils.GetLong", {"lastGameTime"}), 1767225600);
    EXPECT_EQ(registry.Call("PlayerPrefsUtils.GetLong", {"missing", 42}), 42);
    registry.Call("PlayerPrefsUtils.SetIntArray", {"k", nlohmann::json::array({5, 7})});
    EXPECT_EQ(registry.Call("PlayerPrefsUtils.GetIntArray", {"k"}), nlohmann::json::array({5, 7}));
    // The plain PlayerPrefs operations come from the same registration call and take the raw entry
    // name, here with its IntArray suffix.
    EXPECT_EQ(registry.Call("PlayerPrefs.HasKey", {"kIntArray"}), true);
    registry.Call("PlayerPrefs.DeleteAll", {});
    EXPECT_TRUE(store.Keys().empty());

    using engine::script::OperationError;
    // Too few arguments, too many arguments and a default of the wrong type must each raise an
    // error the script can see.
    EXPECT_THROW(registry.Call("PlayerPrefsUtils.GetBool", {}), OperationError);
    EXPECT_THROW(registry.Call("PlayerPrefsUtils.GetBool", {"a", true, 1}), OperationError);
    EXPECT_THROW(registry.Call("PlayerPrefsUtils.GetInt", {"a", "not a number"}), OperationError);
}

}  // namespace
