// The community's card data files as a catalogue: every card read right, errata folded into the
// card they amend, and every card left out reported with its file, line and reason.
#include "CardDataImport.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "ImportedGameText.h"
#include "ImportedVocabulary.h"
#include "TestSupport.h"
#include "TextUtil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

// Lists the card data files of the test folder in the order FindCardDataFiles returns them; the
// order test reverses that list.
std::vector<std::string> FixtureFiles() {
    return FindCardDataFiles({test::TestDataPath("carddata/cards")});
}

// The import runs once for the whole suite, and the catalogue text it produces is loaded into a
// list that every TEST_F shares. The objects are heap statics so they live from SetUpTestSuite
// until TearDownTestSuite deletes them.
class CardDataImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        result_ = new TCardImportResult(ImportCardDataFiles(FixtureFiles()));
        catalogue_ = new TCardInfoList;
        // Tests see the cards only through the catalogue text the import produced, read back into
        // a list.
        catalogue_->LoadCatalogueLines(SplitLines(result_->catalogueText));
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        delete result_;
    }

    // Throws instead of returning null, so a missing ID fails the test with the ID in the message
    // instead of being dereferenced.
    static const TCardInfoItem& Card(const std::string& id) {
        const TCardInfoItem* card = catalogue_->FindByID(id);
        if (!card) {
            throw std::runtime_error("no card " + id);
        }
        return *card;
    }

    static TCardImportResult* result_;
    static TCardInfoList* catalogue_;
};

TCardImportResult* CardDataImport::result_ = nullptr;
TCardInfoList* CardDataImport::catalogue_ = nullptr;

// Returns the text after the last '/'. For a path with no '/', npos + 1 wraps to 0 and the whole
// path is returned.
std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

