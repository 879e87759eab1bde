// The community's tournament formats as custom format files that our loader reads back into
// the allowances the deck check uses.
#include "FormatImport.h"

#include "CardDataImport.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CustomFormat.h"
#include "Errors.h"
#include "Hjson.h"
#include "TestSupport.h"
#include "TextUtil.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace tallowmere;

namespace {

// A fixture that imports the card data files under carddata/cards into one catalogue and keeps the
// formats file as raw bytes, so that each test runs ImportFormats on the same inputs.
class FormatImport : public ::testing::Test {
protected:
    void SetUp() override {
        const TCardImportResult cards =
            ImportCardDataFiles(FindCardDataFiles({test::TestDataPath("carddata/cards")}));
        // The import returns the catalogue as one text; it is split into lines before loading.
        catalogue_.LoadCatalogueLines(SplitLines(cards.catalogueText));
        formats_ = test::ReadBytes(test::TestDataPath("carddata/formats.hjson"));
    }

    // Loads one format file into a fresh state and returns each catalogue card's MaxCopies by ID,
    // with the format's per-title maximum in maxPerTitle. Loading writes the allowances into the
    // shared catalogue, so the map is a snapshot that a later load does not change.
    std::map<std::string, int> Allowances(const std::string& formatText, int& maxPerTitle) {
        TCustomFormatState state;
        LoadCustomFormatFromBytes(catalogue_, formatText, state);
        maxPerTitle = state.MaxPerTitle;
        std::map<std::string, int> out;
        for (int i = 0; i < catalogue_.Count(); ++i) {
            out[catalogue_.Items(i)->ID] = catalogue_.Items(i)->MaxCopies;
        }
        return out;
    }

    TCardInfoList catalogue_;
    std::string formats_;
};

} // namespace

TEST_F(FormatImport, EachFormatBecomesAFileOfItsCode) {
    const auto formats = ImportFormats(formats_, catalogue_);
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0].fileName, "pc_movie.txt");
    // The whole file is compared at once: tab-separated fields, each line ending in CRLF.
    EXPECT_EQ(formats[0].text, "Title\tPC-Movie\r\n"
                               "Comment\tPC-Movie (pc_movie), imported from the community's "
                               "formats\r\n"
                               "MaxCardPerTitle\t4\r\n"
                               "SitePath\tKING\r\n"
                               "Sets\t0\r\n"
                               "Sets\t4\t\t1\r\n"
                               "Sets\t4\t\t101\r\n"
                               "Cards\t4\t0P57\r\n"
                               "Cards\t0\t1R313\r\n"
                               "Cards\t1\t1R364\r\n");
    // Card IDs that the catalogue lacks are listed in the order the format gives them.
    EXPECT_EQ(formats[0].unknownCards, (std::vector<std::string>{"0_56", "0_58"}));
    ASSERT_EQ(formats[0].notImported.size(), 1u);
    // rfind from position 0 can only match at the start, so 0 means the message begins with the
    // field name and its values.
    EXPECT_EQ(formats[0].notImported[0].rfind("errataSets 51: ", 0), 0u);
    EXPECT_EQ(formats[1].fileName, "fotr_block.txt");
    EXPECT_EQ(formats[1].unknownCards, std::vector<std::string>{"1_999"});
}

TEST_F(FormatImport, TheLoaderReadsTheAllowancesBack) {
    const auto formats = ImportFormats(formats_, catalogue_);
    struct Case {
        const char* id;
        int movie;
        int block;
    };
    const Case cases[] = {
        {"1R290", 4, 4}, // a set of both
        {"1R313", 0, 4}, // banned in one
        {"1R364", 1, 4}, // restricted in one
        {"0P57", 4, 0},  // a valid extra outside the sets
        {"V1R52", 4, 0}, // a virtual set, by its own set number
    };
    int movieMax = 0;
    int blockMax = 0;
    // The movie map must be taken before the block format is loaded, because each load rewrites
    // the catalogue's allowances.
    const auto movie = Allowances(formats[0].text, movieMax);
    const auto block = Allowances(formats[1].text, blockMax);
    EXPECT_EQ(movieMax, 4);
    EXPECT_EQ(blockMax, 3);
    for (const Case& c : cases) {
        EXPECT_EQ(movie.at(c.id), c.movie) << c.id;
        EXPECT_EQ(block.at(c.id), c.block) << c.id;
    }
}

TEST_F(FormatImport, CodesChooseFormatsAndBadTextsFail) {
    // The upper-case code still picks Fellowship Block, and "none" matches no format, so it adds
    // nothing and raises no error.
    const auto chosen = ImportFormats(formats_, catalogue_, {"FOTR_BLOCK", "none"});
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].name, "Fellowship Block");
    // Text that parses but is not a usable format list throws TmError, and text that does not
    // parse throws HjsonError.
    EXPECT_THROW(ImportFormats("{name: \"x\"}", catalogue_), TmError);
    EXPECT_THROW(ImportFormats("[{name: x", catalogue_), HjsonError);
}
