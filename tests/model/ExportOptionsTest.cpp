/*
 * Checks the export settings helpers one free function at a time. Each test passes fixed inputs
 * and compares exact strings or enum values, with no state shared between tests. The areas covered
 * are enum names written out and read back, the text each separator kind stands for, date patterns
 * expanded in English or French, and locale date patterns cut down to what Windows-1252 can hold.
 */
#include "ExportOptions.h"

#include "Codec.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// Walks every index below each count constant, so any enum value whose name is missing or parses
// back to another value fails; the three literal checks pin the exact spelling written out.
TEST(ExportOptions, StoredNamesRoundTripInTheirOrder) {
    for (int i = 0; i < kExportFormatCount; ++i) {
        const auto format = static_cast<TExportFormat>(i);
        EXPECT_EQ(ExportFormatFromName(ExportFormatName(format)), format) << i;
    }
    for (int i = 0; i < kFileSeparatorCount; ++i) {
        const auto separator = static_cast<TFileSeparator>(i);
        EXPECT_EQ(FileSeparatorFromName(FileSeparatorName(separator)), separator) << i;
    }
    EXPECT_EQ(ExportFormatName(TExportFormat::Apprentice), "Apprentice");
    EXPECT_EQ(ExportFormatName(TExportFormat::ClipBBCode), "ClipBBCode");
    EXPECT_EQ(FileSeparatorName(TFileSeparator::Comma), "Comma");
}

// Unknown names such as "Pdf" or "Pipe" and the empty string give the defaults FileHTML and
// Tabulation rather than an error.
TEST(ExportOptions, NamesAreReadIgnoringCaseWithTheirDefaults) {
    EXPECT_EQ(ExportFormatFromName("xmlfile"), TExportFormat::XMLFile);
    EXPECT_EQ(ExportFormatFromName("CLIPTEXT"), TExportFormat::ClipText);
    EXPECT_EQ(ExportFormatFromName("Pdf"), TExportFormat::FileHTML);
    EXPECT_EQ(ExportFormatFromName(""), TExportFormat::FileHTML);
    EXPECT_EQ(FileSeparatorFromName("custom"), TFileSeparator::Custom);
    EXPECT_EQ(FileSeparatorFromName("Pipe"), TFileSeparator::Tabulation);
    EXPECT_EQ(FileSeparatorFromName(""), TFileSeparator::Tabulation);
}

TEST(ExportOptions, SeparatorTexts) {
    EXPECT_EQ(SeparatorText(TFileSeparator::None, " x "), "");
    EXPECT_EQ(SeparatorText(TFileSeparator::Tabulation, " x "), "\t");
    EXPECT_EQ(SeparatorText(TFileSeparator::Space, " x "), " ");
    // Comma maps to a semicolon, not a comma; the custom text is used only by Custom, unchanged
    // with its spaces.
    EXPECT_EQ(SeparatorText(TFileSeparator::Comma, " x "), ";");
    EXPECT_EQ(SeparatorText(TFileSeparator::Custom, " x "), " x ");
    EXPECT_EQ(SeparatorText(TFileSeparator::Custom, ""), "");
}

TEST(ExportOptions, ShortDateFormats) {
    using namespace std::chrono;
    const year_month_day date{year{2007}, month{1}, day{5}}; // a Friday
    const struct {
        const char* pattern;
        bool french;
        const char* expected;
    } cases[] = {
        {"dd/MM/yyyy", false, "05/01/2007"},
        {"yyyy-MM-dd", false, "2007-01-05"},
        {"d/M/yy", false, "5/1/07"},
        {"MM.dd.yyyy", false, "01.05.2007"},
        {"", false, ""},
        // The C locale's pattern, which once printed "5 011 2007".
        {"d MMM yyyy", false, "5 Jan 2007"},
        {"d MMM yyyy", true, "5 janv. 2007"},
        {"dddd d MMMM yyyy", true, "vendredi 5 janvier 2007"},
        {"ddd, MMMM d", false, "Fri, January 5"},
        // Quoted text is copied, "''" is a quote, letters outside fields are copied.
        {"d.MM.yyyy 'dd MM'.", false, "5.01.2007 dd MM."},
        {"'Le' d 'de l''an' yyyy", true, "Le 5 de l'an 2007"},
        {"''d''", false, "'5'"},
        {"d 'open", false, "5 open"},
        {"y yyyyy ddddd", false, "y 2007y Friday5"},
    };
    // Fields take only as many letters as they know: "yyyyy" reads as yyyy then a literal y and
    // "ddddd" as dddd then d, so 5 January 2007 gives "2007y Friday5", while a lone y is copied.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortDate(date, c.pattern, c.french), c.expected) << c.pattern;
    }
    EXPECT_EQ(FormatShortDate(year_month_day{year{2010}, month{12}, day{31}}, "d/M/yy", false),
              "31/12/10");
    EXPECT_EQ(FormatShortDate(year_month_day{year{2010}, month{2}, day{1}}, "MMMM MMM", true),
              W("février févr."));
    // February 30 is no real date, so the result is empty rather than a rolled-over day.
    EXPECT_EQ(FormatShortDate(year_month_day{year{2010}, month{2}, day{30}}, "dd/MM/yyyy", false),
              "");
}

// A locale's pattern keeps what Windows-1252 can hold; a literal at either end that only its
// lost characters made readable goes with them.
TEST(ExportOptions, DatePatternsFromLocales) {
    // Each dropped ideograph in "yyyy年M月d日" between fields leaves a space and the trailing one
    // leaves nothing, giving "yyyy M d"; a kept inner literal takes its neighbouring spaces inside
    // its quotes, as "d' de 'MMMM".
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"dd/MM/yyyy", "dd/MM/yyyy"},         {"d.MM.yyyy 'г'.", "d.MM.yyyy"},
        {"d\u200F/M\u200F/yyyy", "d/M/yyyy"}, {"'г' d.MM.yyyy", "d.MM.yyyy"},
        {"yyyy年M月d日", "yyyy M d"},         {"d 'de' MMMM 'г' yyyy", "d' de 'MMMM yyyy"},
        {"'it''s' d г", "'it''s 'd"},         {"d.MM.yyyy 'éé'", "d.MM.yyyy 'éé'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatePatternFromUtf8(c.utf8), W(c.expected)) << c.utf8;
    }
}

} // namespace
} // namespace tallowmere
