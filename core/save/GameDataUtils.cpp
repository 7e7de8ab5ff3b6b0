/*
 * Writes the model to the save file and reads it back, keeping the previous loadable save as a
 * backup. Saving encodes the model as JSON text inside an NRBF string, moves the old file aside,
 * writes the new one and notes its stamp. Loading tries the save, then the backup, and lays the
 * first that parses over the model it is given before clamping the ranges. The calls share one
 * piece of state, the stamp of the last written file, which spares the next save a full read of
 * the old one.
 */
#include "core/save/GameDataUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/AppServices.h"
#include "core/data/GameDataJson.h"
#include "core/save/GameDataRanges.h"
#include "core/save/LoadableSave.h"
#include "core/save/NrbfStream.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

namespace core {

namespace {

// The identity of the file this process last wrote. When the save on disk still
// matches it, it is known to load and need not be read back before rotation.
struct FileStamp {
    // Part of the comparison, so a stamp taken for one path never vouches for a file at another.
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // Seconds and nanoseconds become one number (3 s and 5 ns give 3000000005), so two writes
    // within the same second can still be told apart.
    return FileStamp{
        path, info.st_dev, info.st_ino, info.st_size,
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// Empty until a save has been committed in this process and again after a failed one; while it is
// empty, an existing save is read and parsed before it may replace the backup.
std::optional<FileStamp>& LastWritten() {
    static std::optional<FileStamp> stamp;
    return stamp;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool MoveFile(const std::string& from, const std::string& to) {
    // rename replaces an existing target in one step, so an older backup gives way without being
    // deleted first.
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    engine::LogWarning("cannot move " + from + " to " + to + ": " + std::strerror(errno));
    return false;
}

// Makes room for a new save (see GameDataUtils::PreviousSaveDestination). A rename
// rather than a copy: a crash before the new save lands leaves just the backup,
// which is exactly the save the player had, and the load falls back to it.
void KeepPreviousSave(const std::string& path) {
    // An empty name means there is no file at path, as before the very first save, and nothing is
    // moved.
    const std::string destination = GameDataUtils::PreviousSaveDestination(path);
    if (!destination.empty()) MoveFile(path, destination);
}

// The JSON object of a save, or nothing with the reason: the stream, holding one
// JSON object, holding every record a save has.
std::optional<Json> ParseSave(std::string_view bytes, std::string& why) {
    // Three checks run in turn, and the first to fail leaves its reason in why: the stream, the
    // JSON object, the records.
    const auto text = ReadNrbfString(bytes, &why);
    if (!text) return std::nullopt;
    auto json = ParseJsonObject(*text, &why);
    if (!json) {
        why = "the text inside is not a JSON object: " + why;
        return std::nullopt;
    }
    // The reason doubles as the result here: an empty string means that no record is missing.
    why = FindMissingSaveRecord(*json);
    if (!why.empty()) return std::nullopt;
    return json;
}

// The JSON object inside a save file, or nothing with the reason.
std::optional<Json> ReadSaveFile(const std::string& path, std::string& why) {
    const auto bytes = engine::ReadWholeFile(path, engine::kMaxJsonFileBytes, &why);
    if (!bytes) {
        why = "it " + why;
        return std::nullopt;
    }
    return ParseSave(*bytes, why);
}

// Checked before any path is used, because with an empty dataDir the save path would consist of
// the folder and file names alone.
bool HaveDataFolder() {
    if (!Services().dataDir.empty()) return true;
    engine::LogError("no data folder is set; the game cannot be saved or loaded");
    return false;
}

}  // namespace

const char* GameDataSourceName(GameDataSource source) {
    switch (source) {
        case GameDataSource::SaveFile:
            return "save";
        case GameDataSource::Backup:
            return "backup";
        case GameDataSource::None:
            break;
    }
    return "none";
}

std::string GameDataUtils::GameDataPath() {
    // The parts are joined without a separator, so any slash has to come from dataDir or from the
    // name constants.
    return Services().dataDir + std::string(gameDataFolderName);
}

std::string GameDataUtils::GameDataTotalPath() {
    return GameDataPath() + std::string(gameDataTxtName);
}

// The suffix has to match the one PreviousSaveDestination gives a loadable save, or loading would
// not find the backup.
std::string GameDataUtils::GameDataBackupPath() {
    return GameDataTotalPath() + ".bak";
}

std::string GameDataUtils::GameDataDamagedPath() {
    return GameDataTotalPath() + ".bad";
}

std::string GameDataUtils::ContentGameDataPath() {
    return Services().contentDir + "/gamedata.json";
}

std::string GameDataUtils::EncodeGameData(const GameData& gameData) {
    return WriteNrbfString(GameDataToJsonText(gameData));
}

// Applies the same parse as loading, so a save that passes here is not rejected for its format
// later. Value ranges are not looked at, and error is written only on failure.
bool GameDataUtils::IsLoadableSave(std::string_view bytes, std::string* error) {
    std::string why;
    if (ParseSave(bytes, why)) return true;
    if (error) *error = why;
    return false;
}

// Only chooses the name; the caller does the move.
std::string GameDataUtils::PreviousSaveDestination(const std::string& path) {
    if (!Exists(path)) return {};
    // The has_value test matters because two empty optionals compare equal: without it, a failed
    // stat and no stored stamp would count as a match.
    bool loads = LastWritten().has_value() && StampOf(path) == LastWritten();
    std::string why;
    if (!loads) {
        const auto bytes = engine::ReadWholeFile(path);
        if (bytes) {
            loads = IsLoadableSave(*bytes, &why);
        } else {
            why = "it cannot be read";
        }
    }
    // Only a save that loads may replace the backup. If the save is damaged and the backup is
    // good, the damaged file goes to a name of its own and the good backup survives.
    if (loads) return path + ".bak";
    std::string aside = engine::FreeDamagedCopyName(path);
    engine::LogWarning("save file " + path + " is damaged (" + why + "); keeping it as " + aside +
                       " and the backup as it is");
    return aside;
}

// Call this once the write of path has ended, since the stamp is taken from the file as it then is
// on disk.
void GameDataUtils::NoteSaveCommitted(const std::string& path, bool saved) {
    if (!saved) {
        // Forgetting the stamp makes the next save check whatever file is at path by reading it.
        LastWritten().reset();
        return;
    }
    LastWritten() = StampOf(path);
    engine::LogDebug("存档成功");
}

bool GameDataUtils::SaveGameData(const GameData& gameData) {
    if (!HaveDataFolder()) return false;
    // Encoding comes before anything on disk is touched, so an exception thrown here leaves the
    // current save in place.
    const std::string bytes = EncodeGameData(gameData);
    const std::string path = GameDataTotalPath();
    if (!engine::EnsureDirectory(GameDataPath())) {
        engine::LogError("cannot create the save folder " + GameDataPath());
        return false;
    }
    // Has to come before the write, which would otherwise replace the previous save before it
    // could become the backup.
    KeepPreviousSave(path);
    std::string error;
    if (!engine::WriteFileAtomically(path, bytes, &error)) {
        // The previous save is the backup now, and a load falls back to it.
        engine::LogError("the game could not be saved: " + error);
        NoteSaveCommitted(path, false);
        return false;
    }
    NoteSaveCommitted(path, true);
    return true;
}

// Expects gameData to hold the shipped content already. A file is parsed completely before it is
// laid over the model, so a file that fails to parse changes nothing in it. The reference returned
// is the one passed in.
GameData& GameDataUtils::LoadGameData(GameData& gameData, GameDataSource* source) {
    if (source) *source = GameDataSource::None;
    if (!HaveDataFolder()) return gameData;
    const std::string path = GameDataTotalPath();
    const std::string backup = GameDataBackupPath();
    const bool haveSave = Exists(path);
    const bool haveBackup = Exists(backup);
    if (!haveSave && !haveBackup) {
        engine::LogInfo("no save file yet; starting from the shipped content");
        return gameData;
    }

    std::string why;
    if (haveSave) {
        if (const auto json = ReadSaveFile(path, why)) {
            OverlayRecordJson(gameData, *json, "save file");
            // Clamping follows the overlay because the limits are read from the merged model: a
            // boatLevel of 250 with a boatMaxLevel of 100 becomes 100.
            ClampGameDataRanges(gameData);
            if (source) *source = GameDataSource::SaveFile;
            engine::LogDebug("读档成功");
            return gameData;
        }
        engine::LogWarning("save file " + path + " is damaged (" + why + ")");
    } else {
        engine::LogWarning("save file " + path + " is missing but a backup exists");
    }

    // The backup is read where it lies and not moved to the save's path. The next save finds a
    // damaged file or none there, so this backup stays until a later save replaces it.
    if (haveBackup) {
        if (const auto json = ReadSaveFile(backup, why)) {
            OverlayRecordJson(gameData, *json, "backup save");
            ClampGameDataRanges(gameData);
            if (source) *source = GameDataSource::Backup;
            engine::LogInfo("loaded the backup save " + backup);
            engine::LogDebug("读档成功");
            return gameData;
        }
        engine::LogWarning("backup save " + backup + " is damaged (" + why + ")");
    }
    engine::LogWarning("no save could be loaded; starting from the shipped content");
    return gameData;
}

bool GameDataUtils::LoadContentGameData(GameData& gameData) {
    if (Services().contentDir.empty()) {
        engine::LogError("no content folder is set; the shipped game data cannot be read");
        return false;
    }
    const std::string path = ContentGameDataPath();
    std::string why;
    const auto text = engine::ReadJsonAsset(path, &why);
    if (!text) {
        engine::LogError("the shipped game data " + path + ": " + why);
        return false;
    }
    if (!OverlayGameDataJsonText(gameData, *text, "shipped content", &why)) {
        engine::LogError("the shipped game data " + path + " is damaged: " + why);
        return false;
    }
    return true;
}

GameData GameDataUtils::LoadStartGameData(GameDataSource* source) {
    GameData gameData;
    // The content goes in first and the save on top; the other way round, shipped values would
    // overwrite the player's progress. If the content fails to load, the save is still laid over
    // what the model holds.
    LoadContentGameData(gameData);
    LoadGameData(gameData, source);
    return gameData;
}

// Resets progress in memory only; the file on disk keeps the old progress until the next save. The
// content's lists keep their length, and fields not set here, such as the maximum levels, keep
// their values.
void GameDataUtils::ResetGameData(GameData& gameData) {
    BoatData& boat = gameData.boatData;
    boat.boatLevel = 1;
    for (BoatSkill& skill : boat.boatSkills) skill.level = 0;

    MembersData& crew = gameData.membersData;
    crew.membersNum = 0;
    for (std::size_t i = 0; i < crew.memberData.size(); ++i) {
        MemberData& member = crew.memberData[i];
        member.isHave = false;
        member.level = 0;
        // Only the first member starts unlocked, and nobody is hired, in line with membersNum 0
        // and the cleared hiring list.
        member.unlock = (i == 0);
    }
    crew.buyMemberIndex.clear();

    for (GoodsDetails& goods : gameData.goodsData.goodsList) {
        goods.num = 0;
        goods.level = 0;
        goods.isEquipment = false;
    }

    VipData& vip = gameData.vipData;
    vip.vipLevel = 0;
    vip.experienceValue = 0;
    vip.skillsCount = 0;
    for (VipSkillsDataContent& row : vip.vipSkillsDataContent) {
        for (VipSkills& skill : row.vipSkillsData) skill.skillLevel = 0;
    }

    ChallengeData& challenge = gameData.challengeData;
    challenge.isOpen = false;
    challenge.isComplete = false;
    challenge.isFailure = false;
    challenge.endTime = 0;
    challenge.costDiamonds = 0;
    challenge.failureDiamonds = 0;
    challenge.victoryDiamonds = 0;
    challenge.targetFishNum = 0;

    // Bag items are removed outright, whereas goods, members and book entries stay in their lists
    // with their progress cleared.
    gameData.bagData.data.clear();

    IllustratedHandbookData& book = gameData.bookData;
    book.fishExperience = 0;
    book.bookStars = 0;
    gameData.treasureData.haveFragmentNum = 0;
    gameData.treasureData.isReceiveReward = false;
    for (FishBookData& entry : book.ordinaryFishBookData) {
        entry.isUnlock = false;
        entry.isGet = false;
    }
    for (FishBookData& entry : book.bossFishBookData) {
        entry.isUnlock = false;
        entry.isGet = false;
    }

    // Index 0 points at the first main task again, so the flags of all tasks are cleared along
    // with it.
    gameData.taskData.index = 0;
    for (TaskDetail& task : gameData.taskData.task) {
        task.isLook = false;
        task.isFinish = false;
    }
}

}  // namespace core
