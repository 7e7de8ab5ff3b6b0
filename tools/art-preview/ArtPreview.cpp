// art-preview: renders the game's SVG sprites into contact-sheet PNGs with the same
// rasteriser the game uses, and checks that every sprite is drawable and listed.
//
//   art-preview --out sheet.png [--art DIR] [--scale 0.5] [--width 1800] [--shadow]
//               [--bg RRGGBB] [NAME_PREFIX ...]
//   art-preview --check [--art DIR]
//
// --scale is window pixels per canvas unit: 0.5 is the 540 x 960 desktop window,
// 1 the full 1080 x 1920 canvas. --shadow draws each sprite the way swimming fish are
// shown, as a black shape at 30 % opacity, to judge silhouettes.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/art-preview/SvgCheck.h"

namespace fs = std::filesystem;

namespace {

// Turns a directory of SVG files into either one PNG contact sheet or a pass/fail report. The
// command line is parsed into one options object, which picks the mode. Both modes load the
// sprites sorted by name, read their size through the SVG text checker and draw them with the same
// rasteriser. The check then compares the names found on disk with those in the manifest, while
// the sheet mode first places the cells in rows and creates the image afterwards, because its size
// depends on that layout. The font library is started before either mode runs, since labels need
// it.
struct Options {
    std::string artDir = "content/art";
    std::string out;
    float scale = 0.5f;
    int sheetWidth = 1800;
    bool shadow = false;
    bool check = false;
    // Packed as 0xRRGGBB, the same layout that --bg takes.
    Uint32 background = 0x2a6f97;
    // Sprites whose name starts with one of these are loaded; an empty list means all of them.
    std::vector<std::string> prefixes;
};

struct Sprite {
    std::string name;  // "fish/fish_01"
    std::string text;  // the SVG source
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Replaces whatever out held. False means the file could not be opened; an empty file still
// succeeds and gives an empty string.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// A missing directory gives an empty list, not an error, so callers must test for that. A file
// that cannot be opened is left out of the result.
std::vector<Sprite> LoadSprites(const Options& options) {
    std::vector<Sprite> sprites;
    const fs::path root(options.artDir);
    if (!fs::is_directory(root)) return sprites;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // For root content/art, content/art/fish/fish_01.svg becomes fish/fish_01. The generic
        // form uses forward slashes on every platform, so names compare equal to manifest entries
        // and prefixes.
        std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
        bool wanted = options.prefixes.empty();
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test: fish/ accepts fish/fish_01 but not old/fish/fish_01.
        for (const std::string& prefix : options.prefixes) wanted |= name.rfind(prefix, 0) == 0;
        if (!wanted) continue;
        Sprite sprite{name, {}};
        if (ReadFile(entry.path(), sprite.text)) sprites.push_back(std::move(sprite));
    }
    // Directory iteration order is unspecified; sorting keeps the sheet layout and the report
    // order stable between runs.
    std::sort(sprites.begin(), sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return sprites;
}

// Rasterises the SVG at the given pixel size, as the game's sprite cache does.
SurfacePtr Rasterise(const std::string& text, int width, int height) {
    // The stream reads straight from the string's memory without copying it, so text must stay
    // alive and unchanged until the stream is closed below.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raw = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    if (!raw) return {nullptr, SDL_FreeSurface};
    // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which the pixel loops below
    // rely on. If the conversion fails the returned pointer is null, so callers need one test for
    // both kinds of failure.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {converted, SDL_FreeSurface};
}

// Expects a non-null RGBA32 surface, as Rasterise returns, and stops at the first pixel whose
// alpha is above zero.
bool HasVisiblePixel(SDL_Surface* surface) {
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, not by width * 4, because a surface may pad the end of its
        // rows.
        const Uint8* row = pixels + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[x * 4 + 3] > 0) return true;
    }
    return false;
}

// The swimming look: black at 30 % of the sprite's own coverage.
void MakeShadow(SDL_Surface* surface) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        Uint8* row = pixels + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 0;
            // Integer arithmetic rounds down: alpha 255 becomes 76, and alpha 3 or less becomes 0.
            // The product is computed as int, so it cannot overflow a byte.
            p[3] = static_cast<Uint8>(p[3] * 3 / 10);
        }
    }
}

