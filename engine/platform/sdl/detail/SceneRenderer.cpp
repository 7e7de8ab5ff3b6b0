// SceneRenderer. Sections, in order:
//   helpers          colour conversion and the FNV-1a hash of what decides the pixels
//   direct drawing   drawing and filling straight into a software target
//   batching         upright copies, vertices and the placing of texts
//   frames           Draw, DrawIfChanged and the redraw of the changed regions only
//   submitting       the batch to SDL, clips, a command's box and hash
#include "engine/platform/sdl/detail/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine::sdl::detail {
namespace {

// Both counts are in submitted frames: SubmitRegions advances frame_, so a screen that
// DrawIfChanged finds unchanged does not age the caches.
constexpr std::uint64_t kIdleFrames = 600;  // a texture unused for ~10 s is released
constexpr std::uint64_t kEvictEveryFrames = 120;
constexpr Color kPlaceholder{1.0f, 0.0f, 1.0f, 1.0f};  // missing sprites show magenta

// Clamping comes first, so a channel outside 0..1 saturates instead of wrapping in the cast.
// Halves round up: 0.5 gives 127.5 and becomes 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// FNV-1a, fed with everything that decides a frame's (or a command's) pixels.
struct PixelHash {
    std::uint64_t value = 0xCBF29CE484222325ull;

    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 0x100000001B3ull;
    }
    // Hashes the object's raw memory, so T must be a plain value. Padding bytes would make equal
    // values hash differently, and a std::string would be hashed by its internals instead of its
    // letters. 0.0f and -0.0f also differ, which costs no more than a needless redraw.
    template <class T>
    void Add(const T& plain) {
        Bytes(&plain, sizeof(plain));
    }
    // What a sprite or text command shows beyond its vertices: the sprite by name and drawn
    // size, a text by its string and every setting that changes its glyphs.
    void Content(const DrawCommand& command) {
        if (command.kind == DrawKind::Sprite) {
            Bytes(command.sprite.data(), command.sprite.size());
            Add(command.drawnSize);
        } else if (command.kind == DrawKind::Text) {
            const Text& text = *command.text;
            // Must outlive drawn, since the view may point into it.
            std::string scratch;
            const std::string_view drawn = DrawnString(text, scratch);
            Bytes(drawn.data(), drawn.size());
            Add(text.color);
            Add(text.fontSize);
            Add(DrawnAlign(text, false));
            Add(text.verticalAlign);
            Add(text.outlineWidth);
            Add(text.outlineColor);
            Add(text.bold);
            Add(text.richText);
            Add(text.wrap);
            Add(text.bestFit);
            Add(text.lineSpacing);
            // PlaceText and AddText place a text from its transform, rect and alpha instead of
            // from list vertices, so a moved or faded text would go unnoticed without these three.
            Add(command.world);
            Add(command.localRect);
            Add(command.alpha);
        }
    }
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), sprites_(renderer, std::move(contentDir)), texts_(renderer) {}

void SceneRenderer::DropCaches() {
    sprites_.Clear();
    texts_.Clear();
}

// A surface that CanBlitAffine refuses counts as no target, and drawing then goes through SDL
// alone. A non-null directTarget_ is also what makes DrawIfChanged work by tiles instead of by one
// hash for the whole frame.
void SceneRenderer::SetDirectTarget(SDL_Surface* target) {
    if (!CanBlitAffine(target)) target = nullptr;
    if (target != directTarget_) hasSignature_ = false;  // a new surface holds nothing yet
    directTarget_ = target;
    if (directTarget_) {
        // DrawDirect and AddText blit from surfaces in memory, so both caches are told to keep
        // their pixels as well as the textures.
        sprites_.KeepPixels(true);
        texts_.KeepPixels(true);
    }
}

