// Turns the community's card data (one HJSON file per set and culture, an object whose keys are
// card keys like "1_290") into a catalogue text and a picture list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// A card (or a whole file) left out, with where it is and why. `line` counts from 1; `reason`
// is English, Windows-1252.
struct TCardImportProblem {
    std::string file;
    int line = 0;
    std::string reason;
};

struct TCardImportResult {
    // Header line, then one line per card ordered by set and number; CR LF line ends.
    std::string catalogueText;
    // "ID<TAB>picture path" per card that names a picture; CR LF line ends.
    std::string pictureList;
    // Every card key of the files is one of the cards, one of the errata or skipped: a file that
    // cannot be read counts the keys its lines show.
    int cardKeyCount = 0;
    int cardCount = 0;
    int errataCount = 0; // errata cards that became the erratum of the card they amend
    int skippedKeyCount = 0;
    // Why cards were left out: one line per card, one for a whole file.
    std::vector<TCardImportProblem> skipped;
    // Each value our vocabulary lacks, once: "culture: Hobbitses".
    std::vector<std::string> unknownValues;
    bool cancelled = false;
};

class TCardDataImport {
public:
    TCardDataImport();
    ~TCardDataImport();
    TCardDataImport(const TCardDataImport&) = delete;
    TCardDataImport& operator=(const TCardDataImport&) = delete;

    // Reads the cards of one file (UTF-8 HJSON). A file that is not HJSON is reported whole.
    void AddFile(const std::string& path, std::string_view bytes);
    // A file that could not be read, reported whole.
    void AddUnreadableFile(const std::string& path, const std::string& reason);
    // The community's format list: the cards' official format marks come from its Standard,
    // Expanded and Open formats. Without it, or a format of those, the marks are unknown ("?").
    void SetFormatList(std::string_view hjson);
    // Resolves the errata and the title groups and writes the texts.
    TCardImportResult Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The card definition files under the folders, sorted (FindCardDataFolder in CardDataFiles.h
// says which they are). Throws TmError naming a folder that is not there.
std::vector<std::string> FindCardDataFiles(const std::vector<std::string>& folders);

// Reads and imports the files. `step(done, total)` is called before each file; when it returns
// false the import stops and the result says so, with nothing else in it.
// `formatList`, when given, is the community's format list (see SetFormatList).
TCardImportResult ImportCardDataFiles(const std::vector<std::string>& files,
                                      const std::function<bool(int, int)>& step = {},
                                      const std::string& formatList = {});

} // namespace tallowmere