TEST_F(CardDataImport, EveryCardOfTheFilesLoadsWithItsFields) {
    struct Case {
        const char* id;
        int block;
        int serie;
        int number;
        const char* title;
        const char* subtitle;
        TCulture culture;
        TCardType type;
        TCardSide side;
        const char* cost;
        const char* strength;
        const char* vitality;
        TSignet signet;
    };
    // These helpers count from the first enumerator of each signet run and rely on the enumerators
    // being consecutive; for example, site(4) is SiteNumber1 plus 3.
    const auto site = [](int n) {
        return static_cast<TSignet>(static_cast<int>(TSignet::SiteNumber1) + n - 1);
    };
    const auto resistance = [](int n) {
        return static_cast<TSignet>(static_cast<int>(TSignet::Resistance1) + n - 1);
    };
    const auto bearer = [](int n) {
        return static_cast<TSignet>(static_cast<int>(TSignet::BearerResistance1) + n - 1);
    };
    const Case cases[] = {
        {"0P57", 0, 0, 57, "Gandalf", "Promotional Wanderer", TCulture::Gandalf,
         TCardType::Companion, TCardSide::FP, "4", "6", "4", resistance(6)},
        {"1R165", 1, 1, 165, "Cave Troll of Moria", "Scourge of the Black Pit", TCulture::Moria,
         TCardType::Minion, TCardSide::Shadow, "10", "15", "4", site(4)},
        {"1R290", 1, 1, 290, "Frodo", "Son of Drogo", TCulture::Shire, TCardType::RingBearer,
         TCardSide::FP, "0", "3", "4", bearer(10)},
        {"1R313", 1, 1, 313, "Sting", "", TCulture::Shire, TCardType::Possession, TCardSide::FP,
         "1", "", "", TSignet::None},
        {"1U319", 1, 1, 319, "Bag End", "", TCulture::Sites, TCardType::Site1, TCardSide::None, "0",
         "", "", site(1)},
        {"1C321", 1, 1, 321, "Lake-town Merchant", "", TCulture::Unknown, TCardType::Ally,
         TCardSide::FP, "1", "2", "2", TSignet::None},
        {"1R364", 1, 1, 364, "Gandalf", "The Grey Wizard", TCulture::Gandalf, TCardType::Companion,
         TCardSide::FP, "4", "7", "4", TSignet::Gandalf},
        {"V1R52", 0, 101, 52, "Aragorn", "Heir of the Realms", TCulture::Gondor,
         TCardType::Companion, TCardSide::FP, "4", "8", "4", TSignet::Aragorn},
        // Its collector number repeats V1R52's: the card key numbers it.
        {"V1R53", 0, 101, 53, "Aragorn Again", "", TCulture::Unknown, TCardType::Companion,
         TCardSide::None, "", "", "", TSignet::None},
        {"V2_5", 0, 102, 5, "Westfold Lookout", "", TCulture::Rohan, TCardType::Condition,
         TCardSide::FP, "1", "", "", TSignet::None},
        {"V3_19", 0, 103, 19, "Eowyn", "Bearer of Resolve", TCulture::Rohan, TCardType::RingBearer,
         TCardSide::FP, "2", "6", "3", bearer(7)},
    };
    // The count is asserted first because the loop indexes cases[i] by catalogue position.
    ASSERT_EQ(catalogue_->Count(), static_cast<int>(std::size(cases)));
    // Errata and skipped keys are not cards, so the import's card count must equal the number of
    // catalogue entries.
    EXPECT_EQ(result_->cardCount, catalogue_->Count());
    for (int i = 0; i < catalogue_->Count(); ++i) {
        const Case& c = cases[i];
        const TCardInfoItem& card = *catalogue_->Items(i);
        SCOPED_TRACE(c.id);
        // Cases are listed in catalogue order: the promo of set 0 first, then set 1, then the
        // virtual sets numbered 101 to 103.
        EXPECT_EQ(card.ID, c.id); // ordered by set and number
        EXPECT_EQ(card.Block, c.block);
        EXPECT_EQ(card.Serie, c.serie);
        EXPECT_EQ(card.Number, c.number);
        EXPECT_EQ(card.TitleVO, c.title);
        EXPECT_EQ(card.SubtitleVO, c.subtitle);
        EXPECT_EQ(card.Culture, c.culture);
        EXPECT_EQ(card.CardType, c.type);
        EXPECT_EQ(card.Side, c.side);
        EXPECT_EQ(card.Cost, c.cost);
        EXPECT_EQ(card.Strength, c.strength);
        EXPECT_EQ(card.Vitality, c.vitality);
        EXPECT_EQ(card.Signet, c.signet);
    }
}

TEST_F(CardDataImport, DerivedFieldsFollowTheCard) {
    const TCardInfoItem& frodo = Card("1R290");
    EXPECT_TRUE(frodo.IsUnique());
    EXPECT_EQ(frodo.TypeLineVO, "Shire Companion - Hobbit");
    EXPECT_EQ(frodo.TypeLineVF, "Compagnon Comt\xE9 - Hobbit");
    EXPECT_TRUE(frodo.Keywords.Empty()); // "Can Start With Ring" made it the ring-bearer

    const TCardInfoItem& sting = Card("1R313");
    EXPECT_EQ(sting.StrengthBonus, "+2");
    EXPECT_EQ(sting.TypeLineVO, "Shire Possession - Hand weapon");

    const TCardInfoItem& troll = Card("1R165");
    EXPECT_EQ(troll.Keywords.Count(), 2u);

    const TCardInfoItem& merchant = Card("1C321");
    EXPECT_EQ(merchant.TypeLineVO, "Ally - Home 3F - Man");
    EXPECT_EQ(merchant.Keywords.Count(), 2u); // "Toil 2" is our Toil

    EXPECT_EQ(Card("1U319").TypeLineVO, "Site 1");
    EXPECT_EQ(Card("1R364").Phases.Count(), 1u);

    // One title group per title: two printings of Gandalf share theirs.
    EXPECT_EQ(Card("1R364").TitleGroup, Card("0P57").TitleGroup);
    // Different titles must give different groups.
    EXPECT_NE(Card("1R364").TitleGroup, Card("1R290").TitleGroup);
}

