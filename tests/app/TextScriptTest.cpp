// No screen shows words of another language: every visible text is written in the script
// of the language the player chose.
//
// The real game runs headless on a fresh data folder in the language under test, through
// the loading screen, the main screen and every stop of the screenshot tour, opened and
// closed by the tour's own calls. At each stop every text the renderer would draw is read
// letter by letter: a letter of another script than the language's (Latin on a Chinese or
// Arabic screen, Han or Arabic on a Latin one, full-width marks outside Chinese) fails,
// naming the language, the stop, the node and the text. Digits, signs and punctuation
// belong to every language, and so do a few Latin marks every screen uses alike: the
// game's name, "VIP", the kilogram's "kg", a money unit after its number ("$1.23Mil"), and
// "x" as a multiple ("x5").
//
// Latin-written languages share their letters, so on a Portuguese or Indonesian screen a
// text is also checked against English: one that is exactly an English text of the game
// (a table entry or a layout's placeholder) with a word the language's own table never
// uses is a text the language table never reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/Tour.h"
#include "engine/platform/DrawList.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "tests/app/TourSteps.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

enum class Script { Neutral, Latin, Arabic, Han, Other };

Script ScriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Script::Latin;
    if (c < 0x80) return Script::Neutral;                // digits, signs, spaces
    if (c == 0xD7 || c == 0xF7) return Script::Neutral;  // × and ÷
    if ((c >= 0xC0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF)) return Script::Latin;
    if (c < 0x370) return Script::Neutral;  // Latin-1 signs, modifier letters, accents
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF))
        return Script::Han;                                  // with the CJK and full-width marks
    if (c >= 0x2000 && c <= 0x2BFF) return Script::Neutral;  // dashes, quotes, arrows, shapes
    if (c >= 0x1F000) return Script::Neutral;                // pictographs
    return Script::Other;
}

// The script of each language, in LanguageType order.
Script ScriptOfLanguage(int language) {
    switch (language) {
        case 0:
            return Script::Han;
        case 2:
            return Script::Arabic;
        default:
            return Script::Latin;
    }
}

// The names of the money text's units, which follow an amount on every screen.
const std::set<std::string, std::less<>>& MoneyUnits() {
    static const std::set<std::string, std::less<>> units = {
        "Kil", "Mil", "Bil", "Tri", "Qua", "Qui", "Sex", "Sep", "Oct", "Non", "Dec",
        "Und", "Duo", "Tre", "Qtd", "Qqd", "Sed", "Std", "Ocd", "NN",  "OO",  "PP",
        "QQ",  "RR",  "SS",  "TT",  "UU",  "VV",  "WW",  "XX",  "YY"};
    return units;
}

// A run of Latin letters that every language writes the same.
bool IsSharedMark(std::string_view word) {
    if (word == "VIP" || word == "Deep" || word == "Reel" || word == "kg") return true;
    // "x5", "2x", and a close button's or a formula's lone "x".
    if (word == "x" || word == "X") return true;
    // A money unit stands after its amount, or alone on the line under it.
    return MoneyUnits().count(word) > 0;
}

// The letters of text that belong to another script than `own`, as the words they stand
// in; empty when there are none.
std::vector<std::string> ForeignWords(const std::string& text, Script own) {
    std::vector<std::string> foreign;
    std::vector<char32_t> points;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        points.push_back(engine::NextCodePoint(text, i));
    }
    starts.push_back(text.size());
    for (std::size_t at = 0; at < points.size();) {
        const Script script = ScriptOf(points[at]);
        if (script == Script::Neutral || script == own) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < points.size() && ScriptOf(points[end]) == script) ++end;
        const std::string word = text.substr(starts[at], starts[end] - starts[at]);
        if (script != Script::Latin || !IsSharedMark(word)) foreign.push_back(word);
        at = end;
    }
    return foreign;
}

// Every text of a text table, lists' entries included.
void CollectTexts(const nlohmann::json& value, std::set<std::string>& into) {
    if (value.is_string()) {
        into.insert(value.get<std::string>());
    } else if (value.is_array() || value.is_object()) {
        for (const auto& item : value) CollectTexts(item, into);
    }
}

// Every "text" member of the layouts: the words a node shows until the game writes it.
void CollectLayoutTexts(const nlohmann::json& value, std::set<std::string>& into) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (key == "text" && item.is_string()) into.insert(item.get<std::string>());
            CollectLayoutTexts(item, into);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CollectLayoutTexts(item, into);
    }
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The words of two letters or more in text, lowercased (ASCII letters only, enough to
// compare the English words of a layout).
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    const auto flush = [&] {
        if (word.size() >= 2) words.insert(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = engine::NextCodePoint(text, i);
        if (ScriptOf(c) == Script::Latin) {
            word += c < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?';
        } else {
            flush();
        }
    }
    flush();
    return words;
}

bool HasLetters(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const Script script = ScriptOf(engine::NextCodePoint(text, i));
        if (script != Script::Neutral) return true;
    }
    return false;
}

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

class TextScriptTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        language_ = TourLanguages().at(static_cast<std::size_t>(GetParam()));
        folder_ = testsupport::TestFolder("deepreel_textscript_" + language_);
        fs::remove_all(folder_);
        app_ = std::make_unique<GameApp>(tourtest::TourAppOptions(folder_, kFrameSeconds));
        InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        tourtest::RestartInLanguage(*app_, GetParam());
        LoadEnglishTexts();
    }

    void TearDown() override {
        if (app_) app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Call(const nlohmann::json& step) { tourtest::CallTourStep(*app_, step); }
    void Advance(float seconds) { tourtest::AdvanceFrames(*app_, seconds, kFrameSeconds); }

    // The English words a Latin-written language must not show: English table texts and
    // layout placeholders that the language's own table does not also hold.
    void LoadEnglishTexts() {
        const fs::path content(app_->ContentDir());
        static const char* const kFiles[] = {"Language_Cn.json", "Language_En.json",
                                             "Language_Ar.json", "Language_Pt.json",
                                             "Language_Id.json"};
        const nlohmann::json own =
            ReadJson(content / "lang" / kFiles[static_cast<std::size_t>(GetParam())]);
        ASSERT_TRUE(own.is_object());
        std::set<std::string> ownTexts;
        CollectTexts(own, ownTexts);
        std::set<std::string> ownWords;
        for (const std::string& text : ownTexts) ownWords.merge(WordsOf(text));
        if (ScriptOfLanguage(GetParam()) != Script::Latin || GetParam() == 1) return;
        std::set<std::string> english;
        CollectTexts(ReadJson(content / "lang" / "Language_En.json"), english);
        for (const auto& entry : fs::recursive_directory_iterator(content / "layout")) {
            if (entry.path().extension() == ".json")
                CollectLayoutTexts(ReadJson(entry.path()), english);
        }
        for (const std::string& text : english) {
            if (!HasLetters(text) || ownTexts.count(text) ||
                !ForeignWords(text, Script::Latin).empty())
                continue;
            const std::set<std::string> words = WordsOf(text);
            const bool ownWordsOnly = std::all_of(
                words.begin(), words.end(), [&](const auto& w) { return ownWords.count(w) > 0; });
            if (!ownWordsOnly) englishOnly_.insert(text);
        }
    }

    void CheckStop(const std::string& stop) {
        engine::DrawList list;
        list.Build(app_->GetScene());
        const Script own = ScriptOfLanguage(GetParam());
        for (const engine::DrawCommand& command : list.Commands()) {
            if (command.kind != engine::DrawKind::Text || !command.text) continue;
            const engine::Text& text = *command.text;
            if (command.alpha <= 0.01f || text.color.a <= 0.01f) continue;
            const std::string shown =
                text.richText ? engine::richtext::Strip(text.text) : text.text;
            const std::string path = PathOf(text.GetNode());
            if (!seen_.insert(path + "\n" + shown).second) continue;
            ++checked_;
            std::ostringstream what;
            for (const std::string& word : ForeignWords(shown, own)) what << " \"" << word << "\"";
            if (!what.str().empty()) {
                faults_.push_back(stop + ": " + path + " \"" + shown + "\" has letters of another" +
                                  " script:" + what.str());
            } else if (englishOnly_.count(shown)) {
                faults_.push_back(stop + ": " + path + " \"" + shown + "\" is English");
            }
        }
    }

    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    std::string language_;
    fs::path folder_;
    std::unique_ptr<GameApp> app_;
    std::set<std::string> englishOnly_;
    std::set<std::string> seen_;
    std::vector<std::string> faults_;
    int checked_ = 0;
};

TEST(TextScript, ForeignLettersAreFoundAndSharedMarksPass) {
    struct Case {
        const char* text;
        Script own;
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {"奖励：5", Script::Han, {}},
        {"Reward：5", Script::Latin, {"："}},
        {"开关 ON", Script::Han, {"ON"}},
        {"مستوى VIP 3", Script::Arabic, {}},
        {"$1.23Mil x5", Script::Arabic, {}},
        {"Joins at 深水位 3", Script::Latin, {"深水位"}},
        {"Velho Pedro, العم", Script::Latin, {"العم"}},
        {"Nível Máximo ×2", Script::Latin, {}},
        {"Deep Reel 加载中", Script::Han, {}},
        {"2h", Script::Han, {"h"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ForeignWords(c.text, c.own), c.foreign) << c.text;
}

TEST_P(TextScriptTest, EveryVisibleTextIsInTheLanguagesScript) {
    Advance(0.5f);
    CheckStop("loading");
    Advance(7.5f);
    CheckStop("main");
    Call({{"call", "FishCreaterManager.CreateShoalOfFish"}, {"args", nlohmann::json::array()}});
    Advance(2.5f);
    CheckStop("shoal");
    for (const TourStop& stop : TourStops()) {
        for (const nlohmann::json& open : stop.open) Call(open);
        Advance(stop.settleSeconds);
        CheckStop(stop.name);
        for (const nlohmann::json& close : stop.close) Call(close);
        Advance(stop.close.empty() ? 4.0f : 0.7f);
    }
    EXPECT_GT(checked_, 100) << "too few texts seen: the panels did not open";
    for (const std::string& fault : faults_) ADD_FAILURE() << language_ << " / " << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextScriptTest, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& param) {
                             return TourLanguages().at(static_cast<std::size_t>(param.param));
                         });

}  // namespace
}  // namespace app
