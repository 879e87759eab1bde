// The collection the editor changes: where changes go, the shipped file left alone, and a save
// that fails changing nothing.
#include "CollectionStore.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "Errors.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tallowmere {
namespace {

// Tests how the collection store chooses where to write and how it saves. CollectionFileToWrite
// keeps a read path that already lies inside the writable data folder and otherwise moves its file
// name into that folder. The second test loads a shipped file, applies it to a catalogue and
// expects a few things. The first Set writes a full copy into the user's folder and points
// ReadPath at it. Setting the same count again returns false. A save that fails, or a count out of
// range, throws TmError and leaves the file, the catalogue and the store's counts unchanged.
TEST(CollectionStore, ChangesGoToTheWritableDataFolder) {
    const struct {
        const char* read;
        const char* writable;
        const char* expected;
    } cases[] = {
        {"/opt/tm/Collection.txt", "/home/u/.local/share/tallowmere/",
         "/home/u/.local/share/tallowmere/Collection.txt"},
        {"/home/u/.local/share/tallowmere/Collection.txt", "/home/u/.local/share/tallowmere/",
         "/home/u/.local/share/tallowmere/Collection.txt"},
        {"/home/u/.local/share/tallowmere/imported/Collection.txt",
         "/home/u/.local/share/tallowmere",
         "/home/u/.local/share/tallowmere/imported/Collection.txt"},
        {"/portable/Collection.txt", "/portable/", "/portable/Collection.txt"},
        {"/portable-other/Collection.txt", "/portable/", "/portable/Collection.txt"},
    };
    // The fifth case shows the check is by folder, not by text: "/portable-other/" begins with the
    // letters "/portable" but is not inside "/portable/", so its file goes there. The third case
    // shows a writable folder given without a trailing slash still matches.
    for (const auto& c : cases) {
        EXPECT_EQ(CollectionFileToWrite(c.read, c.writable), c.expected) << c.read;
    }
}

TEST(CollectionStore, TheShippedFileIsCopiedOnTheFirstChangeAndAFailedSaveChangesNothing) {
    test::TempDir dir;
    const auto catalogue = test::MakeCatalogue(
        {test::CardLine({{0, "1R1"}, {6, "One"}}), test::CardLine({{0, "1R2"}, {6, "Two"}})});
    TCardInfoItem* one = catalogue->FindByID("1R1");
    std::filesystem::create_directories(dir.File("program"));
    std::filesystem::create_directories(dir.File("user"));
    const std::string shipped = dir.File("program/Collection.txt");
    const std::string own = dir.File("user/Collection.txt");
    test::WriteBytes(shipped, "1R1\t1\nOLD7\t2\n");
    TCollectionStore store(shipped, own);
    store.Load();
    store.File().ApplyTo(*catalogue);
    EXPECT_EQ(one->CollectionQuantity, 1);

    EXPECT_TRUE(store.Set({{one, 3}}));
    EXPECT_EQ(test::ReadBytes(shipped), "1R1\t1\nOLD7\t2\n");
    EXPECT_EQ(test::ReadBytes(own), "1R1\t3\nOLD7\t2\n");
    EXPECT_EQ(store.ReadPath(), own);
    EXPECT_EQ(one->CollectionQuantity, 3);
    // False means nothing changed: the count is already 3.
    EXPECT_FALSE(store.Set({{one, 3}}));

    // A file nobody may write: the save fails, the old file and the count stay.
    ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
    // Neither change of this call is applied when the save fails, so 1R2 stays at 0 below.
    EXPECT_THROW(store.Set({{one, 4}, {catalogue->FindByID("1R2"), 1}}), TmError);
    EXPECT_EQ(test::ReadBytes(own), "1R1\t3\nOLD7\t2\n");
    EXPECT_EQ(one->CollectionQuantity, 3);
    EXPECT_EQ(catalogue->FindByID("1R2")->CollectionQuantity, 0);
    EXPECT_EQ(store.File().Count("1R1"), 3);
    // Counts a person cannot own are refused before anything is written.
    ASSERT_EQ(::chmod(own.c_str(), 0644), 0);
    // The file is writable again here, so an unchanged file shows the bad count was refused before
    // any save.
    EXPECT_THROW(store.Set({{one, -1}}), TmError);
    EXPECT_THROW(store.Set({{one, kMaxOwnedCopies + 1}}), TmError);
    EXPECT_EQ(test::ReadBytes(own), "1R1\t3\nOLD7\t2\n");
}

} // namespace
} // namespace tallowmere
