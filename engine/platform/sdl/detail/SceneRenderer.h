// Draws a scene with one SDL renderer (the window's or a software one): builds
// the draw list, maps canvas units to the letterboxed pixels of the output,
// binds cached sprite and text textures and submits triangles, batching runs
// that share a texture into one SDL_RenderGeometry call. Each command is held to
// its clip (a scroll view's viewport) on every path: SDL's own drawing, the
// direct blitter and the changed-tile redraw.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/DrawList.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/detail/AffineBlit.h"
#include "engine/platform/sdl/detail/SpriteCache.h"
#include "engine/platform/sdl/detail/TextCache.h"

namespace engine {
class Scene;
}

namespace engine::sdl::detail {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, std::string contentDir);

    // Clears the output to the bar colour and draws the scene over the canvas
    // area of an output of the given pixel size. Does not present.
    void Draw(const Scene& scene, int outputWidth, int outputHeight);
    // The same, unless the frame would look exactly like the last one drawn here
    // (same draw list, same texts, same output size): then nothing is drawn and
    // false comes back, so the window can skip its present. An idle screen costs
    // a draw-list build and a hash per frame.
    bool DrawIfChanged(const Scene& scene, int outputWidth, int outputHeight);
    // The output rects the last DrawIfChanged drew (the whole output after a full
    // frame); a window shows just these.
    const std::vector<SDL_Rect>& DrawnRegions() const { return regions_; }
    // The next DrawIfChanged draws whatever happens (the window was exposed).
    void Invalidate() { hasSignature_ = false; }

    // For a software renderer: the surface it draws into. Sprites are then drawn
    // straight into it (AffineBlit.h), between flushes of SDL's own commands. Must
    // stay the renderer's target while set; nullptr goes back to SDL for all.
    void SetDirectTarget(SDL_Surface* target);

    // Frees every cached texture (low memory); they come back when next drawn.
    void DropCaches();

    // Text textures rendered so far; unchanged texts add nothing per frame.
    std::uint64_t TextRenderCount() const { return texts_.RenderCount(); }

  private:
    void Flush(SDL_Texture* texture);
    void AddVertices(const DrawCommand& command, bool placeholder);
    bool CopyUpright(const DrawCommand& command, SDL_Texture* texture);
    void AddText(const DrawCommand& command);
    void Submit();
    // Draws only the commands whose box meets a region, clipped to it; boxes is
    // null for a full frame.
    void SubmitRegions(const SDL_Rect* regions, std::size_t count,
                       const std::vector<SDL_Rect>* boxes);
    bool DrawChangedRegions(int outputWidth, int outputHeight);
    SDL_Rect CommandBox(const DrawCommand& command);
    // The output pixels whose centres lie inside a canvas clip rect.
    SDL_Rect ClipPixels(const Rect& canvasClip) const;
    // Makes clip where the following commands draw: flushes what is batched,
    // then sets SDL's clip and the direct blitter's.
    void UseClip(const SDL_Rect& clip);
    std::uint64_t CommandHash(const DrawCommand& command, const void* before) const;
    // A text's texture and where it sits in the command's local space: placed in the
    // rect by the texture's alignment (Arabic turns Left into Right) and the text's
    // vertical alignment. Null texture when the text draws nothing.
    struct PlacedText {
        const TextTexture* texture = nullptr;
        Rect local;
    };
    PlacedText PlaceText(const DrawCommand& command);
    // The canvas corners of a text's texture (bottom-left, bottom-right, top-right,
    // top-left); false when it draws nothing.
    bool TextCorners(const DrawCommand& command, Vec2 corners[4]);
    bool DrawDirect(const DrawCommand& command);
    bool FillDirect(const DrawCommand& command);
    std::uint64_t Signature(int outputWidth, int outputHeight) const;

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    DrawList list_;
    Letterbox letterbox_;
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Surface* directTarget_ = nullptr;
    SDL_Rect clip_{};
    // Changed-region drawing (direct mode): what the last frame drew, tile marks.
    struct DrawnCommand {
        const void* id;
        std::uint64_t hash;
        SDL_Rect box;
    };
    static constexpr int kTile = 64;  // pixels
    std::vector<DrawnCommand> previous_;
    std::vector<DrawnCommand> current_;
    std::vector<SDL_Rect> boxes_;
    std::vector<SDL_Rect> regions_;
    std::vector<char> tiles_;
    std::unordered_map<const void*, std::size_t> previousIndex_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t signature_ = 0;
    bool hasSignature_ = false;
};

}  // namespace engine::sdl::detail