int RunCheck(const Options& options) {
    const std::vector<Sprite> sprites = LoadSprites(options);
    int failures = 0;
    if (sprites.empty()) {
        std::fprintf(stderr, "no SVG sprites under %s\n", options.artDir.c_str());
        return 1;
    }
    std::set<std::string> files;
    for (const Sprite& sprite : sprites) {
        files.insert(sprite.name);
        artpreview::SvgSize size;
        std::vector<std::string> problems = artpreview::CheckSvgText(sprite.text, size);
        // Drawing is tried only when the text check found nothing, because the size it filled in
        // is needed here.
        if (problems.empty()) {
            // The lower bound keeps very small sprites drawable: a width of 1 halves to 0 after
            // truncation and is raised to 1.
            const int w = std::max(1, static_cast<int>(size.width * 0.5f));
            const int h = std::max(1, static_cast<int>(size.height * 0.5f));
            SurfacePtr surface = Rasterise(sprite.text, w, h);
            if (!surface)
                problems.push_back(std::string("rasteriser refused it: ") + IMG_GetError());
            else if (!HasVisiblePixel(surface.get()))
                problems.push_back("draws nothing at half size");
        }
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "%s: %s\n", sprite.name.c_str(), problem.c_str());
            ++failures;
        }
    }
    std::string manifest;
    if (!ReadFile(fs::path(options.artDir) / "README.md", manifest)) {
        std::fprintf(stderr, "README.md: the sprite manifest is missing\n");
        return 1;
    }
    // Sets drop duplicate manifest entries and let the two loops below compare both ways: files
    // without an entry, then entries without a file.
    std::set<std::string> listed;
    for (const std::string& name : artpreview::ManifestNames(manifest)) listed.insert(name);
    for (const std::string& name : files) {
        if (!listed.count(name)) {
            std::fprintf(stderr, "%s: not listed in README.md\n", name.c_str());
            ++failures;
        }
    }
    for (const std::string& name : listed) {
        if (!files.count(name)) {
            std::fprintf(stderr, "%s: listed in README.md but has no .svg\n", name.c_str());
            ++failures;
        }
    }
    // The second number counts problems, not sprites, as one sprite can add several.
    std::printf("%zu sprites checked, %d problems\n", sprites.size(), failures);
    return failures == 0 ? 0 : 1;
}

// Returns the first font that opens, or null when none does; the caller owns it and must close it
// before the font library shuts down.
TTF_Font* OpenLabelFont() {
    const char* candidates[] = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* path : candidates)
        if (TTF_Font* font = TTF_OpenFont(path, 13)) return font;
    return nullptr;
}

