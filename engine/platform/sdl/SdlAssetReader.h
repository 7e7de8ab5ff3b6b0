// The asset reader of the phone build: SDL's file streams, which on Android read
// the assets packed in the APK for a relative path ("content/layout/main.json"),
// and plain files for an absolute one. This header shows no SDL type.
#pragma once

#include <memory>

#include "engine/storage/AssetDoor.h"

namespace engine::sdl {

std::shared_ptr<const AssetReader> CreateSdlAssetReader();

}  // namespace engine::sdl
