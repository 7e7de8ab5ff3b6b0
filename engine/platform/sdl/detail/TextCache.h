// Text textures for one SDL renderer, keyed by everything that changes the
// pixels (text, pixel size, colour, wrap width, weight, alignment, outline), so a
// text that did not change costs one hash lookup per frame. Alpha is not part of
// the key: fades tint the texture instead of re-rendering it.
//
// Fonts come from FontSet: each line is split into script runs, drawn by its
// script's font in its own direction and placed in visual order, so Arabic reads
// right to left (and a left-aligned Arabic text sits at the right) while its
// digits and Latin words stay left to right. A missing Latin font logs one line
// and every text is skipped.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/platform/TextLayout.h"
#include "engine/platform/sdl/detail/FontSet.h"
#include "engine/platform/sdl/detail/SpriteCache.h"
#include "engine/scene/Text.h"

namespace engine::sdl::detail {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // ARGB8888, only when the cache keeps pixels
    int width = 0;                  // pixels
    int height = 0;
    TextAlign align = TextAlign::Center;  // as placed in its rect: Left turns Right for Arabic
    std::uint64_t lastUsed = 0;
};

// Composites source over target with its top-left corner at (left, top) pixels,
// clipped to target: straight-alpha "over", so a clear target takes source's
// pixels exactly (no darkened edges) and a pixel already drawn keeps what source
// leaves of it. Both surfaces ARGB8888; another source format is converted.
void CompositeOver(SDL_Surface* source, SDL_Surface* target, int left, int top);

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of the text laid out at pixelsPerUnit pixels per canvas unit in
    // a rect of rectSize canvas units; nullptr when there is nothing to draw or no
    // font.
    const TextTexture* Get(const Text& text, float pixelsPerUnit, Vec2 rectSize,
                           std::uint64_t frame);

    // Keep each text's pixels beside its texture (for drawing into a surface directly).
    void KeepPixels(bool keep) { keepPixels_ = keep; }

    void Evict(std::uint64_t frame, std::uint64_t idleFrames);
    void Clear();

    // How many textures were rendered since the cache was made: a frame in which
    // no text changed adds none.
    std::uint64_t RenderCount() const { return renders_; }

  private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int minPixelSize = 0;
        std::uint32_t rgb = 0;
        std::uint32_t outlineRgb = 0;
        int widthPixels = 0;   // 0: no wrapping
        int heightPixels = 0;  // best fit only
        int outlinePixels = 0;
        int lineSpacingPermille = 1000;
        unsigned flags = 0;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct KeyEqual {
        bool operator()(const Key& a, const Key& b) const;
    };

    SDL_Surface* Render(const Key& key, const Text& text, int& width, int& height,
                        TextAlign& align);
    void DrawLine(SDL_Surface* target, const TextLine& line, int y, int size, bool bold, int pad,
                  bool rtl, const Key& key);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, TextTexture, KeyHash, KeyEqual> textures_;
    FontSet fonts_;
    std::vector<richtext::Run> runs_;  // scratch
    TextLayout layout_;                // scratch
    Key probe_;                        // scratch key for lookups
    std::string lineText_;             // scratch
    std::string drawnScratch_;         // scratch for DrawnString
    FontSet::Metrics metrics_;         // of the text being rendered
    std::uint64_t renders_ = 0;
    bool keepPixels_ = false;
};

}  // namespace engine::sdl::detail
