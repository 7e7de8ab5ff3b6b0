/*
 * Feeds the script parser thousands of slightly damaged copies of one valid script and checks how
 * it refuses them. The undamaged script is parsed first, then each round edits a fresh copy and
 * parses it against the same registered step schemas. A copy may still load; if not, the error
 * must be a single line led by the file name.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/scenario/StepRegistry.h"
#include "engine/script/Script.h"

namespace {

// Damaged copies of a script that uses every step either load or give one
// ScriptError line; nothing else may come out of validation (no stray library
// exception, no crash).
TEST(MalformedScripts, DamagedScriptsGiveOneErrorLine) {
    const std::string valid = R"({"seed": 7, "wallClock": 1767225600, "frameTime": 0.0166667,
      "steps": [{"advance": 1}, {"wall": 3600}, {"restart": true}, {"screenshot": "a.png"},
        {"dump": "s.json"}, {"expect": {"path": "calls.-1.result", "ge": "10", "tolerance": 1}},
        {"tap": "ShowShopPanel"}, {"drag": [[1, 2], [3, 4]], "duration": 0.4}, {"key": "1"},
        {"call": "GameManager.AddMoney", "args": ["100"], "expect": null, "tolerance": 0}]})";
    const engine::script::StepSchemas schemas = app::RegisteredStepSchemas();
    ASSERT_NO_THROW(engine::script::ParseScript(valid, "v.json", schemas));

    const std::string alphabet = "{}[]\",:.-0123456789 aetrunlx\\";
    // A fixed seed makes every run produce the same damage, so a failure can be repeated.
    std::mt19937 random(12345);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = valid;
        const int edits = 1 + static_cast<int>(random() % 3);
        // One to three edits; the empty check keeps the modulo below from dividing by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    text.erase(at, 1);
                    break;
            }
        }
        try {
            engine::script::ParseScript(text, "m.json", schemas);
        } catch (const engine::script::ScriptError& error) {
            ++refused;
            const std::string line = error.what();
            // rfind from position 0 finds a match only at the start, so this is a prefix test.
            ASSERT_EQ(line.rfind("m.json: ", 0), 0u) << line;
            ASSERT_EQ(line.find('\n'), std::string::npos) << line;
        } catch (const std::exception& error) {
            FAIL() << "unexpected " << error.what() << " for " << text;
        }
    }
    // More than half must be refused, or a parser that accepts everything would pass.
    EXPECT_GT(refused, 2500);
}

}  // namespace
