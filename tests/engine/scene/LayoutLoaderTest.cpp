/*
 * Checks how JSON layouts become node trees, and what is reported when they cannot. Tests of a
 * single layout pass its text straight to LoadLayoutText with a file name that serves for
 * messages, while tests of includes and reloading write real files into a temporary folder and
 * load them by path. Either way a result carries a tree or an error, so each test checks Ok()
 * before touching the one it needs. The error texts are compared piece by piece, which makes their
 * wording and their JSON paths part of what is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutHotReload.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder of layout files, removed afterwards.
struct LayoutFolder : ::testing::Test {
    fs::path dir;

    // The random number in the name keeps test processes running side by side out of each other's
    // folders.
    void SetUp() override {
        std::random_device seed;
        dir = fs::temp_directory_path() / ("deepreel_layout_" + std::to_string(seed()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure here instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Creates any parent folders in the name, so "rows/seaRow.json" works, and replaces a file
    // that is already there. The temporary stream closes at the end of its statement, so the text
    // is on disk before the path is returned. Binary mode keeps line ends as written.
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

}  // namespace

// One layout exercises every component kind together, including references from a component to a
// node listed after it in the text.
TEST(LayoutLoader, BuildsNodesRectsAndComponents) {
    const LayoutResult result = LoadLayoutText(R"({
      "name": "shopDialog", "active": false,
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": {"canvasGroup": {"alpha": 0.5, "blocksRaycasts": false}},
      "children": [
        {"name": "background",
         "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 1],
                  "anchoredPosition": [0, -40], "sizeDelta": [900, 1200]},
         "components": {"image": {"sprite": "ui/panel", "color": "#FF800080",
                                  "fill": {"method": "horizontal", "amount": 0.25}}}},
        {"name": "title", "rect": {"sizeDelta": [600, 80]},
         "components": {"text": {"text": "Shop", "fontSize": 56, "align": "left",
                                 "bestFit": true, "color": "#102030"}}},
        {"name": "close", "rect": {},
         "components": {"image": {"shape": "circle"}, "button": {"operation": "HideShopPanel"}}},
        {"name": "boat", "position": [12, 34], "rotation": 15, "scale": [2, 3]},
        {"name": "music", "rect": {}, "components": {"slider": {"max": 10, "value": 4, "fill": "bar"}},
         "children": [{"name": "bar", "rect": {}}]},
        {"name": "list", "rect": {},
         "components": {"scrollView": {"content": "viewport/content", "horizontal": true}},
         "children": [{"name": "viewport", "rect": {}, "children": [{"name": "content", "rect": {}}]}]}
      ]})",
                                               "shop.json");
    // The message after << is evaluated only when the check fails, so the error is never
    // dereferenced on a good result.
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    const Node& root = *result.root;
    EXPECT_EQ(root.Name(), "shopDialog");
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(root.Rect()->anchorMax, (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(root.GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(root.GetComponent<CanvasGroup>()->blocksRaycasts);

    const Node& background = *root.Find("background");
    EXPECT_EQ(background.Rect()->pivot, (Vec2{0.5f, 1}));
    EXPECT_EQ(background.Rect()->anchoredPosition, (Vec2{0, -40}));
    const Image& image = *background.GetComponent<Image>();
    EXPECT_EQ(image.sprite, "ui/panel");
    // The colour is read as RRGGBBAA: in "#FF800080" green and alpha are both hex 80, which is 128
    // of 255.
    EXPECT_FLOAT_EQ(image.color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(image.color.a, 128.0f / 255.0f);
    EXPECT_EQ(image.fillMethod, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);

    const Text& title = *root.Find("title")->GetComponent<Text>();
    EXPECT_EQ(title.text, "Shop");
    EXPECT_EQ(title.align, TextAlign::Left);
    EXPECT_TRUE(title.bestFit);
    // "#102030" has no alpha digits, and the colour then counts as opaque.
    EXPECT_FLOAT_EQ(title.color.a, 1.0f);

    const Button& close = *root.Find("close")->GetComponent<Button>();
    // The layout only names the operation; loading attaches no handler, so code has to connect one
    // later.
    EXPECT_EQ(close.Operation(), "HideShopPanel");
    EXPECT_FALSE(close.HasHandler());
    EXPECT_EQ(root.Find("close")->GetComponent<Image>()->shape, ImageShape::Circle);

    const Node& boat = *root.Find("boat");
    // Without a "rect" member the node stays a plain one, placed by position, rotation and scale.
    EXPECT_FALSE(boat.HasRect());
    EXPECT_EQ(boat.LocalPosition(), (Vec2{12, 34}));
    EXPECT_FLOAT_EQ(boat.LocalRotation(), 15);
    EXPECT_EQ(boat.LocalScale(), (Vec2{2, 3}));

    const Slider& slider = *root.Find("music")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    // "bar" is looked up below the node that holds the slider, not from the root, hence music/bar.
    // The scroll view's longer path works the same way.
    EXPECT_EQ(slider.fill.Get(), root.Find("music/bar"));
    const ScrollView& scroll = *root.Find("list")->GetComponent<ScrollView>();
    EXPECT_EQ(scroll.content.Get(), root.Find("list/viewport/content"));
    EXPECT_TRUE(scroll.horizontal);
    // Text loaded from memory still lists the name it was given as its one source file.
    EXPECT_EQ(result.files, (std::vector<std::string>{"shop.json"}));
}

// Each case has one mistake. Expected texts start with the file name, then a JSON pointer to the
// faulty place; array positions in it count from 0, so /children/3 is the fourth child. Parse
// errors give a line and column counted from 1 instead: the first text is 22 characters long and
// ends too early, so the error sits at column 23. The last case is an ordinary string literal
// because a raw one would not turn \xff into a single byte, which is invalid UTF-8.
TEST(LayoutLoader, MalformedLayoutsNameTheFileThePlaceAndWhatWasExpected) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"name": "a", "rect": )", "bad.json: parse error at line 1, column 23"},
        {R"([1, 2])", "bad.json: expected a node (an object) at the top of the file"},
        {R"({"rect": {}})", "bad.json: expected a member \"name\" (the node's name)"},
        {R"({"name": "a/b"})", "bad.json: /name: a name may not contain \"/\""},
        {R"({"name": "a", "children": [{"name": "b"}, {"name": "c"}, {"name": "d"},
             {"name": "e", "rect": {"pivot": [0.5]}}]})",
         "bad.json: /children/3/rect/pivot: expected an array of two numbers [x, y]"},
        {R"({"name": "a", "rect": {"sizeDelat": [1, 2]}})",
         "bad.json: /rect/sizeDelat: unknown member in a rect; expected one of \"anchorMin\""},
        {R"({"name": "a", "rect": {}, "position": [1, 2]})",
         "bad.json: /position: a node with a rect is placed by rect.anchoredPosition"},
        {R"({"name": "a", "components": {"image": {"color": "red"}}})",
         "bad.json: /components/image/color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"name": "a", "components": {"image": {"color": "#12345G"}}})",
         "bad.json: /components/image/color: expected a colour"},
        {R"({"name": "a", "components": {"image": {"fill": {"amount": 1.5}}}})",
         "bad.json: /components/image/fill/amount: expected a number from 0 to 1"},
        {R"({"name": "a", "components": {"text": {"align": "middle"}}})",
         "bad.json: /components/text/align: expected one of \"left\", \"center\", \"right\""},
        {R"({"name": "a", "components": {"button": {}}})",
         "bad.json: /components/button: expected a member \"operation\""},
        {R"({"name": "a", "components": {"scrollView": {"content": "missing/content"}}})",
         "bad.json: /components/scrollView/content: no node \"missing/content\" below \"a\""},
        {R"({"name": "a", "components": {"slider": {"min": 2, "max": 1}}})",
         "bad.json: /components/slider/max: expected max to be at least min"},
        {R"({"name": "a", "components": {"sprite": {}}})",
         "bad.json: /components/sprite: unknown member in the components"},
        {R"({"name": "a", "children": {"name": "b"}})",
         "bad.json: /children: expected an array of nodes"},
        {R"({"name": "a", "scale": "big"})",
         "bad.json: /scale: expected a number or an array of two numbers [x, y]"},
        {R"({"name": "a", "active": 1})", "bad.json: /active: expected true or false"},
        {R"({"name": "a", "rotation": 1e300})",
         "bad.json: /rotation: expected a number of reasonable size"},
        {"{\"name\": \"\xff\"}", "bad.json: parse error at line 1, column 11"},
    };
    for (const auto& c : cases) {
        const LayoutResult result = LoadLayoutText(c.json, "bad.json");
        ASSERT_FALSE(result.Ok()) << c.json;
        ASSERT_TRUE(result.error.has_value());
        // rfind with position 0 matches only at the start, so an expected text may leave off the
        // tail, such as the full list of allowed members.
        EXPECT_EQ(result.error->ToString().rfind(c.error, 0), 0u)
            << "got:  " << result.error->ToString() << "\nwant: " << c.error;
    }
}

// Tries three shapes of deep input. Each must come back as an error; a loader that recursed
// without a limit could crash the test program instead.
TEST(LayoutLoader, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string json;
    for (int i = 0; i < 10000; ++i) json += R"({"name": "n", "children": [)";
    const LayoutResult result = LoadLayoutText(json, "deep.json");
    EXPECT_FALSE(result.Ok());  // a parse error: the text is cut short

    // This text is closed properly, so the nesting itself is the only thing left to refuse: 200
    // nodes inside one another.
    std::string closed;
    for (int i = 0; i < 200; ++i) closed += R"({"name": "n", "children": [)";
    closed += R"({"name": "leaf"})";
    for (int i = 0; i < 200; ++i) closed += "]}";
    const LayoutResult deep = LoadLayoutText(closed, "deep.json");
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.error->ToString().find("nested more than 64 levels deep"), std::string::npos);

    // A value no node reads, nested far past any stack.
    const std::string buried =
        R"({"name": "n", "note": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // "note" holds 100000 nested arrays and is no node at all. Getting the depth error shows that
    // the limit covers values outside the node tree as well.
    const LayoutResult hidden = LoadLayoutText(buried, "deep.json");
    ASSERT_FALSE(hidden.Ok());
    EXPECT_NE(hidden.error->ToString().find("nested more than 64 levels deep"), std::string::npos);
}

// The same row is included twice under different names, once moved and once switched off, so
// neither use may leak into the other.
TEST_F(LayoutFolder, IncludesLayTheirOverridesOverTheIncludedRoot) {
    Write("rows/seaRow.json", R"({"name": "row", "rect": {"sizeDelta": [800, 120]},
        "children": [{"name": "price", "rect": {}, "components": {"text": {"text": "$0"}}}]})");
    const std::string main = Write("sea.json", R"({"name": "seaAreaDialog", "children": [
        {"include": "rows/seaRow.json", "name": "sea1", "rect": {"anchoredPosition": [0, -100]}},
        {"include": "rows/seaRow.json", "name": "sea2", "active": false}]})");
    const LayoutResult result = LoadLayoutFile(main);
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    const Node& sea1 = *result.root->Find("sea1");
    // The rect is merged member by member: the size comes from seaRow.json although the include
    // has a rect of its own, which sets only the position.
    EXPECT_EQ(sea1.Rect()->sizeDelta, (Vec2{800, 120}));
    EXPECT_EQ(sea1.Rect()->anchoredPosition, (Vec2{0, -100}));
    // The included children come along under the new name.
    EXPECT_NE(result.root->Find("sea2/price"), nullptr);
    EXPECT_FALSE(result.root->Find("sea2")->IsActiveSelf());
    // Only two different files are involved; the row is listed once per include, giving sea.json
    // plus two.
    EXPECT_EQ(result.files.size(), 3u);
}

// The faulty row, and two files that include each other, stay in the folder for all cases; only
// main.json changes. An error inside an included file has to name that file and a pointer within
// it, then say where it was included from.
TEST_F(LayoutFolder, IncludeErrorsPointIntoTheRightFile) {
    Write("row.json", R"({"name": "row", "rect": {"pivot": "top"}})");
    Write("a.json", R"({"name": "a", "children": [{"include": "b.json"}]})");
    Write("b.json", R"({"name": "b", "children": [{"include": "a.json"}]})");
    const struct {
        const char* main;
        const char* error;
    } cases[] = {
        {R"({"name": "m", "children": [{"include": "row.json"}]})",
         "/row.json: /rect/pivot: expected an array of two numbers [x, y] (included from "},
        {R"({"name": "m", "children": [{"include": "none.json"}]})",
         "/main.json: /children/0/include: \""},
        {R"({"name": "m", "children": [{"include": "a.json"}]})", ": include cycle: "},
        {R"({"name": "m", "children": [{"include": "row.json", "components": {}}]})",
         "/main.json: /children/0/components: unknown member in an include"},
    };
    // Every pass overwrites main.json, so the cases must run one after another in this folder.
    for (const auto& c : cases) {
        const LayoutResult result = LoadLayoutFile(Write("main.json", c.main));
        ASSERT_FALSE(result.Ok()) << c.main;
        // Searched for anywhere in the message, since it begins with the temporary folder's path,
        // which differs on each run.
        EXPECT_NE(result.error->ToString().find(c.error), std::string::npos)
            << result.error->ToString();
    }
    const LayoutResult missing = LoadLayoutFile((dir / "nothing.json").string());
    ASSERT_FALSE(missing.Ok());
    // A missing top file has no place in any JSON to point at, so the bare message is checked
    // here.
    EXPECT_EQ(missing.error->message, "the file cannot be read");
}

// A path is missing if any step of it is: seaIcon exists but has no child x, so "seaIcon/x" is
// reported. The result keeps the order in which the paths were asked for.
TEST(LayoutLoader, ReportsEveryPathTheCodeLooksUpThatIsMissing) {
    const LayoutResult result = LoadLayoutText(
        R"({"name": "uiTop", "children": [{"name": "moneyText"}, {"name": "seaIcon"}]})",
        "top.json");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(FindMissingPaths(*result.root, {"moneyText", "diamondText", "seaIcon", "seaIcon/x"}),
              (std::vector<std::string>{"diamondText", "seaIcon/x"}));
}

TEST(LayoutLoader, TheShippedExampleLoads) {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    // The example lives in the source tree, which the test can find only through this variable;
    // without it the test is skipped, not failed.
    if (!source) GTEST_SKIP() << "DEEPREEL_SOURCE_DIR is not set";
    const LayoutResult result =
        LoadLayoutFile((fs::path(source) / "content/layout/example/shopDialog.json").string());
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    EXPECT_TRUE(FindMissingPaths(*result.root, {"content/close", "content/wheel/spin"}).empty());
}

// The reload object is driven by hand through Step, whose argument is the time passed, so the test
// never has to sleep. Step returns true only when a new tree was handed to the callback.
TEST_F(LayoutFolder, HotReloadAppliesChangesAndKeepsTheOldTreeOnABrokenFile) {
    const std::string path = Write("panel.json", R"({"name": "v1"})");
    std::vector<std::string> applied;
    // The callback receives ownership of each new tree. This one notes the root's name and lets
    // the tree go.
    LayoutHotReload reload(path,
                           [&](std::unique_ptr<Node> root) { applied.push_back(root->Name()); });
    ASSERT_TRUE(reload.Load());

    // Sets the modification time explicitly, each call further ahead than the last. Writes made
    // this quickly could otherwise get equal times on a coarse file system, and the change would
    // go unnoticed.
    auto touch = [&](const std::string& text, int secondsLater) {
        Write("panel.json", text);
        fs::last_write_time(path,
                            fs::file_time_type::clock::now() + std::chrono::seconds(secondsLater));
    };
    EXPECT_FALSE(reload.Step(1.0f));  // unchanged
    touch(R"({"name": "v2"})", 1);
    EXPECT_FALSE(reload.Step(0.1f));  // not time to look yet
    // The new text has been waiting since before the previous Step; 0.1 plus 0.5 since the last
    // look is enough for it to be picked up.
    EXPECT_TRUE(reload.Step(0.5f));
    touch(R"({"name": )", 2);
    EXPECT_FALSE(reload.Step(1.0f));
    // The failed load is kept as an error for the caller to show, and the callback is not run.
    ASSERT_TRUE(reload.LastError().has_value());
    EXPECT_FALSE(reload.Step(1.0f));  // the broken file is not retried until it changes
    touch(R"({"name": "v3"})", 3);
    EXPECT_TRUE(reload.Step(1.0f));
    // A good load clears the earlier error.
    EXPECT_FALSE(reload.LastError().has_value());
    // The broken text left no entry, so whoever holds the v2 tree keeps it until v3 arrives.
    EXPECT_EQ(applied, (std::vector<std::string>{"v1", "v2", "v3"}));
}
