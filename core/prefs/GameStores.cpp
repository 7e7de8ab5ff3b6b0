/*
 * Collects the pending changes of two stores and the save into one list of files, writes them in a
 * single journaled commit and reports the result back to the stores and the save code. Step,
 * Flush, the destructor and the stores' own callbacks all lead to Commit, which alone writes and
 * alone updates the failure state. A pending save is held either as a pointer to a live model,
 * encoded only at the commit, or as bytes taken when that model goes away.
 */
#include "core/prefs/GameStores.h"

#include <utility>
#include <vector>

#include "core/AppServices.h"
#include "core/save/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/CommitJournal.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"

namespace core {
namespace {

std::string SaveFolderIn(const std::string& dataDir) {
    return dataDir + std::string(GameDataUtils::gameDataFolderName);
}

std::string KeepSuffixFor(engine::StoreLoadOutcome outcome) {
    // A damaged file's bytes belong with its other damaged copy, never over the
    // good backup.
    return outcome == engine::StoreLoadOutcome::Damaged ? ".bad" : ".bak";
}

}  // namespace

GameStores::GameStores(const std::string& dataDir)
    : dataDir_(dataDir),
      savePath_(SaveFolderIn(dataDir) + std::string(GameDataUtils::gameDataTxtName)) {
    // Before any of the files is read.
    engine::RecoverCommit(dataDir_, {dataDir_ + "/" + engine::PreferenceStore::kFileName,
                                     dataDir_ + "/" + engine::RecordStore::kFileName, savePath_});
    prefs_ = std::make_unique<engine::PreferenceStore>(dataDir_);
    records_ = std::make_unique<engine::RecordStore>(dataDir_);
    prefsKeepSuffix_ = KeepSuffixFor(prefs_->LoadOutcome());
    recordsKeepSuffix_ = KeepSuffixFor(records_->LoadOutcome());
    // A commit started from either store runs Flush, so it takes the other pending files along.
    // The callbacks capture this, which stays valid because the object cannot be copied or moved.
    prefs_->CommitThrough([this] { return Flush(); });
    records_->CommitThrough([this] { return Flush(); });
    Services().prefs = prefs_.get();
    Services().records = records_.get();
    Services().commits = this;
}

GameStores::~GameStores() {
    // Runs while both stores still exist, and ignores any hold. A model passed to RequestSave and
    // still pending is encoded here, so it must be alive or have gone through ForgetModel.
    Flush();
    // Only our own: a newer GameStores may already have taken the places.
    if (Services().prefs == prefs_.get()) Services().prefs = nullptr;
    if (Services().records == records_.get()) Services().records = nullptr;
    if (Services().commits == this) Services().commits = nullptr;
}

bool GameStores::HasUnsavedChanges() const {
    return SavePending() || prefs_->HasUnsavedChanges() || records_->HasUnsavedChanges();
}

// The clock also runs during holds and quiet spells, so a change after a long pause goes out at
// the next free step. While failing, a requested save waits too: 0.4 s after the failed attempt
// nothing happens, at 1.0 s Commit runs again.
void GameStores::Step(double realDeltaSeconds) {
    if (realDeltaSeconds > 0.0) secondsSinceCommit_ += realDeltaSeconds;
    if (holds_ > 0 || !HasUnsavedChanges()) return;
    const bool secondPassed = secondsSinceCommit_ >= kWriteBehindSeconds;
    if (failing_ ? secondPassed : (saveAsked_ || secondPassed)) Commit();
}

bool GameStores::Flush() {
    return HasUnsavedChanges() ? Commit() : true;
}

// Keeps only the address, so model changes made before the commit are included. Older encoded
// bytes are dropped because this request replaces them.
void GameStores::RequestSave(const GameData& model) {
    saveModel_ = &model;
    saveBytes_.reset();
    saveAsked_ = true;
}

void GameStores::ForgetModel(const GameData& model) {
    if (saveModel_ != &model) return;
    saveBytes_ = GameDataUtils::EncodeGameData(model);
    saveModel_ = nullptr;
}

// The due flags are taken once, so exactly the files put in the list hear the outcome afterwards.
bool GameStores::Commit() {
    secondsSinceCommit_ = 0.0;
    saveAsked_ = false;
    const bool prefsDue = prefs_->HasUnsavedChanges();
    const bool recordsDue = records_->HasUnsavedChanges();
    const bool saveDue = SavePending();

    std::vector<engine::CommitFile> files;
    if (prefsDue) {
        const std::string& path = prefs_->FilePath();
        files.push_back({path, prefs_->ToFileText(), path + prefsKeepSuffix_});
    }
    if (recordsDue) {
        const std::string& path = records_->FilePath();
        files.push_back({path, records_->ToFileText(), path + recordsKeepSuffix_});
    }
    if (saveDue) {
        files.push_back({savePath_,
                         saveModel_ ? GameDataUtils::EncodeGameData(*saveModel_) : *saveBytes_,
                         GameDataUtils::PreviousSaveDestination(savePath_)});
    }

    std::string error;
    const bool saved = engine::CommitFiles(dataDir_, files, &error);
    if (prefsDue) prefs_->NoteCommitted(saved);
    if (recordsDue) records_->NoteCommitted(saved);
    if (saveDue) GameDataUtils::NoteSaveCommitted(savePath_, saved);

    if (!saved) {
        // One line per run of failures, not one per second.
        if (!failing_) {
            engine::LogError("progress not saved, retrying every second: " + error);
            ++failureRuns_;
        }
        failing_ = true;
        return false;
    }
    if (failing_) engine::LogInfo("progress saved again");
    failing_ = false;
    ++commits_;
    if (prefsDue) prefsKeepSuffix_ = ".bak";
    if (recordsDue) recordsKeepSuffix_ = ".bak";
    if (saveDue) {
        // Reached only on success. After a failure the pointer or bytes remain, which keeps
        // SavePending true although saveAsked_ was already cleared.
        saveModel_ = nullptr;
        saveBytes_.reset();
    }
    return true;
}

nlohmann::json GameStores::DumpPrefs() const {
    return prefs_->ToJson();
}
nlohmann::json GameStores::DumpRecords() const {
    return records_->ToJson();
}

}  // namespace core
