/*
 * Owns the preference and record stores and lends raw pointers to them through Services(). On
 * destruction the order matters: pending writes are flushed, the pointers are withdrawn, and only
 * then do the members destroy the stores.
 */
#include "core/prefs/GameStores.h"

#include "core/AppServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"

namespace core {

GameStores::GameStores(const std::string& dataDir)
    : prefs_(std::make_unique<engine::PreferenceStore>(dataDir)),
      records_(std::make_unique<engine::RecordStore>(dataDir)) {
    Services().prefs = prefs_.get();
    Services().records = records_.get();
}

GameStores::~GameStores() {
    Flush();
    // Only our own: a newer GameStores may already have taken the places.
    if (Services().prefs == prefs_.get()) Services().prefs = nullptr;
    if (Services().records == records_.get()) Services().records = nullptr;
}

void GameStores::Step(double realDeltaSeconds) {
    prefs_->Step(realDeltaSeconds);
    records_->Step(realDeltaSeconds);
}

bool GameStores::Flush() {
    // Each flush has its own statement because joining the calls with && would skip the records
    // whenever the preferences failed to save.
    const bool prefsSaved = prefs_->Flush();
    const bool recordsSaved = records_->Flush();
    return prefsSaved && recordsSaved;
}

nlohmann::json GameStores::DumpPrefs() const {
    return prefs_->ToJson();
}
nlohmann::json GameStores::DumpRecords() const {
    return records_->ToJson();
}

}  // namespace core
