#include "TextDecklist.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "FileIO.h"
#include "SiteAssignment.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"

#include <cctype>
#include <climits>
#include <optional>
#include <unordered_map>

namespace tallowmere {
namespace {

constexpr int kLongestQuantityDigits = 9;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsComment(std::string_view line) {
    return line.front() == '#' || line.substr(0, 2) == "//";
}

struct QuantityLine {
    int quantity = 1;
    bool given = false;
    std::string_view title;
};

// "3 Title", "3x Title", "3 x Title" (either letter case); a number without a card after it,
// or 0, is not a quantity.
QuantityLine SplitQuantity(std::string_view line) {
    QuantityLine result{1, false, line};
    std::size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        ++i;
    }
    if (i == 0 || i > kLongestQuantityDigits) {
        return result;
    }
    const int quantity = ParseIntOr(line.substr(0, i), 0);
    auto timesSignAt = [&line](std::size_t at) {
        return at + 1 < line.size() && (line[at] == 'x' || line[at] == 'X') &&
               IsBlank(line[at + 1]);
    };
    std::size_t rest = i;
    if (timesSignAt(rest)) {
        ++rest;
    } else if (rest < line.size() && IsBlank(line[rest])) {
        while (rest < line.size() && IsBlank(line[rest])) {
            ++rest;
        }
        if (timesSignAt(rest)) {
            ++rest;
        }
    } else {
        return result;
    }
    const std::string_view title = Trim(line.substr(rest));
    if (quantity < 1 || title.empty()) {
        return result;
    }
    return {quantity, true, title};
}

// The card a piece of a line names, by title or by ID.
std::optional<TDecklistTitleMatch> FindCard(const TDecklistTitleIndex& index,
                                            std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const TDecklistTitleMatch match = index.FindTitle(text);
    if (match.Card || match.Ambiguous()) {
        return match;
    }
    if (TCardInfoItem* card = index.FindID(Trim(text))) {
        return TDecklistTitleMatch{card, {}};
    }
    return std::nullopt;
}

// The title, then the title without the note in brackets after it ("3 Elf Helper (test
// copy)"), then, when a number came first, the whole line: a title may begin with one.
std::optional<TDecklistTitleMatch> FindLineCard(const TDecklistTitleIndex& index,
                                                std::string_view line, QuantityLine& parsed) {
    auto withoutNote = [](std::string_view text) {
        const auto cut = text.find_first_of("([");
        return cut == std::string_view::npos || cut == 0 ? std::string_view{}
                                                         : Trim(text.substr(0, cut));
    };
    if (auto match = FindCard(index, parsed.title)) {
        return match;
    }
    if (auto match = FindCard(index, withoutNote(parsed.title))) {
        return match;
    }
    if (parsed.given) {
        if (auto match = FindCard(index, line)) {
            parsed = {1, false, line};
            return match;
        }
    }
    return std::nullopt;
}

int SaturatedSum(int a, int b) {
    return a > INT_MAX - b ? INT_MAX : a + b;
}

// Puts the matched cards of one list into its deck.
class DeckFiller {
public:
    explicit DeckFiller(TDeckList& deck) : deck_(deck) {}

    // The problem that kept the card out, if any.
    std::optional<TDecklistProblem> Place(TCardInfoItem* card, int quantity,
                                          TDecklistSection section, int& siteSlot) {
        const TCardType type = card->CardType;
        if (type == TCardType::RingBearer && section != TDecklistSection::FreePeoples &&
            section != TDecklistSection::DrawDeck) {
            return PlaceSingle(card, deck_.RingBearer, TDecklistProblem::RingBearerTaken);
        }
        if (type == TCardType::OneRing) {
            TCardInfoItem* ring = deck_.OneRing();
            auto problem = PlaceSingle(card, ring, TDecklistProblem::OneRingTaken);
            deck_.SetOneRing(ring);
            return problem;
        }
        if (IsSiteType(type)) {
            return PlaceSite(card, siteSlot);
        }
        const bool drawDeckType = type == TCardType::RingBearer ||
                                  (type >= TCardType::Ally && type <= TCardType::Minion) ||
                                  type == TCardType::Possession;
        if (drawDeckType && card->Side == TCardSide::FP) {
            Add(deck_.FreePeople, freePeoplesLines_, card, quantity);
            return std::nullopt;
        }
        if (drawDeckType && card->Side == TCardSide::Shadow) {
            Add(deck_.Shadow, shadowLines_, card, quantity);
            return std::nullopt;
        }
        return TDecklistProblem::NotInDeck;
    }

private:
    static std::optional<TDecklistProblem> PlaceSingle(TCardInfoItem* card, TCardInfoItem*& slot,
                                                       TDecklistProblem taken) {
        if (slot && slot != card) {
            return taken;
        }
        slot = card;
        return std::nullopt;
    }

