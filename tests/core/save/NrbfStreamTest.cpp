/*
 * Checks the writer and reader that wrap one string in a binary record stream: a fixed header, a
 * string record with an object id and a length prefix, and an end byte. Expected streams are
 * spelled out byte by byte, so an error shared by writer and reader cannot hide, and the reader
 * must refuse truncated or altered streams with a reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/NrbfStream.h"

namespace {

// Bytes are appended one at a time, so zeros stay in the string and values above 127 can be
// written as plain hex.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Seventeen bytes: the record type, then four little-endian 32-bit integers, which are the root id
// 1, the header id -1 and the version 1.0.
const std::string kHeader =
    Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});

}  // namespace

TEST(NrbfStream, WritesAShortStringAsHeaderStringAndEnd) {
    EXPECT_EQ(core::WriteNrbfString("abc"),
              kHeader + Bytes({0x06, 1, 0, 0, 0, 3}) + "abc" + Bytes({0x0B}));
}

TEST(NrbfStream, LengthPrefixCountsUtf8BytesInSevenBitGroups) {
    // 50 three-byte characters: 150 bytes, written 0x96 0x01.
    std::string text;
    // The prefix counts bytes, not characters. 150 is 1 * 128 + 22, so the low group 22 is written
    // first with its continuation bit as 0x96, then 0x01.
    for (int i = 0; i < 50; ++i) text += "鱼";
    ASSERT_EQ(text.size(), 150u);
    EXPECT_EQ(core::WriteNrbfString(text),
              kHeader + Bytes({0x06, 1, 0, 0, 0, 0x96, 0x01}) + text + Bytes({0x0B}));
    EXPECT_EQ(core::ReadNrbfString(core::WriteNrbfString(text)), text);
}

class NrbfLength : public testing::TestWithParam<std::size_t> {};

TEST_P(NrbfLength, ReadsBackAcrossPrefixWidths) {
    const std::string text(GetParam(), 'x');
    EXPECT_EQ(core::ReadNrbfString(core::WriteNrbfString(text)), text);
}

// The lengths sit where the prefix grows: 127 fits one byte and 128 needs two, 16384 is the first
// to need three, and 2097152 the first to need four.
INSTANTIATE_TEST_SUITE_P(Boundaries, NrbfLength,
                         testing::Values(0u, 127u, 128u, 16383u, 16384u, 2097152u));

// The length 0x0E is 14: eight ASCII bytes plus two characters of three bytes each.
TEST(NrbfStream, ReadsAStreamBuiltFromTheFormat) {
    // Another writer may number its objects differently; root and object id agree.
    const std::string stream =
        Bytes({0x00, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}) +
        Bytes({0x06, 7, 0, 0, 0, 0x0E}) + R"({"a":"读档"})" + Bytes({0x0B});
    EXPECT_EQ(core::ReadNrbfString(stream), R"({"a":"读档"})");
}

// 300 characters give a two-byte prefix, so the cuts fall inside the header, the id, the prefix
// and the text, and finally just before the end byte.
TEST(NrbfStream, EveryCutShortStreamIsRefused) {
    const std::string stream = core::WriteNrbfString(std::string(300, 'j'));
    for (std::size_t length = 0; length < stream.size(); ++length) {
        std::string error;
        EXPECT_FALSE(core::ReadNrbfString(stream.substr(0, length), &error)) << length;
        EXPECT_FALSE(error.empty());
    }
}

class DamagedStream : public testing::TestWithParam<std::string> {};

TEST_P(DamagedStream, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(core::ReadNrbfString(GetParam(), &error));
    EXPECT_FALSE(error.empty());
}

// Each stream departs from a valid one-letter stream at one point, so each refusal tests a
// separate check in the reader.
INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedStream,
    testing::Values(
        // not a header
        Bytes({0x01}) + kHeader.substr(1) + Bytes({0x06, 1, 0, 0, 0, 1, 'a', 0x0B}),
        // version 2.0
        Bytes({0x00, 1, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF, 2, 0,   0,   0,
               0,    0, 0, 0, 0x06, 1,    0,    0,    0,    1, 'a', 0x0B}),
        // a record other than a string
        kHeader + Bytes({0x05, 1, 0, 0, 0, 1, 'a', 0x0B}),
        // the string is not the root object
        kHeader + Bytes({0x06, 2, 0, 0, 0, 1, 'a', 0x0B}),
        // a length prefix running past five bytes, and one beyond 2^31 - 1
        kHeader + Bytes({0x06, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
        kHeader + Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
        // more bytes announced than present
        kHeader + Bytes({0x06, 1, 0, 0, 0, 0x10, 'a', 0x0B}),
        // no end record, and bytes after it
        kHeader + Bytes({0x06, 1, 0, 0, 0, 1, 'a', 0x0C}),
        kHeader + Bytes({0x06, 1, 0, 0, 0, 1, 'a', 0x0B, 0x00})));
