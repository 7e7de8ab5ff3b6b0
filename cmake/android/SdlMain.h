// Forced into app/main.cpp for the phone build: SDL's activity looks up SDL_main
// with C linkage, which is what SDL_main.h would make of main().
#pragma once

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]);
#define main SDL_main