    std::optional<TDecklistProblem> PlaceSite(TCardInfoItem* card, int& siteSlot) {
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            if (deck_.GetSite(n) == card) {
                return std::nullopt; // listed twice
            }
        }
        const TSiteAssignment plan = PlanSiteAssignment(deck_, *card);
        switch (plan.WarningEntry) {
        case 0:
            break;
        case kTextSitesCannotMix:
            return TDecklistProblem::SitesMixed;
        case kTextSiteSlotsFull:
            return TDecklistProblem::SiteSlotsFull;
        default:
            return TDecklistProblem::SiteAlreadyChosen;
        }
        if (deck_.GetSite(plan.Slot)) {
            siteSlot = plan.Slot;
            return TDecklistProblem::SiteSlotTaken;
        }
        deck_.SetSite(plan.Slot, card);
        return std::nullopt;
    }

    // A card listed twice adds up on its first line; the index keeps a long list linear.
    static void Add(TDeckCardList& list, std::unordered_map<TCardInfoItem*, int>& lines,
                    TCardInfoItem* card, int quantity) {
        const auto [it, added] = lines.emplace(card, list.Count());
        if (added) {
            list.Add({card, quantity});
        } else {
            auto& item = list.Items(it->second);
            item.Quantity = SaturatedSum(item.Quantity, quantity);
        }
    }

    TDeckList& deck_;
    std::unordered_map<TCardInfoItem*, int> freePeoplesLines_;
    std::unordered_map<TCardInfoItem*, int> shadowLines_;
};

} // namespace

TTextDecklistReader::TTextDecklistReader(const TCardInfoList& catalogue) : index_(catalogue) {}

TTextDecklist TTextDecklistReader::ReadFile(const std::string& path) const {
    return Read(ReadWholeFile(path));
}

TTextDecklist TTextDecklistReader::Read(std::string_view bytes) const {
    TTextDecklist result;
    const std::string text = DecodeDecklistText(bytes, &result.Utf8);
    DeckFiller filler(result.Deck);
    TDecklistSection section = TDecklistSection::None;

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++result.LineCount;
        if (line.empty() || IsComment(line)) {
            continue;
        }
        if (const TDecklistSection heading = DecklistHeadingOf(line);
            heading != TDecklistSection::None) {
            section = heading;
            continue;
        }
        std::string_view cardText = line;
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            if (const TDecklistSection heading = DecklistHeadingOf(line.substr(0, colon));
                heading != TDecklistSection::None) {
                section = heading;
                cardText = Trim(line.substr(colon + 1));
            }
        }

        TDecklistUnmatchedLine report;
        report.LineNumber = result.LineCount;
        QuantityLine parsed = SplitQuantity(cardText);
        const auto match = FindLineCard(index_, cardText, parsed);
        std::optional<TDecklistProblem> problem;
        if (!match) {
            problem = TDecklistProblem::NoCard;
        } else if (match->Ambiguous()) {
            problem = TDecklistProblem::Ambiguous;
            report.Candidates.assign(match->Candidates.begin(), match->Candidates.end());
        } else {
            report.Card = match->Card;
            problem = filler.Place(match->Card, parsed.quantity, section, report.SiteSlot);
        }
        if (!problem) {
            ++result.CardLineCount;
            continue;
        }
        report.Problem = *problem;
        report.Text = std::string(line);
        result.Unmatched.push_back(std::move(report));
    }
    return result;
}

std::string UnmatchedLineReason(const TDecklistUnmatchedLine& line, bool frenchTitles) {
    switch (line.Problem) {
    case TDecklistProblem::NoCard:
        return GUIText(kTextDecklistNoCard);
    case TDecklistProblem::Ambiguous: {
        std::string text = GUIText(kTextDecklistAmbiguous);
        for (std::size_t i = 0; i < line.Candidates.size(); ++i) {
            if (i > 0) {
                text += " / ";
            }
            AppendDisplayTitle(text, *line.Candidates[i], frenchTitles, false);
            text += " (" + line.Candidates[i]->ID + ")";
        }
        return text;
    }
    case TDecklistProblem::NotInDeck:
        return GUIText(kTextDecklistNotInDeck);
    case TDecklistProblem::RingBearerTaken:
        return GUIText(kTextDecklistRingBearerTaken);
    case TDecklistProblem::OneRingTaken:
        return GUIText(kTextDecklistOneRingTaken);
    case TDecklistProblem::SiteSlotTaken:
        return FormatInts(GUIText(kTextDecklistSiteSlotTaken), {line.SiteSlot});
    case TDecklistProblem::SiteSlotsFull:
        return GUIText(kTextDecklistSiteSlotsFull);
    case TDecklistProblem::SitesMixed:
        return GUIText(kTextSitesCannotMix);
    case TDecklistProblem::SiteAlreadyChosen:
        return GUIText(kTextSiteAlreadyChosen);
    }
    return {};
}

std::string UnmatchedLineMessage(const TDecklistUnmatchedLine& line, bool frenchTitles) {
    return FormatInts(GUIText(kTextDecklistLine), {line.LineNumber}) + line.Text + " : " +
           UnmatchedLineReason(line, frenchTitles);
}

} // namespace tallowmere
