/*
 * Reads a text deck list into a deck, reporting each line the deck could not take as written.
 * ListReader handles one line at a time: it may detect a table header, parses the line into a
 * shape, and tracks the current section. Details and sideboard lines become notes; card lines go
 * through ReadCardLine and DeckFiller. Site lines wait until Finish, which chooses their printings
 * from all the listed sites together, places them, and merges their reports into line order. The
 * message functions turn the problems and remarks into interface texts.
 */
#include "TextDecklist.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "DecklistExportFields.h"
#include "DecklistSitePaths.h"
#include "DecklistTable.h"
#include "FileIO.h"
#include "SiteAssignment.h"
#include "TextDecklistLine.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <span>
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
        // A "\r\n" pair ends a line as one break, and a lone "\r" or "\n" also ends one. So
        // "a\r\n\nb" gives "a", "" and "b"; a break at the very end adds no empty last line.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// The card a title names; "Title - Subtitle" is read like "Title, Subtitle".
std::optional<TDecklistTitleMatch> FindTitleCard(const TDecklistTitleIndex& index,
                                                 std::string_view text) {
    // Far longer than any title: a long line is read once, not searched again and again.
    constexpr std::size_t kLongestTitleText = 1024;
    // Empty text names no card.
    if (text.empty() || text.size() > kLongestTitleText) {
        return std::nullopt;
    }
    TDecklistTitleMatch match = index.FindTitle(text);
    if (!match.Card && !match.Ambiguous()) {
        // Only the first " - " is rewritten, and only when the plain text matched nothing and was
        // not ambiguous.
        if (const auto dash = text.find(" - "); dash != std::string_view::npos) {
            std::string comma(text);
            comma.replace(dash, 3, ", ");
            match = index.FindTitle(comma);
        }
    }
    // An ambiguous match is returned too, so the caller can choose among its candidates or list
    // them.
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
    // The number taken as a quantity belonged to the title, so the line counts as one copy with no
    // quantity given.
    if (auto match = FindTitleCard(index, shape.WholeText)) {
        shape.Quantity = 1;
        shape.QuantityGiven = false;
        return match;
    }
    // A spreadsheet's row: one column is the title, another may be the quantity.
    for (std::size_t i = 0; i < shape.Columns.size(); ++i) {
        // The first column that names a card wins, and the first other column that reads as a
        // quantity gives the copies.
        if (auto match = FindTitleCard(index, shape.Columns[i])) {
            shape.Quantity = 1;
            shape.QuantityGiven = false;
            for (std::size_t j = 0; j < shape.Columns.size(); ++j) {
                if (j == i) {
                    continue;
                }
                if (const auto quantity = DecklistQuantityOf(shape.Columns[j], true)) {
                    shape.Quantity = *quantity;
                    shape.QuantityGiven = true;
                    break;
                }
            }
            return match;
        }
    }
    return std::nullopt;
}

