#include "ExportOptions.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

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
    EXPECT_EQ(SeparatorText(TFileSeparator::Comma, " x "), ";");
    EXPECT_EQ(SeparatorText(TFileSeparator::Custom, " x "), " x ");
    EXPECT_EQ(SeparatorText(TFileSeparator::Custom, ""), "");
}

TEST(ExportOptions, ShortDateFormats) {
    using namespace std::chrono;
    const year_month_day date{year{2007}, month{1}, day{5}};
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd/MM/yyyy", "05/01/2007"}, {"yyyy-MM-dd", "2007-01-05"}, {"d/M/yy", "5/1/07"},
        {"MM.dd.yyyy", "01.05.2007"}, {"Le dd", "Le 05"},           {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortDate(date, c.pattern), c.expected) << c.pattern;
    }
    EXPECT_EQ(FormatShortDate(year_month_day{year{2010}, month{12}, day{31}}, "d/M/yy"),
              "31/12/10");
}

} // namespace
} // namespace tallowmere
