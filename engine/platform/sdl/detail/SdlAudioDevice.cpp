#include "engine/platform/sdl/detail/SdlAudioDevice.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"

namespace engine::sdl::detail {
namespace {

// The longest music track is a few megabytes; anything this large is not a clip of ours.
constexpr std::size_t kMaxClipBytes = 64 * 1024 * 1024;

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    subsystemStarted_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("no sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }
    open_ = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (open_) {
        // Channels are halted first because they play straight out of the chunks freed next; the
        // chunks in turn go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : clips_) Mix_FreeChunk(chunk);
        clips_.clear();
        channels_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
}

int SdlAudioDevice::Channel(std::string_view source) {
    // Channel numbers count up from 0 in order of first use. With 8 channels allocated, the ninth
    // source gets number 8, and since 8 <= 8 the mixer grows to 16.
    if (auto it = channels_.find(source); it != channels_.end()) return it->second;
    const int channel = static_cast<int>(channels_.size());
    // Channels are only ever added, so the mixer grows with the sources in use.
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 8);
    channels_.emplace(std::string(source), channel);
    return channel;
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // A path that failed once is not read again, so it costs one lookup per Play.
    if (unreadable_.count(path)) return nullptr;
    std::string why;
    const std::optional<std::string> bytes = ReadAsset(path, kMaxClipBytes, &why);
    SDL_RWops* source =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    // The mixer decodes the whole clip here, so the bytes need not outlive the call.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        LogWarning("sound not played: " + path + ": " + (bytes ? Mix_GetError() : why));
        unreadable_.insert(path);
        return nullptr;
    }
    clips_.emplace(path, chunk);
    return chunk;
}

void SdlAudioDevice::Play(std::string_view source, const std::string& clipPath, bool loop) {
    if (!open_) {
        silent_.Play(source, clipPath, loop);
        return;
    }
    const int channel = Channel(source);
    Mix_Chunk* chunk = Clip(clipPath);
    // Leaving before the halt lets the source's current sound run on when the new clip cannot be
    // loaded.
    if (!chunk) return;
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::Stop(std::string_view source) {
    if (!open_) {
        silent_.Stop(source);
        return;
    }
    // Looks the source up without Channel(), so stopping one that never played allocates nothing.
    if (auto it = channels_.find(source); it != channels_.end()) Mix_HaltChannel(it->second);
}

bool SdlAudioDevice::IsPlaying(std::string_view source) const {
    if (!open_) return silent_.IsPlaying(source);
    auto it = channels_.find(source);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace engine::sdl::detail
