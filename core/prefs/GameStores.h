// The two stores of a running game on its data folder: the preferences
// ("<data>/prefs.json") and the records ("<data>/records.json"). Opening them
// publishes them in core::Services() (prefs, records); closing flushes them and
// takes them out again. The app owns one for each start of the game:
//
//   stores = std::make_unique<core::GameStores>(dataDir);
//   app.AddFrameStep("stores", [&](const engine::FrameTime& f) { stores->Step(f.realDeltaSeconds);
//   }); app.AddFlushHook("stores", [&] { stores->Flush(); });
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class PreferenceStore;
class RecordStore;
}  // namespace engine

namespace core {

class GameStores {
  public:
    // Loads both stores from dataDir (a damaged file is logged and kept aside;
    // nothing here fails) and publishes them.
    explicit GameStores(const std::string& dataDir);
    // Flushes both and clears them from core::Services() if they are still there.
    ~GameStores();
    GameStores(const GameStores&) = delete;
    GameStores& operator=(const GameStores&) = delete;

    // Every frame, with the frame's real duration in seconds: the stores'
    // write-behind.
    void Step(double realDeltaSeconds);
    // Writes whatever is pending, now: when the app is paused, sent to the
    // background or closed. False if a write failed (it is retried later).
    bool Flush();

    engine::PreferenceStore& Prefs() { return *prefs_; }
    engine::RecordStore& Records() { return *records_; }

    // The scenario dump's "prefs" (every key, numbers and strings) and "records".
    nlohmann::json DumpPrefs() const;
    nlohmann::json DumpRecords() const;

  private:
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::RecordStore> records_;
};

}  // namespace core
