// Arbitrary bytes as a catalogue container, and as catalogue text lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CardDatabase.h"
#include "CardInfoList.h"
#include "TextUtil.h"

using namespace tallowmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        TCardInfoList list;
        list.LoadCatalogueLines(ParseCardDatabase(bytes));
    } catch (const std::exception&) {
    }
    // The same bytes read as the catalogue text itself exercise the line parser directly.
    TCardInfoList list;
    list.LoadCatalogueLines(SplitLines(bytes));
    for (int i = 0; i < list.Count(); ++i) {
        (void)list.FindByID(list.Items(i)->ID);
    }
    return 0;
}
