// Saves that are read whole but are no save the game could have written: each is
// damage, so the backup loads, and the next save keeps that backup.
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataJson.h"
#include "core/save/GameDataUtils.h"
#include "core/save/NrbfStream.h"
#include "tests/support/SampleGameData.h"
#include "tests/support/SaveTestSupport.h"

using core::GameData;
using core::GameDataSource;
using core::GameDataUtils;
using savetest::ReadOrEmpty;

namespace {

GameData Model(int boatLevel) {
    GameData data = sample::SampleGameData();
    data.boatData.boatLevel = boatLevel;
    return data;
}

std::string WithoutMember(const std::string& name) {
    core::Json json = core::Json::parse(core::GameDataToJsonText(Model(4)));
    json.erase(name);
    return json.dump();
}

// The JSON of a good save with one member replaced or added.
std::string WithMember(const std::string& name, const std::string& value) {
    core::Json json = core::Json::parse(core::GameDataToJsonText(Model(4)));
    json[name] = core::Json::parse(value);
    return json.dump();
}

// A good save with an unknown member nested levels deep, built as text: no JSON
// value of that depth may ever exist in the test either.
std::string WithNestedMember(int levels) {
    std::string text = core::GameDataToJsonText(Model(4));
    text.pop_back();
    return text + R"(,"unknown":)" + std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']') + "}";
}

struct DamagedSave {
    const char* name;
    std::string json;    // the text inside the save stream
    const char* logged;  // part of the line that says why the save was refused
};

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {
  protected:
    // A good save of boat level 3 as the backup, the damaged one as the save.
    void SetUp() override {
        ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
        ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
        ASSERT_TRUE(engine::WriteFileAtomically(GameDataUtils::GameDataTotalPath(),
                                                core::WriteNrbfString(GetParam().json)));
    }

    savetest::ScratchFolders folders;
    savetest::LogRecorder log;
};

TEST_P(DamagedSaveTest, IsNotLoadableAndTheBackupLoadsInstead) {
    std::string why;
    EXPECT_FALSE(
        GameDataUtils::IsLoadableSave(ReadOrEmpty(GameDataUtils::GameDataTotalPath()), &why));
    EXPECT_NE(why.find(GetParam().logged), std::string::npos) << why;

    GameData loaded;
    GameDataSource source{};
    GameDataUtils::LoadGameData(loaded, &source);
    EXPECT_EQ(source, GameDataSource::Backup);
    EXPECT_EQ(loaded, Model(3));
    EXPECT_TRUE(log.Has(GetParam().logged));
}

TEST_P(DamagedSaveTest, TheNextSaveKeepsTheGoodBackup) {
    const std::string damaged = ReadOrEmpty(GameDataUtils::GameDataTotalPath());
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(5)));
    EXPECT_EQ(ReadOrEmpty(GameDataUtils::GameDataBackupPath()),
              GameDataUtils::EncodeGameData(Model(3)));
    EXPECT_EQ(ReadOrEmpty(GameDataUtils::GameDataDamagedPath()), damaged);
}

TEST_P(DamagedSaveTest, WithADamagedBackupTooTheShippedContentStays) {
    ASSERT_TRUE(engine::WriteFileAtomically(GameDataUtils::GameDataBackupPath(),
                                            core::WriteNrbfString(GetParam().json)));
    GameData shipped = Model(1);
    GameDataSource source{};
    GameDataUtils::LoadGameData(shipped, &source);
    EXPECT_EQ(source, GameDataSource::None);
    EXPECT_EQ(shipped, Model(1));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    testing::Values(
        DamagedSave{"NestedFarTooDeep", WithNestedMember(100000),
                    "nested more than 64 levels deep"},
        DamagedSave{"NestedJustTooDeep", WithNestedMember(64), "nested more than 64 levels deep"},
        DamagedSave{"EmptyObject", "{}", "boatData is missing"},
        DamagedSave{"WithoutBoatData", WithoutMember("boatData"), "boatData is missing"},
        DamagedSave{"BoatDataAsText", WithMember("boatData", R"("a boat")"),
                    "boatData is a JSON string, not an object"},
        DamagedSave{"BoatLevelAsText", WithMember("boatData", R"({"boatLevel": "3"})"),
                    "boatData.boatLevel is a JSON string, not a whole number"},
        DamagedSave{"WithoutTheBag", WithoutMember("bagData"), "bagData is missing"},
        DamagedSave{"ListInsteadOfObject", "[1, 2]", "not a JSON object"}),
    [](const testing::TestParamInfo<DamagedSave>& c) { return std::string(c.param.name); });

}  // namespace