// Both forms of errata: a variant naming its parent, and a card of an errata set repeating the
// original's collector number. The card keeps its printed values; its erratum says what changed.
TEST_F(CardDataImport, GameTextAndErrataBecomeCardMarkup) {
    const TCardInfoItem& frodo = Card("1R290");
    EXPECT_EQ(frodo.GameTextVO,
              "Fellowship:[BOLD] Exert Frodo to heal a [SHI] ally.[BR]Skirmish: add [1][COMMA] "
              "spot [NORM]two[ITALIC] hobbits & win.");
    // The card keeps its printed Strength of 3; the new value appears only in the erratum text.
    EXPECT_EQ(frodo.Strength, "3");
    // The erratum text is a heading, the changed values, then the new game text. The French
    // version translates the heading and labels but keeps the game text as it is.
    EXPECT_EQ(frodo.ErratumVO, "Erratum[head][BR]Strength 4, Resistance 9[BOLD][BR]Fellowship:"
                               "[BOLD] Exert Frodo to heal an ally.");
    EXPECT_EQ(frodo.ErratumVF, "Correction[head][BR]Force 4, R\xE9sistance 9[BOLD][BR]Fellowship:"
                               "[BOLD] Exert Frodo to heal an ally.");
    const TCardInfoItem& sting = Card("1R313");
    EXPECT_EQ(sting.StrengthBonus, "+2");
    EXPECT_EQ(sting.ErratumVO, "Erratum[head][BR]Strength +3[BOLD][BR]Bearer must be a Hobbit."
                               "[BR]Skirmish:[BOLD] Exert bearer.");
    EXPECT_TRUE(sting.HasErratumVO);
    EXPECT_TRUE(sting.HasErratumVF);
    EXPECT_FALSE(Card("1R364").HasErratumVO);
    EXPECT_FALSE(Card("V3_19").HasErratumVO); // its own parent: the card itself
    // One erratum of each form.
    EXPECT_EQ(result_->errataCount, 2);
}

TEST_F(CardDataImport, EveryCardKeyIsACardAnErratumOrSkipped) {
    // Every key in the files ends up in exactly one bucket: 11 cards + 2 errata + 5 skipped = 18.
    EXPECT_EQ(result_->cardKeyCount, 18); // the unreadable file's one key included
    EXPECT_EQ(result_->skippedKeyCount, 5);
    EXPECT_EQ(result_->cardKeyCount,
              result_->cardCount + result_->errataCount + result_->skippedKeyCount);
}

// Problems are matched by file name and reason prefix rather than by position. The duplicate
// number's reason goes on to name where the first copy was read, so only its start is compared.
TEST_F(CardDataImport, CardsLeftOutAreReportedWithFileLineAndReason) {
    struct Expected {
        const char* file;
        int line;
        const char* reasonStart;
    };
    const Expected expected[] = {
        {"set1-moria-gandalf.hjson", 37, "1_366: no collector number"},
        {"set1-shire.hjson", 60, "1_320: 'twilight' is not a whole number: strong"},
        {"set51-errata.hjson", 10, "51_999: errata of 1_999, a card not in the files"},
        {"broken.hjson", 4, "not HJSON: unterminated string"},
        {"set1-moria-gandalf.hjson", 57, "1_367: collector number 1R165 already read at "},
    };
    ASSERT_EQ(result_->skipped.size(), std::size(expected));
    for (const Expected& e : expected) {
        const auto it = std::find_if(
            result_->skipped.begin(), result_->skipped.end(), [&](const TCardImportProblem& p) {
                return FileName(p.file) == e.file && p.reason.rfind(e.reasonStart, 0) == 0;
            });
        ASSERT_NE(it, result_->skipped.end()) << e.file << ": " << e.reasonStart;
        EXPECT_EQ(it->line, e.line) << e.file;
    }
    // An unknown culture is reported but does not skip the card: Lake-town Merchant loads with an
    // Unknown culture.
    EXPECT_EQ(result_->unknownValues, std::vector<std::string>{"culture: Esgaroth"});
}

