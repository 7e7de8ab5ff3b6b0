# The phone build, driven by android/app/build.gradle through the NDK's toolchain:
# SDL, its image, font and sound libraries and the header-only libraries from their
# source releases (android/README.md names each and where it goes), the game as
# libmain.so, which SDL's activity loads and starts. No tests, tools or benchmarks:
# those run on the desktop and, for arm64, under qemu (./test --arm64).
set(DEEPREEL_ANDROID_SOURCES "" CACHE PATH
  "Folder holding the SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, json and boost source releases")
if(NOT IS_DIRECTORY "${DEEPREEL_ANDROID_SOURCES}")
  message(FATAL_ERROR "DEEPREEL_ANDROID_SOURCES must name the folder of source releases "
                      "(see android/README.md)")
endif()
set(sources ${DEEPREEL_ANDROID_SOURCES})

# Shared libraries, as SDL's activity loads them by name.
set(BUILD_SHARED_LIBS ON)
add_subdirectory(${sources}/SDL2-2.26.5 SDL2 EXCLUDE_FROM_ALL)
# SVG and PNG are all the art uses; nanosvg is built into SDL_image.
set(SDL2IMAGE_VENDORED ON)
set(SDL2IMAGE_SAMPLES OFF)
set(SDL2IMAGE_AVIF OFF)
set(SDL2IMAGE_JXL OFF)
set(SDL2IMAGE_TIF OFF)
set(SDL2IMAGE_WEBP OFF)
add_subdirectory(${sources}/SDL2_image-2.6.3 SDL2_image EXCLUDE_FROM_ALL)
set(SDL2TTF_VENDORED ON)
set(SDL2TTF_SAMPLES OFF)
set(SDL2TTF_HARFBUZZ ON)
add_subdirectory(${sources}/SDL2_ttf-2.20.1 SDL2_ttf EXCLUDE_FROM_ALL)
# The clips are WAV and Ogg Vorbis.
set(SDL2MIXER_VENDORED ON)
set(SDL2MIXER_SAMPLES OFF)
set(SDL2MIXER_FLAC OFF)
set(SDL2MIXER_MOD OFF)
set(SDL2MIXER_MIDI OFF)
set(SDL2MIXER_OPUS OFF)
set(SDL2MIXER_MP3 OFF)
set(SDL2MIXER_VORBIS STB)
add_subdirectory(${sources}/SDL2_mixer-2.6.2 SDL2_mixer EXCLUDE_FROM_ALL)
set(BUILD_SHARED_LIBS OFF)

# The names the desktop build gets from pkg-config and find_package.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
set(JSON_BuildTests OFF CACHE INTERNAL "")
add_subdirectory(${sources}/json-3.11.2 json EXCLUDE_FROM_ALL)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${sources}/boost_1_74_0)
find_package(Threads REQUIRED)

add_subdirectory(engine)
add_subdirectory(core)
add_subdirectory(fishing)
add_subdirectory(progression)
add_subdirectory(rewards)
add_subdirectory(ads)
add_subdirectory(ui)
add_subdirectory(app)

# SDL's activity calls SDL_main in libmain.so: the desktop's main(), renamed by a
# forced include as SDL_main.h would rename it, so the game includes no SDL header.
add_library(main SHARED ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_compile_options(main PRIVATE -include ${CMAKE_CURRENT_LIST_DIR}/android/SdlMain.h)
target_link_libraries(main PRIVATE game_app SDL2::SDL2)
deepreel_warnings(main)
