// Whole-file reads and atomic writes.
#include "FileIO.h"

#include "Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;

TEST(FileIO, AtomicWriteReplacesOrLeavesTheOldFileWhole) {
    test::TempDir dir;
    const std::string path = dir.File("deck.tmd");
    WriteFileAtomically(path, "first");
    WriteFileAtomically(path, "second");
    EXPECT_EQ(ReadWholeFile(path), "second");
    // A folder in the way of the rename: the write fails and the old file stays.
    EXPECT_THROW(WriteFileAtomically(dir.Path().string(), "x"), TmError);
    EXPECT_EQ(ReadWholeFile(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FileIO, ErrorMessagesCarryThePathAsModelText) {
    test::TempDir dir;
    try {
        ReadWholeFile(dir.File("Événements/deck.tmd"));
        FAIL() << "a missing file must throw";
    } catch (const TmError& e) {
        // The path is UTF-8 on disk; the message is Windows-1252 like every other model text.
        EXPECT_NE(std::string(e.what()).find("\xC9v\xE9nements/deck.tmd"), std::string::npos);
    }
}