TEST_F(CardDataImport, PicturesAreListedByCardID) {
    // Each line is a card ID, a tab and a relative picture path, ending in CRLF; only cards that
    // have a picture are listed, in catalogue order.
    EXPECT_EQ(result_->pictureList, "1R290\tdecipher/LOTR01290.jpg\r\n"
                                    "1R313\tdecipher/LOTR01313.jpg\r\n"
                                    "V1R52\terrata/V1R52.jpg\r\n"
                                    "V2_5\tsets/V2/V2S005.jpg\r\n"
                                    "V3_19\tsets/V3/V3S019.jpg\r\n");
}

// The official format marks come from the community's formats of the same meaning; what no
// format says stays unknown, and an unknown mark is never read as allowed.
TEST_F(CardDataImport, FormatMarksAreUnknownWithoutTheFormats) {
    const TCardInfoItem& frodo = Card("1R290");
    // With no format list given, all three marks stay unknown, and the card counts as not legal
    // instead of allowed.
    EXPECT_TRUE(frodo.StandardUnknown && frodo.ExpandedUnknown && frodo.OpenUnknown);
    EXPECT_TRUE(frodo.NotLegal);
}

TEST(CardDataImportFormats, MarksComeFromTheCommunityFormats) {
    // Builds the import by hand: AddFile for each file, then SetFormatList, then Finish. In the
    // list, banned IDs set the X mark and restricted IDs set the R mark of their format. A card
    // whose set is outside a format's sets is neither allowed nor marked unknown.
    TCardDataImport import;
    for (const std::string& file : FixtureFiles()) {
        import.AddFile(file, test::ReadBytes(file));
    }
    import.SetFormatList("[\n"
                         "  { code: \"expanded\", sets: [0, 1], banned: [\"1_313\"], "
                         "restricted: [\"1_364\"] }\n"
                         "  { code: \"open\", sets: [0, 1], restricted: [\"1_290\"] }\n"
                         "]");
    TCardInfoList catalogue;
    catalogue.LoadCatalogueLines(SplitLines(import.Finish().catalogueText));
    struct Case {
        const char* id;
        bool notLegal;
        bool expandedX;
        bool expandedR;
        bool openR;
    };
    const Case cases[] = {
        {"1R290", false, false, false, true},
        {"1R313", false, true, false, false},
        {"1R364", false, false, true, false},
        {"V1R52", true, true, false, false}, // a virtual set is in none of these formats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TCardInfoItem* card = catalogue.FindByID(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->ExpandedUnknown || card->OpenUnknown);
        EXPECT_TRUE(card->StandardUnknown); // the list has no Standard format
        EXPECT_EQ(card->NotLegal, c.notLegal);
        EXPECT_EQ(card->ExpandedXList, c.expandedX);
        EXPECT_EQ(card->ExpandedRList, c.expandedR);
        EXPECT_EQ(card->OpenBlockRList, c.openR);
    }
}

// One import goes through ImportCardDataFiles in file order and the other through AddFile in
// reverse order. Identical catalogue and picture text shows that sorting and errata matching do
// not depend on the order of the files, even when an erratum arrives before its card.
TEST(CardDataImportOrder, TheSameFilesInAnotherOrderGiveTheSameCatalogue) {
    std::vector<std::string> files = FixtureFiles();
    const TCardImportResult forward = ImportCardDataFiles(files);
    TCardDataImport backward;
    std::reverse(files.begin(), files.end());
    for (const std::string& file : files) {
        backward.AddFile(file, test::ReadBytes(file));
    }
    const TCardImportResult second = backward.Finish();
    EXPECT_EQ(second.catalogueText, forward.catalogueText);
    EXPECT_EQ(second.pictureList, forward.pictureList);
}

