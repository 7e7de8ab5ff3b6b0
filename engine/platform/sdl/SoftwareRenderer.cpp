// The software renderer behind screenshots: an SDL_Surface, a software
// SDL_Renderer on it, and a SceneRenderer with its own caches, kept while the
// size stays the same so repeated screenshots reuse textures.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/detail/SceneRenderer.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"

namespace engine::sdl {
namespace {

class SoftwareRenderer final : public OffscreenRenderer {
  public:
    explicit SoftwareRenderer(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~SoftwareRenderer() override { Release(); }

    bool RenderToPng(const Scene& scene, int widthPixels, int heightPixels, const std::string& path,
                     std::string* error) override {
        // Sizes from 1 to 8192 pass on each side; the test comes before anything is allocated or
        // released, so a bad request keeps the current surface.
        if (widthPixels <= 0 || heightPixels <= 0 || widthPixels > 8192 || heightPixels > 8192) {
            if (error) *error = "screenshot size out of range";
            return false;
        }
        // A new size rebuilds surface, renderer and scene renderer together, since each is made
        // for the one before it.
        if (!surface_ || surface_->w != widthPixels || surface_->h != heightPixels) {
            Release();
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
            // Covers both failures, as renderer_ is null without a surface too. Release then
            // clears the surface, so the next call tries again from the start.
            if (!renderer_) {
                if (error) *error = std::string("software renderer unavailable: ") + SDL_GetError();
                Release();
                return false;
            }
            scene_ = std::make_unique<detail::SceneRenderer>(renderer_, contentDir_);
            scene_->SetDirectTarget(surface_);
        }
        scene_->Draw(scene, widthPixels, heightPixels);
        // SDL may hold draw commands back in a batch; presenting makes sure they are in the
        // surface before it is saved.
        SDL_RenderPresent(renderer_);
        if (IMG_SavePNG(surface_, path.c_str()) != 0) {
            if (error) *error = "cannot write " + path + ": " + IMG_GetError();
            return false;
        }
        return true;
    }

  private:
    // The scene renderer's textures belong to the renderer, which draws into the surface, so they
    // go in this order. The pointers are nulled because both RenderToPng and the destructor may
    // call this again.
    void Release() {
        scene_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    detail::LibraryScope libraries_;  // first member: outlives the textures
    std::string contentDir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<detail::SceneRenderer> scene_;
};

}  // namespace

std::unique_ptr<OffscreenRenderer> CreateSoftwareRenderer(std::string contentDir) {
    return std::make_unique<SoftwareRenderer>(std::move(contentDir));
}

}  // namespace engine::sdl
