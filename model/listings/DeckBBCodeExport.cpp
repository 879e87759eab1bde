// The deck as forum BBCode.
#include "AppLanguages.h"
#include "CardText.h"
#include "DeckExports.h"
#include "DeckList.h"

namespace tallowmere {
namespace {

// Interface text numbers of the field labels, each looked up through LanguageText in the chosen
// language.
constexpr int kTextEvent = 21;
constexpr int kTextPlayerName = 22;
constexpr int kTextDeckTitle = 23;
constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;
constexpr int kTextDate = 217;

// "[card]" takes the real ID, which forum card tags look up. Cards forbidden in Standard or
// not legal at all stand out in orange.
std::string CardReference(const TCardInfoItem& card, bool french) {
    const bool flagged = card.StandardXList || card.NotLegal;
    std::string text = flagged ? "[color=orange]" : "";
    text += "[card]" + card.ID + "[/card] " + DisplayTitle(card, french, true);
    if (flagged) {
        text += "[/color]";
    }
    return text;
}

std::string Field(int text, bool french) {
    return "[b]" + LanguageText(text, french) + "[/b] :";
}

void AddDrawDeck(std::vector<std::string>& lines, const TDeckCardList& list, bool french,
                 std::string_view heading, std::string_view totalLabel) {
    // An empty draw deck writes nothing at all: no heading, no blank lines and no total of 0.
    if (list.Count() == 0) {
        return;
    }
    lines.emplace_back(heading);
    lines.emplace_back();
    for (int i = 0; i < list.Count(); ++i) {
        const TDeckCardItem& item = list.Items(i);
        lines.push_back(std::to_string(item.Quantity) + "x " + CardReference(*item.Card, french));
    }
    lines.emplace_back();
    // The total line shows TotalQuantity, which need not equal the number of card lines listed
    // above it.
    lines.push_back(std::string(totalLabel) + std::to_string(list.TotalQuantity()));
    lines.emplace_back();
}

} // namespace

void WriteBBCode(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                 const TExportOptions& options) {
    // Remembers where this deck's lines begin, so the blank line after the header block is added
    // only if at least one header field was written here. Lines already in the caller's list do
    // not count.
    const std::size_t start = lines.size();
    // The date goes out only together with an event name. A deck with a date but no event shows
    // neither.
    if (!deck.EventName.empty()) {
        lines.push_back(Field(kTextEvent, french) + deck.EventName);
        lines.push_back(Field(kTextDate, french) +
                        FormatShortDate(deck.EventDate, options.ShortDateFormat, french));
    }
    if (!deck.DeckTitle.empty()) {
        lines.push_back(Field(kTextDeckTitle, french) + deck.DeckTitle);
    }
    if (!deck.PlayerName.empty()) {
        lines.push_back(Field(kTextPlayerName, french) + deck.PlayerName);
    }
    if (lines.size() > start) {
        lines.emplace_back();
    }

    if (deck.RingBearer) {
        lines.push_back(Field(kTextRingBearer, french) + CardReference(*deck.RingBearer, french));
        lines.emplace_back();
    }
    if (deck.OneRing()) {
        lines.push_back(Field(kTextOneRing, french) + CardReference(*deck.OneRing(), french));
        lines.emplace_back();
    }

    // The Adventure Deck block appears if any slot is filled. Once it does, every slot from 1 to
    // kSiteSlotCount gets a line, and an empty slot shows as "4 - " with nothing after it.
    bool anySite = false;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        anySite = anySite || deck.GetSite(n) != nullptr;
    }
    if (anySite) {
        lines.emplace_back(french ? "[b]Paquet d'aventure[/b]" : "[b]Adventure Deck[/b]");
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            const TCardInfoItem* site = deck.GetSite(n);
            lines.push_back(std::to_string(n) + " - " +
                            (site ? CardReference(*site, french) : std::string()));
        }
        lines.emplace_back();
    }

    AddDrawDeck(lines, deck.FreePeople, french,
                french ? "[b]Pioche Peuples Libres[/b]" : "[b]Free Peoples Draw Deck[/b]",
                french ? "[b]Total Peuples Libres[/b] " : "[b]Free Peoples Total[/b] ");
    AddDrawDeck(lines, deck.Shadow, french,
                french ? "[b]Pioche de l'Ombre[/b]" : "[b]Shadow Draw Deck[/b]",
                french ? "[b]Total de l'Ombre[/b] " : "[b]Shadow Total[/b] ");
}

} // namespace tallowmere
