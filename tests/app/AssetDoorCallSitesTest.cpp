// Shipped content is read only through the asset door (engine/storage/AssetDoor.h):
// on the phone it sits inside the APK, where a desktop file call finds nothing. This
// scans the product's sources for desktop file calls; each file allowed one here
// says why what it reads is not shipped content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FileCall {
    const char* name;
    const char* hint;  // a word every match holds, to skip the pattern on most files
    const char* pattern;
};

const std::vector<FileCall>& DesktopFileCalls() {
    static const std::vector<FileCall> calls = {
        {"ifstream", "fstream", R"(\bstd::w?i?fstream\b)"},
        {"fopen", "open", R"(\bf(re)?open\s*\()"},
        {"open", "open", R"(::open\s*\()"},
        {"stat", "stat", R"(::stat\s*\()"},
        {"ReadWholeFile", "ReadWholeFile", R"(\bReadWholeFile\s*\()"},
        {"ReadJsonFile", "ReadJsonFile", R"(\bReadJsonFile\s*\()"},
        {"filesystem query", "::",
         R"(\b(std::filesystem|fs)::(exists|is_regular_file|is_directory|file_size|last_write_time|directory_iterator|recursive_directory_iterator)\b)"},
        {"SDL_RWFromFile", "SDL_RWFromFile", R"(\bSDL_RWFromFile\s*\()"},
        {"IMG_Load", "IMG_Load", R"(\bIMG_Load\s*\()"},
        {"TTF_OpenFont", "TTF_OpenFont", R"(\bTTF_OpenFont(Index)?\s*\()"},
        {"Mix_Load", "Mix_Load", R"(\bMix_Load(WAV|MUS)\s*\()"},
    };
    return calls;
}

// Files that may make a desktop file call, and which: what each reads is not shipped.
const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = {
        // The declarations of the file reads below.
        {"engine/storage/AtomicFile.h", {"ReadWholeFile"}},
        {"engine/storage/BoundedJson.h", {"ReadJsonFile"}},
        // The door itself: the desktop's reader and the phone's.
        {"engine/storage/AssetDoor.cpp", {"ReadWholeFile"}},
        {"engine/platform/sdl/SdlAssetReader.cpp", {"SDL_RWFromFile"}},
        // Writable data in the data folder: the save, preferences, records, the journal.
        {"engine/storage/AtomicFile.cpp", {"open", "stat", "ReadWholeFile"}},
        {"engine/storage/CommitJournal.cpp", {"open", "ReadWholeFile"}},
        {"engine/storage/detail/StoreFile.cpp", {"ReadWholeFile"}},
        {"engine/storage/BoundedJson.cpp", {"ReadJsonFile", "ReadWholeFile"}},
        {"core/save/GameDataUtils.cpp", {"stat", "ReadWholeFile"}},
        {"engine/platform/headless/HeadlessBackend.cpp", {"filesystem query"}},
        {"app/GameApp.cpp", {"filesystem query"}},  // finds the desktop's content folder
        // Scenario scripts are named on the command line; they are not shipped.
        {"engine/script/Script.cpp", {"ReadJsonFile"}},
        // The system's fonts (Debian's Noto on the desktop, /system/fonts on Android).
        {"engine/platform/sdl/detail/FontSet.cpp", {"TTF_OpenFont"}},
        // A designer's layout hot reload on the desktop: on the phone it sees no file
        // and reloads nothing.
        {"engine/scene/LayoutHotReload.cpp", {"filesystem query"}},
    };
    return allowed;
}

// The text without its // comments and with its string and character literals
// emptied, so none is taken for a call. (Raw strings are left as they are: no
// product file holds a file call in one.)
std::string CodeOnly(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            code += '\n';
        } else if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"' && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            code += "\"\"";
        } else if (text[i] == '\'') {
            ++i;
            while (i < text.size() && text[i] != '\'' && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            code += "''";
        } else {
            code += text[i];
        }
    }
    return code;
}

std::vector<std::string> CallsIn(const std::string& code) {
    std::vector<std::string> found;
    for (const FileCall& call : DesktopFileCalls()) {
        if (code.find(call.hint) == std::string::npos) continue;
        if (std::regex_search(code, std::regex(call.pattern))) found.emplace_back(call.name);
    }
    return found;
}

TEST(AssetDoor, TheScanSeesEveryKindOfDesktopFileCall) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"std::ifstream file(path);", "ifstream"},
        {"FILE* f = fopen(p, \"rb\");", "fopen"},
        {"const int fd = ::open(p.c_str(), O_RDONLY);", "open"},
        {"auto t = engine::ReadJsonFile(path, &why);", "ReadJsonFile"},
        {"if (fs::exists(path)) {}", "filesystem query"},
        {"surface = IMG_Load(path.c_str());", "IMG_Load"},
        {"Mix_Chunk* c = Mix_LoadWAV(p);", "Mix_Load"},
        {"SDL_RWops* s = SDL_RWFromFile(p, \"rb\");", "SDL_RWFromFile"},
    };
    for (const auto& [line, call] : cases) {
        EXPECT_EQ(CallsIn(CodeOnly(line)), std::vector<std::string>{call}) << line;
    }
    EXPECT_TRUE(CallsIn(CodeOnly("// was read with std::ifstream before\n")).empty());
    EXPECT_TRUE(CallsIn(CodeOnly("Log(\"fopen(x) failed\");")).empty());
    EXPECT_TRUE(CallsIn(CodeOnly("engine::ReadJsonAsset(path, &why);")).empty());
    EXPECT_TRUE(CallsIn(CodeOnly("#include <fstream>\nstd::ofstream out(path);")).empty());
}

TEST(AssetDoor, NoProductFileReadsContentWithADesktopFileCall) {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "DEEPREEL_SOURCE_DIR is not set";
    const fs::path root(source);
    // The product; tools/, tests/, bench/ and fuzz/ run only on the desktop.
    std::size_t scanned = 0;
    for (const char* folder :
         {"core", "engine", "fishing", "progression", "rewards", "ads", "ui", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            ++scanned;
            const auto allowed = Allowed().find(relative);
            for (const std::string& call : CallsIn(CodeOnly(text.str()))) {
                const bool isAllowed = allowed != Allowed().end() && allowed->second.count(call);
                EXPECT_TRUE(isAllowed)
                    << relative << " calls " << call
                    << " on a file: read shipped content through engine::ReadAsset "
                       "(engine/storage/AssetDoor.h), or allow the call here with the reason";
            }
        }
    }
    EXPECT_GT(scanned, 100u);
}

}  // namespace
