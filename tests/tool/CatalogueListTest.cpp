// tmtool catalogue list: the source lists of the deck editor as a command-line search.
#include "CardDatabase.h"
#include "CardLines.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;

namespace {

// Ten cards packed into CardList.dat: cards from blocks 0, 1 and 2, the ring-bearer 1R2, two cards
// with S in field 17 that the shadow list shows, two sites and the One Ring, with French titles on
// most and a [BOLD] tag in Gandalf's game text.
class CatalogueList : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text = test::CatalogueText({
            CardLine({{0, "1R364"},
                      {1, "1"},
                      {2, "1"},
                      {3, "R"},
                      {4, "364"},
                      {5, "\x95"},
                      {6, "Gandalf"},
                      {7, "The Grey Wizard"},
                      {8, "Gandalf"},
                      {9, "Le Magicien Gris"},
                      {18, "COMPANION"},
                      {21, "Gandalf"},
                      {33, "Exert Gandalf[BOLD] to draw."}}),
            CardLine({{0, "1U50"},
                      {1, "1"},
                      {2, "1"},
                      {3, "U"},
                      {4, "50"},
                      {6, "Elven Cloak"},
                      {8, "Cape elfique"},
                      {18, "POSSESSION"},
                      {21, "Elven"}}),
            CardLine({{0, "2C7"},
                      {1, "2"},
                      {2, "4"},
                      {3, "C"},
                      {4, "7"},
                      {6, "\xC9owyn's Escort"},
                      {8, "Escorte d'\xC9owyn"},
                      {16, "X"},
                      {18, "ALLY"},
                      {21, "Rohan"}}),
            CardLine({{0, "0P1"},
                      {1, "0"},
                      {2, "0"},
                      {3, "P"},
                      {4, "1"},
                      {6, "Hobbit Party"},
                      {8, "F\xEAte hobbit"},
                      {18, "EVENT"},
                      {21, "Shire"}}),
            CardLine({{0, "1R2"},
                      {1, "1"},
                      {2, "1"},
                      {3, "R"},
                      {4, "2"},
                      {5, "\x95"},
                      {6, "Frodo"},
                      {7, "Son of Drogo"},
                      {8, "Frodon"},
                      {9, "Fils de Drogo"},
                      {18, "RINGBEARER"},
                      {21, "Shire"}}),
            CardLine({{0, "1C180"},
                      {4, "180"},
                      {6, "Goblin Runner"},
                      {8, "Coureur gobelin"},
                      {17, "S"},
                      {18, "MINION"},
                      {21, "Moria"}}),
            CardLine({{0, "1R127"},
                      {4, "127"},
                      {5, "\x95"},
                      {6, "Lurtz"},
                      {8, "Lurtz"},
                      {17, "S"},
                      {18, "MINION"},
                      {21, "Isengard"}}),
            CardLine(
                {{0, "1U319"}, {1, "1"}, {6, "Bag End"}, {18, "SITE1"}, {21, "Sites"}, {27, "1"}}),
            CardLine({{0, "4U355"},
                      {1, "4"},
                      {6, "Osgiliath Crossing"},
                      {18, "SITE"},
                      {21, "Sites"},
                      {27, ""}}),
            CardLine({{0, "1R1"},
                      {5, "\x95"},
                      {6, "The One Ring"},
                      {17, ""},
                      {18, "ONERING"},
                      {21, "OneRing"}}),
        });
        dat_ = dir_.File("CardList.dat");
        // Packed in-process with PackCardDatabase under the label "test" rather than through the
        // pack command.
        test::WriteBytes(dat_, PackCardDatabase(text, "test"));
    }

    // Runs "catalogue list" on the fixture catalogue followed by the given options.
    test::ToolRun List(std::vector<std::string> options) const {
        std::vector<std::string> args = {"catalogue", "list", dat_};
        args.insert(args.end(), options.begin(), options.end());
        return test::RunTmtool(args);
    }

    test::TempDir dir_;
    std::string dat_;
};

