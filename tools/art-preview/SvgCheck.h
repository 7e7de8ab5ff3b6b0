// Static checks on one SVG sprite: that it keeps to what the game's rasteriser
// (nanosvg inside SDL2_image) draws, and that its size attributes agree with its viewBox.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace artpreview {

struct SvgSize {
    float width = 0.0f;   // canvas units, from the width attribute
    float height = 0.0f;  // canvas units, from the height attribute
};

// Returns one line per problem found in the SVG text; empty when the sprite is fine.
// Fills size from the root element's width and height when they can be read.
std::vector<std::string> CheckSvgText(std::string_view text, SvgSize& size);

// Returns the sprite names ("fish/fish_01") written in backticks in a manifest text.
std::vector<std::string> ManifestNames(std::string_view manifest);

}  // namespace artpreview
