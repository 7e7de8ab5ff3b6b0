/*
 * Turns sprite names into textures in two cached layers: an entry per name holds the file's bytes,
 * and under it sits one texture per size bucket. Get and Pixels both go through Lookup, which
 * finds or reads the entry, then finds or rasterises the size. Evict drops only idle sizes, so a
 * sprite drawn again is decoded from the kept bytes; Clear forgets the entries as well.
 */
#include "engine/platform/sdl/detail/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"

namespace engine::sdl::detail {
namespace {

// The length test comes first because the subtraction would wrap around for a text shorter than
// the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// No sprite of ours comes near this; anything larger is not art.
constexpr std::size_t kMaxSpriteBytes = 64 * 1024 * 1024;

// On failure out stays as it was; Find relies on that when it tests for empty bytes.
bool ReadSprite(const std::string& path, std::string& out) {
    std::optional<std::string> bytes = ReadAsset(path, kMaxSpriteBytes);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

// Decodes a bitmap read into memory as IMG_Load decodes the file: by its extension.
SDL_Surface* LoadBitmap(const std::string& bytes, const std::string& path) {
    // SDL reads from the caller's memory without copying it, so bytes must live until the decode
    // below returns. The 1 passed there closes the source on success and failure alike.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    const std::size_t dot = path.find_last_of('.');
    const std::string type = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    return IMG_LoadTyped_RW(source, 1, type.c_str());
}

// Takes over the surface and frees it even when no texture could be made, so callers must not
// touch it afterwards.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {}

// The renderer has to outlive this cache: destroying an SDL renderer destroys its textures too,
// and Clear would then destroy them a second time.
SpriteCache::~SpriteCache() {
    Clear();
}

// Steps up from 16 until the size is covered, then rounds up to whole pixels: 100 passes 90.5,
// stops at about 107.6 and gives 108. Zero and anything up to 16 give 16.
int SpriteCache::Bucket(float pixels) {
    constexpr float kStep = 1.18920712f;  // 2^(1/4)
    float bucket = 16.0f;
    while (bucket < pixels && bucket < 4096.0f) bucket *= kStep;
    return std::min(4096, static_cast<int>(std::ceil(bucket)));
}

SpriteCache::Entry& SpriteCache::Find(std::string_view sprite) {
    if (auto it = entries_.find(sprite); it != entries_.end()) return it->second;
    Entry entry;
    const std::string base = contentDir_ + "/art/" + std::string(sprite);
    std::string tried;
    if (EndsWith(sprite, ".svg") || EndsWith(sprite, ".png")) {
        entry.path = base;
        tried = base;
    } else {
        entry.path = base + ".svg";
        tried = entry.path + " or .png";
        // A successful read leaves the bytes filled, so the missing test below reads the file a
        // second time only for the .png fallback or a name with its own extension.
        if (!ReadSprite(entry.path, entry.bytes)) entry.path = base + ".png";
    }
    entry.svg = EndsWith(entry.path, ".svg");
    entry.missing = entry.bytes.empty() && !ReadSprite(entry.path, entry.bytes);
    if (entry.missing)
        LogWarning("sprite not found: \"" + std::string(sprite) + "\" (looked for " + tried + ")");
    // Missing sprites are stored as well, which keeps the warning to one line and the disk
    // untouched until Clear.
    return entries_.emplace(std::string(sprite), std::move(entry)).first->second;
}

// Decodes the entry's bytes into sized. Undecodable bytes mark the whole entry missing, so later
// lookups give up at once; a failed texture does not, and the next lookup tries again.
bool SpriteCache::Rasterise(Entry& entry, Sized& sized) {
    SDL_Surface* surface = nullptr;
    if (entry.svg) {
        SDL_RWops* source =
            SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
        surface = source ? IMG_LoadSizedSVG_RW(source, sized.width, sized.height) : nullptr;
        // The SVG loader leaves the source open, unlike LoadBitmap, which closes its own.
        if (source) SDL_RWclose(source);
    } else {
        surface = LoadBitmap(entry.bytes, entry.path);
    }
    if (!surface) {
        LogWarning("sprite could not be read: " + entry.path + ": " + IMG_GetError());
        entry.missing = true;
        return false;
    }
    // A decoded bitmap already has its own size, which saves NativeSize a decode. An SVG surface
    // has the size asked for, so it says nothing about the native one.
    if (!entry.nativeKnown && !entry.svg) {
        entry.native = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        entry.nativeKnown = true;
    }
    // The copy must be made before ToTexture, which frees the surface.
    if (keepPixels_) sized.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    sized.texture = ToTexture(renderer_, surface);
    if (!sized.texture) {
        Release(sized);
        return false;
    }
    return true;
}

void SpriteCache::Release(Sized& sized) {
    if (sized.texture) SDL_DestroyTexture(sized.texture);
    if (sized.pixels) SDL_FreeSurface(sized.pixels);
    sized.texture = nullptr;
    sized.pixels = nullptr;
}

// Width and height are bucketed separately, so an SVG drawn at 100 x 50 is kept as 108 x 54.
// Bitmaps use 0 x 0 for every request and so share one texture. The pointer returned holds only
// until the entry's list of sizes changes.
SpriteCache::Sized* SpriteCache::Lookup(std::string_view sprite, float widthPixels,
                                        float heightPixels, std::uint64_t frame) {
    Entry& entry = Find(sprite);
    if (entry.missing) return nullptr;
    const int width = entry.svg ? Bucket(widthPixels) : 0;
    const int height = entry.svg ? Bucket(heightPixels) : 0;
    for (Sized& sized : entry.sizes) {
        if (sized.width == width && sized.height == height) {
            sized.lastUsed = frame;
            return &sized;
        }
    }
    Sized sized{width, height, nullptr, nullptr, frame};
    if (!Rasterise(entry, sized)) return nullptr;
    entry.sizes.push_back(sized);
    return &entry.sizes.back();
}

SDL_Texture* SpriteCache::Get(std::string_view sprite, float widthPixels, float heightPixels,
                              std::uint64_t frame) {
    Sized* sized = Lookup(sprite, widthPixels, heightPixels, frame);
    return sized ? sized->texture : nullptr;
}

const SDL_Surface* SpriteCache::Pixels(std::string_view sprite, float widthPixels,
                                       float heightPixels, std::uint64_t frame) {
    Sized* sized = Lookup(sprite, widthPixels, heightPixels, frame);
    return sized ? sized->pixels : nullptr;
}

// Decodes an SVG at its own size just to measure it, then remembers the answer for later calls. On
// failure size is left unset.
bool SpriteCache::NativeSize(std::string_view sprite, Vec2& size) {
    Entry& entry = Find(sprite);
    if (entry.missing) return false;
    if (!entry.nativeKnown) {
        SDL_Surface* surface = nullptr;
        if (entry.svg) {
            SDL_RWops* source =
                SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
            surface = source ? IMG_LoadSVG_RW(source) : nullptr;
            if (source) SDL_RWclose(source);
        } else {
            surface = LoadBitmap(entry.bytes, entry.path);
        }
        if (!surface) return false;
        entry.native = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        entry.nativeKnown = true;
        SDL_FreeSurface(surface);
    }
    size = entry.native;
    return true;
}

void SpriteCache::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto& [name, entry] : entries_) {
        auto& sizes = entry.sizes;
        sizes.erase(std::remove_if(sizes.begin(), sizes.end(),
                                   [&](Sized& sized) {
                                       // The subtraction is unsigned, so frame must not run behind
                                       // the stamps. With idleFrames 120, a size last used in
                                       // frame 10 stays through frame 130 and goes in 131.
                                       if (frame - sized.lastUsed <= idleFrames) return false;
                                       Release(sized);
                                       return true;
                                   }),
                    sizes.end());
    }
}

void SpriteCache::Clear() {
    for (auto& [name, entry] : entries_) {
        for (Sized& sized : entry.sizes) Release(sized);
    }
    entries_.clear();
}

}  // namespace engine::sdl::detail
