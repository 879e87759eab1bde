// Arbitrary bytes as a custom format file applied to a small catalogue. Besides memory errors it
// checks what the deck check and the windows rely on: the most copies per title stays positive,
// no card allows a negative number of copies, and every load starts from the defaults, so the
// same bytes always give the same format whatever was loaded before.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CustomFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tallowmere;

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// A 40-field catalogue line: ID, block, set, rarity and type; the rest fixed.
std::string Line(const std::string& id, const std::string& block, const std::string& set,
                 const std::string& rarity, const std::string& type) {
    std::vector<std::string> f(40);
    f[0] = id;
    f[1] = block;
    f[2] = set;
    f[3] = rarity;
    f[4] = "1";
    f[6] = "Card " + id;
    f[17] = "FP";
    f[18] = type;
    f[20] = "1";
    f[21] = "Shire";
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) {
        line += (i ? "\t" : "") + f[i];
    }
    return line;
}

// Cards of several blocks, sets, rarities and types, numbered and unnumbered sites among them,
// and one ID twice.
TCardInfoList& Catalogue() {
    static TCardInfoList* list = [] {
        auto* l = new TCardInfoList;
        l->LoadCatalogueLines(std::vector<std::string>{
            "header", Line("1R1", "1", "1", "R", "COMPANION"), Line("1C3", "1", "1", "C", "EVENT"),
            Line("2U4", "2", "2", "U", "SITE3"), Line("7U5", "4", "7", "U", "SITET5"),
            Line("11S6", "5", "11", "S", "SITE"), Line("0P6", "0", "0", "P", "ALLY"),
            Line("9R+7", "50", "9", "R+", "COMPANION"), Line("2C5", "2", "2", "C", "MINION"),
            Line("2C5", "2", "2", "C", "ALLY")});
        return l;
    }();
    return *list;
}

struct Outcome {
    std::string title;
    std::vector<std::string> comments;
    int maxPerTitle;
    std::vector<int> allowances;

    bool operator==(const Outcome&) const = default;
};

Outcome Load(std::string_view bytes) {
    TCardInfoList& catalogue = Catalogue();
    TCustomFormatState state;
    LoadCustomFormatFromBytes(catalogue, bytes, state);
    Outcome outcome{state.Title, state.Comments, state.MaxPerTitle, {}};
    for (int i = 0; i < catalogue.Count(); ++i) {
        outcome.allowances.push_back(catalogue.Items(i)->MaxCopies);
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Outcome first = Load(bytes);
    Check(first.maxPerTitle > 0);
    for (const int allowance : first.allowances) {
        Check(allowance >= 0);
    }
    // A comment or a title is one field of one line.
    Check(first.comments.size() <= size / 8 + 1);
    Check(first.title.size() <= size);

    // A load in between must leave no trace in the next one.
    const Outcome other = Load("Title\tOther\nMaxCardPerTitle\t2\nSets\t0\nComment\tx");
    Check(other.maxPerTitle == 2 && other.title == "Other");
    Check(Load(bytes) == first);
    return 0;
}
