#include "engine/platform/sdl/detail/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/RichText.h"

namespace engine::sdl::detail {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

enum Flags : unsigned { kBold = 1, kWrap = 2, kRich = 4, kBestFit = 8, kAlignShift = 4 };

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t PackRgb(const Color& color) {
    return (std::uint32_t{ToByte(color.r)} << 16) | (std::uint32_t{ToByte(color.g)} << 8) |
           ToByte(color.b);
}

SDL_Color Unpack(std::uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            255};
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(key.rgb);
    mix(static_cast<std::size_t>(key.widthPixels));
    mix(static_cast<std::size_t>(key.heightPixels));
    mix(key.flags);
    return hash;
}

bool TextCache::KeyEqual::operator()(const Key& a, const Key& b) const {
    return a.pixelSize == b.pixelSize && a.minPixelSize == b.minPixelSize && a.rgb == b.rgb &&
           a.outlineRgb == b.outlineRgb && a.widthPixels == b.widthPixels &&
           a.heightPixels == b.heightPixels && a.outlinePixels == b.outlinePixels &&
           a.lineSpacingPermille == b.lineSpacingPermille && a.flags == b.flags && a.text == b.text;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    Clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outlinePixels) {
    const auto key = std::make_tuple(pixelSize, bold, outlinePixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fontMissing_) return nullptr;
    const char* path = bold ? kBoldFont : kRegularFont;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (!font && bold) font = TTF_OpenFont(kRegularFont, pixelSize);  // regular beats nothing
    if (!font) {
        LogError(std::string("font not found: ") + path + " (" + TTF_GetError() +
                 "); texts are not drawn");
        fontMissing_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts_.emplace(key, font);
    return font;
}

const TextTexture* TextCache::Get(const Text& text, float pixelsPerUnit, Vec2 rectSize,
                                  std::uint64_t frame) {
    if (fontMissing_) return nullptr;
    Key& key = probe_;
    key.text.assign(text.text);
    key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    key.rgb = PackRgb(text.color);
    const bool wraps = text.wrap && rectSize.x > 0.0f;
    key.widthPixels = wraps || text.bestFit ? static_cast<int>(rectSize.x * pixelsPerUnit) : 0;
    key.heightPixels = text.bestFit ? static_cast<int>(rectSize.y * pixelsPerUnit) : 0;
    key.minPixelSize =
        text.bestFit ? std::max(1, static_cast<int>(std::lround(text.minFontSize * pixelsPerUnit)))
                     : 0;
    key.outlinePixels =
        text.outlineWidth > 0.0f
            ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelsPerUnit)))
            : 0;
    key.outlineRgb = key.outlinePixels > 0 ? PackRgb(text.outlineColor) : 0;
    key.lineSpacingPermille = static_cast<int>(std::lround(text.lineSpacing * 1000.0f));
    key.flags = (text.bold ? kBold : 0u) | (wraps ? kWrap : 0u) | (text.richText ? kRich : 0u) |
                (text.bestFit ? kBestFit : 0u) | (static_cast<unsigned>(text.align) << kAlignShift);

    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.lastUsed = frame;
    if (SDL_Surface* surface = Render(key, text, entry.width, entry.height)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    // Texts that draw nothing are remembered too, so they cost nothing next frame.
    auto [it, inserted] = textures_.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

SDL_Surface* TextCache::Render(const Key& key, const Text& text, int& width, int& height) {
    runs_.clear();
    if (text.richText) {
        runs_ = richtext::Parse(key.text);
    } else {
        runs_.push_back({key.text, text.color, false});
    }
    const bool bold = (key.flags & kBold) != 0;
    const float wrapWidth = (key.flags & kWrap) ? static_cast<float>(key.widthPixels) : 0.0f;
    TTF_Font* font = nullptr;
    int lineHeight = 0;
    int size = key.pixelSize;
    std::string scratch;
    for (;; --size) {
        font = Font(size, bold, 0);
        if (!font) return nullptr;
        const MeasureText measure = [&](std::string_view utf8) {
            scratch.assign(utf8);
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
            return static_cast<float>(w);
        };
        LayoutText(runs_, wrapWidth, text.align, measure, layout_);
        lineHeight =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) *
                                                     text.lineSpacing)));
        if (!(key.flags & kBestFit) || size <= key.minPixelSize) break;
        const bool fitsWidth =
            key.widthPixels <= 0 || layout_.width <= static_cast<float>(key.widthPixels);
        const bool fitsHeight =
            key.heightPixels <= 0 ||
            static_cast<int>(layout_.lines.size()) * lineHeight <= key.heightPixels;
        if (fitsWidth && fitsHeight) break;
    }
    const int pad = key.outlinePixels;
    width = static_cast<int>(std::ceil(layout_.width)) + 2 * pad;
    height = static_cast<int>(layout_.lines.size()) * lineHeight + 2 * pad;
    if (layout_.width <= 0.0f || width <= 0 || height <= 0) return nullptr;

    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    TTF_Font* outline = pad > 0 ? Font(size, bold, pad) : nullptr;
    const SDL_Color base = Unpack(key.rgb);
    for (std::size_t lineIndex = 0; lineIndex < layout_.lines.size(); ++lineIndex) {
        const TextLine& line = layout_.lines[lineIndex];
        const int y = static_cast<int>(lineIndex) * lineHeight;
        for (std::size_t i = 0; i < line.segmentCount; ++i) {
            const TextSegment& segment = layout_.segments[line.firstSegment + i];
            if (segment.text.empty()) continue;
            const int x = static_cast<int>(std::lround(segment.x));
            if (outline) {
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(outline, segment.text.c_str(),
                                                                 Unpack(key.outlineRgb))) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    SDL_Rect place{x, y, glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, target, &place);
                    SDL_FreeSurface(glyphs);
                }
            }
            const SDL_Color color =
                segment.hasColor ? SDL_Color{ToByte(segment.color.r), ToByte(segment.color.g),
                                             ToByte(segment.color.b), 255}
                                 : base;
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, segment.text.c_str(), color)) {
                // Copied, not blended, onto the clear target unless over an outline:
                // blending onto transparent black darkens the glyph edges.
                SDL_SetSurfaceBlendMode(glyphs, outline ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_Rect place{x + pad, y + pad, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, target, &place);
                SDL_FreeSurface(glyphs);
            }
        }
    }
    return target;
}

void TextCache::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsed > idleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textures_.clear();
}

}  // namespace engine::sdl::detail
