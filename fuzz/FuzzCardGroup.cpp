// Arbitrary bytes as a group expression of the draw odds (typed in the Draw window, given to
// tmtool deck odds --group). Either it is refused with a TmError, or it reads and can be asked
// about cards without failing, keeping its text trimmed as given.
#include "CardGroup.h"
#include "CardInfo.h"
#include "Errors.h"
#include "TextUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallowmere;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TCardGroup group = TCardGroup::Parse(text);
        if (group.Expression() != Trim(text))
            std::abort();
        TCardInfoItem card;
        card.Side = TCardSide::Shadow;
        card.CardType = TCardType::Minion;
        card.CostValue = 2;
        (void)group.Contains(card);
        card.CostValue = -1;
        (void)group.Contains(card);
    } catch (const TmError&) {
        // Refused with a message: what the window and tmtool show.
    }
    return 0;
}
