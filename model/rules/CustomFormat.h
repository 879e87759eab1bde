// The user's custom tournament format: a title, comments, a most-copies-per-title rule and an
// allowance on every card (`TCardInfoItem::MaxCopies`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class IProgress;
class TCardInfoList;

struct TCustomFormatState {
    std::string Title;
    std::vector<std::string> Comments;
    int MaxPerTitle = 4;
};

// No custom format: empty title and comments, 4 copies per title, every card allows 4.
void ResetCustomFormat(TCardInfoList& catalogue, TCustomFormatState& state);

// Resets, then reads a custom format file into the state and the cards' allowances: lines of
// tab-separated fields starting with "Title", "Comment", "MaxCardPerTitle", "Cards" or "Sets",
// applied in file order. A malformed line never fails the load: it is skipped or applies in
// part. Throws TmError when the file cannot be read; the state then keeps what was reset.
void LoadCustomFormat(TCardInfoList& catalogue, const std::string& fileName,
                      TCustomFormatState& state, IProgress* progress = nullptr);

// The same from the file's bytes, without progress; never throws TmError.
void LoadCustomFormatFromBytes(TCardInfoList& catalogue, std::string_view bytes,
                               TCustomFormatState& state);

} // namespace tallowmere
