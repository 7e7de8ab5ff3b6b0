/*
 * Counts live scopes in a plain, unsynchronised int: the first constructor starts both libraries,
 * the last destructor closes them, and scopes made in between reuse the first one's text result,
 * so a failed start is not retried meanwhile.
 */
#include "engine/platform/sdl/detail/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::sdl::detail {
namespace {
int scopes = 0;
bool textReady = false;
}  // namespace

LibraryScope::LibraryScope() {
    if (scopes++ == 0) {
        IMG_Init(IMG_INIT_PNG);
        textReady = TTF_Init() == 0;
        if (!textReady)
            LogError(std::string("text disabled: SDL_ttf failed to start: ") + TTF_GetError());
    }
    hasText_ = textReady;
}

LibraryScope::~LibraryScope() {
    if (--scopes == 0) {
        if (textReady) TTF_Quit();
        textReady = false;
        IMG_Quit();
    }
}

}  // namespace engine::sdl::detail
