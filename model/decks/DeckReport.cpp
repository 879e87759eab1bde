#include "DeckReport.h"

#include "Codec.h"
#include "DeckExports.h"
#include "DeckList.h"

namespace tallowmere {

namespace {
const std::string kFormFeedLine(1, '\f');
} // namespace

bool AppendDeckReport(std::vector<std::string>& lines, TDeckList& deck, const std::string& path,
                      const TCardInfoList& catalogue, bool french, const TExportOptions& options) {
    lines.emplace_back();
    // A deck failing half-way leaves no part of itself in the report: what it added goes.
    const std::size_t mark = lines.size();
    try {
        deck.LoadFromFile(path, catalogue);
        WriteText(deck, lines, "\t", french, options);
    } catch (const std::exception&) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end());
        lines.emplace_back();
        // Paths are native (UTF-8) names; the report is Windows-1252 text.
        lines.push_back(kReportLoadError + Utf8ToCp1252(path));
        lines.emplace_back();
        lines.push_back(kFormFeedLine);
        return false;
    }
    lines.emplace_back();
    lines.push_back(kFormFeedLine);
    return true;
}

std::vector<std::string> BuildDeckReport(const std::vector<std::string>& paths,
                                         const TCardInfoList& catalogue, bool french,
                                         const TExportOptions& options,
                                         const std::function<void(int)>& beforeDeck) {
    std::vector<std::string> lines;
    // About sixty lines a deck: growing the list by doubling would move every line many times.
    lines.reserve(paths.size() * 64);
    TDeckList deck;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (beforeDeck) {
            beforeDeck(static_cast<int>(i));
        }
        AppendDeckReport(lines, deck, paths[i], catalogue, french, options);
    }
    return lines;
}

std::string DeckReportBytes(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace tallowmere
