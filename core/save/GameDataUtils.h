// Reads and writes the saved game model: the save file under the player's data
// folder, its backup, and the shipped content the save is laid over.
//
// Files, under core::Services().dataDir:
//   game_SaveData/gameData.text      the save: an MS-NRBF string stream of the model's JSON
//   game_SaveData/gameData.text.bak  the save before the last one, kept for recovery
//   game_SaveData/gameData.text.bad  a damaged save moved aside instead of overwritten
//
// Every write is atomic, so a crash leaves the old save or the new one, never half
// of one. A save that cannot be read falls back to the backup, then to the shipped
// content, and the log says which was used. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/data/GameData.h"

namespace core {

// Where a load took the player's progress from.
enum class GameDataSource { SaveFile, Backup, None };

// "save", "backup" or "none".
const char* GameDataSourceName(GameDataSource source);

class GameDataUtils {
  public:
    static constexpr std::string_view gameDataFolderName = "/game_SaveData";
    static constexpr std::string_view gameDataTxtName = "/gameData.text";

    // The save folder: the data folder + "/game_SaveData". Read from the services at
    // each call, so tests may point the data folder elsewhere between runs.
    static std::string GameDataPath();
    // The save file: GameDataPath() + "/gameData.text".
    static std::string GameDataTotalPath();
    static std::string GameDataBackupPath();   // the save file + ".bak"
    static std::string GameDataDamagedPath();  // the save file + ".bad"
    // The shipped model: the content folder + "/gamedata.json".
    static std::string ContentGameDataPath();

    // Writes the whole model to the save file, atomically. A previous save that
    // itself loads becomes the backup; a previous save that does not is moved to
    // the ".bad" file, so a damaged file never replaces a good backup. Returns
    // false (and logs why) when nothing could be written; the files on disk then
    // still hold the previous save. Logs "存档成功" on success.
    static bool SaveGameData(const GameData& gameData);

    // For a writer that replaces the save file at path together with other files:
    // where the current save goes when a new one replaces it. The backup (path +
    // ".bak") when it loads; the ".bad" file when it does not (logged), so a damaged
    // file never replaces a good backup; empty when there is no save yet.
    static std::string PreviousSaveDestination(const std::string& path);
    // That writer's report: a new save is in place at path (logs "存档成功"), or it
    // could not be written.
    static void NoteSaveCommitted(const std::string& path, bool saved);

    // Lays the save over the model (which holds the shipped content): members the
    // save has replace the model's, the rest keep their values. A damaged or
    // missing save falls back to the backup; with neither the model is left as it
    // is. Never throws. Logs "读档成功" when a save or backup was read, and which
    // one; source, if given, receives it. Returns the object it was given.
    static GameData& LoadGameData(GameData& gameData, GameDataSource* source = nullptr);

    // Lays the shipped content (content/gamedata.json) over the model. False, with
    // a log line, if it is missing or not a JSON object.
    static bool LoadContentGameData(GameData& gameData);

    // The model a start begins with: the shipped content with the save (or its
    // backup) laid over it.
    static GameData LoadStartGameData(GameDataSource* source = nullptr);

    // Turns the live model into a new game's: levels, ownership, the bag, the fish
    // book's discoveries, the tasks' progress, the challenge and the treasure hunt
    // go back to their start; costs, skills, texts, maximum levels, the book's stars
    // and the bonus totals stay.
    static void ResetGameData(GameData& gameData);

    // The bytes of the save file for a model.
    static std::string EncodeGameData(const GameData& gameData);
    // Whether bytes are a complete save: the stream, holding one JSON object, holding
    // every record a save has (see LoadableSave.h).
    static bool IsLoadableSave(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace core
