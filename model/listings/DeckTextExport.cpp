// The plain text listings of a deck: delimited text, spoiler and Apprentice deck, and how a
// list of lines leaves the program.
#include "AppLanguages.h"
#include "CardText.h"
#include "CardVocabulary.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "FileIO.h"

#include <charconv>
#include <iterator>

namespace tallowmere {
namespace {

// Interface text numbers of the field labels, read through LanguageText.
constexpr int kTextEvent = 21;
constexpr int kTextPlayerName = 22;
constexpr int kTextDeckTitle = 23;
constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;
constexpr int kTextEmail = 214;
constexpr int kTextDate = 217;
constexpr int kTextPlayerID = 293;

// The deck report lists thousands of decks: every line is built in place, in one string sized
// once, rather than from joined temporaries.
std::size_t SizeOf(std::string_view part) {
    // Only string_view is measured, so every part given to AddLine must convert to one:
    // std::string, literals, or the views that Digits returns.
    return part.size();
}

// Sums the sizes of all parts with a fold, reserves once, then appends each part in order. The
// returned reference lets the caller keep appending, but it is valid only until the next element
// is added to `lines`, which may reallocate.
template <typename... Parts>
std::string& AddLine(std::vector<std::string>& lines, const Parts&... parts) {
    std::string& line = lines.emplace_back();
    line.reserve((SizeOf(parts) + ...));
    (line.append(parts), ...);
    return line;
}

// Display ID and full title of a card, joined by the separator.
void AppendCardFields(std::string& line, const TCardInfoItem& card, std::string_view separator,
                      bool french) {
    // The line shows the card's CollectorInfo, not its internal ID.
    line += card.CollectorInfo;
    line += separator;
    AppendDisplayTitle(line, card, french, true);
}

// Writes `n` into the caller's buffer and returns a view of it. The next call on the same buffer
// overwrites that view, so each result must be used first. Sixteen characters hold any int, for
// example "-2147483648" with 11.
std::string_view Digits(char (&buffer)[16], int n) {
    const char* const end = std::to_chars(std::begin(buffer), std::end(buffer), n).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

void AddDrawDeckLines(std::vector<std::string>& lines, const TDeckCardList& list,
                      std::string_view separator, bool french) {
    char digits[16];
    for (const auto& item : list.Lines()) {
        // With a tab separator, a card line reads "3x", tab, collector info, tab, title.
        std::string& line = AddLine(lines, Digits(digits, item->Quantity), "x", separator);
        AppendCardFields(line, *item->Card, separator, french);
    }
}

// A card's name in an Apprentice deck: cards imported from the community's data have no
// Apprentice name, and go by their English full title, which reading the deck back finds.
std::string ApprenticeNameOf(const TCardInfoItem& card) {
    // An empty Apprentice name falls back to the English full title, whatever the language of the
    // export.
    return card.ApprenticeName.empty() ? DisplayTitle(card, false, false) : card.ApprenticeName;
}

void AddApprenticeLines(std::vector<std::string>& lines, const TDeckCardList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        const TDeckCardItem& item = list.Items(i);
        std::string quantity = std::to_string(item.Quantity);
        // Right-aligns the quantity in nine columns: 3 becomes eight spaces then "3", followed by
        // a space and the name. This lines up with the adventure lines "        1 " written below.
        if (quantity.size() < 9) {
            quantity.insert(0, 9 - quantity.size(), ' ');
        }
        lines.push_back(quantity + " " + ApprenticeNameOf(*item.Card));
    }
}

} // namespace

// Unlike the BBCode export, every header field is written even when it is empty, so the listing
// always has the same lines in the same places.
void WriteText(const TDeckList& deck, std::vector<std::string>& lines, std::string_view separator,
               bool french, const TExportOptions& options) {
    const std::string_view s = separator;
    auto label = [french](int n) -> const std::string& { return LanguageText(n, french); };
    AddLine(lines, label(kTextEvent), s, deck.EventName);
    AddLine(lines, label(kTextDate), s,
            FormatShortDate(deck.EventDate, options.ShortDateFormat, french));
    AddLine(lines, label(kTextDeckTitle), s, deck.DeckTitle);
    AddLine(lines, label(kTextPlayerName), s, deck.PlayerName);
    AddLine(lines, label(kTextPlayerID), s, deck.PlayerID);
    AddLine(lines, label(kTextEmail), s, deck.Email);
    lines.emplace_back();

    // The label line is written even when there is no card, followed by a blank line, so both ring
    // lines are always present.
    auto ringLine = [&](int text, const TCardInfoItem* card) {
        std::string& line = AddLine(lines, label(text), s);
        if (card) {
            AppendCardFields(line, *card, s, french);
        }
        lines.emplace_back();
    };
    ringLine(kTextRingBearer, deck.RingBearer);
    ringLine(kTextOneRing, deck.OneRing());

    lines.emplace_back(french ? "Paquet d'aventure" : "Adventure Deck");
    // One buffer serves the slot numbers and both totals. Each view is consumed inside its AddLine
    // call before Digits is called again.
    char digits[16];
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        // Every slot gets a line. An empty slot is just its number and the separator.
        std::string& line = AddLine(lines, Digits(digits, n), s);
        if (const TCardInfoItem* site = deck.GetSite(n)) {
            AppendCardFields(line, *site, s, french);
        }
    }

