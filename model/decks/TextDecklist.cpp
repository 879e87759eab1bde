#include "TextDecklist.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "FileIO.h"
#include "SiteAssignment.h"
#include "TextDecklistLine.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"

#include <cctype>
#include <climits>
#include <optional>
#include <unordered_map>

namespace tallowmere {
namespace {

// The lines as the reader numbers them. Unlike SplitLineViews, a NUL byte ends no line: decoded
// UTF-16 or UTF-8 may hold one, and the lines after it are still the list's.
std::vector<std::string_view> DecklistLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// The card a title names; "Title - Subtitle" is read like "Title, Subtitle".
std::optional<TDecklistTitleMatch> FindTitleCard(const TDecklistTitleIndex& index,
                                                 std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    TDecklistTitleMatch match = index.FindTitle(text);
    if (!match.Card && !match.Ambiguous()) {
        if (const auto dash = text.find(" - "); dash != std::string_view::npos) {
            std::string comma(text);
            comma.replace(dash, 3, ", ");
            match = index.FindTitle(comma);
        }
    }
    if (match.Card || match.Ambiguous()) {
        return match;
    }
    return std::nullopt;
}

// The card a line's title names, trying its readings in order: the title, the title without
// its notes, then the whole text (a title may begin or end with a number), which drops the
// quantity read from it. A bare ID is a title too ("1R89").
std::optional<TDecklistTitleMatch> FindLineTitle(const TDecklistTitleIndex& index,
                                                 TDecklistLineShape& shape) {
    if (auto match = FindTitleCard(index, shape.Title)) {
        return match;
    }
    if (auto match = FindTitleCard(index, shape.BareTitle)) {
        return match;
    }
    if (auto match = FindTitleCard(index, shape.WholeText)) {
        shape.Quantity = 1;
        shape.QuantityGiven = false;
        return match;
    }
    return std::nullopt;
}

// The printing an ID names; a collector number shared by printings goes by the title too.
TCardInfoItem* FindPrinting(const TDecklistTitleIndex& index, const TDecklistLineShape& shape) {
    const std::vector<TCardInfoItem*> printings = index.FindPrintings(shape.Id);
    if (printings.size() <= 1) {
        return printings.empty() ? nullptr : printings.front();
    }
    const std::string key = DecklistTitleKey(shape.Title);
    for (TCardInfoItem* card : printings) {
        for (const bool french : {false, true}) {
            if (DecklistTitleKey(DisplayTitle(*card, french, true)) == key) {
                return card;
            }
        }
    }
    return printings.front();
}

bool CanBearTheRing(const TCardInfoItem& card) {
    return card.CardType == TCardType::RingBearer;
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
                                          TDecklistSection section, int slot, int& siteSlot) {
        placedAlone_ = false;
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
            return PlaceSite(card, slot, siteSlot);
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

    // The last card placed went where a deck holds one copy: ring-bearer or The One Ring.
    bool PlacedAlone() const { return placedAlone_; }

private:
    std::optional<TDecklistProblem> PlaceSingle(TCardInfoItem* card, TCardInfoItem*& slot,
                                                TDecklistProblem taken) {
        if (slot && slot != card) {
            return taken;
        }
        slot = card;
        placedAlone_ = true;
        return std::nullopt;
    }

    // `slot`: the slot the line gives, which the deck it was written from held the site in,
    // numbered or not.
    std::optional<TDecklistProblem> PlaceSite(TCardInfoItem* card, int slot, int& siteSlot) {
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            if (deck_.GetSite(n) == card) {
                return std::nullopt; // listed twice
            }
        }
        if (slot > 0) {
            if (deck_.GetSite(slot)) {
                siteSlot = slot;
                return TDecklistProblem::SiteSlotTaken;
            }
            deck_.SetSite(slot, card);
            return std::nullopt;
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
    bool placedAlone_ = false;
};

// Nothing when the line's card went in as the line says, or when `ignored`.
std::optional<TDecklistUnmatchedLine> ReadCardLine(const TDecklistTitleIndex& index,
                                                   TDecklistLineShape& shape,
                                                   TDecklistSection section, DeckFiller& filler,
                                                   bool& ignored) {
    TDecklistUnmatchedLine report;
    TCardInfoItem* card = nullptr;
    if (!shape.Id.empty()) {
        card = FindPrinting(index, shape);
        if (!card) {
            report.Problem = TDecklistProblem::UnknownID;
            report.ID = shape.Id;
        }
    }
    if (!card) {
        const auto match = FindLineTitle(index, shape);
        report.Quantity = shape.Quantity;
        const bool ringBearer = section == TDecklistSection::RingBearer;
        if (match && match->Ambiguous() && ringBearer) {
            // "Ring-bearer: Bilbo": the one printing that can bear it.
            TCardInfoItem* bearer = nullptr;
            int bearers = 0;
            for (TCardInfoItem* candidate : match->Candidates) {
                if (CanBearTheRing(*candidate)) {
                    bearer = candidate;
                    ++bearers;
                }
            }
            card = bearers == 1 ? bearer : nullptr;
        }
        if (!card && match && match->Ambiguous()) {
            if (report.Problem != TDecklistProblem::UnknownID) {
                report.Problem = TDecklistProblem::Ambiguous;
            }
            report.Candidates.assign(match->Candidates.begin(), match->Candidates.end());
            return report;
        }
        if (!card && match) {
            card = match->Card;
        }
        if (!card) {
            // Deck details of the exports are no cards: said nothing of, but never taken.
            if (report.Problem != TDecklistProblem::UnknownID && shape.Id.empty() &&
                shape.Slot == 0 &&
                IsDecklistDetailLine(shape.WholeText.empty() ? shape.Title : shape.WholeText)) {
                ignored = true;
                return std::nullopt;
            }
            return report;
        }
    }
    report.Card = card;
    report.Quantity = shape.Quantity;
    if (shape.Section == TDecklistSection::RingBearer && !CanBearTheRing(*card) &&
        card->CardType != TCardType::OneRing) {
        report.Problem = TDecklistProblem::NotARingBearer;
        return report;
    }
    if (const auto problem =
            filler.Place(card, shape.Quantity, section, shape.Slot, report.SiteSlot)) {
        report.Problem = *problem;
        return report;
    }
    if (report.Problem == TDecklistProblem::UnknownID) {
        report.Taken = true;
        return report;
    }
    if (shape.Quantity > 1 && filler.PlacedAlone()) {
        report.Problem = TDecklistProblem::OneCopyOnly;
        report.Taken = true;
        return report;
    }
    return std::nullopt;
}

} // namespace

TTextDecklistReader::TTextDecklistReader(const TCardInfoList& catalogue) : index_(catalogue) {}

TTextDecklist TTextDecklistReader::ReadFile(const std::string& path) const {
    return Read(ReadWholeFile(path));
}

TTextDecklist TTextDecklistReader::Read(std::string_view bytes) const {
    bool utf8 = false;
    TTextDecklist result = ReadDecoded(DecodeDecklistText(bytes, &utf8));
    result.Utf8 = utf8;
    return result;
}

TTextDecklist TTextDecklistReader::ReadDecoded(std::string_view text) const {
    TTextDecklist result;
    DeckFiller filler(result.Deck);
    TDecklistSection section = TDecklistSection::None;

    for (const std::string_view rawLine : DecklistLineViews(text)) {
        const std::string_view line = Trim(rawLine);
        ++result.LineCount;
        TDecklistLineShape shape = ParseDecklistLine(line, section);
        if (shape.Section != TDecklistSection::None) {
            section = shape.Section;
        }
        if (shape.Kind != TDecklistLineKind::Card) {
            continue;
        }
        bool ignored = false;
        if (auto report = ReadCardLine(index_, shape, section, filler, ignored)) {
            report->LineNumber = result.LineCount;
            report->Text = std::string(line);
            if (report->Taken) {
                ++result.CardLineCount;
            }
            result.Unmatched.push_back(std::move(*report));
        } else if (!ignored) {
            ++result.CardLineCount;
        }
    }
    return result;
}

std::vector<std::string> SplitDecklistLines(std::string_view text) {
    const std::vector<std::string_view> lines = DecklistLineViews(text);
    return {lines.begin(), lines.end()};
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
    case TDecklistProblem::UnknownID:
        return GUIText(kTextDecklistUnknownID) + line.ID +
               (line.Taken ? ". " + GUIText(kTextDecklistTakenByTitle) : std::string());
    case TDecklistProblem::NotARingBearer:
        return GUIText(kTextDecklistNotARingBearer);
    case TDecklistProblem::OneCopyOnly:
        return GUIText(kTextDecklistOneCopyOnly);
    }
    return {};
}

std::string UnmatchedLineMessage(const TDecklistUnmatchedLine& line, bool frenchTitles) {
    return FormatInts(GUIText(kTextDecklistLine), {line.LineNumber}) + line.Text + " : " +
           UnmatchedLineReason(line, frenchTitles);
}

} // namespace tallowmere