// Draws a sprite by software blit when its six vertices form one evenly tinted affine quad. Every
// return of false comes before anything is flushed or drawn, so SubmitRegions can still send the
// same command through SDL.
bool SceneRenderer::DrawDirect(const DrawCommand& command) {
    if (command.vertexCount != 6) return false;
    const DrawVertex* v = &list_.Vertices()[command.firstVertex];
    for (int i = 1; i < 6; ++i) {
        if (!(v[i].color == v[0].color)) return false;
    }
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    const auto pixel = [&](const DrawVertex& vertex) {
        // Canvas y grows upwards and output y downwards, hence the subtraction from kCanvasHeight.
        return Vec2{area.x + vertex.position.x * scale,
                    area.y + (kCanvasHeight - vertex.position.y) * scale};
    };
    // The affine map from texture coordinates to pixels, from three vertices whose
    // coordinates span the texture; the other three must agree (a plain quad).
    int second = -1;
    int third = -1;
    for (int i = 1; i < 6 && third < 0; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            const Vec2 a = v[i].uv - v[0].uv;
            const Vec2 b = v[j].uv - v[0].uv;
            // The cross product is zero when the three texture coordinates lie on one line, and
            // they could not fix both axes then. It is also the determinant divided by below, so
            // the threshold keeps that division away from zero.
            if (std::fabs(a.x * b.y - a.y * b.x) > 1e-4f) {
                second = i;
                third = j;
                break;
            }
        }
    }
    if (third < 0) return false;
    const Vec2 du1 = v[second].uv - v[0].uv;
    const Vec2 du2 = v[third].uv - v[0].uv;
    const Vec2 p0 = pixel(v[0]);
    const Vec2 dp1 = pixel(v[second]) - p0;
    const Vec2 dp2 = pixel(v[third]) - p0;
    // Solves pixel = origin + u * uAxis + v * vAxis. Take uv (0,0), (1,0), (1,1) at pixels
    // (10,20), (110,20), (110,70): du1 is (1,0), du2 is (1,1), dp1 is (100,0), dp2 is (100,50) and
    // det is 1. That gives uAxis (100,0), vAxis (0,50) and origin (10,20).
    const float det = du1.x * du2.y - du1.y * du2.x;
    AffineQuad quad;
    quad.uAxisX = (dp1.x * du2.y - dp2.x * du1.y) / det;
    quad.uAxisY = (dp1.y * du2.y - dp2.y * du1.y) / det;
    quad.vAxisX = (dp2.x * du1.x - dp1.x * du2.x) / det;
    quad.vAxisY = (dp2.y * du1.x - dp1.y * du2.x) / det;
    quad.originX = p0.x - v[0].uv.x * quad.uAxisX - v[0].uv.y * quad.vAxisX;
    quad.originY = p0.y - v[0].uv.x * quad.uAxisY - v[0].uv.y * quad.vAxisY;
    // The range starts inside out so that the vertices set it. The axes always span the whole
    // texture, and the range says which part this quad shows: a sprite with u from 0 to 0.5 keeps
    // its full uAxis and gets uMax 0.5.
    quad.uMin = quad.vMin = 1.0f;
    quad.uMax = quad.vMax = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = pixel(v[i]);
        const float x = quad.originX + v[i].uv.x * quad.uAxisX + v[i].uv.y * quad.vAxisX;
        const float y = quad.originY + v[i].uv.x * quad.uAxisY + v[i].uv.y * quad.vAxisY;
        // A vertex more than half a pixel from where the map puts it means the six do not form a
        // single affine quad.
        if (std::fabs(x - p.x) > 0.5f || std::fabs(y - p.y) > 0.5f) return false;
        quad.uMin = std::min(quad.uMin, v[i].uv.x);
        quad.uMax = std::max(quad.uMax, v[i].uv.x);
        quad.vMin = std::min(quad.vMin, v[i].uv.y);
        quad.vMax = std::max(quad.vMax, v[i].uv.y);
    }
    const SDL_Surface* pixels = sprites_.Pixels(command.sprite, command.drawnSize.x * scale,
                                                command.drawnSize.y * scale, frame_);
    // Without pixels the command falls back to the texture path, which draws the placeholder if
    // there is no texture either.
    if (!pixels) return false;
    // SDL's queued commands go first, so everything stays in tree order.
    Flush(nullptr);
    // Flush only hands the batch to SDL, which may queue it. This makes SDL carry it out before
    // the blit writes to the same surface.
    SDL_RenderFlush(renderer_);
    BlitAffine(directTarget_, clip_, pixels, quad, ToSdl(v[0].color));
    return true;
}

