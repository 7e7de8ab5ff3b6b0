/*
 * Checks a store of int, float and string values by key, kept in memory and written to prefs.json.
 * Changes go out through Step at most once a second, at once through Flush, or when the store is
 * destroyed; the tests count file writes and open a second store on the same folder to see what is
 * on disk. Loading must survive damage: readable entries are kept, the original moves to
 * prefs.json.bad, and a clean file follows. Salvage tests near the end break or cut a known text
 * at each position.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/detail/AtomicFileFaults.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempFolder.h"

using engine::PreferenceStore;
using engine::StoreLoadOutcome;

namespace {

// 60 steps make about one second. Adding 1/60 repeatedly is not exact, which the timing checks
// allow for.
constexpr double kFrame = 1.0 / 60.0;

// Floats are compared by their bits because NaN is unequal to itself and -0.0 equals 0.0: a plain
// comparison would fail on the first and miss a lost sign on the second.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

TEST(PreferenceStore, ReadsAreTypedAndMissingKeysGiveTheDefault) {
    PreferenceStore store;
    EXPECT_EQ(store.GetInt("diamond", 7), 7);
    EXPECT_EQ(store.GetString("money", "0"), "0");
    EXPECT_FALSE(store.HasKey("diamond"));

    store.SetInt("diamond", 5);
    store.SetFloat("volume", 0.5f);
    store.SetString("money", "123");
    EXPECT_EQ(store.GetInt("diamond"), 5);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("money"), "123");

    // Another kind of value under the key reads as the default, never converted.
    EXPECT_EQ(store.GetInt("money", -1), -1);
    // The int 5 would convert to 5.0f without loss, yet the read still gives the default.
    EXPECT_EQ(store.GetFloat("diamond", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");

    // A write of another kind replaces the value.
    store.SetString("diamond", "many");
    // A key holds one kind at a time: had the old int 5 stayed beside the new text, this read
    // would find it.
    EXPECT_EQ(store.GetInt("diamond", -1), -1);
    EXPECT_EQ(store.GetString("diamond"), "many");

    store.DeleteKey("diamond");
    EXPECT_FALSE(store.HasKey("diamond"));
    EXPECT_TRUE(store.HasKey("money"));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

TEST(PreferenceStore, EveryValueReadsBackExactlyAfterReopening) {
    testutil::TempFolder folder;
    // These are values that text storage can easily lose: the sign of zero, the extremes of the
    // range, a denormal, and infinities and NaN, which JSON numbers cannot express. 16777217 is
    // 2^24 + 1, which a float already rounds to 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::string texts[] = {"", "123456789012345678901234567890123456789012345678901234567890",
                                 "quote \" backslash \\ newline \n tab \t", "金币 ريال"};
    {
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Missing);
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            store.SetString("s" + std::to_string(i), texts[i]);
        }
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetInt("", 1);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Loaded);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default 99 is none of the stored values, so a missing key cannot pass for a good
        // read.
        EXPECT_EQ(Bits(store.GetFloat("f" + std::to_string(i), 99.0f)), Bits(floats[i]))
            << "float " << i;
    }
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store.GetString("s" + std::to_string(i), "?"), texts[i]);
    }
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt(""), 1);
    // Short floats stay short in the file.
    EXPECT_NE(folder.Read("prefs.json").find("\"f0\": 0.1,"), std::string::npos)
        << folder.Read("prefs.json");
}

TEST(PreferenceStore, WriteBehindCoalescesManyChangesIntoOneWritePerSecond) {
    testutil::TempFolder folder;
    PreferenceStore store(folder.Path());
    double elapsed = 0.0;
    std::uint64_t writesBefore = 0;
    // Far enough back for the first write to pass the gap check below.
    double lastWriteAt = -10.0;
    // Ten seconds of frames, each changing the money text five times.
    for (int frame = 0; frame < 600; ++frame) {
        // The values run from 0 to 599 * 5 + 4 = 2999, so each set is a real change and the last
        // one can be recognised in the file.
        for (int i = 0; i < 5; ++i) store.SetString("money", std::to_string(frame * 5 + i));
        store.Step(kFrame);
        elapsed += kFrame;
        // A moved counter marks the frame of a write. The gap to the write before must be a full
        // write-behind period, less a little for rounding in the sum.
        if (store.FileWriteCount() != writesBefore) {
            EXPECT_GE(elapsed - lastWriteAt, PreferenceStore::kWriteBehindSeconds - 1e-9);
            lastWriteAt = elapsed;
            writesBefore = store.FileWriteCount();
        }
    }
    // The first change goes out at once and about one write a second follows, so ten seconds give
    // around ten. The range leaves room for rounding.
    EXPECT_GE(store.FileWriteCount(), 9u);
    EXPECT_LE(store.FileWriteCount(), 11u);

    // Once the changes stop, the last one reaches the file within a second.
    for (int frame = 0; frame < 60; ++frame) store.Step(kFrame);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // A second store reads the file anew; the first one's memory would show 2999 even if it had
    // not been written.
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("money"), "2999");
}

TEST(PreferenceStore, NothingIsWrittenWithoutAChange) {
    testutil::TempFolder folder;
    PreferenceStore store(folder.Path());
    for (int frame = 0; frame < 120; ++frame) store.Step(kFrame);
    EXPECT_EQ(store.FileWriteCount(), 0u);
    EXPECT_FALSE(engine::PathExists(folder.File("prefs.json")));

    store.SetInt("diamond", 3);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Flush());
    // Rewriting the same values, NaN included, is no change.
    store.SetInt("diamond", 3);
    // NaN compares unequal to itself, so a plain != in the store would see a change here and cause
    // a second write.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.DeleteKey("absent");
    // Two seconds of steps are twice the write-behind period, so a change wrongly taken as pending
    // would be written by now. The one write counted is the Flush above.
    for (int frame = 0; frame < 120; ++frame) store.Step(kFrame);
    EXPECT_EQ(store.FileWriteCount(), 1u);
}

TEST(PreferenceStore, FlushWritesAtOnceAndClosingFlushes) {
    testutil::TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("diamond", 4);
        store.Step(kFrame);  // the first change after a quiet second goes out at once
        // The rest depends on this write: it starts the second in which the next change is held
        // back.
        ASSERT_EQ(store.FileWriteCount(), 1u);
        store.SetInt("diamond", 5);
        store.Step(kFrame);
        EXPECT_EQ(store.FileWriteCount(), 1u);  // within the second: held back
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.FileWriteCount(), 2u);
        EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("diamond"), 5);
        store.SetInt("diamond", 6);  // closed before any step
    }
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("diamond"), 6);
}

TEST(PreferenceStore, FailedWriteKeepsTheChangesAndTheOldFile) {
    testutil::TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetInt("diamond", 1);
    ASSERT_TRUE(store.Flush());

    testutil::LogCapture log;
    store.SetInt("diamond", 2);
    // The failure hits the rename, when the new text is not yet in place, so prefs.json must still
    // hold 1. It is armed for one write, which leaves the retry free to succeed.
    engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::Rename);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("diamond"), 2);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("diamond"), 1);
    EXPECT_EQ(log.lines.size(), 1u);

    // Retried by the write-behind a second later.
    for (int frame = 0; frame < 61; ++frame) store.Step(kFrame);
    // 61 steps instead of 60 let a full second pass despite rounding.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("diamond"), 2);
}

// One damaged file and what must survive of it. The absent markers match what the test's reads
// give for a missing key, so the same comparison covers kept and lost entries.
struct DamagedPrefs {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* fileText;
    int diamond;        // expected "diamond" after loading (-1: absent)
    const char* money;  // expected "money" ("" : absent)
};

class PreferenceStoreDamage : public ::testing::TestWithParam<DamagedPrefs> {};

// A damaged file keeps whatever can be read, says so in one line, sets the
// original aside, and is replaced by a clean file with what was kept.
TEST_P(PreferenceStoreDamage, KeepsTheGoodEntriesAndTheOriginal) {
    const DamagedPrefs& c = GetParam();
    testutil::TempFolder folder;
    ASSERT_TRUE(engine::WriteFileAtomically(folder.File("prefs.json"), c.fileText));
    // Loading happens in the constructor, so the capture has to exist before the store does.
    testutil::LogCapture log;
    {
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Damaged);
        EXPECT_EQ(store.GetInt("diamond", -1), c.diamond);
        EXPECT_EQ(store.GetString("money"), c.money);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("prefs.json.bad"), std::string::npos) << log.lines[0];
        EXPECT_EQ(folder.Read("prefs.json.bad"), c.fileText);
        // No value was set, yet one step writes: a damaged load leaves the store with something to
        // save, even when nothing could be kept, as for the text garbage.
        store.Step(kFrame);
        EXPECT_EQ(store.FileWriteCount(), 1u);
    }
    PreferenceStore reopened(folder.Path());
    // Loaded instead of Damaged shows that the file was replaced, so the same damage is not
    // reported and set aside again at the next start.
    EXPECT_EQ(reopened.LoadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_EQ(reopened.GetInt("diamond", -1), c.diamond);
    EXPECT_EQ(reopened.GetString("money"), c.money);
}

// CutOffMidway keeps diamond and money because both end before the cut, and loses the key begun at
// lan. In IntOutOfRange, 2147483648 and -2147483649 lie one past either end of a 32-bit int; they
// make the load count as damaged without costing diamond its 2. In FloatOutOfRange, 1e39 is above
// the largest float, about 3.4e38. TopLevelArray is valid JSON but still damage, since it is no
// object of sections. NestedTooDeep fails in the int section while money, in the string section,
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceStoreDamage,
    ::testing::Values(
        DamagedPrefs{"NotJson", "garbage", -1, ""}, DamagedPrefs{"Empty", "", -1, ""},
        DamagedPrefs{"TopLevelArray", "[1, 2]", -1, ""},
        DamagedPrefs{"CutOffMidway", R"({"int": {"diamond": 9}, "string": {"money": "77", "lan)", 9,
                     "77"},
        DamagedPrefs{"WrongTypes",
                     R"({"int": {"diamond": 9, "a": "x", "b": 1.5, "c": true},
                         "string": {"money": "5", "d": 4}})",
                     9, "5"},
        DamagedPrefs{"IntOutOfRange",
                     R"({"int": {"diamond": 2, "big": 2147483648, "huge": 18446744073709551615,
                                 "low": -2147483649}})",
                     2, ""},
        DamagedPrefs{"FloatOutOfRange",
                     R"({"int": {"diamond": 1}, "float": {"x": 1e39, "y": "nan"}})", 1, ""},
        DamagedPrefs{"UnknownSectionAndLooseValue",
                     R"({"int": {"diamond": 3}, "bool": {"x": true}, "money": "8"})", 3, ""},
        DamagedPrefs{
            "NestedTooDeep",
            R"({"string": {"money": "1"}, "int": {"x": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}})",
            -1, "1"},
        DamagedPrefs{"InvalidUtf8", "{\"string\": {\"money\": \"12\", \"bad\": \"\xff\"}}", -1,
                     "12"},
        DamagedPrefs{"TrailingText", R"({"int": {"diamond": 4}} extra)", 4, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PreferenceStore, UnreadableFileIsMovedAsideNotOverwritten) {
    testutil::TempFolder folder;
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(engine::WriteFileAtomically(folder.File("prefs.json/keep"), "precious"));
    testutil::LogCapture log;
    PreferenceStore store(folder.Path());
    // Taking this for a missing file would leave the folder in the way, and a file cannot be
    // renamed over it. Moving it aside keeps its content and lets the Flush below succeed.
    EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Damaged);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(folder.Read("prefs.json.bad/keep"), "precious");
    store.SetInt("diamond", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("diamond"), 1);
}

// --- one damaged byte anywhere ---------------------------------------------------------

namespace {

// A store file as the game writes it: settings, counters, money and the language.
std::string RealisticPrefsText() {
    // The text comes from a store's own ToFileText and holds ten entries in three kinds. The
    // languageConfig value has quotes, braces and a comma inside it, which a salvage could mistake
    // for structure.
    PreferenceStore store;
    store.SetInt("diamond", 1234);
    store.SetInt("nowPoint", 4);
    store.SetInt("numberOfFish", 98765);
    store.SetInt("taskFishNum", 321);
    store.SetFloat("musicVolume", 0.75f);
    store.SetFloat("soundVolume", 0.5f);
    store.SetString("money", "123456789012345678901234567890");
    store.SetString("SettingMusicBool", "True");
    store.SetString("languageConfig", R"({"language":1,"isInit":true})");
    store.SetString("lastGameTime", "1767225600");
    return store.ToFileText();
}

// The entries of a text, each with the byte range of its line.
struct Entry {
    std::string key;
    // A half-open range, from the first tab of the line to just past its line break.
    std::size_t begin, end;
};
// Finds entries by layout alone: two tabs and a quote begin one, while section names have a single
// tab. For a line starting at 100 the key begins at 103 and runs to the next quote, so a key with
// an escaped quote would be cut short; the keys used here have none.
std::vector<Entry> EntriesOf(const std::string& text) {
    std::vector<Entry> entries;
    for (std::size_t line = 0; line < text.size();) {
        std::size_t end = text.find('\n', line);
        if (end == std::string::npos) end = text.size();
        if (text.compare(line, 3, "\t\t\"") == 0) {
            const std::size_t close = text.find('"', line + 3);
            entries.push_back({text.substr(line + 3, close - line - 3), line, end + 1});
        }
        line = end + 1;
    }
    return entries;
}

}  // namespace

// Every entry whose line the damage missed is kept, with its value; the damaged
// entry alone may be lost (or kept, when the byte was one JSON does not need).
TEST(PreferenceStoreSalvage, OneBrokenByteAnywhereLosesAtMostItsOwnEntry) {
    const std::string original = RealisticPrefsText();
    PreferenceStore intact;
    ASSERT_EQ(intact.LoadFromText(original), StoreLoadOutcome::Loaded);
    const std::vector<Entry> entries = EntriesOf(original);
    // Guards the helper as well: if the layout changed and EntriesOf found nothing, the loops
    // below would check nothing and pass.
    ASSERT_EQ(entries.size(), 10u);
    int damagedTexts = 0;
    // Among these are bytes that give JSON its structure, which can open, close or split things in
    // the wrong place, and a zero byte, which must not end the text early.
    for (const char byte : {'#', '"', '{', '}', ',', '\n', '\0'}) {
        for (std::size_t at = 0; at < original.size(); ++at) {
            if (original[at] == byte) continue;
            std::string damaged = original;
            damaged[at] = byte;
            PreferenceStore store;
            // Some changes do no harm, such as a # inside a string value, so the outcome is
            // counted here and not asserted.
            if (store.LoadFromText(damaged) == StoreLoadOutcome::Damaged) ++damagedTexts;
            // The entry that was hit is skipped: for one at bytes 40 to 59, damage from 39 to 59
            // excuses it.
            for (const Entry& entry : entries) {
                // The damage may also spoil the line break just before an entry.
                if (at + 1 >= entry.begin && at < entry.end) continue;
                ASSERT_TRUE(store.HasKey(entry.key))
                    << entry.key << " lost with byte " << int(byte) << " at " << at << ":\n"
                    << damaged;
                // Reading as three kinds spares the test from knowing the entry's own: the wrong
                // kinds give the default in both stores, and the right one compares the value.
                EXPECT_EQ(store.GetInt(entry.key, -1), intact.GetInt(entry.key, -1));
                EXPECT_EQ(store.GetString(entry.key, "-"), intact.GetString(entry.key, "-"));
                EXPECT_EQ(store.GetFloat(entry.key, -1.0f), intact.GetFloat(entry.key, -1.0f));
            }
        }
    }
    // Makes sure the loop really put many broken texts through the salvage.
    EXPECT_GT(damagedTexts, 1000);
}

TEST(PreferenceStoreSalvage, ACutOffFileKeepsEveryEntryBeforeTheCut) {
    const std::string original = RealisticPrefsText();
    const std::vector<Entry> entries = EntriesOf(original);
    for (std::size_t cut = 0; cut < original.size(); ++cut) {
        PreferenceStore store;
        store.LoadFromText(original.substr(0, cut));
        // An entry is expected once its line break lies before the cut: one whose end is 30 must
        // be there from cut 30 on. With a shorter text it may be kept or lost, which is left
        // unchecked.
        for (const Entry& entry : entries) {
            // An entry's last byte before the newline is its value's end.
            if (entry.end <= cut) {
                EXPECT_TRUE(store.HasKey(entry.key)) << entry.key << " " << cut;
            }
        }
    }
}

TEST(PreferenceStoreSalvage, ABadEntryInEachSectionLosesOnlyThatEntry) {
    PreferenceStore store;
    // The bad values are a number with two points, a number with a letter after it, and a string
    // with a raw control character, which JSON does not allow. Good entries follow them, so the
    // salvage has to pick up again within the section and in the next one.
    EXPECT_EQ(store.LoadFromText("{\n"
                                 "\t\"float\": {\n"
                                 "\t\t\"musicVolume\": 0.75,\n"
                                 "\t\t\"soundVolume\": 0..5,\n"
                                 "\t\t\"zoom\": 1.5\n"
                                 "\t},\n"
                                 "\t\"int\": {\n"
                                 "\t\t\"diamond\": 12x,\n"
                                 "\t\t\"nowPoint\": 4\n"
                                 "\t},\n"
                                 "\t\"string\": {\n"
                                 "\t\t\"lastGameTime\": \"17\x01\",\n"
                                 "\t\t\"money\": \"500\"\n"
                                 "\t}\n"
                                 "}\n"),
              StoreLoadOutcome::Damaged);
    EXPECT_EQ(store.GetFloat("musicVolume"), 0.75f);
    EXPECT_EQ(store.GetFloat("zoom"), 1.5f);
    EXPECT_EQ(store.GetInt("nowPoint"), 4);
    EXPECT_EQ(store.GetString("money"), "500");
    EXPECT_FALSE(store.HasKey("soundVolume"));
    // 12x must not be read as 12: an entry whose value is not valid as a whole is dropped.
    EXPECT_FALSE(store.HasKey("diamond"));
    EXPECT_FALSE(store.HasKey("lastGameTime"));
}

TEST(PreferenceStoreSalvage, EachDamageKeepsItsOwnOriginalAndTheOldestMakesRoom) {
    testutil::TempFolder folder;
    for (int damage = 1; damage <= 6; ++damage) {
        // The last closing brace is missing, so the file is damaged while the diamond entry itself
        // is complete.
        const std::string text = "{\"int\": {\"diamond\": " + std::to_string(damage) + "}";
        ASSERT_TRUE(engine::WriteFileAtomically(folder.File("prefs.json"), text));
        testutil::LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetInt("diamond"), damage);
    }
    // Six damages, five kept: the first went to make room for the sixth.
    EXPECT_EQ(folder.Read("prefs.json.bad"), "{\"int\": {\"diamond\": 6}");
    // The first damage takes the plain name prefs.json.bad and the next ones .2 to .5. At the
    // sixth, the oldest original is the one under the plain name, so that name is used again and 2
    // to 5 stay as they are.
    for (int kept = 2; kept <= 5; ++kept) {
        EXPECT_EQ(folder.Read("prefs.json.bad." + std::to_string(kept)),
                  "{\"int\": {\"diamond\": " + std::to_string(kept) + "}");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.json.bad.6")));
}

// Damage found by fuzzing: a section name cut out of the damaged stretch is not valid
// UTF-8. The salvage goes on; nothing is thrown.
TEST(PreferenceStoreSalvage, ANameCutFromBrokenBytesIsNoReasonToStop) {
    // The length is given because the bytes include a zero, at which a plain C string would end.
    const std::string damaged(
        "\x7b\x22\x69\x6e\x74\x22\x3a\x20\x7b\x22\x64\x69\x61\x79\x22\x3a\x20\x22\x7b\x22\x69\x6e"
        "\x74\x22\x3a\x20\x7b\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09"
        "\x09\x09\x09\x09\x09\x09\x09\x09\x7b\x22\x69\x6e\x74\x22\x3a\x20\x7b\x22\x64\x69\x61\x6d"
        "\x6f\x6e\x64\x77\x50\x6f\x69\x21\x21\x21\x21\x21\x21\x21\x21\x6f\x69\x21\x21\x21\x09\x09"
        "\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x21"
        "\x21\x21\x21\x21\x21\x28\x21\x21\x21\x21\x21\x3a\x31\x36\x00\x2c\x5c\x22\x8f\x6f\x09\x09"
        "\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x09\x49\x6e\x74\x22\x3a\x20\x7b\x22"
        "\x64\x69\x09\x09\x09\x09\x09\x09\x09\x09\x09\x74\x5c\x09\x09\x7d\x0a\x09\x09\x22\x6b\x49"
        "\x6e\x74\x41\x72\x72\x61\x79\x30\x22\x3a\x20\x35\x2c\x20\x22\x6b\x49\x6e\x74\x41\x72\x72"
        "\x61\x79\x31\x22\x3a\x20",
        204);
    engine::PreferenceStore store;
    EXPECT_NO_THROW(store.LoadFromText(damaged));
    // A broken name that got into the store could still fail later, when the text is written, so
    // that is tried as well.
    EXPECT_NO_THROW((void)store.ToFileText());
}
