#include "engine/platform/sdl/SdlAssetReader.h"

#include <SDL.h>

#include <string>

namespace engine::sdl {
namespace {

class SdlAssetReader final : public AssetReader {
  public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                    std::string* error) const override {
        const auto fail = [&](std::string why) -> std::optional<std::string> {
            if (error) *error = std::move(why);
            return std::nullopt;
        };
        SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
        if (!stream) return fail("no such file");
        // A stream that cannot tell its size (-1) is read until it ends, within the cap.
        const Sint64 size = SDL_RWsize(stream);
        if (size > 0 && static_cast<std::uint64_t>(size) > maxBytes) {
            SDL_RWclose(stream);
            return fail("is larger than " + std::to_string(maxBytes) + " bytes");
        }
        std::string bytes;
        char buffer[16384];
        for (;;) {
            const std::size_t got = SDL_RWread(stream, buffer, 1, sizeof buffer);
            if (got == 0) break;
            bytes.append(buffer, got);
            if (bytes.size() > maxBytes) {
                SDL_RWclose(stream);
                return fail("is larger than " + std::to_string(maxBytes) + " bytes");
            }
        }
        // SDL_RWread tells an error from the end only through SDL_GetError; a short
        // read of a sized stream is the sign of one.
        const bool shortRead = size > 0 && bytes.size() < static_cast<std::uint64_t>(size);
        SDL_RWclose(stream);
        if (shortRead) return fail("cannot be read");
        return bytes;
    }
};

}  // namespace

std::shared_ptr<const AssetReader> CreateSdlAssetReader() {
    return std::make_shared<SdlAssetReader>();
}

}  // namespace engine::sdl