// Fills a shape triangle by triangle straight into the target. Colours may differ between
// triangles but not within one. All triangles are checked before the first is drawn, so a false
// leaves nothing half done and the caller can batch the whole command.
bool SceneRenderer::FillDirect(const DrawCommand& command) {
    const DrawVertex* v = &list_.Vertices()[command.firstVertex];
    if (command.vertexCount % 3 != 0) return false;
    for (std::uint32_t i = 0; i < command.vertexCount; i += 3) {
        if (!(v[i].color == v[i + 1].color) || !(v[i].color == v[i + 2].color)) return false;
    }
    Flush(nullptr);
    SDL_RenderFlush(renderer_);
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    for (std::uint32_t i = 0; i < command.vertexCount; i += 3) {
        float x[3];
        float y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = area.x + v[i + k].position.x * scale;
            y[k] = area.y + (kCanvasHeight - v[i + k].position.y) * scale;
        }
        FillTriangle(directTarget_, clip_, x, y, ToSdl(v[i].color));
    }
    return true;
}

// Sends the collected vertices with the texture they were collected for, then makes the given
// texture current for those that follow; nullptr means untextured. With an empty batch it only
// switches the texture. Anything drawn outside the batch must call this first, or it would land
// beneath earlier commands.
void SceneRenderer::Flush(SDL_Texture* texture) {
    if (!batch_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                           nullptr, 0);
        batch_.clear();
    }
    batchTexture_ = texture;
}

bool SceneRenderer::CopyUpright(const DrawCommand& command, SDL_Texture* texture) {
    // An unrotated, unfilled sprite is two triangles over an upright rect with
    // one tint: SDL_RenderCopy draws it much faster than general geometry,
    // which matters for full-screen art on software renderers.
    if (command.vertexCount != 6) return false;
    const DrawVertex* v = &list_.Vertices()[command.firstVertex];
    Vec2 low = v[0].position;
    Vec2 high = v[0].position;
    for (int i = 0; i < 6; ++i) {
        if (!(v[i].color == v[0].color)) return false;
        low = {std::min(low.x, v[i].position.x), std::min(low.y, v[i].position.y)};
        high = {std::max(high.x, v[i].position.x), std::max(high.y, v[i].position.y)};
    }
    // Every corner must sit on the rect and sample the matching texture corner
    // (mirrored across for a flipped sprite).
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // The first vertex decides: on the left edge with u = 1, or on the right edge with u = 0, the
    // sprite is mirrored. The loop below then holds all six vertices to that choice.
    const bool flipped =
        near(v[0].position.x, low.x) ? near(v[0].uv.x, 1.0f) : near(v[0].uv.x, 0.0f);
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = v[i].position;
        const bool left = near(p.x, low.x);
        const bool top = near(p.y, high.y);
        // A rotated quad has corners off the edges of its bounding rect and fails here. A partly
        // filled one can still be upright, but then fails the texture corner test below.
        if ((!left && !near(p.x, high.x)) || (!top && !near(p.y, low.y))) return false;
        // Unflipped, left samples 0 and right samples 1; flipped, left samples 1 and right samples
        // 0.
        const float u = left != flipped ? 0.0f : 1.0f;
        if (!near(v[i].uv.x, u) || !near(v[i].uv.y, top ? 0.0f : 1.0f)) return false;
    }
    Flush(nullptr);
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    const SDL_FRect target{area.x + low.x * scale, area.y + (kCanvasHeight - high.y) * scale,
                           (high.x - low.x) * scale, (high.y - low.y) * scale};
    const SDL_Color tint = ToSdl(v[0].color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, 0.0, nullptr,
                      flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // Colour and alpha mods stay on the texture, not on the copy, so they go back to neutral
    // before the cached texture is used again.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SceneRenderer::AddVertices(const DrawCommand& command, bool placeholder) {
    const auto& vertices = list_.Vertices();
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const DrawVertex& v = vertices[command.firstVertex + i];
        Color color = v.color;
        // Keeps the vertex alpha, so a missing sprite still fades with its component.
        if (placeholder) color = {kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, v.color.a};
        batch_.push_back(
            {{area.x + v.position.x * scale, area.y + (kCanvasHeight - v.position.y) * scale},
             ToSdl(color),
             {v.uv.x, v.uv.y}});
    }
}

