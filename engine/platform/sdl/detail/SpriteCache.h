// Sprite textures for one SDL renderer. Vector art (SVG) is rasterised at the size
// it is drawn, rounded up to a size bucket (four per octave), so it stays crisp
// at any window size without a texture per pixel of a scale tween; bitmaps (PNG)
// load once at their own size. Textures unused for a while are released.
//
// Sprite "fish/sea01" is read from "<content>/art/fish/sea01.svg", else ".png".
// A sprite that cannot be found or read logs one line, once, and Get() returns
// nullptr so the caller draws its placeholder.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/DrawList.h"

namespace engine::sdl::detail {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

class SpriteCache final : public SpriteMetrics {
  public:
    SpriteCache(SDL_Renderer* renderer, std::string contentDir);
    ~SpriteCache() override;
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture to draw the sprite at about widthPixels x heightPixels, or
    // nullptr when it is missing. frame stamps the use for eviction.
    SDL_Texture* Get(std::string_view sprite, float widthPixels, float heightPixels,
                     std::uint64_t frame);
    bool NativeSize(std::string_view sprite, Vec2& size) override;

    // Keep every sprite's pixels (ARGB8888) beside its texture, for renderers that
    // draw into a surface themselves. Call before the first Get.
    void KeepPixels(bool keep) { keepPixels_ = keep; }
    // The pixels of the texture Get returned for the same sprite and size; nullptr
    // when missing or not kept.
    const SDL_Surface* Pixels(std::string_view sprite, float widthPixels, float heightPixels,
                              std::uint64_t frame);

    // Releases textures not used in the last idleFrames frames.
    void Evict(std::uint64_t frame, std::uint64_t idleFrames);
    void Clear();

    // Size bucket for a drawn size in pixels: the next of 16 * 2^(k/4), at most 4096.
    static int Bucket(float pixels);

  private:
    struct Sized {
        int width = 0;  // the bucket asked for (0 x 0 for bitmaps)
        int height = 0;
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // only when keepPixels_
        std::uint64_t lastUsed = 0;
    };
    struct Entry {
        std::string path;
        bool svg = false;
        bool missing = false;
        bool nativeKnown = false;
        Vec2 native{};
        std::string bytes;  // the file as read, kept so a new size needs no read
        std::vector<Sized> sizes;
    };

    Entry& Find(std::string_view sprite);
    Sized* Lookup(std::string_view sprite, float widthPixels, float heightPixels,
                  std::uint64_t frame);
    bool Rasterise(Entry& entry, Sized& sized);
    static void Release(Sized& sized);

    SDL_Renderer* renderer_;
    std::string contentDir_;
    bool keepPixels_ = false;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
};

}  // namespace engine::sdl::detail
