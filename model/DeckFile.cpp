// Placeholder until the deck file reader and writer land.
#include "DeckList.h"
#include "Errors.h"

namespace tallowmere {
// Clears the deck and records the file name before throwing, so a caller catching TmError keeps an
// empty deck named after the file.
void TDeckList::LoadFromFile(const std::string& fileName, const TCardInfoList&) {
    Clear();
    FileName = fileName;
    throw TmError("The deck file reader is not available yet");
}
void TDeckList::LoadFromBytes(std::string_view, const TCardInfoList&) {
    throw TmError("The deck file reader is not available yet");
}
void TDeckList::SaveToFile(const std::string&) {
    throw TmError("The deck file writer is not available yet");
}
std::string TDeckList::SaveToBytes() const { return {}; }
// Returns "*" whatever the template is.
std::string TDeckList::BuildFileName(const std::string&) const { return "*"; }
} // namespace tallowmere
