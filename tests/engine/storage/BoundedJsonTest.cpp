/*
 * Checks the limits on reading JSON: how deep a text may nest, how large a file may be, and what
 * the error says on refusal. Parsing and the accept-only check are given similar texts, since both
 * must refuse what nests too deeply. Messages are compared in full or by a fixed part, so a
 * changed wording fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

// Puts empty brackets inside one another: Nested(3) gives [[[]]].
std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(levels), open) +
           std::string(static_cast<std::size_t>(levels), close);
}

TEST(BoundedJson, ParsesNestingUpToTheLimitAndRefusesDeeper) {
    EXPECT_TRUE(engine::ParseBoundedJson(Nested(engine::kMaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(engine::ParseBoundedJson(Nested(engine::kMaxJsonDepth + 1), &error));
    // Offsets count from zero: the bracket that goes one level too deep is the 65th, at byte 64.
    EXPECT_EQ(error, "nested more than 64 levels deep at byte 64");
    EXPECT_FALSE(engine::AcceptBoundedJson(Nested(engine::kMaxJsonDepth + 1)));
}

TEST(BoundedJson, RefusesAHundredThousandLevelsWithoutTouchingTheStack) {
    const std::string arrays = R"({"unknown": )" + Nested(100000) + "}";
    std::string error;
    EXPECT_FALSE(engine::ParseBoundedJson<nlohmann::ordered_json>(arrays, &error));
    EXPECT_NE(error.find("nested more than 64 levels deep"), std::string::npos);

    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
    objects += "1" + std::string(100000, '}');
    EXPECT_FALSE(engine::ParseBoundedJson(objects));
    EXPECT_FALSE(engine::AcceptBoundedJson(objects));
}

TEST(BoundedJson, BracketsInsideStringsAreText) {
    const std::string text = R"({"a": "[[[[{{{{\"[[[[", "b": ")" + Nested(200) + R"("})";
    const auto parsed = engine::ParseBoundedJson(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["a"], "[[[[{{{{\"[[[[");
}

TEST(BoundedJson, SyntaxErrorsSayWhereWithoutTheLibraryTag) {
    std::string error;
    // The closing brace after the comma is the ninth character. Searching with rfind from position
    // 0 tests that the message starts with this text.
    EXPECT_FALSE(engine::ParseBoundedJson(R"({"a": 1,})", &error));
    EXPECT_EQ(error.rfind("parse error at line 1, column 9", 0), 0u) << error;
    // 1e400 is well-formed JSON but too large for a double, so it is refused for its value, not
    // its syntax.
    EXPECT_FALSE(engine::AcceptBoundedJson(R"([1e400])", &error));
    EXPECT_NE(error.find("1e400"), std::string::npos) << error;
    EXPECT_TRUE(engine::AcceptBoundedJson(R"({"a": [1, 2, {"b": null}]})"));
}

TEST(BoundedJson, FilesLargerThanTheLimitAreRefusedBeforeReading) {
    testutil::TempFolder folder;
    const std::string path = folder.Path() + "/big.json";
    // Two brackets and 40 spaces make 42 bytes, so a limit of 20 refuses the file and a limit of
    // exactly 42 still reads it.
    ASSERT_TRUE(engine::WriteFileAtomically(path, "[" + std::string(40, ' ') + "]"));
    std::string error;
    EXPECT_FALSE(engine::ReadWholeFile(path, 20, &error));
    EXPECT_EQ(error, "is larger than 20 bytes");
    EXPECT_EQ(engine::ReadWholeFile(path, 42, &error)->size(), 42u);
    EXPECT_FALSE(engine::ReadJsonFile(folder.Path() + "/none.json", &error));
    EXPECT_EQ(error, "no such file");
}

}  // namespace
