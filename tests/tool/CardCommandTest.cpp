// tmtool card: one card of a catalogue file as a title, a spoiler, BBCode or its erratum.
#include "CardDatabase.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "CardText.h"
#include "Codec.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;

namespace {

// Each test gets a fresh temporary folder holding CardList.dat, written from lines_: card 1R1 with
// English and French titles and subtitles, fields 5 and 16 set, game text with [BOLD] and [BR]
// tags and text in field 34, plus a plain card 1C2.
class CardCommand : public ::testing::Test {
protected:
    void SetUp() override {
        lines_ = {
            CardLine({{0, "1R1"},
                      {5, "\x95"},
                      {6, "Gandalf"},
                      {7, "The Grey Wizard"},
                      {8, "Gandalf"},
                      {9, "Le Magicien Gris"},
                      {16, "X"},
                      {33, "Exert Gandalf[BOLD] to heal.[BR]Twice."},
                      {34, "Errata text[BOLD]"}}),
            CardLine({{0, "1C2"}, {6, "Elven Cloak"}}),
        };
        catalogue_ = dir_.File("CardList.dat");
        test::WriteCatalogueFile(catalogue_, lines_);
    }

    // What the model itself writes for the card, as the terminal shows it.
    std::string Expected(void (*write)(const TCardInfoItem&, std::vector<std::string>&, bool),
                         bool french) const {
        // The expected text comes from the same lines run through the given writer directly, so
        // the tool must print exactly what the model writes, each line passed through Cp1252ToUtf8
        // and ended with a newline.
        const auto list = test::MakeCatalogue(lines_);
        std::vector<std::string> lines;
        write(*list->FindByID("1R1"), lines, french);
        std::string text;
        for (const auto& line : lines) {
            text += Cp1252ToUtf8(line) + "\n";
        }
        return text;
    }

    test::TempDir dir_;
    std::vector<std::string> lines_;
    std::string catalogue_;
};

TEST_F(CardCommand, PrintsEachRenderingInUtf8) {
    struct Case {
        std::vector<std::string> options;
        std::string expected;
    };
    // No options gives the English spoiler; the English erratum appends field 34's text as stored,
    // tags included, while the French one stops after the warning.
    const Case cases[] = {
        {{"--as", "title"}, "\xE2\x80\xA2 Gandalf, The Grey Wizard\n"},
        {{"--as", "title", "--lang", "fr"}, "\xE2\x80\xA2 Gandalf, Le Magicien Gris\n"},
        {{"--as", "erratum"},
         "Warning[head][br]This card is not legal in official tournament formats.[br]"
         "Errata text[BOLD]\n"},
        {{"--as=erratum", "--lang=fr"},
         "Attention[head][br]Cette carte n'est pas autoris\xC3\xA9"
         "e en formats de tournois "
         "officiels.\n"},
        {std::vector<std::string>{}, Expected(WriteSpoiler, false)},
        {{"--as", "spoiler", "--lang", "fr"}, Expected(WriteSpoiler, true)},
        {{"--as", "bbcode"}, Expected(WriteBBCodeSpoiler, false)},
    };
    for (const auto& [options, expected] : cases) {
        std::vector<std::string> args = {"card", catalogue_, "1R1"};
        args.insert(args.end(), options.begin(), options.end());
        // SCOPED_TRACE tags any failure with the full argument list of its case.
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = test::RunTmtool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
}

TEST_F(CardCommand, TheSpoilerIsThePlainTextOfTheCard) {
    const auto run = test::RunTmtool({"card", catalogue_, "1R1"});
    EXPECT_NE(run.out.find("\xE2\x80\xA2 Gandalf, The Grey Wizard\n"), std::string::npos);
    // In the plain spoiler [BOLD] disappears and [BR] becomes a space: "Gandalf[BOLD] to
    // heal.[BR]Twice." reads "Gandalf to heal. Twice.".
    EXPECT_NE(run.out.find("Game Text: Exert Gandalf to heal. Twice.\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\n\n"); // the block ends with an empty line
}

TEST_F(CardCommand, ReportsWrongInput) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // IDs match case-sensitively, so 1r1 is unknown like 9R9 and both exit 1; a missing catalogue
    // exits 2 with its message in the --ui-lang language, and a bad --as value or a missing ID
    // also exits 2.
    const Case cases[] = {
        {{"card", catalogue_, "9R9"}, 1, "tmtool card: no card with ID 9R9\n"},
        {{"card", catalogue_, "1r1"}, 1, "tmtool card: no card with ID 1r1\n"},
        {{"card", dir_.File("none.dat"), "1R1"},
         2,
         "tmtool card: The card descriptions file is missing !\n"},
        {{"card", dir_.File("none.dat"), "1R1", "--ui-lang", "fr"},
         2,
         "tmtool card: Fichier de description des cartes absent !\n"},
        {{"card", catalogue_, "1R1", "--as", "html"}, 2, ""},
        {{"card", catalogue_}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto run = test::RunTmtool(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        // An empty expected err means stderr goes unchecked, not that it must be empty.
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err);
        }
    }
}

} // namespace
