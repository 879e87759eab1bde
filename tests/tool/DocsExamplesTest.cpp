// The user documentation of the hand-made files (docs/) and its examples are loaded as the
// programs load them, so that the pages cannot drift from the code: every code of the card
// vocabulary is documented, the example catalogue packs and checks clean, the walked-through
// line reads as the page says, and the side files, custom format and deck do what their pages
// promise.
#include "CardInfoList.h"
#include "CardVocabulary.h"
#include "Codec.h"
#include "CustomFormat.h"
#include "DeckList.h"
#include "Markup.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tallowmere;

namespace {

std::string DocsPath(std::string_view name) {
    // TALLOWMERE_DOCS_DIR is a compile-time definition naming the documentation folder. Names are
    // joined to it with "/", and subfolders such as "examples/" are written into the name.
    return std::string(TALLOWMERE_DOCS_DIR) + "/" + std::string(name);
}

std::string Page(std::string_view name) {
    return test::ReadBytes(DocsPath(name));
}

// The page shows the example file as it is, TABs included (with the page's LF line ends).
bool ShowsExample(std::string_view page, std::string_view example) {
    // Example files are read as CP1252 bytes and converted, because the pages are UTF-8.
    std::string text = Cp1252ToUtf8(test::ReadBytes(DocsPath(example)));
    // Each pass erases only the '\r' of the first CRLF left, turning it into LF. Then the whole
    // converted file must appear unchanged somewhere in the page.
    for (std::size_t crlf; (crlf = text.find("\r\n")) != std::string::npos;) {
        text.erase(crlf, 1);
    }
    return Page(page).find(text) != std::string::npos;
}

std::unique_ptr<TCardInfoList> ExampleCatalogue() {
    auto catalogue = std::make_unique<TCardInfoList>();
    // The example catalogue is loaded from its TSV lines directly, without packing. Each test that
    // needs it gets a fresh instance, so side files loaded in one test do not reach another.
    catalogue->LoadCatalogueLines(SplitLines(test::ReadBytes(DocsPath("examples/catalogue.tsv"))));
    return catalogue;
}

const TCardInfoItem& Card(const TCardInfoList& catalogue, const char* id) {
    const TCardInfoItem* card = catalogue.FindByID(id);
    // Throws instead of returning null, so a card missing from the example fails the test with its
    // ID rather than dereferencing a null pointer.
    if (card == nullptr) {
        throw std::runtime_error(std::string("no card ") + id + " in the example catalogue");
    }
    return *card;
}

TEST(DocsCatalogue, TheExamplePacksAndChecksWithoutAnUnknownCode) {
    test::TempDir dir;
    const std::string dat = dir.File("CardList.dat");
    // The pack step writes CardList.dat, and the check step then reads that packed file. This is a
    // different path from ExampleCatalogue's direct load.
    auto run = test::RunTmtool(
        {"catalogue", "pack", DocsPath("examples/catalogue.tsv"), dat, "--label", "Example"});
    ASSERT_EQ(run.code, 0) << run.err;
    run = test::RunTmtool({"catalogue", "check", dat});
    EXPECT_EQ(run.code, 0) << run.err;
    // Only the summary: no rejected line, no unknown code.
    EXPECT_EQ(run.out, "11 cards loaded, 0 lines rejected\n");
}

TEST(DocsCatalogue, TheWalkedThroughLineReadsAsThePageSays) {
    const auto catalogue = ExampleCatalogue();
    // Eleven cards, the same figure as in the pack-and-check summary line.
    ASSERT_EQ(catalogue->Count(), 11);
    const TCardInfoItem& gandalf = Card(*catalogue, "1R364");

    // The page shows the very line of the example file, tabs drawn as arrows.
    std::string line;
    // Keeps the example line that starts with "1R364" followed by a tab. If several lines did, the
    // last one would win.
    for (const std::string& l : SplitLines(test::ReadBytes(DocsPath("examples/catalogue.tsv")))) {
        if (l.rfind("1R364\t", 0) == 0) {
            line = Cp1252ToUtf8(l);
        }
    }
    std::string drawn;
    // Each tab becomes the three-byte UTF-8 arrow, and every other byte is copied as it is. The
    // page must therefore show the line exactly, with arrows where the tabs were.
    for (const char c : line) {
        drawn += c == '\t' ? std::string("\xE2\x86\x92") : std::string(1, c); // →
    }
    EXPECT_NE(Page("catalogue.md").find(drawn), std::string::npos) << drawn;

    // Each field read from the line is compared with what catalogue.md says about it. Codes are
    // compared through the same parsers the loader uses.
    EXPECT_EQ(gandalf.Block, 1);
    EXPECT_EQ(gandalf.Serie, 1);
    EXPECT_EQ(gandalf.Rarity, TRarity::Rare);
    EXPECT_EQ(gandalf.Number, 364);
    EXPECT_TRUE(gandalf.IsUnique());
    EXPECT_EQ(gandalf.TitleVO, "Gandalf");
    EXPECT_EQ(gandalf.SubtitleVF, "Le Magicien Gris");
    EXPECT_TRUE(gandalf.ExpandedRList);
    EXPECT_FALSE(gandalf.ExpandedXList || gandalf.StandardXList || gandalf.NotLegal);
    EXPECT_EQ(gandalf.Side, TCardSide::FP);
    EXPECT_EQ(gandalf.CardType, StrToCardType("COMPANION"));
    EXPECT_EQ(gandalf.SubTypes, StrToSubTypes("MAIA\\WIZARD"));
    EXPECT_EQ(gandalf.TitleGroup, 5);
    EXPECT_EQ(gandalf.Culture, TCulture::Gandalf);
    EXPECT_EQ(gandalf.CostValue, 4);
    EXPECT_EQ(gandalf.StrengthValue, 7);
    EXPECT_EQ(gandalf.VitalityValue, 4);
    EXPECT_EQ(gandalf.Signet, TSignet::None);
    EXPECT_EQ(gandalf.Phases, StrToPhases("FEL"));
    EXPECT_TRUE(gandalf.HasErratumVO);
    EXPECT_TRUE(gandalf.HasErratumVF);
    EXPECT_EQ(gandalf.Abilities, StrToAbilities("CostReduction"));
    EXPECT_EQ(gandalf.ApprenticeName, "Gandalf, The Grey Wizard");
    EXPECT_EQ(gandalf.StoreCardID, "50017");
    EXPECT_EQ(MarkupToPlainText(gandalf.GameTextVO),
              "Fellowship: Spot Gandalf to make the next [gandalf] event cost (1) less.");

    // The other cards the page names: a ring-bearer, an unnumbered site, a French accent.
    EXPECT_EQ(Card(*catalogue, "1R290").Signet, StrToSignet("R10"));
    // Counts the ring-bearers in the whole catalogue; 1R290 is expected to be the only one.
    EXPECT_EQ(catalogue->RingBearerCardCount(), 1);
    EXPECT_TRUE(Card(*catalogue, "11U232").Unnumbered);
    EXPECT_EQ(Card(*catalogue, "1U319").SiteNumber, 1);
    // TitleVO is kept in CP1252, so it is converted before being compared with the UTF-8 literal.
    EXPECT_EQ(Cp1252ToUtf8(Card(*catalogue, "1U231").TitleVO), "Úlairë Enquëa");
}

// A code as the page writes it: in backticks, in UTF-8.
bool Documented(const std::string& page, const std::string& cp1252Code) {
    // Only a code written in backticks counts, so a code that appears only inside ordinary prose
    // does not pass as documented.
    return page.find("`" + Cp1252ToUtf8(cp1252Code) + "`") != std::string::npos;
}

TEST(DocsCatalogue, EveryCodeOfTheVocabularyIsDocumented) {
    const std::string page = Page("catalogue.md");
    std::vector<std::string> codes;
    // Most loops start at value 1, culture starts at 0 and signet at 2. The values below each
    // start are not required to appear on the page.
    for (int v = 1; v < kCardSideCount; ++v) {
        codes.push_back(CardSideCode(static_cast<TCardSide>(v)));
    }
    for (int v = 1; v < kCardTypeCount; ++v) {
        codes.push_back(CardTypeCode(static_cast<TCardType>(v)));
    }
    for (int v = 1; v < kCardSubTypeCount; ++v) {
        codes.push_back(CardSubTypeCode(static_cast<TCardSubType>(v)));
    }
    for (int v = 0; v < kCultureCount; ++v) {
        codes.push_back(CultureCode(static_cast<TCulture>(v)));
    }
    for (int v = 1; v < kRarityCount; ++v) {
        codes.push_back(RarityCode(static_cast<TRarity>(v)));
    }
    for (int v = 2; v < kSignetCount; ++v) {
        codes.push_back(SignetCode(static_cast<TSignet>(v)));
    }
    for (int v = 1; v < kKeywordCount; ++v) {
        codes.push_back(KeywordCode(static_cast<TKeyword>(v)));
    }
    for (int v = 1; v < kPhaseCount; ++v) {
        codes.push_back(PhaseCode(static_cast<TPhase>(v)));
    }
    for (int v = 1; v < kAbilityCount; ++v) {
        codes.push_back(AbilityCode(static_cast<TAbility>(v)));
    }
    for (int v = 1; v < kMarkupTagCount; ++v) {
        // Markup tags are checked as the page writes them, with their square brackets.
        codes.push_back("[" + MarkupTagName(static_cast<TMarkupTag>(v)) + "]");
    }
    for (const std::string& code : codes) {
        EXPECT_TRUE(Documented(page, code)) << Cp1252ToUtf8(code);
    }
    // The custom format's own spelling of the premium rarity.
    EXPECT_TRUE(Documented(Page("custom-format.md"), CustomRarityCode(TRarity::Premium)));
}

TEST(DocsSideFiles, TheExamplesSetQuantitiesAndPictures) {
    const auto catalogue = ExampleCatalogue();
    // The collection and the picture index are loaded on top of the catalogue. A card missing from
    // the collection keeps quantity 0, and a card with no listed picture keeps an empty ImageFile.
    catalogue->LoadCollection(DocsPath("examples/Collection.txt"));
    catalogue->LoadImageIndex(DocsPath("examples/CardImages.txt"));
    EXPECT_EQ(Card(*catalogue, "1R364").CollectionQuantity, 2);
    EXPECT_EQ(Card(*catalogue, "1R165").CollectionQuantity, 3);
    EXPECT_EQ(Card(*catalogue, "1R1").CollectionQuantity, 0); // not listed
    EXPECT_EQ(Card(*catalogue, "1R364").ImageFile, "pictures/fotr/1R364.jpg");
    EXPECT_EQ(Card(*catalogue, "1R89").ImageFile, "");
    EXPECT_TRUE(ShowsExample("side-files.md", "examples/Collection.txt"));
    EXPECT_TRUE(ShowsExample("side-files.md", "examples/CardImages.txt"));
}

TEST(DocsCustomFormat, TheExampleForbidsWhatThePageSays) {
    const auto catalogue = ExampleCatalogue();
    TCustomFormatState state;
    // LoadCustomFormat fills the state and also sets each card's MaxCopies in the catalogue that
    // it is given.
    LoadCustomFormat(*catalogue, DocsPath("examples/custom-format.txt"), state);
    EXPECT_EQ(state.Title, "Fellowship league");
    EXPECT_EQ(state.Comments.size(), 2u);
    EXPECT_EQ(state.MaxPerTitle, 3);
    EXPECT_EQ(Card(*catalogue, "1R364").MaxCopies, 4); // block 1
    EXPECT_EQ(Card(*catalogue, "1R89").MaxCopies, 1);
    EXPECT_EQ(Card(*catalogue, "1U231").MaxCopies, 2);
    EXPECT_EQ(Card(*catalogue, "11U232").MaxCopies, 0); // block 4
    EXPECT_TRUE(ShowsExample("custom-format.md", "examples/custom-format.txt"));
}

TEST(DocsDeckFile, TheExampleLoadsAndIsWrittenBackByteForByte) {
    const auto catalogue = ExampleCatalogue();
    TDeckList deck;
    // Card IDs are resolved against the example catalogue, which is why the checks below compare
    // pointers with that catalogue's own items.
    deck.LoadFromFile(DocsPath("examples/deck.tmd"), *catalogue);
    EXPECT_EQ(deck.RingBearer, &Card(*catalogue, "1R290"));
    EXPECT_EQ(deck.OneRing(), &Card(*catalogue, "1R1"));
    EXPECT_EQ(deck.GetSite(1), &Card(*catalogue, "1U319"));
    EXPECT_EQ(deck.GetSite(3), nullptr);
    EXPECT_EQ(deck.GetSite(6), &Card(*catalogue, "11U232")); // an unnumbered site fits any slot
    EXPECT_EQ(deck.EventDate,
              std::chrono::year_month_day(std::chrono::year(2024), std::chrono::month(9),
                                          std::chrono::day(21)));
    ASSERT_EQ(deck.FreePeople.Count(), 3);
    // Items(2) is the third Free Peoples line, the one expected to hold two copies.
    EXPECT_EQ(deck.FreePeople.Items(2).Quantity, 2);
    ASSERT_EQ(deck.Shadow.Count(), 3);
    EXPECT_EQ(deck.Shadow.TotalQuantity(), 6);
    EXPECT_EQ(deck.Notes.size(), 2u);
    EXPECT_EQ(deck.ScratchPad.Count(), 1);
    // Exactly what the program writes, comments included.
    EXPECT_EQ(deck.SaveToBytes(), test::ReadBytes(DocsPath("examples/deck.tmd")));
    EXPECT_TRUE(ShowsExample("deck-file.md", "examples/deck.tmd"));
}

} // namespace