    lines.emplace_back();
    lines.emplace_back(french ? "Pioche Peuples Libres" : "Free Peoples Draw Deck");
    lines.emplace_back();
    AddDrawDeckLines(lines, deck.FreePeople, s, french);
    lines.emplace_back();
    AddLine(lines, french ? "Total Peuples Libres" : "Free Peoples Total", s,
            Digits(digits, deck.FreePeople.TotalQuantity()));
    lines.emplace_back();

    lines.emplace_back(french ? "Pioche de l'Ombre" : "Shadow Draw Deck");
    lines.emplace_back();
    AddDrawDeckLines(lines, deck.Shadow, s, french);
    lines.emplace_back();
    AddLine(lines, french ? "Total de l'Ombre" : "Shadow Total", s,
            Digits(digits, deck.Shadow.TotalQuantity()));
    lines.emplace_back();
}

void WriteCardTexts(const TDeckList& deck, std::vector<std::string>& lines, bool french) {
    // Every distinct card once: the adventure deck as it is (a site cannot repeat a ring), then
    // draw-deck cards not met yet, so a card in both draw decks is listed once.
    TDeckCardList cards;
    if (deck.RingBearer) {
        cards.Add({deck.RingBearer, 1});
    }
    if (deck.OneRing()) {
        cards.Add({deck.OneRing(), 1});
    }
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (TCardInfoItem* site = deck.GetSite(n)) {
            cards.Add({site, 1});
        }
    }
    for (const TDeckCardList* list : {&deck.FreePeople, &deck.Shadow}) {
        for (int i = 0; i < list->Count(); ++i) {
            const TDeckCardItem& item = list->Items(i);
            // Cards are matched by ID, and a negative index means the card is not in the list yet.
            // A card in both draw decks therefore keeps its Free Peoples item.
            if (cards.IndexOfCardID(item.Card->ID) < 0) {
                cards.Add(item);
            }
        }
    }
    // Sorting first keeps each culture's cards together, so the heading check below writes each
    // culture's heading once.
    cards.SortForCardTexts(french);

    // Starting at Unknown makes the first card open a heading, unless that card's culture is
    // itself Unknown, in which case no heading comes before it.
    TCulture culture = TCulture::Unknown;
    for (int i = 0; i < cards.Count(); ++i) {
        const TCardInfoItem& card = *cards.Items(i).Card;
        if (card.Culture != culture) {
            culture = card.Culture;
            lines.push_back("==========  " + CultureName(culture, french) + "  ==========");
            lines.emplace_back();
        }
        WriteSpoiler(card, lines, french);
    }
    // A blank line ends the spoiler. An empty deck produces only this line.
    lines.emplace_back();
}

// Both draw decks come first; the "// start" marker then precedes the ring-bearer, the One Ring
// and the filled sites, each with quantity 1.
void WriteApprentice(const TDeckList& deck, std::vector<std::string>& lines, bool french) {
    lines.push_back("//NAME: " + deck.DeckTitle);
    lines.emplace_back(french ? "// Pioche Peuples Libres" : "// Free Peoples Draw Deck");
    AddApprenticeLines(lines, deck.FreePeople);
    lines.emplace_back(french ? "// Pioche de l'Ombre" : "// Shadow Draw Deck");
    AddApprenticeLines(lines, deck.Shadow);
    lines.emplace_back("// start");
    auto adventureLine = [&lines](const TCardInfoItem* card) {
        if (card) {
            lines.push_back("        1 " + ApprenticeNameOf(*card));
        }
    };
    adventureLine(deck.RingBearer);
    adventureLine(deck.OneRing());
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        adventureLine(deck.GetSite(n));
    }
}

// Every line, the last included, ends with CR LF. An empty list gives an empty string.
std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void SaveLinesToFile(const std::vector<std::string>& lines, const std::string& path) {
    // The whole text is built in memory first and then replaces the file in one write.
    WriteFileAtomically(path, JoinLinesCrLf(lines));
}

} // namespace tallowmere
