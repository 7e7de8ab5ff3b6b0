/*
 * Inspects SVG and manifest text with substring searches and regular expressions; no XML tree is
 * built. CheckSvgText cuts out the root tag, reads its size into the caller's struct, compares
 * that with the viewBox, then scans the whole source for refused features and dangling paint
 * references. Only a missing root tag ends the check early; other problems collect in the returned
 * list, so one run reports them together. ManifestNames works independently of it.
 */
#include "tools/art-preview/SvgCheck.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>

namespace artpreview {
namespace {

// Elements and attributes that nanosvg ignores or that pull in outside files: a sprite
// using them would look different in the game from what its author saw elsewhere.
constexpr std::string_view kRefused[] = {
    "<text",  "<filter", "<mask",   "<clipPath",  "<style",
    "<image", "<use",    "<symbol", "<pattern",   "<foreignObject",
    "href=",  "filter=", "mask=",   "clip-path=", "@import",
};

// The whitespace demanded before the name keeps a search for width from matching inside
// stroke-width. Only double-quoted values are found, the first match wins, and value is untouched
// on failure.
bool ReadAttribute(const std::string& element, const char* name, std::string& value) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(element, match, pattern)) return false;
    value = match[1].str();
    return true;
}

// strtof stops at the first character it cannot use, so "64px" reads as 64. The parsed number
// lands in value even when the result is false.
bool ReadNumber(const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value) && value > 0.0f;
}

}  // namespace

std::vector<std::string> CheckSvgText(std::string_view text, SvgSize& size) {
    std::vector<std::string> problems;
    const std::string source(text);
    const auto open = source.find("<svg");
    // A missing tag passes its npos on to close, so the one test below covers both that and a tag
    // that never ends.
    const auto close = open == std::string::npos ? open : source.find('>', open);
    if (close == std::string::npos) {
        problems.push_back("no <svg> root element");
        return problems;
    }
    const std::string root = source.substr(open, close - open);
    std::string widthText, heightText, viewBox;
    if (!ReadAttribute(root, "width", widthText) || !ReadNumber(widthText, size.width))
        problems.push_back("root has no positive width");
    if (!ReadAttribute(root, "height", heightText) || !ReadNumber(heightText, size.height))
        problems.push_back("root has no positive height");
    if (!ReadAttribute(root, "viewBox", viewBox)) {
        problems.push_back("root has no viewBox");
    } else if (size.width > 0.0f && size.height > 0.0f) {
        // The tolerance is 1 % of the root's own ratio. A 64 by 32 root gives 2, so a viewBox of
        // 100 by 50 passes, while 100 by 49 gives about 2.04, beyond the 0.02 allowed.
        float x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(viewBox.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0) {
            problems.push_back("viewBox is not four numbers with a positive size");
        } else if (std::fabs(w / h - size.width / size.height) >
                   0.01f * (size.width / size.height)) {
            // SDL2_image fits the picture into the size asked for; a different aspect
            // would leave the sprite squashed or padded on screen.
            problems.push_back("viewBox aspect differs from width/height");
        }
    }
    // The search covers the whole text, XML comments included, and reports each entry at most once
    // however often it occurs.
    for (std::string_view refused : kRefused) {
        if (source.find(refused) != std::string::npos)
            problems.push_back("uses " + std::string(refused) + ", which the game cannot draw");
    }
    // Every paint reference must name a gradient defined in the same file.
    std::set<std::string> ids;
    // Ids are gathered from the whole text before any reference is checked, so a definition may
    // come after its use.
    const std::regex idPattern("\\sid\\s*=\\s*\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), idPattern);
         it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1].str());
    const std::regex urlPattern("url\\(#([^)]+)\\)");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), urlPattern);
         it != std::sregex_iterator(); ++it) {
        if (!ids.count((*it)[1].str()))
            problems.push_back("refers to undefined #" + (*it)[1].str());
    }
    return problems;
}

std::vector<std::string> ManifestNames(std::string_view manifest) {
    std::vector<std::string> names;
    const std::string text(manifest);
    // The capture group leaves out the backticks. Names are lower case with exactly one slash, and
    // they are returned in manifest order with repeats kept.
    const std::regex pattern("`([a-z]+/[a-z0-9_]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

}  // namespace artpreview