// Each case gives the exact stdout, one "ID<TAB>title" row per card, the title prefixed with "• "
// when field 5 is set and followed by ", subtitle" when the card has one.
TEST_F(CatalogueList, RowsOfTheSourceLists) {
    struct Case {
        std::vector<std::string> options;
        std::string rows;
    };
    // With no options the rows are the cards without S in field 17 whose type is neither a site
    // nor ONERING, sorted by title with accents ignored: Elven, Éowyn, Frodo, Gandalf, Hobbit.
    // --lang fr sorts by the French titles; --order Number gives 0P1, 1R2, 1U50, 1R364, 2C7,
    // comparing numbers as integers so 50 precedes 364; culttitle sorts by culture, then title, so
    // the Elven, Gandalf and Shire cards follow in that order.
    const Case cases[] = {
        {{},
         "1U50\tElven Cloak\n2C7\tÉowyn's Escort\n1R2\t• Frodo, Son of Drogo\n"
         "1R364\t• Gandalf, The Grey Wizard\n0P1\tHobbit Party\n"},
        {{"--lang", "fr"},
         "1U50\tCape elfique\n2C7\tEscorte d'Éowyn\n0P1\tFête hobbit\n"
         "1R2\t• Frodon, Fils de Drogo\n1R364\t• Gandalf, Le Magicien Gris\n"},
        {{"--order", "Number"},
         "0P1\tHobbit Party\n1R2\t• Frodo, Son of Drogo\n"
         "1U50\tElven Cloak\n1R364\t• Gandalf, The Grey Wizard\n"
         "2C7\tÉowyn's Escort\n"},
        {{"--order", "culttitle", "--block", "1"},
         "1U50\tElven Cloak\n1R364\t• Gandalf, The Grey Wizard\n1R2\t• Frodo, Son of Drogo\n"},
        // Title search: anywhere by default, subtitle included; accents and case ignored.
        {{"--title", "of"}, "1R2\t• Frodo, Son of Drogo\n"},
        {{"--title", "of", "--start"}, ""},
        {{"--title", "EOWYN", "--start"}, "2C7\tÉowyn's Escort\n"},
        {{"--title", "éow", "--lang", "fr"}, "2C7\tEscorte d'Éowyn\n"},
        {{"--number", "2"}, "1R2\t• Frodo, Son of Drogo\n"},
        {{"--culture", "Shire", "--culture", "elven"},
         "1U50\tElven Cloak\n1R2\t• Frodo, Son of Drogo\n0P1\tHobbit Party\n"},
        // The companion button also lists the ring-bearers.
        {{"--type", "COMPANION"},
         "1R2\t• Frodo, Son of Drogo\n1R364\t• Gandalf, The Grey Wizard\n"},
        {{"--type", "ally", "--type", "EVENT"}, "2C7\tÉowyn's Escort\n0P1\tHobbit Party\n"},
        {{"--block", "2", "--block", "0"}, "2C7\tÉowyn's Escort\n0P1\tHobbit Party\n"},
        {{"--format", "standard", "--exclude", "promos"},
         "1U50\tElven Cloak\n1R2\t• Frodo, Son of Drogo\n1R364\t• Gandalf, The Grey Wizard\n"},
        {{"--text", "gandalf to"}, "1R364\t• Gandalf, The Grey Wizard\n"},
        {{"--text", "[BOLD]"}, ""},
        {{"--side", "shadow"}, "1C180\tGoblin Runner\n1R127\t• Lurtz\n"},
        {{"--side", "shadow", "--culture", "Isengard", "--type", "minion"}, "1R127\t• Lurtz\n"},
        {{"--side", "sites"}, "1U319\tBag End\n4U355\tOsgiliath Crossing\n"},
        {{"--side", "sites", "--number", "1"}, "1U319\tBag End\n"},
        // With the War of the Ring block the site number does not apply.
        {{"--side", "sites", "--block", "4", "--number", "1"}, "4U355\tOsgiliath Crossing\n"},
        {{"--side", "ringbearers"}, "1R2\t• Frodo, Son of Drogo\n"},
        {{"--side", "onerings", "--lang", "fr"}, "1R1\t• Titre\n"},
    };
    // Repeated --culture, --type or --block options accept any of their values and names match
    // ignoring case; --text searches game text with tags removed, so "gandalf to" matches across
    // [BOLD] while "[BOLD]" matches nothing; the One Ring has no French title and its French row
    // reads "• Titre".
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& o : c.options) {
            shown += o + " ";
        }
        const auto run = List(c.options);
        EXPECT_EQ(run.code, 0) << shown << run.err;
        // Rows must match exactly, order included; shown names the case on failure.
        EXPECT_EQ(run.out, c.rows) << shown;
    }
}

TEST_F(CatalogueList, CustomFormat) {
    const std::string format = dir_.File("league.txt");
    // A custom format file of tab-separated, CR LF lines; with --format custom only 1U50 and 1R2,
    // the cards named on its Cards line, are listed.
    test::WriteBytes(format, "Sets\t0\r\nCards\t1\t1U50\t1R2\r\n");
    auto run = List({"--custom-format", format, "--format", "custom"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1U50\tElven Cloak\n1R2\t• Frodo, Son of Drogo\n");
    // Without the format item the allowances filter nothing.
    EXPECT_EQ(List({"--custom-format", format}).out.size(), List({}).out.size());

    // A custom format file that cannot be read exits 1 with the reading error on stderr.
    run = List({"--custom-format", dir_.File("missing.txt"), "--format", "custom"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Error reading the custom format definition file !"), std::string::npos)
        << run.err;
}

TEST_F(CatalogueList, Failures) {
    // Each exits 2 with nothing on stdout: unknown values such as order Culture, side deck or
    // block 6, --start with no --title, a culture or type that does not belong to the chosen list,
    // and options that the sites, ring-bearer and One Ring lists refuse, such as a second block,
    // site number 10 or a title search.
    const std::vector<std::vector<std::string>> usageErrors = {
        {"--order", "Culture"},
        {"--side", "deck"},
        {"--start"},
        {"--culture", "Moria"},
        {"--side", "shadow", "--type", "COMPANION"},
        {"--type", "SITE1"},
        {"--block", "6"},
        {"--number", "x2"},
        {"--format", "block"},
        {"--exclude", "commons"},
        {"--side", "sites", "--block", "5"},
        {"--side", "sites", "--block", "1", "--block", "2"},
        {"--side", "sites", "--number", "10"},
        {"--side", "sites", "--title", "bag"},
        {"--side", "ringbearers", "--text", "x"},
        {"--side", "onerings", "--block", "1"},
    };
    for (const auto& options : usageErrors) {
        const auto run = List(options);
        // The failure message shows the first two options of the case.
        EXPECT_EQ(run.code, 2) << options[0] << " " << (options.size() > 1 ? options[1] : "");
        EXPECT_TRUE(run.out.empty());
    }
    // A missing catalogue exits 2 here, where catalogue check exits 1 for the same kind of file.
    const auto missing = test::RunTmtool({"catalogue", "list", dir_.File("none.dat")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("The card descriptions file is missing !"), std::string::npos)
        << missing.err;
}

TEST_F(CatalogueList, HelpListsTheOptions) {
    // Help exits 0 and mentions --custom-format.
    const auto run = test::RunTmtool({"catalogue", "list", "--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("--custom-format"), std::string::npos);
}

} // namespace