int RunSheet(const Options& options) {
    const std::vector<Sprite> sprites = LoadSprites(options);
    if (sprites.empty()) {
        std::fprintf(stderr, "no sprites match\n");
        return 1;
    }
    TTF_Font* font = OpenLabelFont();
    constexpr int kPad = 12;
    constexpr int kLabel = 18;
    // w and h cover the picture plus its label strip, so they can be larger than the image itself.
    // Both pointers are given their deleter here because a function-pointer deleter has no usable
    // default.
    struct Cell {
        SurfacePtr image{nullptr, SDL_FreeSurface};
        SurfacePtr label{nullptr, SDL_FreeSurface};
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Cell> cells;
    int x = kPad, y = kPad, rowHeight = 0, usedWidth = 0;
    for (const Sprite& sprite : sprites) {
        artpreview::SvgSize size;
        // Only the size is wanted here; the returned problems are ignored, so a sprite that fails
        // the check is still shown if it can be drawn.
        artpreview::CheckSvgText(sprite.text, size);
        const int w = std::max(1, static_cast<int>(size.width * options.scale));
        const int h = std::max(1, static_cast<int>(size.height * options.scale));
        Cell cell;
        cell.image = Rasterise(sprite.text, w, h);
        if (!cell.image) {
            std::fprintf(stderr, "%s: %s\n", sprite.name.c_str(), IMG_GetError());
            continue;
        }
        if (options.shadow) MakeShadow(cell.image.get());
        if (font) {
            cell.label.reset(
                TTF_RenderUTF8_Blended(font, sprite.name.c_str(), {255, 255, 255, 255}));
        }
        const int labelWidth = cell.label ? cell.label->w : 0;
        cell.w = std::max(cell.image->w, labelWidth);
        cell.h = cell.image->h + kLabel;
        // Starts a new row when the cell and its right margin do not fit: at width 1800, x 1500
        // and a 300 pixel cell need 1812. The second condition stops a cell wider than the sheet
        // from leaving an empty row; it stays at the left edge and the sheet grows to hold it.
        if (x + cell.w + kPad > options.sheetWidth && x > kPad) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.w + kPad;
        // x already includes the right margin: a single 100 pixel cell gives 12 + 100 + 12 = 124.
        usedWidth = std::max(usedWidth, x);
        rowHeight = std::max(rowHeight, cell.h);
        cells.push_back(std::move(cell));
    }
    const int sheetHeight = y + rowHeight + kPad;
    SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, usedWidth, sheetHeight, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!sheet) {
        std::fprintf(stderr, "sheet too large: %s\n", SDL_GetError());
        return 1;
    }
    // The casts keep the low eight bits, so 0x2a6f97 splits into 0x2a, 0x6f and 0x97.
    const Uint8 r = static_cast<Uint8>(options.background >> 16);
    const Uint8 g = static_cast<Uint8>(options.background >> 8);
    const Uint8 b = static_cast<Uint8>(options.background);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, r, g, b));
    for (Cell& cell : cells) {
        // A slightly darker tile shows where each sprite's box ends.
        SDL_Rect tile{cell.x, cell.y, cell.image->w, cell.image->h};
        SDL_FillRect(sheet.get(), &tile,
                     SDL_MapRGB(sheet->format, static_cast<Uint8>(r * 4 / 5),
                                static_cast<Uint8>(g * 4 / 5), static_cast<Uint8>(b * 4 / 5)));
        SDL_Rect place{cell.x, cell.y, cell.image->w, cell.image->h};
        // Blending lets the tile show through transparent pixels; a plain copy would overwrite it
        // with them.
        SDL_SetSurfaceBlendMode(cell.image.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(cell.image.get(), nullptr, sheet.get(), &place);
        if (cell.label) {
            // The label sits two pixels under the image, inside the strip that kLabel reserved in
            // the cell height.
            SDL_Rect labelPlace{cell.x, cell.y + cell.image->h + 2, cell.label->w, cell.label->h};
            SDL_BlitSurface(cell.label.get(), nullptr, sheet.get(), &labelPlace);
        }
    }
    if (font) TTF_CloseFont(font);
    if (IMG_SavePNG(sheet.get(), options.out.c_str()) != 0) {
        std::fprintf(stderr, "could not write %s: %s\n", options.out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%zu sprites -> %s (%d x %d)\n", cells.size(), options.out.c_str(), usedWidth,
                sheetHeight);
    return 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch that takes one, and its
        // leading dash also keeps it from being a prefix, so parsing fails.
        const bool hasValue = i + 1 < argc;
        if (arg == "--check") {
            options.check = true;
        } else if (arg == "--shadow") {
            options.shadow = true;
        } else if (arg == "--art" && hasValue) {
            options.artDir = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            options.scale = std::strtof(argv[++i], nullptr);
        } else if (arg == "--width" && hasValue) {
            options.sheetWidth = std::atoi(argv[++i]);
        } else if (arg == "--bg" && hasValue) {
            options.background = static_cast<Uint32>(std::strtoul(argv[++i], nullptr, 16));
        } else if (!arg.empty() && arg[0] != '-') {
            options.prefixes.push_back(arg);
        } else {
            return false;
        }
    }
    // This also catches values that are not numbers: strtof and atoi return 0 for them, which is
    // below both ranges.
    const bool sane = options.scale > 0.0f && options.scale <= 4.0f && options.sheetWidth >= 64 &&
                      options.sheetWidth <= 16384;
    return sane && (options.check || !options.out.empty());
}

}  // namespace

// Exit status is 2 for bad arguments, 1 when the chosen mode fails and 0 otherwise. If both
// --check and --out are given, the check runs and no sheet is written.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: art-preview --out FILE.png [--art DIR] [--scale S] [--width PX] "
            "[--shadow] [--bg RRGGBB] [PREFIX...]\n       art-preview --check [--art DIR]\n");
        return 2;
    }
    // A failure here is only a warning, because the sheet can be drawn without labels and the
    // check uses none.
    if (TTF_Init() != 0) std::fprintf(stderr, "no labels: %s\n", TTF_GetError());
    const int result = options.check ? RunCheck(options) : RunSheet(options);
    TTF_Quit();
    return result;
}
