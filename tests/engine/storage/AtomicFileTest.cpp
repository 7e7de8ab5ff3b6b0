/*
 * Exercises whole-file reading and atomic replacement in a temporary folder. WriteFileAtomically
 * goes through a temporary file beside the target and renames it into place, so the tests look
 * both at the target's content and for a leftover ".tmp". Failures come from an injected fault at
 * each write stage and from one genuine rename error; in both the earlier content must survive.
 * EnsureDirectory, which creates nested folders, is checked with unusual paths at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/detail/AtomicFileFaults.h"
#include "tests/engine/storage/TempFolder.h"

using engine::detail::AtomicWriteStage;

// None of the folders a, b and c exists beforehand, so the write has to create them.
TEST(AtomicFile, WritesCreatesFoldersAndReplaces) {
    testutil::TempFolder folder;
    const std::string path = folder.File("a/b/c/data.bin");
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "x".
    const std::string binary("x\0y\n\xff", 5);

    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(path, binary, &error)) << error;
    EXPECT_EQ(engine::ReadWholeFile(path), binary);

    ASSERT_TRUE(engine::WriteFileAtomically(path, "second"));
    EXPECT_EQ(engine::ReadWholeFile(path), "second");
    ASSERT_TRUE(engine::WriteFileAtomically(path, ""));
    // An empty file reads as an empty text, which is different from the nullopt of a missing file.
    EXPECT_EQ(engine::ReadWholeFile(path), "");
    EXPECT_FALSE(engine::PathExists(path + ".tmp"));
}

TEST(AtomicFile, ReadsLargeFilesWhole) {
    testutil::TempFolder folder;
    // One mebibyte of the same letter with a single odd byte: a lost piece changes the length, and
    // a piece read out of place moves the mark.
    std::string big(1 << 20, 'q');
    big[12345] = '!';
    folder.Write("big", big);
    EXPECT_EQ(folder.Read("big"), big);
}

TEST(AtomicFile, MissingOrUnreadableGivesNothing) {
    testutil::TempFolder folder;
    EXPECT_EQ(engine::ReadWholeFile(folder.File("none")), std::nullopt);
    EXPECT_FALSE(engine::PathExists(folder.File("none")));
    // A folder exists but is not a readable file.
    ASSERT_TRUE(engine::EnsureDirectory(folder.File("dir")));
    EXPECT_EQ(engine::ReadWholeFile(folder.File("dir")), std::nullopt);
    EXPECT_TRUE(engine::PathExists(folder.File("dir")));
}

class AtomicFileFailure : public ::testing::TestWithParam<AtomicWriteStage> {};

// Whatever step fails, the old content stays whole and no temporary file is left.
TEST_P(AtomicFileFailure, KeepsTheOldContent) {
    testutil::TempFolder folder;
    const std::string path = folder.File("save.json");
    folder.Write("save.json", "old content");

    // Arms a single failure for the next write; it has to be set after the old content is in
    // place, or that write could use it up.
    engine::detail::FailNextAtomicWriteAt(GetParam());
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(path, "new content", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Read("save.json"), "old content");
    EXPECT_FALSE(engine::PathExists(path + ".tmp"));

    // The fault is used up; the next write goes through.
    EXPECT_TRUE(engine::WriteFileAtomically(path, "new content"));
    EXPECT_EQ(folder.Read("save.json"), "new content");
}

// The stages run in the order of a write, from opening the temporary file to the rename.
INSTANTIATE_TEST_SUITE_P(EachStage, AtomicFileFailure,
                         ::testing::Values(AtomicWriteStage::Open, AtomicWriteStage::Write,
                                           AtomicWriteStage::Sync, AtomicWriteStage::Rename));

TEST(AtomicFile, RealRenameFailureKeepsTheTarget) {
    // A non-empty folder cannot be replaced by a file: a genuine rename failure.
    testutil::TempFolder folder;
    const std::string path = folder.File("target");
    // Writing a file below "target" creates "target" itself as a folder that is not empty.
    ASSERT_TRUE(engine::WriteFileAtomically(path + "/inside", "kept"));
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(path, "file", &error));
    // The message must name the path, so that a logged error can be traced to its file.
    EXPECT_NE(error.find("target"), std::string::npos) << error;
    EXPECT_EQ(engine::ReadWholeFile(path + "/inside"), "kept");
    EXPECT_FALSE(engine::PathExists(path + ".tmp"));
}

TEST(AtomicFile, EnsureDirectoryHandlesOddPaths) {
    testutil::TempFolder folder;
    EXPECT_TRUE(engine::EnsureDirectory(folder.File("x//y/z/")));
    // A folder that already exists counts as success, even when it was first made through a path
    // with doubled slashes.
    EXPECT_TRUE(engine::EnsureDirectory(folder.File("x/y/z")));
    EXPECT_FALSE(engine::EnsureDirectory(""));
    folder.Write("plain", "file");
    // A plain file can neither pass for a folder nor have one created below it.
    EXPECT_FALSE(engine::EnsureDirectory(folder.File("plain")));
    EXPECT_FALSE(engine::EnsureDirectory(folder.File("plain/below")));
}