// Finds a text's texture and its rect in the command's local space, in canvas units with y up.
// CommandBox (through TextCorners) and AddText both rely on it, so the area marked dirty is the
// area drawn. The result has a null texture when there is nothing to draw.
SceneRenderer::PlacedText SceneRenderer::PlaceText(const DrawCommand& command) {
    const Text& text = *command.text;
    const float scale = letterbox_.Scale();
    const Vec2 rectSize{command.localRect.width, command.localRect.height};
    const TextTexture* texture = texts_.Get(text, scale, rectSize, frame_);
    if (!texture) return {};
    // The texture is rendered at output resolution, so dividing by the scale returns to canvas
    // units: 200 pixels at scale 2 are 100 units.
    const float width = static_cast<float>(texture->width) / scale;
    const float height = static_cast<float>(texture->height) / scale;
    Rect rect = command.localRect;
    // A rect without area gives nothing to align in, so the text is centred on the local origin at
    // its own size.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        rect = {-width * 0.5f, -height * 0.5f, width, height};
    float x = rect.x;
    // In a rect from x = -150 with width 300, a text 100 wide starts at -50 when centred and at 50
    // when right-aligned. A text wider than its rect makes the difference negative and spills over
    // both sides, or over the left one.
    if (texture->align == TextAlign::Center) x += (rect.width - width) * 0.5f;
    if (texture->align == TextAlign::Right) x += rect.width - width;
    float y = rect.y + (rect.height - height) * 0.5f;
    if (text.verticalAlign == TextVerticalAlign::Top) y = rect.y + rect.height - height;
    if (text.verticalAlign == TextVerticalAlign::Bottom) y = rect.y;
    return {texture, {x, y, width, height}};
}

// Gives the corners in canvas space, from the local bottom left round by the bottom right. False
// means the text has no texture, and corners is left unwritten.
bool SceneRenderer::TextCorners(const DrawCommand& command, Vec2 corners[4]) {
    const PlacedText placed = PlaceText(command);
    if (!placed.texture) return false;
    const auto [x, y, width, height] = placed.local;
    corners[0] = command.world.Apply({x, y});
    corners[1] = command.world.Apply({x + width, y});
    corners[2] = command.world.Apply({x + width, y + height});
    corners[3] = command.world.Apply({x, y + height});
    return true;
}

