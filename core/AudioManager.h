// Plays the music and the sound effects, each sound its own source, following the sound and music
// switches; lives for the whole session.
#pragma once

namespace core {

class AudioManager {
  public:
    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The one instance of the session, or nullptr before it exists.
    static AudioManager* instance;
};

}  // namespace core
