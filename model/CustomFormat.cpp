/*
 * Restores the defaults: the state is replaced by a fresh one, and every catalogue card is allowed
 * four copies.
 */
#include "CustomFormat.h"

#include "CardInfoList.h"
#include "Errors.h"

namespace tallowmere {

void ResetCustomFormat(TCardInfoList& catalogue, TCustomFormatState& state) {
    state = TCustomFormatState{};
    for (int i = 0; i < catalogue.Count(); ++i) {
        catalogue.Items(i)->MaxCopies = 4;
    }
}

// Placeholder until the custom format reader lands.
void LoadCustomFormat(TCardInfoList& catalogue, const std::string&, TCustomFormatState& state,
                      IProgress*) {
    ResetCustomFormat(catalogue, state);
    // The reset runs before the throw, so a caller catching TmError holds default state and
    // allowances.
    throw TmError("The custom format reader is not available yet");
}

} // namespace tallowmere