void SceneRenderer::AddText(const DrawCommand& command) {
    const Text& text = *command.text;
    const float scale = letterbox_.Scale();
    const PlacedText placed = PlaceText(command);
    const TextTexture* texture = placed.texture;
    if (!texture) return;
    const auto [x, y, width, height] = placed.local;

    // The tint carries only the fade, because the letters' colour is already in the texture. A
    // text alpha of 0.5 under a command alpha of 0.5 gives 0.25, or 64 of 255.
    const SDL_Color tint{255, 255, 255, ToByte(text.color.a * command.alpha)};
    if (directTarget_ && texture->pixels) {
        const Vec2 origin = command.world.Apply({x, y + height});  // the texture's top-left
        const Vec2 right = command.world.Apply({x + width, y + height});
        const Vec2 down = command.world.Apply({x, y});
        const Rect out = letterbox_.CanvasPixelRect();
        const auto px = [&](Vec2 p) {
            return Vec2{out.x + p.x * scale, out.y + (kCanvasHeight - p.y) * scale};
        };
        AffineQuad quad;
        const Vec2 o = px(origin);
        quad.originX = o.x;
        quad.originY = o.y;
        // The axes run along the texture's full width and height from its top left, so a rotated
        // or scaled text needs no special case.
        quad.uAxisX = px(right).x - o.x;
        quad.uAxisY = px(right).y - o.y;
        quad.vAxisX = px(down).x - o.x;
        quad.vAxisY = px(down).y - o.y;
        Flush(nullptr);
        SDL_RenderFlush(renderer_);
        BlitAffine(directTarget_, clip_, texture->pixels, quad, tint);
        return;
    }
    // Vertices in one batch share one texture, so a change of texture sends the batch off first.
    if (batchTexture_ != texture->texture) Flush(texture->texture);
    const Rect area = letterbox_.CanvasPixelRect();
    const auto corner = [&](Vec2 local, Vec2 uv) {
        const Vec2 p = command.world.Apply(local);
        return SDL_Vertex{
            {area.x + p.x * scale, area.y + (kCanvasHeight - p.y) * scale}, tint, {uv.x, uv.y}};
    };
    const SDL_Vertex bottomLeft = corner({x, y}, {0, 1});
    const SDL_Vertex bottomRight = corner({x + width, y}, {1, 1});
    const SDL_Vertex topRight = corner({x + width, y + height}, {1, 0});
    const SDL_Vertex topLeft = corner({x, y + height}, {0, 0});
    // Two triangles that share the diagonal from bottom left to top right.
    batch_.insert(batch_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

// Draws whatever the last frame was. Neither signature_ nor previous_ is updated here, so
// hasSignature_ is cleared and the next DrawIfChanged draws in full.
void SceneRenderer::Draw(const Scene& scene, int outputWidth, int outputHeight) {
    letterbox_ = Letterbox(outputWidth, outputHeight);
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    list_.Build(scene, &sprites_);
    hasSignature_ = false;
    Submit();
}

// Returns whether anything was drawn. The list is built even for an unchanged scene, since it is
// what gets compared.
bool SceneRenderer::DrawIfChanged(const Scene& scene, int outputWidth, int outputHeight) {
    letterbox_ = Letterbox(outputWidth, outputHeight);
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    list_.Build(scene, &sprites_);
    if (directTarget_) return DrawChangedRegions(outputWidth, outputHeight);
    const std::uint64_t signature = Signature(outputWidth, outputHeight);
    if (hasSignature_ && signature == signature_) return false;
    signature_ = signature;
    hasSignature_ = true;
    Submit();
    return true;
}

// Redraws only the tiles of the direct target that changed. It relies on the target still holding
// the last frame: pixels outside the dirty regions are left as they are.
bool SceneRenderer::DrawChangedRegions(int outputWidth, int outputHeight) {
    // What each command covers and shows this frame, keyed by the component that
    // drew it; a command whose key, place or look changed dirties where it was and
    // where it is.
    const auto& commands = list_.Commands();
    current_.clear();
    boxes_.clear();
    const void* before = nullptr;
    for (const DrawCommand& command : commands) {
        const void* id = command.source;
        const SDL_Rect box = CommandBox(command);
        current_.push_back({id, CommandHash(command, before), box});
        boxes_.push_back(box);
        before = id;
    }
    // Rounds up so that a partial tile at the right or bottom edge counts: with tiles of 64, a
    // height of 1080 needs 17 rows, not 16.
    const int columns = (outputWidth + kTile - 1) / kTile;
    const int rows = (outputHeight + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns * rows), 0);
    // Without a valid last frame of the same size, previous_ says nothing about the target's
    // pixels.
    const bool full = !hasSignature_ || outputWidth != drawnWidth_ || outputHeight != drawnHeight_;
    int dirtyCount = 0;
    const auto mark = [&](const SDL_Rect& box) {
        // Commands that show nothing, such as a text without a texture or a row scrolled out of
        // view, have empty boxes and dirty no tile.
        if (box.w <= 0 || box.h <= 0) return;
        const int x0 = std::max(0, box.x / kTile);
        const int y0 = std::max(0, box.y / kTile);
        // The -1 finds the tile of the last covered pixel: a box as wide as one tile and aligned
        // with it touches that tile only. The clamps keep boxes that reach off screen within
        // tiles_.
        const int x1 = std::min(columns - 1, (box.x + box.w - 1) / kTile);
        const int y1 = std::min(rows - 1, (box.y + box.h - 1) / kTile);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                auto& tile = tiles_[static_cast<std::size_t>(y * columns + x)];
                dirtyCount += tile == 0 ? 1 : 0;
                tile = 1;
            }
        }
    };
    if (!full) {
        previousIndex_.clear();
        // When several commands share an id, the last one wins the slot. The earlier ones stay
        // unseen, so their boxes are marked below: more is redrawn, never less.
        for (std::size_t i = 0; i < previous_.size(); ++i) previousIndex_[previous_[i].id] = i;
        std::vector<char> seen(previous_.size(), 0);
        for (const DrawnCommand& now : current_) {
            const auto it = previousIndex_.find(now.id);
            if (it == previousIndex_.end()) {
                mark(now.box);
                continue;
            }
            const DrawnCommand& then = previous_[it->second];
            seen[it->second] = 1;
            if (then.hash != now.hash || !SDL_RectEquals(&then.box, &now.box)) {
                // Both places are needed: the old one to uncover what lay beneath, the new one to
                // show the command there.
                mark(then.box);
                mark(now.box);
            }
        }
        for (std::size_t i = 0; i < previous_.size(); ++i) {
            // A command that is gone from the list leaves its old pixels to be drawn over.
            if (!seen[i]) mark(previous_[i].box);
        }
    }
    // Done before any return, so previous_ describes the target whichever way the method ends.
    // Swapping also keeps both buffers' storage for the next frame.
    std::swap(previous_, current_);
    hasSignature_ = true;
    drawnWidth_ = outputWidth;
    drawnHeight_ = outputHeight;
    regions_.clear();
    // Written in whole numbers: of 100 tiles, 61 dirty ones take the full pass and 60 do not.
    if (full || dirtyCount * 10 > columns * rows * 6) {
        // Most of the screen changed: one pass over everything is cheaper.
        regions_.push_back({0, 0, outputWidth, outputHeight});
        Submit();
        return true;
    }
    if (dirtyCount == 0) return false;
    // Runs of dirty tiles along each row, merged down while the next row has the same run.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns;) {
            if (!tiles_[static_cast<std::size_t>(y * columns + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && tiles_[static_cast<std::size_t>(y * columns + end)]) ++end;
            const SDL_Rect run{x * kTile, y * kTile, (end - x) * kTile, kTile};
            bool merged = false;
            for (SDL_Rect& region : regions_) {
                // Only an equal run directly beneath extends a region. Columns 2 to 4 dirty in
                // three rows make one region, while a next row with columns 2 to 5 starts another.
                // Each dirty tile ends up in exactly one region.
                if (region.x == run.x && region.w == run.w && region.y + region.h == run.y) {
                    region.h += kTile;
                    merged = true;
                    break;
                }
            }
            if (!merged) regions_.push_back(run);
            x = end;
        }
    }
    SubmitRegions(regions_.data(), regions_.size(), &boxes_);
    return true;
}