TEST(CardDataImportOrder, ACancelledImportStopsAndSaysSo) {
    int calls = 0;
    // The callback gets (done, total), and returning false cancels. Here done runs 0, 1 and 2, so
    // the third call returns false and stops the import, with no cards in the result.
    const TCardImportResult result = ImportCardDataFiles(FixtureFiles(), [&](int done, int total) {
        EXPECT_EQ(total, 6);
        ++calls;
        return done < 2;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(result.cardCount, 0);
    // A missing folder throws instead of returning an empty list.
    EXPECT_THROW(FindCardDataFiles({test::TestDataPath("no-such-folder")}), std::exception);
}

TEST(ImportedGameText, HtmlBecomesCardMarkup) {
    struct Case {
        const char* html;
        const char* markup;
    };
    // A bold closing tag becomes [BOLD] after the bold text, and a bold phrase that is not at the
    // start gets [NORM] before it. "(1)" and "(X)" become bracket codes while "(0)", "(13)" and
    // "(a)" stay. Known culture names become codes. A ';' becomes [COMMA] even at the end of an
    // unknown entity. Control bytes become spaces and are then trimmed, and an unclosed tag stays
    // as text.
    const Case cases[] = {
        {"<b>Skirmish:</b> Exert him.", "Skirmish:[BOLD] Exert him."},
        {"Spot an Elf. <b>Response:</b> Heal.", "Spot an Elf. [NORM]Response:[BOLD] Heal."},
        {"Play (1) or (X), not (0) or (13) or (a)", "Play [1] or [X], not (0) or (13) or (a)"},
        {"[Shire] [uruk-hai] [wraith] [Dwarven] [weird]", "[SHI] [URUK] [RIN] [DWA] [weird]"},
        {"one<br>two<br/>three\nfour", "one[BR]two[BR]three[BR]four"},
        {"a; b", "a[COMMA] b"},
        {"<u>under</u> &lt;tag&gt; &amp; &unknown;", "under <tag> & &unknown[COMMA]"},
        {"<i>Lore.</i>", "Lore.[ITALIC]"},
        {"  spaced\t", "spaced"},
        {"control\x01"
         "bytes\x1F",
         "control bytes"},
        {"unclosed <b tag", "unclosed <b tag"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportedGameText(c.html), c.markup) << c.html;
    }
}

// The data's own spellings: its names, our codes, and the few words it writes its own way.
TEST(ImportedVocabulary, TheDataNamesFindOurValues) {
    // Gives the code of whatever the lookup found, or "none" when it found nothing.
    auto code = [](const auto& found, auto codeOf) {
        return found ? std::string(codeOf(*found)) : std::string("none");
    };
    struct Case {
        const char* name; // Windows-1252
        const char* subType;
        const char* culture;
        const char* keyword;
    };
    // Each name is looked up in all three vocabularies. "Uruk-hai" is both a subtype and a
    // culture, "Toil 2" finds the Toil keyword without its number, and "Hobbitses" finds nothing.
    const Case cases[] = {
        {"Nazgul", "NAZGUL", "none", "none"},       {"Nazg\xFBl", "NAZGUL", "none", "none"},
        {"PALANTIR", "PALANTIR", "none", "none"},   {"Armour", "ARMOR", "none", "none"},
        {"armor", "ARMOR", "none", "none"},         {"Uruk-hai", "URUKHAI", "Uruk", "none"},
        {"wraith", "WRAITH", "Ringwraith", "none"}, {"Damage+1", "none", "none", "Damage +1"},
        {"Toil 2", "none", "none", "Toil"},         {"Hobbitses", "none", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code(ImportedSubType(c.name), CardSubTypeCode), c.subType);
        EXPECT_EQ(code(ImportedCulture(c.name), CultureCode), c.culture);
        EXPECT_EQ(code(ImportedKeyword(c.name), KeywordCode), c.keyword);
    }
}
