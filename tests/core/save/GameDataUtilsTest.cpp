/*
 * Checks how GameDataUtils saves, backs up, loads and resets the game model, using real files in
 * scratch folders. The file tests save models told apart by their boat level, in some cases damage
 * or move a file, then load or save again and compare whole models or file bytes. Saving turns an
 * intact previous save into the backup but sets a damaged one aside; loading tries the save, then
 * the backup, and otherwise leaves the caller's model as it was. The remaining tests cover the
 * reset in memory and the same functions called by name through the script registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/GameDataOperations.h"
#include "core/save/GameDataUtils.h"
#include "engine/storage/detail/AtomicFileFaults.h"
#include "tests/support/SampleGameData.h"
#include "tests/support/SaveTestSupport.h"

using core::GameData;
using core::GameDataSource;
using core::GameDataUtils;
using savetest::ReadOrEmpty;

namespace {

// GoogleTest builds a new fixture for each test, so no save, backup or log line carries over from
// one to the next.
class GameDataFiles : public testing::Test {
  protected:
    // Only the boat level differs between two models, so comparing whole models also tells which
    // save was loaded.
    static GameData Model(int boatLevel) {
        GameData data = sample::SampleGameData();
        data.boatData.boatLevel = boatLevel;
        return data;
    }

    // Loads over the shipped model, as a start does.
    static GameData Load(GameDataSource* source) {
        GameData data;
        GameDataUtils::LoadGameData(data, source);
        return data;
    }

    // Keeps the first half of the file. The size check makes sure there is enough content for the
    // cut to matter, and writing through the atomic writer instead of SaveGameData leaves the
    // backup untouched.
    static void Damage(const std::string& path) {
        std::string bytes = ReadOrEmpty(path);
        ASSERT_GT(bytes.size(), 100u);
        bytes.resize(bytes.size() / 2);  // a write cut off halfway
        ASSERT_TRUE(engine::WriteFileAtomically(path, bytes));
    }

    // Must stay declared before the two paths: members are initialized in declaration order, and
    // the paths lie inside the folder this one sets up.
    savetest::ScratchFolders folders;
    savetest::LogRecorder log;
    const std::string save = GameDataUtils::GameDataTotalPath();
    const std::string backup = GameDataUtils::GameDataBackupPath();
};

}  // namespace

// With no previous save there is nothing to keep, so the first save makes no backup.
TEST_F(GameDataFiles, FirstSaveCreatesTheFolderAndTheFile) {
    EXPECT_EQ(save, folders.Root() + "/data/game_SaveData/gameData.text");
    ASSERT_FALSE(std::filesystem::exists(GameDataUtils::GameDataPath()));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    EXPECT_EQ(ReadOrEmpty(save), GameDataUtils::EncodeGameData(Model(3)));
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_TRUE(log.Has("存档成功"));
}

TEST_F(GameDataFiles, SavedModelReadsBackEqual) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(5)));
    GameDataSource source{};
    EXPECT_EQ(Load(&source), Model(5));
    EXPECT_EQ(source, GameDataSource::SaveFile);
    EXPECT_TRUE(log.Has("读档成功"));
}

// The source starts as SaveFile so that reading None afterwards proves the load wrote it.
TEST_F(GameDataFiles, MissingSaveKeepsTheShippedModel) {
    GameData shipped = Model(2);
    GameDataSource source = GameDataSource::SaveFile;
    GameDataUtils::LoadGameData(shipped, &source);
    EXPECT_EQ(shipped, Model(2));
    EXPECT_EQ(source, GameDataSource::None);
}

// Only one older save is kept: after levels 2, 3 and 4 the save holds 4, the backup 3, and 2 is
// gone.
TEST_F(GameDataFiles, SavingAgainReplacesTheFileAndKeepsThePreviousAsBackup) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
    EXPECT_EQ(ReadOrEmpty(save), GameDataUtils::EncodeGameData(Model(4)));
    EXPECT_EQ(ReadOrEmpty(backup), GameDataUtils::EncodeGameData(Model(3)));
}

TEST_F(GameDataFiles, DamagedSaveFallsBackToTheBackup) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    Damage(save);
    GameDataSource source{};
    EXPECT_EQ(Load(&source), Model(2));
    EXPECT_EQ(source, GameDataSource::Backup);
    EXPECT_TRUE(log.Has("is damaged"));
    EXPECT_TRUE(log.Has("loaded the backup"));
}

// The model passed in has level 1, unlike the damaged 2 and 3, so a load that applied part of
// either file would show.
TEST_F(GameDataFiles, DamagedSaveAndBackupFallBackToTheShippedModel) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    Damage(save);
    Damage(backup);
    GameData shipped = Model(1);
    GameDataSource source{};
    GameDataUtils::LoadGameData(shipped, &source);
    EXPECT_EQ(shipped, Model(1));
    EXPECT_EQ(source, GameDataSource::None);
    EXPECT_TRUE(log.Has("starting from the shipped content"));
}

// Level 3 is damaged while the backup holds 2. Saving 4 must move the damaged bytes to their own
// file, since rotating them as usual would overwrite the last good save.
TEST_F(GameDataFiles, DamagedSaveNeverReplacesTheGoodBackup) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    Damage(save);
    const std::string damaged = ReadOrEmpty(save);
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
    EXPECT_EQ(ReadOrEmpty(backup), GameDataUtils::EncodeGameData(Model(2)));
    EXPECT_EQ(ReadOrEmpty(GameDataUtils::GameDataDamagedPath()), damaged);
    EXPECT_EQ(ReadOrEmpty(save), GameDataUtils::EncodeGameData(Model(4)));
}

TEST_F(GameDataFiles, ASecondDamagedSaveKeepsTheFirstOnesBytesToo) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    Damage(save);
    const std::string first = ReadOrEmpty(save);
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
    Damage(save);
    const std::string second = ReadOrEmpty(save);
    // If both cut files held the same bytes, the checks below could not tell which one was kept
    // where.
    ASSERT_NE(first, second);
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(5)));
    EXPECT_EQ(ReadOrEmpty(GameDataUtils::GameDataDamagedPath()), first);
    EXPECT_EQ(ReadOrEmpty(GameDataUtils::GameDataDamagedPath() + ".2"), second);
    EXPECT_EQ(ReadOrEmpty(backup), GameDataUtils::EncodeGameData(Model(2)));
}

TEST_F(GameDataFiles, SaveDamagedByAnotherHandIsCheckedBeforeRotation) {
    // The same process wrote the file, but something changed it since.
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    // A successful save of level 3 comes first, so a check that relied on this process having
    // written the file would wrongly rotate the text put there next.
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(3)));
    ASSERT_TRUE(engine::WriteFileAtomically(save, "not a save"));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
    EXPECT_EQ(ReadOrEmpty(backup), GameDataUtils::EncodeGameData(Model(2)));
}

TEST_F(GameDataFiles, SaveGoneAfterRotationLoadsTheBackup) {
    // A crash between moving the old save aside and writing the new one.
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    std::filesystem::rename(save, backup);
    GameDataSource source{};
    EXPECT_EQ(Load(&source), Model(2));
    EXPECT_EQ(source, GameDataSource::Backup);
}

// A save that fails must cost nothing: level 2 still loads afterwards, and the next save works
// without any repair.
TEST_F(GameDataFiles, FailedWriteReportsFailureAndKeepsThePreviousSave) {
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(2)));
    // Only the next atomic write fails, so the save of level 4 further down goes through.
    engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::Rename);
    EXPECT_FALSE(GameDataUtils::SaveGameData(Model(3)));
    EXPECT_TRUE(log.Has("could not be saved"));
    GameDataSource source{};
    // The source is left unchecked here: what matters is that level 2 loads, whichever of the two
    // files holds it.
    EXPECT_EQ(Load(&source), Model(2));
    ASSERT_TRUE(GameDataUtils::SaveGameData(Model(4)));
    EXPECT_EQ(Load(&source), Model(4));
    // The backup is 2, not 3: the failed save left no trace in the rotation.
    EXPECT_EQ(ReadOrEmpty(backup), GameDataUtils::EncodeGameData(Model(2)));
}

TEST_F(GameDataFiles, WithoutADataFolderNothingIsWrittenOrRead) {
    core::Services().dataDir.clear();
    EXPECT_FALSE(GameDataUtils::SaveGameData(Model(2)));
    // This is where the save folder would land if its name were simply appended to an empty data
    // folder.
    EXPECT_FALSE(std::filesystem::exists("/game_SaveData"));
    GameData data = Model(2);
    GameDataUtils::LoadGameData(data);
    EXPECT_EQ(data, Model(2));
}

// Both layers set the boat level, 1 in the content and 6 in the save, so a result of 6 shows that
// the save is applied last.
TEST_F(GameDataFiles, ShippedContentIsLaidOverTheModelAndTheSaveOverThat) {
    ASSERT_TRUE(engine::WriteFileAtomically(
        GameDataUtils::ContentGameDataPath(),
        R"({"boatData":{"boatLevel":1,"boatMaxLevel":11},"taskData":{"index":0}})"));
    GameData saved;
    saved.boatData.boatLevel = 6;
    saved.boatData.boatMaxLevel = 11;
    ASSERT_TRUE(GameDataUtils::SaveGameData(saved));
    GameDataSource source{};
    const GameData start = GameDataUtils::LoadStartGameData(&source);
    EXPECT_EQ(start, saved);
    EXPECT_EQ(source, GameDataSource::SaveFile);
}

// The first call finds no file, the second finds JSON that breaks off after a key. Both return
// false and must leave the model as it was, with no half-applied boat data.
TEST_F(GameDataFiles, MissingOrDamagedContentLeavesTheModelAlone) {
    GameData data = Model(2);
    EXPECT_FALSE(GameDataUtils::LoadContentGameData(data));
    ASSERT_TRUE(
        engine::WriteFileAtomically(GameDataUtils::ContentGameDataPath(), "{\"boatData\":"));
    EXPECT_FALSE(GameDataUtils::LoadContentGameData(data));
    EXPECT_EQ(data, Model(2));
    EXPECT_TRUE(log.Has("is damaged"));
}

// The reset works on the model in memory, so this test needs no folders. The copy taken first is
// the reference for the content that must survive.
TEST(GameDataReset, StartsANewGameAndKeepsTheContent) {
    GameData data = sample::SampleGameData();
    const GameData before = data;
    GameDataUtils::ResetGameData(data);

    EXPECT_EQ(data.boatData.boatLevel, 1);
    for (const auto& skill : data.boatData.boatSkills) EXPECT_EQ(skill.level, 0);
    EXPECT_EQ(data.membersData.membersNum, 0);
    EXPECT_TRUE(data.membersData.buyMemberIndex.empty());
    for (std::size_t i = 0; i < data.membersData.memberData.size(); ++i) {
        const auto& member = data.membersData.memberData[i];
        EXPECT_FALSE(member.isHave);
        EXPECT_EQ(member.level, 0);
        // A new game starts with the first member unlocked and the others locked, though none is
        // owned yet.
        EXPECT_EQ(member.unlock, i == 0) << i;
    }
    for (const auto& goods : data.goodsData.goodsList) {
        EXPECT_EQ(goods.num + goods.level, 0);
        EXPECT_FALSE(goods.isEquipment);
    }
    EXPECT_EQ(data.vipData.vipLevel + data.vipData.experienceValue + data.vipData.skillsCount, 0);
    for (const auto& row : data.vipData.vipSkillsDataContent) {
        for (const auto& skill : row.vipSkillsData) EXPECT_EQ(skill.skillLevel, 0);
    }
    // Compared with a default-constructed value, so a field added to this type later is covered as
    // well.
    EXPECT_EQ(data.challengeData, core::ChallengeData{});
    EXPECT_TRUE(data.bagData.data.empty());
    EXPECT_EQ(data.bookData.fishExperience + data.bookData.bookStars, 0);
    for (const auto* list :
         {&data.bookData.ordinaryFishBookData, &data.bookData.bossFishBookData}) {
        for (const auto& entry : *list) EXPECT_FALSE(entry.isUnlock || entry.isGet);
    }
    EXPECT_EQ(data.treasureData.haveFragmentNum, 0);
    EXPECT_FALSE(data.treasureData.isReceiveReward);
    EXPECT_EQ(data.taskData.index, 0);
    for (const auto& task : data.taskData.task) EXPECT_FALSE(task.isLook || task.isFinish);

    // Content and what the reset does not name stay as they were.
    EXPECT_EQ(data.boatData.moneySpend, before.boatData.moneySpend);
    EXPECT_EQ(data.boatData.addition, before.boatData.addition);
    // The level of this same skill was cleared above, so the reset has to edit entries in place;
    // replacing them with fresh ones would lose their content.
    EXPECT_EQ(data.boatData.boatSkills[1].skill, before.boatData.boatSkills[1].skill);
    EXPECT_EQ(data.boatData.boatSkills[1].maxLevel, before.boatData.boatSkills[1].maxLevel);
    EXPECT_EQ(data.membersData.moneyList, before.membersData.moneyList);
    EXPECT_EQ(data.membersData.memberData[3].upgradeNeed,
              before.membersData.memberData[3].upgradeNeed);
    EXPECT_EQ(data.goodsData.goodsList[5].skills, before.goodsData.goodsList[5].skills);
    EXPECT_EQ(data.bookData.ordinaryFishBookData[4].stars,
              before.bookData.ordinaryFishBookData[4].stars);
    EXPECT_EQ(data.taskData.task[2].targetNum, before.taskData.task[2].targetNum);
    EXPECT_EQ(data.treasureData.fragmentMessageData, before.treasureData.fragmentMessageData);
    EXPECT_EQ(data.vipData.vipLevelSkillsList, before.vipData.vipLevelSkillsList);
}

// Runs save, reset and load by name, in that order: the load can only bring level 7 back because
// the reset changes the model and not the file.
TEST_F(GameDataFiles, ScriptOperationsActOnTheLiveModel) {
    engine::script::OperationRegistry registry;
    GameData live = Model(7);
    GameData* current = nullptr;
    // The operations ask this function for the model on each call, so a model set after
    // registration is found. While it returns null, the save throws instead of writing.
    core::RegisterGameDataOperations(registry, [&current] { return current; });
    EXPECT_THROW(registry.Call("GameDataUtils.SaveGameData", {}), engine::script::OperationError);

    current = &live;
    EXPECT_EQ(registry.Call("GameDataUtils.SaveGameData", {}), true);
    EXPECT_EQ(registry.Call("GameDataUtils.GetGameDataTotalPath", {}), save);
    registry.Call("GameDataUtils.ResetGameData", {});
    EXPECT_EQ(live.boatData.boatLevel, 1);
    // The load returns its source as text, here the save file.
    EXPECT_EQ(registry.Call("GameDataUtils.LoadGameData", {}), "save");
    EXPECT_EQ(live.boatData.boatLevel, 7);
}
