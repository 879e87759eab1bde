// tmtool collection, driven through the tool's entry point: the file it writes, its messages and
// its exit codes.
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;
using test::RunTmtool;

// Four catalogue lines; field 0 is the ID that FindByID and the collection file use and field 6
// the title the tool prints. 1C10 and 2C10 are two printings of the same title, Scout, which is
// what the --by-title case counts together.
std::vector<std::string> CatalogueLines() {
    return {
        CardLine({{0, "1R2"}, {6, "Frodo"}, {18, "RINGBEARER"}, {20, "1"}}),
        CardLine({{0, "1C10"}, {6, "Scout"}, {20, "2"}}),
        CardLine({{0, "2C10"}, {6, "Scout"}, {20, "2"}}),
        CardLine({{0, "1C11"}, {6, "Archer"}, {20, "3"}}),
    };
}

class CollectionCommand : public ::testing::Test {
protected:
    // Each test starts from a catalogue file and a CRLF collection. The collection holds GONE1, an
    // ID that is not in the catalogue: show prints it with "?" as its title, and set and add keep
    // its line.
    void SetUp() override {
        test::WriteCatalogueFile(dir_.File("CardList.dat"), CatalogueLines());
        test::WriteBytes(collection(), "1R2\t1\r\nGONE1\t4\r\n");
    }
    std::string collection() const { return dir_.File("Collection.txt"); }
    // Only the catalogue is named on the command line. The tests expect the tool to read and
    // rewrite Collection.txt in the catalogue's folder.
    test::ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), "collection");
        args.push_back("--catalogue");
        args.push_back(dir_.File("CardList.dat"));
        return RunTmtool(args);
    }
    // Builds a deck that has only Free Peoples cards, using a catalogue made in memory from the
    // same lines, so the IDs match the file the tool reads. It saves the deck in the temporary
    // folder and returns its path.
    std::string Deck(const std::string& name,
                     const std::vector<std::pair<const char*, int>>& cards) {
        const auto catalogue = test::MakeCatalogue(CatalogueLines());
        TDeckList deck;
        for (const auto& [id, copies] : cards) {
            TDeckList::SetQuantity(deck.FreePeople, catalogue->FindByID(id), copies);
        }
        deck.SaveToFile(dir_.File(name));
        return dir_.File(name);
    }
    test::TempDir dir_;
};

TEST_F(CollectionCommand, ShowSetAndAddKeepTheFileAndSayWhatWentWrong) {
    // One line per collection entry, in file order: count, ID and title, separated by tabs.
    auto run = Run({"show"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "1\t1R2\tFrodo\n4\tGONE1\t?\n");

    // The cases run in order, and each starts from the file the one before left. After a rejected
    // command (code 2) the file must stay byte for byte the same. A new ID is appended at the end,
    // and setting 0 keeps the line with a count of 0.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* file;
        const char* err;
    } cases[] = {
        {{"set", "1C10", "3"}, 0, "1R2\t1\r\nGONE1\t4\r\n1C10\t3\r\n", ""},
        {{"set", "1R2", "0"}, 0, "1R2\t0\r\nGONE1\t4\r\n1C10\t3\r\n", ""},
        {{"set", "NOPE", "1"}, 2, "1R2\t0\r\nGONE1\t4\r\n1C10\t3\r\n", "no card has the ID NOPE"},
        {{"set", "1C10", "1000"}, 2, "1R2\t0\r\nGONE1\t4\r\n1C10\t3\r\n", "0 to 999"},
        {{"set", "1C10"}, 2, "1R2\t0\r\nGONE1\t4\r\n1C10\t3\r\n", "set takes"},
        {{"frobnicate"}, 2, "1R2\t0\r\nGONE1\t4\r\n1C10\t3\r\n", "unknown collection command"},
    };
    // For the successful cases err is "", and find("") returns 0, so any standard error passes.
    for (const auto& c : cases) {
        run = Run(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0] << run.err;
        EXPECT_EQ(test::ReadBytes(collection()), c.file) << c.args[0];
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }

    // Traced: "2x Archer" appends 1C11 with 2, and "1 Frodo" takes 1R2 from 0 to 1. "Scout (2C10)"
    // has no count, counts as one and goes to the printing in brackets, so 1C10 stays at 3 and
    // 2C10 is appended with 1. The unknown line is reported but does not stop the rest from being
    // saved.
    test::WriteBytes(dir_.File("list.txt"), "2x Archer\n1 Frodo\nScout (2C10)\nNo such card\n");
    run = Run({"add", dir_.File("list.txt")});
    EXPECT_EQ(run.code, 1); // a line left out
    EXPECT_NE(run.err.find("No such card"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(collection()),
              "1R2\t1\r\nGONE1\t4\r\n1C10\t3\r\n2C10\t1\r\n1C11\t2\r\n");
    // A list file that cannot be read gives code 2, not 1.
    run = Run({"add", dir_.File("missing.txt")});
    EXPECT_EQ(run.code, 2);
}

TEST_F(CollectionCommand, NeedSaysWhatEachDeckAndAllTogetherLack) {
    // The collection has three of 1C10, one of its reprint 2C10 and one Archer.
    test::WriteBytes(collection(), "1C10\t3\r\n2C10\t1\r\n1C11\t1\r\n");
    const std::string a = Deck("a.tmd", {{"1C10", 3}});
    const std::string b = Deck("b.tmd", {{"1C10", 1}, {"1C11", 1}});

    // One block per deck: a heading, a tab-separated table and a Total row whose ID column is
    // empty.
    auto run = Run({"need", a});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "== " + a +
                           " ==\nNeeded\tOwned\tMissing\tID\tTitle\n3\t3\t0\t1C10\tScout\n" +
                           "3\t3\t0\t\tTotal\n");

    // Alone, deck a needs 3 Scouts and 3 are owned. Together with b it needs 3 + 1 = 4, so 1 is
    // missing and the exit code is 1.
    run = Run({"need", a, b, "--together"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find(a + "\tbuildable alone\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("4\t3\t1\t1C10\tScout\n"), std::string::npos) << run.out;
    // Every printing of the title together: the reprint makes up the fourth copy.
    run = Run({"need", a, b, "--together", "--by-title"});
    EXPECT_EQ(run.code, 0) << run.out;

    // A deck file that does not exist is an input error, code 2.
    run = Run({"need", dir_.File("none.tmd")});
    EXPECT_EQ(run.code, 2);
}

} // namespace
} // namespace tallowmere
