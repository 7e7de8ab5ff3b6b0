// A backend without a window, input or drawing, for tests, tools, benchmarks and
// headless game runs; sound is silent but recorded. Events come only from what a test queues with
// Push(); screenshots go through an OffscreenRenderer when one is given (the app gives it the SDL
// software renderer), and fail cleanly otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/headless/RecordingAudioDevice.h"

namespace engine {

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(std::unique_ptr<OffscreenRenderer> screenshots = nullptr);

    bool Open(const BackendOptions& options) override;
    void Close() override;
    bool HasWindow() const override { return false; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(const Scene& /*scene*/) override {}
    bool SaveScreenshot(const Scene& scene, const std::string& path, int widthPixels,
                        int heightPixels, std::string* error) override;
    // The desktop convention: $XDG_DATA_HOME/<application>/ or
    // ~/.local/share/<application>/ (the organization is not part of it).
    std::string PreferencePath(std::string_view organization,
                               std::string_view application) override;
    std::string SystemLanguageName() override { return languageName_; }
    AudioDevice& Audio() override { return audio_; }
    Haptics& Haptic() override { return haptics_; }
    // The silent device's record of every sound call.
    RecordingAudioDevice& RecordedAudio() { return audio_; }
    LoggingHaptics& RecordedHaptics() { return haptics_; }

    // Queues an event for the next PollEvents().
    void Push(InputEvent event) { queued_.push_back(std::move(event)); }
    // What SystemLanguageName() reports; "English" unless set.
    void SetSystemLanguageName(std::string name) { languageName_ = std::move(name); }

  private:
    std::unique_ptr<OffscreenRenderer> screenshots_;
    std::vector<InputEvent> queued_;
    std::string languageName_ = "English";
    RecordingAudioDevice audio_;
    LoggingHaptics haptics_;
};

}  // namespace engine