// One hash for the whole frame, used when there is no direct target. The vertices go in as one
// block, so each command adds its kind, count and clip to tell how that block is divided and
// shown.
std::uint64_t SceneRenderer::Signature(int outputWidth, int outputHeight) const {
    // Vertices carry positions, tints, fills and flips; sprites and texts are added by what
    // they show.
    PixelHash hash;
    hash.Add(outputWidth);
    hash.Add(outputHeight);
    const auto& vertices = list_.Vertices();
    hash.Bytes(vertices.data(), vertices.size() * sizeof(DrawVertex));
    for (const DrawCommand& command : list_.Commands()) {
        hash.Add(command.kind);
        hash.Add(command.vertexCount);
        hash.Add(command.clip);
        hash.Content(command);
    }
    return hash.value;
}

void SceneRenderer::Submit() {
    const SDL_Rect whole{0, 0, outputWidth_, outputHeight_};
    SubmitRegions(&whole, 1, nullptr);
}

// Draws the list once for each region, given in output pixels. With boxes, which must run parallel
// to the command list, it repairs an existing frame: commands that miss a region are skipped and
// the letterbox bars are left alone. Without boxes it clears the whole output first.
void SceneRenderer::SubmitRegions(const SDL_Rect* regions, std::size_t count,
                                  const std::vector<SDL_Rect>* boxes) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const Rect area = letterbox_.CanvasPixelRect();
    const SDL_Rect canvas{
        static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
        static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
    if (!boxes) SDL_RenderClear(renderer_);  // the whole output, bars included

    const float scale = letterbox_.Scale();
    const auto& commands = list_.Commands();
    for (std::size_t r = 0; r < count; ++r) {
        SDL_Rect regionClip;
        if (!SDL_IntersectRect(&regions[r], &canvas, &regionClip)) continue;
        SDL_RenderSetClipRect(renderer_, &regionClip);
        // Mirrors the clip set on the renderer, because the direct blits do not go through SDL and
        // must be given the same limits.
        clip_ = regionClip;
        // Old pixels are painted over in opaque black first; otherwise translucent sprites and
        // soft edges would blend onto their own last frame and grow denser.
        if (boxes) SDL_RenderFillRect(renderer_, &regionClip);
        batchTexture_ = nullptr;
        batch_.clear();
        // The last scroll clip met and its pixels, as runs of rows share one.
        Rect lastCanvasClip = kCanvasClip;
        SDL_Rect lastClipPixels = regionClip;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (boxes && !SDL_HasIntersection(&(*boxes)[i], &regionClip)) continue;
            const DrawCommand& command = commands[i];
            if (!(command.clip == lastCanvasClip)) {
                lastCanvasClip = command.clip;
                const SDL_Rect pixels = ClipPixels(command.clip);
                if (command.clip == kCanvasClip) {
                    // The canvas clip means no scroll view, so the region alone limits the
                    // command.
                    lastClipPixels = regionClip;
                } else if (!SDL_IntersectRect(&pixels, &regionClip, &lastClipPixels)) {
                    lastClipPixels = {0, 0, 0, 0};
                }
            }
            if (lastClipPixels.w <= 0 || lastClipPixels.h <= 0) continue;
            // Compared with clip_, not with the previous command's clip, so commands that were
            // skipped cause no clip change.
            if (!SDL_RectEquals(&lastClipPixels, &clip_)) UseClip(lastClipPixels);
            switch (command.kind) {
                case DrawKind::Shape:
                    if (directTarget_ && FillDirect(command)) break;
                    // Shapes are untextured, so a textured batch has to go out first, while
                    // consecutive shapes keep sharing one batch.
                    if (batchTexture_) Flush(nullptr);
                    AddVertices(command, false);
                    break;
                case DrawKind::Sprite: {
                    if (directTarget_ && DrawDirect(command)) break;
                    SDL_Texture* texture = sprites_.Get(command.sprite, command.drawnSize.x * scale,
                                                        command.drawnSize.y * scale, frame_);
                    // The copy is tried first; a sprite it refuses joins the batch. With a null
                    // texture the placeholder's vertices go into an untextured batch, shared with
                    // neighbouring shapes.
                    if (texture && CopyUpright(command, texture)) break;
                    if (batchTexture_ != texture) Flush(texture);
                    AddVertices(command, texture == nullptr);
                    break;
                }
                case DrawKind::Text:
                    AddText(command);
                    break;
            }
        }
        // Must come before the next region changes the clip and empties batch_.
        Flush(nullptr);
    }
    // The caller may read the surface directly, so SDL's queued drawing has to reach it before
    // this returns.
    if (directTarget_) SDL_RenderFlush(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);

    if (frame_ % kEvictEveryFrames == 0) {
        sprites_.Evict(frame_, kIdleFrames);
        texts_.Evict(frame_, kIdleFrames);
    }
}

