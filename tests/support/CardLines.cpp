/*
 * Builds catalogue text for tests from field lists. CardLine starts from a fixed 40-field default
 * line, replaces the given fields and joins them with tabs. CatalogueText puts a header line
 * before such lines, with CR LF after each. WriteCatalogueFile packs that text with
 * PackCardDatabase and writes it to disk, while MakeCatalogue feeds the same text, split into
 * lines, straight to a TCardInfoList with no file involved.
 */
#include "CardLines.h"

#include "CardDatabase.h"
#include "CardInfoList.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace tallowmere::test {

// Example: CardLine({{0, "1R2"}}) gives the default line with only its first field changed: 40
// tab-separated fields and no trailing tab.
std::string CardLine(std::initializer_list<std::pair<int, std::string>> fields) {
    std::vector<std::string> f = {"1C1",        "1",
                                  "1",          "C",
                                  "1",          "",
                                  "Title",      "",
                                  "Titre",      "", // 0-9
                                  "",           "",
                                  "",           "",
                                  "",           "",
                                  "", // 10-16 flags
                                  "FP",         "ALLY",
                                  "ELF",        "1",
                                  "Elven",                       // 17-21
                                  "Elven Ally", "Allié elfique", // 22-23 (UTF-8 is fine here)
                                  "1",          "4",
                                  "2",          "",
                                  "",           "",
                                  "", // 24-30
                                  "",           "SKI",
                                  "Text.",      "",
                                  "",           "",
                                  "",           "Title",
                                  "100"}; // 31-39
    // Replaces the UTF-8 default of field 23 with its single-byte escaped form, matching the
    // Windows-1252 bytes the header promises; an override of field 23 still replaces it in the
    // loop below.
    f[23] = "Alli\xE9 elfique";
    for (const auto& [index, value] : fields) {
        // An index past the last field grows the line: {{42, "x"}} gives 43 fields, with fields 40
        // and 41 left empty.
        if (index >= static_cast<int>(f.size())) {
            f.resize(static_cast<std::size_t>(index) + 1);
        }
        f[static_cast<std::size_t>(index)] = value;
    }
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Tabs go only between fields, so a line of n fields carries n - 1 tabs.
        if (i) {
            line += '\t';
        }
        line += f[i];
    }
    return line;
}

std::string CatalogueText(const std::vector<std::string>& cardLines) {
    // The header names only five columns while card lines carry 40 fields; every line, the last
    // one included, ends in CR LF.
    std::string text = "ID\tBlock\tSerie\tRarity\tNumber\r\n";
    for (const auto& line : cardLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteCatalogueFile(const std::string& path, const std::vector<std::string>& cardLines) {
    WriteBytes(path, PackCardDatabase(CatalogueText(cardLines), "test catalogue"));
}

std::unique_ptr<TCardInfoList> MakeCatalogue(const std::vector<std::string>& cardLines) {
    auto list = std::make_unique<TCardInfoList>();
    // Skips packing and the file, and hands the split text, header line included, to the list
    // loader directly.
    list->LoadCatalogueLines(SplitLines(CatalogueText(cardLines)));
    return list;
}

} // namespace tallowmere::test
