// Keeps SDL_ttf and SDL_image initialised while anything that draws is alive. Each
// renderer (the window's, the software screenshot one) holds a scope; the
// libraries close when the last one goes.
#pragma once

namespace engine::sdl::detail {

class LibraryScope {
  public:
    LibraryScope();
    ~LibraryScope();
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;

    // False when SDL_ttf could not start: texts are then skipped.
    bool HasText() const { return hasText_; }

  private:
    bool hasText_ = false;
};

}  // namespace engine::sdl::detail