// Turns a canvas rect into the pixels whose centres it contains. Edges at 10.5 and 20.5 give
// pixels 10 to 19: a centre on the left edge is in, one on the right edge is out. Clips that share
// an edge therefore neither overlap nor leave a gap.
SDL_Rect SceneRenderer::ClipPixels(const Rect& canvasClip) const {
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    const float left = area.x + canvasClip.x * scale;
    const float right = area.x + (canvasClip.x + canvasClip.width) * scale;
    const float top = area.y + (kCanvasHeight - canvasClip.y - canvasClip.height) * scale;
    const float bottom = area.y + (kCanvasHeight - canvasClip.y) * scale;
    // Pixel i is inside when its centre i + 0.5 is: i from ceil(edge - 0.5).
    const int x0 = static_cast<int>(std::ceil(left - 0.5f));
    const int x1 = static_cast<int>(std::ceil(right - 0.5f));
    const int y0 = static_cast<int>(std::ceil(top - 0.5f));
    const int y1 = static_cast<int>(std::ceil(bottom - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The flush has to come first, since vertices already batched belong under the old clip.
void SceneRenderer::UseClip(const SDL_Rect& clip) {
    Flush(nullptr);
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_ = clip;
}

// The output pixels a command can touch, used both to mark tiles and to skip commands outside a
// region. A box too small would leave stale pixels behind; one too large only costs drawing.
// Measuring a text may render its texture, so the method is not const.
SDL_Rect SceneRenderer::CommandBox(const DrawCommand& command) {
    const float scale = letterbox_.Scale();
    const Rect area = letterbox_.CanvasPixelRect();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const auto add = [&](Vec2 canvas) {
        const float x = area.x + canvas.x * scale;
        const float y = area.y + (kCanvasHeight - canvas.y) * scale;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    if (command.kind == DrawKind::Text) {
        Vec2 corners[4];
        if (!TextCorners(command, corners)) return {0, 0, 0, 0};
        for (const Vec2& corner : corners) add(corner);
    } else {
        const DrawVertex* v = &list_.Vertices()[command.firstVertex];
        for (std::uint32_t i = 0; i < command.vertexCount; ++i) add(v[i].position);
    }
    // Still inside out when there were no vertices to add.
    if (minX > maxX) return {0, 0, 0, 0};
    // One pixel around: edges are antialiased and sampling rounds.
    const int left = static_cast<int>(std::floor(minX)) - 1;
    const int top = static_cast<int>(std::floor(minY)) - 1;
    // An extent from 10.3 to 20.2 gives left 9 and width 13, so pixels 9 to 21: the touched pixels
    // 10 to 20 and one more on each side.
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(maxX)) + 1 - left,
                       static_cast<int>(std::ceil(maxY)) + 1 - top};
    if (command.clip == kCanvasClip) return box;
    // Under a scroll view only the part inside the viewport shows or changes.
    const SDL_Rect clip = ClipPixels(command.clip);
    SDL_Rect visible;
    // A command scrolled out of its viewport gets an empty box, so its changes dirty nothing until
    // it comes into view.
    if (!SDL_IntersectRect(&box, &clip, &visible)) return {0, 0, 0, 0};
    return visible;
}

std::uint64_t SceneRenderer::CommandHash(const DrawCommand& command, const void* before) const {
    PixelHash hash;
    // before is the id of the preceding command, so a change of order shows even if nothing moved.
    // When A, B, C becomes B, A, C, all three have a new predecessor and are redrawn.
    hash.Add(before);  // what it is drawn over decides its pixels too
    hash.Add(command.kind);
    hash.Add(command.clip);
    hash.Bytes(&list_.Vertices()[command.firstVertex], command.vertexCount * sizeof(DrawVertex));
    hash.Content(command);
    return hash.value;
}

}  // namespace engine::sdl::detail
