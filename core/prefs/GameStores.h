// The files of a running game on its data folder and their one writer: the
// preferences ("<data>/prefs.json"), the records ("<data>/records.json") and the
// save ("<data>/game_SaveData/gameData.text"). Whatever of them changed goes to
// disk in one commit (engine/storage/CommitJournal.h), so after any crash the
// three files hold the same step of the game: a price is never paid in one file
// while its goods are missing from another.
//
// Opening recovers a commit cut short, loads both stores and publishes them in
// core::Services() (prefs, records, commits); closing commits what is pending and
// takes them out again. The app owns one for each start of the game:
//
//   stores = std::make_unique<core::GameStores>(dataDir);  // before the save is read
//   every frame, after everything that may change the model: stores->Step(realDelta);
//   paused, backgrounded, restarted or closed:               stores->Flush();
//
// When a commit happens (Step):
//   - a save was asked for (RequestSave) since the last commit: this step;
//   - only preferences or records changed: once a second has passed since the
//     last commit (the write-behind);
//   - the last commit failed: retried once a second has passed since it, whatever
//     was asked for; the changes stay in memory and the game plays on;
//   - never while a hold is on (HoldCommits): a change made in steps goes out whole.
// Flush commits everything pending at once, failing or not. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/prefs/StoreCommits.h"

namespace engine {
class PreferenceStore;
class RecordStore;
}  // namespace engine

namespace core {

class GameStores final : public StoreCommits {
  public:
    // The least real time between two commits of preference or record changes,
    // and between two attempts after a failed commit.
    static constexpr double kWriteBehindSeconds = 1.0;

    // Finishes or undoes a commit cut short, loads both stores from dataDir (a
    // damaged file is logged and kept aside; nothing here fails) and publishes them.
    explicit GameStores(const std::string& dataDir);
    // Commits what is pending and clears the services it published.
    ~GameStores() override;
    GameStores(const GameStores&) = delete;
    GameStores& operator=(const GameStores&) = delete;

    // Every frame, with the frame's real duration in seconds (see above).
    void Step(double realDeltaSeconds);
    // Commits everything pending now. False if the commit failed (the changes stay
    // pending and Step retries them).
    bool Flush();
    // Anything not yet on disk.
    bool HasUnsavedChanges() const;

    void RequestSave(const GameData& model) override;
    void ForgetModel(const GameData& model) override;
    void HoldCommits() override { ++holds_; }
    void ReleaseCommits() override {
        if (holds_ > 0) --holds_;
    }
    bool CommitsFailing() const override { return failing_; }
    std::uint64_t FailureRuns() const override { return failureRuns_; }

    engine::PreferenceStore& Prefs() { return *prefs_; }
    engine::RecordStore& Records() { return *records_; }
    // The save file this writer commits.
    const std::string& SavePath() const { return savePath_; }
    // Successful commits so far.
    std::uint64_t CommitCount() const { return commits_; }

    // The scenario dump's "prefs" (every key, numbers and strings) and "records".
    nlohmann::json DumpPrefs() const;
    nlohmann::json DumpRecords() const;

  private:
    bool SavePending() const { return saveModel_ != nullptr || saveBytes_.has_value(); }
    bool Commit();

    std::string dataDir_;
    std::string savePath_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::RecordStore> records_;
    // Where each store's current file goes when replaced: ".bad" while it is the
    // damaged file found at the start, ".bak" once it is one we wrote.
    std::string prefsKeepSuffix_;
    std::string recordsKeepSuffix_;

    const GameData* saveModel_ = nullptr;   // a save due, encoded at the commit
    std::optional<std::string> saveBytes_;  // a save due whose model has gone
    bool saveAsked_ = false;
    double secondsSinceCommit_ = kWriteBehindSeconds;  // the first change goes out soon
    bool failing_ = false;
    int holds_ = 0;  // see HoldCommits
    std::uint64_t failureRuns_ = 0;
    std::uint64_t commits_ = 0;
};

}  // namespace core