// The printing an ID names; a collector number shared by printings goes by the title too.
TCardInfoItem* FindPrinting(const TDecklistTitleIndex& index, const TDecklistLineShape& shape) {
    const std::vector<TCardInfoItem*> printings = index.FindPrintings(shape.Id);
    // With zero or one printing there is nothing to choose.
    if (printings.size() <= 1) {
        return printings.empty() ? nullptr : printings.front();
    }
    const std::string key = DecklistTitleKey(shape.Title);
    for (TCardInfoItem* card : printings) {
        for (const bool french : {false, true}) {
            // Each printing is tried with its title in both languages, compared by
            // DecklistTitleKey. The first printing that matches is chosen, otherwise the first
            // printing.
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

// A line of the list that names a site: its printing is chosen once every site is known.
struct PendingSite {
    int LineNumber = 0;
    std::string Text;
    TListedSite Listed;
    // The report is held here and completed in Finish.
    TDecklistUnmatchedLine Report; // UnknownID when the title stood in for an unknown ID
};

// Puts the matched cards of one list into its deck.
class DeckFiller {
public:
    explicit DeckFiller(TDeckList& deck) : deck_(deck) {}

    // The problem that kept the card out, if any.
    std::optional<TDecklistProblem> Place(TCardInfoItem* card, int quantity,
                                          TDecklistSection section) {
        // Reset on every call, so PlacedAlone speaks only of this card.
        placedAlone_ = false;
        const TCardType type = card->CardType;
        // A ring-bearer listed under the Free Peoples or draw deck section falls through and joins
        // the draw deck like other Free Peoples cards; anywhere else it takes the ring-bearer
        // slot.
        if (type == TCardType::RingBearer && section != TDecklistSection::FreePeoples &&
            section != TDecklistSection::DrawDeck) {
            return PlaceSingle(card, deck_.RingBearer, TDecklistProblem::RingBearerTaken);
        }
        if (type == TCardType::OneRing) {
            // The One Ring is reached through a getter and setter, so it is copied out, possibly
            // set by PlaceSingle, and written back.
            TCardInfoItem* ring = deck_.OneRing();
            auto problem = PlaceSingle(card, ring, TDecklistProblem::OneRingTaken);
            deck_.SetOneRing(ring);
            return problem;
        }
        // This relies on TCardType ordering the draw-deck types between Ally and Minion.
        const bool drawDeckType = type == TCardType::RingBearer ||
                                  (type >= TCardType::Ally && type <= TCardType::Minion) ||
                                  type == TCardType::Possession;
        if (drawDeckType && card->Side == TCardSide::FP) {
            return Add(deck_.FreePeople, freePeoplesLines_, card, quantity);
        }
        if (drawDeckType && card->Side == TCardSide::Shadow) {
            return Add(deck_.Shadow, shadowLines_, card, quantity);
        }
        // Any other type, or a draw-deck type of neither side, is kept out.
        return TDecklistProblem::NotInDeck;
    }

    // `slot`: the slot the line gives, which the deck it was written from held the site in,
    // numbered or not.
    std::optional<TDecklistProblem> PlaceSite(TCardInfoItem* card, int slot, int& siteSlot) {
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            if (deck_.GetSite(n) == card) {
                // A second line naming a site already in a slot adds nothing and reports nothing.
                return std::nullopt; // listed twice
            }
        }
        if (slot > 0) {
            if (deck_.GetSite(slot)) {
                siteSlot = slot;
                // A list read never replaces a site; SiteSlotTaken reports the slot through
                // siteSlot.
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
        // Any refusal text other than the two above reads as SiteAlreadyChosen.
        default:
            return TDecklistProblem::SiteAlreadyChosen;
        }
        // A numbered site's plan may name an occupied slot; the window would replace that site,
        // but a list read refuses.
        if (deck_.GetSite(plan.Slot)) {
            siteSlot = plan.Slot;
            return TDecklistProblem::SiteSlotTaken;
        }
        deck_.SetSite(plan.Slot, card);
        return std::nullopt;
    }

    // The last card placed went where a deck holds one copy: ring-bearer or The One Ring.
    bool PlacedAlone() const { return placedAlone_; }

private:
    std::optional<TDecklistProblem> PlaceSingle(TCardInfoItem* card, TCardInfoItem*& slot,
                                                TDecklistProblem taken) {
        // The same card listed again is accepted without a problem; only a different card is
        // refused.
        if (slot && slot != card) {
            return taken;
        }
        slot = card;
        placedAlone_ = true;
        return std::nullopt;
    }

    // A card listed twice adds up on its first line, up to the largest quantity a line may
    // give (QuantityOutOfRange then); the index keeps a long list linear.
    static std::optional<TDecklistProblem> Add(TDeckCardList& list,
                                               std::unordered_map<TCardInfoItem*, int>& lines,
                                               TCardInfoItem* card, int quantity) {
        // emplace records the card's line index only on its first appearance; `added` is false for
        // a repeat, whose copies are then added to that first line.
        const auto [it, added] = lines.emplace(card, list.Count());
        if (added) {
            list.Add({card, quantity});
            return std::nullopt;
        }
        auto& item = list.Items(it->second);
        if (item.Quantity + quantity > kMaxDecklistQuantity) {
            // The copies are kept, capped at the maximum; the caller marks the report Taken.
            item.Quantity = kMaxDecklistQuantity;
            return TDecklistProblem::QuantityOutOfRange;
        }
        item.Quantity += quantity;
        return std::nullopt;
    }

    TDeckList& deck_;
    std::unordered_map<TCardInfoItem*, int> freePeoplesLines_;
    std::unordered_map<TCardInfoItem*, int> shadowLines_;
    bool placedAlone_ = false;
};

// The outcome of one card line.
enum class LineOutcome {
    Taken,    // went in as the line says
    Reported, // `report` says what is wrong, or what was changed (Taken)
    Ignored,  // a detail of the exports: no card, said nothing of
    Deferred, // a site, placed once every site is known
};

bool AllSites(std::span<TCardInfoItem* const> cards) {
    // True for an empty span.
    return std::all_of(cards.begin(), cards.end(),
                       [](const TCardInfoItem* card) { return IsSiteType(card->CardType); });
}

LineOutcome ReadCardLine(const TDecklistTitleIndex& index, TDecklistLineShape& shape,
                         TDecklistSection section, DeckFiller& filler,
                         TDecklistUnmatchedLine& report, PendingSite& site,
                         TDecklistCount& counted) {
    TCardInfoItem* card = nullptr;
    std::vector<TCardInfoItem*> sitePrintings;
    // The ID is tried first. An unknown ID stays in the report as UnknownID while the title is
    // tried, so the line can still be taken by title and the report says so.
    if (!shape.Id.empty()) {
        card = FindPrinting(index, shape);
        if (!card) {
            report.Problem = TDecklistProblem::UnknownID;
            report.ID = shape.Id;
        } else if (IsSiteType(card->CardType)) {
            sitePrintings = {card};
        }
    }
    if (!card) {
        const auto match = FindLineTitle(index, shape);
        report.Quantity = shape.Quantity;
        const bool ringBearer = section == TDecklistSection::RingBearer;
        // Under the ring-bearer heading, an ambiguous title is settled when exactly one candidate
        // can bear the Ring; with zero or two or more, card stays null.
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
        // The candidates' site printings are gathered without duplicates. The line goes on with
        // the first candidate, and Finish decides from sitePrintings which printing enters the
        // deck.
        if (!card && match && match->Ambiguous() && AllSites(match->Candidates)) {
            // Sites of one title on several paths: the list's other sites choose.
            for (TCardInfoItem* candidate : match->Candidates) {
                for (TCardInfoItem* printing : index.SitePrintings(*candidate)) {
                    if (std::find(sitePrintings.begin(), sitePrintings.end(), printing) ==
                        sitePrintings.end()) {
                        sitePrintings.push_back(printing);
                    }
                }
            }
            card = match->Candidates.front();
        }
        if (!card && match && match->Ambiguous()) {
            // An unknown ID stays the reported problem; the candidates are listed either way.
            if (report.Problem != TDecklistProblem::UnknownID) {
                report.Problem = TDecklistProblem::Ambiguous;
            }
            report.Candidates.assign(match->Candidates.begin(), match->Candidates.end());
            return LineOutcome::Reported;
        }
        if (!card && match) {
            card = match->Card;
            // A site matched by title may still exist in several printings across the paths, and
            // all of them go into the choice.
            if (IsSiteType(card->CardType)) {
                sitePrintings = index.SitePrintings(*card);
            }
        }
        if (!card) {
            // Deck details of the exports are no cards: said nothing of, but never taken.
            if (report.Problem != TDecklistProblem::UnknownID && shape.Id.empty() &&
                shape.Slot == 0 &&
                IsDecklistDetailLine(shape.WholeText.empty() ? shape.Title : shape.WholeText)) {
                return LineOutcome::Ignored;
            }
            return LineOutcome::Reported;
        }
    }
    report.Card = card;
    const bool isSite = IsSiteType(card->CardType);
    // A site without a slot takes the hint as its slot, within 1..kSiteSlotCount. For another
    // card, a hint marked as a quantity gives the copies when none were given: a hint of 3 means
    // three copies.
    if (shape.SlotHint > 0) {
        if (isSite && shape.Slot == 0 && shape.SlotHint <= kSiteSlotCount) {
            shape.Slot = shape.SlotHint;
        } else if (!isSite && shape.HintIsQuantity && !shape.QuantityGiven) {
            shape.Quantity = shape.SlotHint;
            shape.QuantityGiven = true;
        }
    }
    // Refreshed, because the hint may have changed the quantity.
    report.Quantity = shape.Quantity;
    if (shape.QuantityUnclear) {
        report.Problem = TDecklistProblem::QuantityUnclear;
        return LineOutcome::Reported;
    }
    if (shape.Quantity < 1 || shape.Quantity > kMaxDecklistQuantity) {
        report.Problem = TDecklistProblem::QuantityOutOfRange;
        return LineOutcome::Reported;
    }
    // The ring-bearer heading accepts a card that can bear the Ring or The One Ring, nothing else.
    if (shape.Section == TDecklistSection::RingBearer && !CanBearTheRing(*card) &&
        card->CardType != TCardType::OneRing) {
        report.Problem = TDecklistProblem::NotARingBearer;
        return LineOutcome::Reported;
    }
    // Any line that passes these checks is counted, whether or not the filler then accepts it.
    counted.Card = card;
    counted.Quantity = shape.Quantity;
    if (isSite) {
        site.Listed.Printings = std::move(sitePrintings);
        site.Listed.Slot = shape.Slot;
        site.Report = std::move(report);
        // Sites go no further here: their printing and slot are settled in Finish.
        return LineOutcome::Deferred;
    }
    if (const auto problem = filler.Place(card, shape.Quantity, section)) {
        report.Problem = *problem;
        // Copies capped at the maximum were still placed, so that line is marked Taken.
        report.Taken = *problem == TDecklistProblem::QuantityOutOfRange;
        return LineOutcome::Reported;
    }
    if (report.Problem == TDecklistProblem::UnknownID) {
        // The card went in by title even though its ID was unknown, and the report says so.
        report.Taken = true;
        return LineOutcome::Reported;
    }
    // A single slot takes one copy. For example, "2 The One Ring" places one copy and reports
    // OneCopyOnly as taken.
    if (shape.Quantity > 1 && filler.PlacedAlone()) {
        report.Problem = TDecklistProblem::OneCopyOnly;
        report.Taken = true;
        return LineOutcome::Reported;
    }
    return LineOutcome::Taken;
}

// Prose among the cards: a sentence rather than a title.
bool LooksLikeProse(std::string_view line) {
    constexpr std::size_t kLongestTitleLine = 100;
    constexpr int kMostTitleWords = 7;
    // A line is prose when it is over 100 bytes or holds "://".
    if (line.size() > kLongestTitleLine || line.find("://") != std::string_view::npos) {
        return true;
    }
    int words = 0;
    bool inWord = false;
    for (const char c : line) {
        const bool blank = c == ' ' || c == '\t';
        // Words are runs without spaces or tabs: "Good luck!" has 2 words ending in '!', so it is
        // prose, while a one-word "Title!" is not.
        words += !blank && !inWord ? 1 : 0;
        inWord = !blank;
    }
    // A sentence's end ("Good luck!", "Sideboard ideas:"); "?" is also what stands for a
    // character the code page lacks.
    const char last = line.empty() ? ' ' : line.back();
    return words > kMostTitleWords || (words >= 2 && (last == '!' || last == ':'));
}

// "The One Ring" with a separator after it and nothing more: the label of an empty slot in the
// delimited text export, not the title several cards bear.
bool IsEmptyOneRingLabel(std::string_view rawLine) {
    // end is the last character that is not a separator. The line must end in at least one
    // separator, so "The One Ring;" qualifies and a bare "The One Ring" does not.
    const std::size_t end = rawLine.find_last_not_of(" \t;,:");
    if (end == std::string_view::npos || end + 1 == rawLine.size()) {
        return false;
    }
    const std::string_view label = Trim(rawLine.substr(0, end + 1));
    // The label reads as the One Ring heading only with the second argument true, and as no
    // heading without it.
    return DecklistHeadingOf(label, true) == TDecklistSection::OneRing &&
           DecklistHeadingOf(label) == TDecklistSection::None;
}

// The lines of a list read one by one.
class ListReader {
public:
    ListReader(const TDecklistTitleIndex& index, TTextDecklist& result)
        : index_(index), result_(result), filler_(result.Deck) {}

    void Line(std::string_view rawLine) {
        const std::string_view line = Trim(rawLine);
        // Empty lines are numbered too, so reports give the file's own line numbers.
        const int number = ++result_.LineCount;
        if (line.empty()) {
            return;
        }
        TDecklistLineShape shape;
        // Once a table header is known, every line that is not a heading reads as a row of that
        // table.
        if (table_ && DecklistHeadingOf(line) == TDecklistSection::None) {
            shape = DecklistTableRow(*table_, line);
        } else if (!cardSeen_ && FindFirstOf(line, "\t,;") != std::string_view::npos &&
                   (table_ = DecklistTableOf(line))) {
            return; // the header row, which comes before any card
        }
        // A shape still of kind Skip, for example a row the table could not read, falls back to
        // ordinary parsing.
        if (shape.Kind == TDecklistLineKind::Skip) {
            shape = ParseDecklistLine(line, section_);
        }
        // The raw line is needed because Trim would drop the trailing separator that marks the
        // label.
        if (shape.Kind == TDecklistLineKind::Card && IsEmptyOneRingLabel(rawLine)) {
            shape.Kind = TDecklistLineKind::Heading;
            shape.Section = TDecklistSection::OneRing;
        }
        const bool sideboardLine = shape.Section == TDecklistSection::Sideboard &&
                                   shape.Kind != TDecklistLineKind::Heading;
        // A sideboard card line leaves the section unchanged, so the lines after it keep theirs; a
        // sideboard heading moves every later line to the sideboard.
        if (shape.Section != TDecklistSection::None && !sideboardLine) {
            section_ = shape.Section;
        }
        if (shape.Kind == TDecklistLineKind::Detail) {
            Detail(shape, number, line);
            return;
        }
        if (shape.Kind == TDecklistLineKind::Heading || shape.Kind == TDecklistLineKind::Skip) {
            return;
        }
        // Sideboard lines go to the notes, never into the deck.
        if (sideboardLine || section_ == TDecklistSection::Sideboard) {
            Sideboard(number, line);
            return;
        }
        // Once a card has been seen, no later line can become a table header.
        cardSeen_ = true;
        Card(shape, number, line);
    }

    void Finish() {
        std::vector<TListedSite> listed;
        listed.reserve(sites_.size());
        for (const PendingSite& site : sites_) {
            listed.push_back(site.Listed);
        }
        // The printings are chosen for all the sites at once, on the path of the deck's format;
        // choices is read by the same index as sites_.
        const std::vector<TSiteChoice> choices =
            ChooseSitePrintings(listed, SitePathOfFormat(result_.Deck.DeckFormat));
        // The reports of the non-site lines are already in Unmatched; the site reports are
        // appended after this index.
        const auto firstSiteReport = static_cast<std::ptrdiff_t>(result_.Unmatched.size());
        for (std::size_t i = 0; i < sites_.size(); ++i) {
            PendingSite& site = sites_[i];
            TDecklistUnmatchedLine report = std::move(site.Report);
            report.LineNumber = site.LineNumber;
            report.Text = std::move(site.Text);
            const TSiteChoice& choice = choices[i];
            if (choice.Card) {
                // A site counts once a printing is chosen, even if placing it then fails.
                result_.Counts.push_back({choice.Card, report.Quantity, site.LineNumber});
            }
            bool reported = true;
            if (choice.WrongSlot) {
                report.Problem = TDecklistProblem::SiteWrongSlot;
                report.Card = choice.Card;
                report.SiteSlot = site.Listed.Slot;
            } else if (!choice.Card) {
                report.Problem = TDecklistProblem::Ambiguous;
                report.Candidates = choice.Candidates;
                report.Card = nullptr;
            } else if (const auto problem =
                           filler_.PlaceSite(choice.Card, site.Listed.Slot, report.SiteSlot)) {
                report.Card = choice.Card;
                report.Problem = *problem;
            } else {
                ++result_.CardLineCount;
                report.Card = choice.Card;
                report.Taken = true;
                // A placed site stays in the reports only to say its ID was unknown.
                reported = report.Problem == TDecklistProblem::UnknownID;
            }
            if (reported) {
                result_.Unmatched.push_back(std::move(report));
            }
        }
        // The reports of the sites, in line order, among the others, in line order too.
        auto& unmatched = result_.Unmatched;
        const auto middle = unmatched.begin() + firstSiteReport;
        if (middle != unmatched.begin() && middle != unmatched.end() &&
            (middle - 1)->LineNumber > middle->LineNumber) {
            std::inplace_merge(
                unmatched.begin(), middle, unmatched.end(),
                [](const TDecklistUnmatchedLine& a, const TDecklistUnmatchedLine& b) {
                    return a.LineNumber < b.LineNumber;
                });
        }
        // The site counts were appended last; the stable sort puts them back among the card lines
        // in line order.
        std::stable_sort(result_.Counts.begin(), result_.Counts.end(),
                         [](const TDecklistCount& a, const TDecklistCount& b) {
                             return a.LineNumber < b.LineNumber;
                         });
    }

private:
    void Card(TDecklistLineShape& shape, int number, std::string_view line) {
        TDecklistUnmatchedLine report;
        PendingSite site;
        TDecklistCount counted;
        LineOutcome outcome = ReadCardLine(index_, shape, section_, filler_, report, site, counted);
        // A title with notes after it may match nothing, so the line is read again with its notes
        // removed.
        if (outcome == LineOutcome::Reported && report.Problem == TDecklistProblem::NoCard) {
            // Notes after the title: "Title x2 (starting)", "Title // note", "Title.".
            constexpr std::size_t kLongestNotedLine = 4096;
            const std::string_view noted =
                line.size() > kLongestNotedLine ? line : WithoutLineNotes(line);
            // The second reading is tried only when removing notes changed the line and left text.
            if (noted.size() != line.size() && !noted.empty()) {
                TDecklistLineShape plain = ParseDecklistLine(noted, section_);
                TDecklistUnmatchedLine again;
                PendingSite againSite;
                TDecklistCount againCounted;
                if (plain.Kind == TDecklistLineKind::Card) {
                    const LineOutcome second = ReadCardLine(index_, plain, section_, filler_, again,
                                                            againSite, againCounted);
                    // The second reading replaces the first unless it also found no card; it may
                    // already have placed the card.
                    if (second != LineOutcome::Reported ||
                        again.Problem != TDecklistProblem::NoCard) {
                        outcome = second;
                        counted = againCounted;
                        report = std::move(again);
                        site = std::move(againSite);
                        shape = std::move(plain);
                    }
                }
            }
        }
        // Deferred sites are counted in Finish instead, once their printing is chosen.
        if (counted.Card && outcome != LineOutcome::Deferred) {
            counted.LineNumber = number;
            result_.Counts.push_back(counted);
        }
        switch (outcome) {
        case LineOutcome::Taken:
            ++result_.CardLineCount;
            return;
        case LineOutcome::Ignored:
            return;
        case LineOutcome::Deferred:
            site.LineNumber = number;
            site.Text = std::string(line);
            sites_.push_back(std::move(site));
            return;
        case LineOutcome::Reported:
            break;
        }
        if (report.Problem == TDecklistProblem::NoCard) {
            // A typo: the closest titles, for one choice to mend the line. Prose is no card.
            constexpr int kLinesWithSuggestions = 200;
            constexpr std::size_t kSuggestions = 5;
            // Suggestions are searched for at most 200 unmatched lines of a list.
            if (suggested_ < kLinesWithSuggestions) {
                ++suggested_;
                report.Candidates = index_.ClosestTitles(
                    shape.BareTitle.empty() ? shape.Title : shape.BareTitle, kSuggestions);
            }
            // A line with no suggestion, no quantity and no ID that reads as prose becomes a
            // NotACard remark rather than an unmatched line.
            if (report.Candidates.empty() && !shape.QuantityGiven && shape.Id.empty() &&
                LooksLikeProse(line)) {
                result_.Remarks.push_back({number, std::string(line), TDecklistRemark::NotACard});
                return;
            }
        }
        // A line that was reported but taken, for example with capped copies, still counts as a
        // card line.
        if (report.Taken) {
            ++result_.CardLineCount;
        }
        report.LineNumber = number;
        report.Text = std::string(line);
        result_.Unmatched.push_back(std::move(report));
    }

    void Detail(const TDecklistLineShape& shape, int number, std::string_view line) {
        TDeckList& deck = result_.Deck;
        // The first title, format or author fills its field. A repeat goes to the notes as the
        // whole line and leaves the field unchanged; either way a remark is recorded.
        auto set = [&](std::string& field, TDecklistRemark remark) {
            if (field.empty()) {
                field = shape.DetailValue;
            } else {
                deck.Notes.push_back(std::string(line));
            }
            result_.Remarks.push_back({number, std::string(line), remark});
        };
        switch (shape.Detail) {
        case TDecklistDetail::DeckTitle:
            set(deck.DeckTitle, TDecklistRemark::DeckTitle);
            break;
        case TDecklistDetail::DeckFormat:
            set(deck.DeckFormat, TDecklistRemark::DeckFormat);
            break;
        case TDecklistDetail::Author:
            set(deck.Author, TDecklistRemark::Author);
            break;
        case TDecklistDetail::Notes:
        case TDecklistDetail::None:
            // Unlike a repeated field, a note keeps only the detail value, not the whole line.
            deck.Notes.push_back(shape.DetailValue);
            result_.Remarks.push_back({number, std::string(line), TDecklistRemark::Notes});
            break;
        }
    }

    void Sideboard(int number, std::string_view line) {
        if (!sideboardStarted_) {
            // The "Sideboard:" label is written once, before the first sideboard line.
            sideboardStarted_ = true;
            result_.Deck.Notes.emplace_back("Sideboard:");
        }
        result_.Deck.Notes.emplace_back(line);
        result_.Remarks.push_back({number, std::string(line), TDecklistRemark::Sideboard});
    }

    const TDecklistTitleIndex& index_;
    TTextDecklist& result_;
    DeckFiller filler_;
    TDecklistSection section_ = TDecklistSection::None;
    std::optional<TDecklistTable> table_;
    std::vector<PendingSite> sites_;
    bool sideboardStarted_ = false;
    bool cardSeen_ = false;
    int suggested_ = 0;
};

} // namespace

TTextDecklistReader::TTextDecklistReader(const TCardInfoList& catalogue) : index_(catalogue) {}

TTextDecklist TTextDecklistReader::ReadFile(const std::string& path) const {
    return Read(ReadWholeFile(path));
}

TTextDecklist TTextDecklistReader::Read(std::string_view bytes) const {
    bool utf8 = false;
    // The flag set by DecodeDecklistText is kept in the result as Utf8.
    TTextDecklist result = ReadDecoded(DecodeDecklistText(bytes, &utf8));
    result.Utf8 = utf8;
    return result;
}

TTextDecklist TTextDecklistReader::ReadDecoded(std::string_view text) const {
    TTextDecklist result;
    ListReader reader(index_, result);
    const std::vector<std::string_view> lines = DecklistLineViews(text);
    // When the lines as a whole show an export separator, every line passes through
    // WithExportFieldsTabbed with it before being read.
    const std::optional<std::string> exportSeparator = ExportSeparatorOf(lines);
    for (const std::string_view rawLine : lines) {
        if (exportSeparator) {
            reader.Line(WithExportFieldsTabbed(rawLine, *exportSeparator));
        } else {
            reader.Line(rawLine);
        }
    }
    // This must follow the last line, since site lines are placed only here.
    reader.Finish();
    return result;
}

std::vector<std::string> SplitDecklistLines(std::string_view text) {
    // The lines are split exactly as the reader splits them, so the line numbers in reports index
    // this list.
    const std::vector<std::string_view> lines = DecklistLineViews(text);
    return {lines.begin(), lines.end()};
}

std::string UnmatchedLineReason(const TDecklistUnmatchedLine& line, bool frenchTitles) {
    switch (line.Problem) {
    case TDecklistProblem::NoCard:
    case TDecklistProblem::Ambiguous: {
        // A missing card with no suggestions gives the bare text; otherwise each candidate follows
        // as "Title (ID)", joined by " / ".
        if (line.Problem == TDecklistProblem::NoCard && line.Candidates.empty()) {
            return GUIText(kTextDecklistNoCard);
        }
        std::string text =
            line.Problem == TDecklistProblem::NoCard
                ? GUIText(kTextDecklistNoCard) + " " + GUIText(kTextDecklistClosestTitles)
                : GUIText(kTextDecklistAmbiguous);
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
        // The unknown ID follows the text, and a note that the title was taken is added when it
        // was.
        return GUIText(kTextDecklistUnknownID) + line.ID +
               (line.Taken ? ". " + GUIText(kTextDecklistTakenByTitle) : std::string());
    case TDecklistProblem::NotARingBearer:
        return GUIText(kTextDecklistNotARingBearer);
    case TDecklistProblem::OneCopyOnly:
        return GUIText(kTextDecklistOneCopyOnly);
    case TDecklistProblem::QuantityOutOfRange:
        // Capped copies (Taken) and a refused quantity get different texts, both quoting the
        // maximum.
        return line.Taken
                   ? FormatInts(GUIText(kTextDecklistCopiesCapped),
                                {kMaxDecklistQuantity, kMaxDecklistQuantity})
                   : FormatInts(GUIText(kTextDecklistQuantityOutOfRange), {kMaxDecklistQuantity});
    case TDecklistProblem::QuantityUnclear:
        return GUIText(kTextDecklistQuantityUnclear);
    case TDecklistProblem::SiteWrongSlot:
        // The card's own site number (0 with no card), then the slot the line gave.
        return FormatInts(GUIText(kTextDecklistSiteWrongSlot),
                          {line.Card ? line.Card->SiteNumber : 0, line.SiteSlot});
    }
    return {};
}

std::string UnmatchedLineMessage(const TDecklistUnmatchedLine& line, bool frenchTitles) {
    // The line number text, the line itself, " : ", then the reason.
    return FormatInts(GUIText(kTextDecklistLine), {line.LineNumber}) + line.Text + " : " +
           UnmatchedLineReason(line, frenchTitles);
}

std::string RemarkLineMessage(const TDecklistRemarkLine& line) {
    // NotACard's text is the default, which its case leaves unchanged.
    int text = kTextDecklistNotACard;
    switch (line.Remark) {
    case TDecklistRemark::Sideboard:
        text = kTextDecklistSideboardKept;
        break;
    case TDecklistRemark::DeckTitle:
        text = kTextDecklistReadAsTitle;
        break;
    case TDecklistRemark::DeckFormat:
        text = kTextDecklistReadAsFormat;
        break;
    case TDecklistRemark::Author:
        text = kTextDecklistReadAsAuthor;
        break;
    case TDecklistRemark::Notes:
        text = kTextDecklistReadAsNotes;
        break;
    case TDecklistRemark::NotACard:
        break;
    }
    return FormatInts(GUIText(kTextDecklistLine), {line.LineNumber}) + line.Text + " : " +
           GUIText(text);
}

std::string DeckTextKindMessage(TDeckTextKind kind) {
    switch (kind) {
    case TDeckTextKind::DeckFile:
        return GUIText(kTextReadAsDeckFile);
    case TDeckTextKind::Apprentice:
        return GUIText(kTextReadAsApprentice);
    case TDeckTextKind::TextList:
        return GUIText(kTextReadAsTextList);
    case TDeckTextKind::Binary:
        return GUIText(kTextNoTextInFile);
    }
    return {};
}

} // namespace tallowmere
