// Arbitrary bytes as an HJSON text and as a file of card data. Besides memory errors it checks
// that the same bytes always give the same result, that every catalogue line the import writes
// is one the catalogue loader accepts, and that a format list never makes a broken format file.
#include "CardDataImport.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CustomFormat.h"
#include "FormatImport.h"
#include "Hjson.h"
#include "TextUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tallowmere;

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

std::string Parsed(std::string_view bytes) {
    try {
        const HjsonValue value = ParseHjson(bytes);
        return "ok " + std::to_string(value.items.size()) + " " + std::to_string(value.line);
    } catch (const HjsonError& e) {
        Check(e.Line() >= 1);
        return "error " + std::to_string(e.Line()) + " " + e.what();
    }
}

TCardImportResult Imported(std::string_view bytes) {
    TCardDataImport import;
    import.AddFile("fuzz.hjson", bytes);
    return import.Finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(Parsed(bytes) == Parsed(bytes));

    const TCardImportResult first = Imported(bytes);
    const TCardImportResult second = Imported(bytes);
    Check(first.catalogueText == second.catalogueText);
    Check(first.pictureList == second.pictureList);
    Check(first.skipped.size() == second.skipped.size());

    TCardInfoList catalogue;
    int rejected = 0;
    const auto lines = SplitLines(first.catalogueText);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        TCardInfoItem card;
        try {
            card.ParseLine(lines[i]);
        } catch (...) {
            ++rejected;
        }
    }
    Check(rejected == 0);
    catalogue.LoadCatalogueLines(lines);
    Check(catalogue.Count() == first.cardCount);

    try {
        for (const TImportedFormat& format : ImportFormats(bytes, catalogue)) {
            TCustomFormatState state;
            LoadCustomFormatFromBytes(catalogue, format.text, state);
            Check(state.MaxPerTitle > 0);
            Check(format.fileName.size() > 4);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
