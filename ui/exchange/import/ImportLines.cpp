/*
 * Turns a parsed deck into a flat list of import rows, and merges the ticked rows back into the
 * edited deck. BuildImportLines walks the source deck's parts in a fixed order. It adds a header
 * before each non-empty part, then one row per element, with optional detail rows last. The window
 * then ticks rows and asks ImportLineChange and ImportMixesSites what a merge would do.
 * MergeImport applies the ticked rows inside one undo macro. The helpers in the anonymous
 * namespace only append rows or read quantities, and they share no state.
 */
#include "import/ImportLines.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardInfo.h"
#include "CardText.h"
#include "DeckList.h"
#include "ExchangeTexts.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <array>

namespace tallowmere {

namespace {

constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;
constexpr int kTextSites = 123;
constexpr int kTextFreePeoples = 19;
constexpr int kTextShadow = 20;
constexpr int kTextNothingToImport = 312;
constexpr int kTextDeckTitle = 23;
constexpr int kTextDeckAuthor = 213;
constexpr int kTextDeckFormat = 292;
constexpr int kTextNotes = 559;

// Header rows carry no card and are never ticked: the last loop of BuildImportLines skips every
// Header.
void AddHeader(TImportGridLines& lines, int entry, bool buttons) {
    TImportGridLine header;
    header.HeaderEntry = entry;
    header.HasButtons = buttons;
    lines.push_back(header);
}

// `slot` matters only on a site row; every other caller leaves it at -1.
void AddCard(TImportGridLines& lines, TImportLineKind kind, TCardInfoItem* card, int quantity,
             int slot = -1) {
    TImportGridLine line;
    line.LineKind = kind;
    line.Card = card;
    line.Quantity = quantity;
    line.ImportSiteNumber = slot;
    lines.push_back(line);
}

// An empty part gets neither a header nor rows. Every part built here has the "all" and "none"
// buttons. Scratch pad rows get quantity 1, whatever count the source list held.
void AddCardList(TImportGridLines& lines, const TDeckCardList& list, int entry,
                 TImportLineKind kind) {
    if (list.Count() == 0)
        return;
    AddHeader(lines, entry, true);
    for (int i = 0; i < list.Count(); ++i) {
        const TDeckCardItem& item = list.Items(i);
        AddCard(lines, kind, item.Card, kind == TImportLineKind::ScratchPad ? 1 : item.Quantity);
    }
}

// A value list that is empty, or that holds a single empty string, is skipped, so a Detail row
// never has empty DetailLines and MergeImport can read front(). Consecutive Detail rows share one
// header, added only when the last row is not a Detail. If the only row is the "nothing to import"
// header, it is dropped first. For example, a deck with no cards but a title ends up showing just
// the details group.
void AddDetail(TImportGridLines& lines, TImportDetail detail, std::vector<std::string> values) {
    if (values.empty() || (values.size() == 1 && values.front().empty()))
        return;
    if (lines.empty() || lines.back().LineKind != TImportLineKind::Detail) {
        if (lines.size() == 1 && lines.front().HeaderEntry == kTextNothingToImport)
            lines.clear();
        AddHeader(lines, kTextImportDeckDetails, false);
    }
    TImportGridLine line;
    line.LineKind = TImportLineKind::Detail;
    line.Detail = detail;
    line.DetailLines = std::move(values);
    lines.push_back(std::move(line));
}

// The site classes of the mixing rule: 0 empty, 1 numbered, 2 unnumbered.
int SiteClass(const TCardInfoItem* site) {
    if (!site)
        return 0;
    return site->CardType == TCardType::Site ? 2 : 1;
}

// Gives 0 when the list lacks the card, so a card new to the deck counts as held zero times.
int DeckQuantity(const TDeckCardList& list, TCardInfoItem* card) {
    const int index = list.IndexOfCard(card);
    return index < 0 ? 0 : list.Items(index).Quantity;
}

// Gives null for every kind except the two draw-deck sides; callers dereference it only for those
// two kinds.
const TDeckCardList* SideList(const TDeckList& deck, TImportLineKind kind) {
    if (kind == TImportLineKind::FreePeoples)
        return &deck.FreePeople;
    if (kind == TImportLineKind::Shadow)
        return &deck.Shadow;
    return nullptr;
}

} // namespace

// Titles follow the card language. For the ring-bearer, the One Ring and sites, a change is
// reported only when the slot holds a different card; an empty slot or the same card gives an
// empty string. A site's text gets its slot caption in front.
QString ImportLineChange(const TImportGridLine& line, const TDeckList& target, bool add,
                         bool french) {
    if (!line.Card)
        return {};
    const auto title = [french](const TCardInfoItem& card) {
        return FromModel(DisplayTitle(card, french, false));
    };
    const auto replaced = [&](const TCardInfoItem* old) {
        return old && old != line.Card ? title(*old) + QStringLiteral(" -> ") + title(*line.Card)
                                       : QString();
    };
    switch (line.LineKind) {
    case TImportLineKind::RingBearer:
        return replaced(target.RingBearer);
    case TImportLineKind::OneRing:
        return replaced(target.OneRing());
    case TImportLineKind::Site: {
        const QString change = replaced(target.GetSite(line.ImportSiteNumber));
        return change.isEmpty()
                   ? change
                   : FromModel(FormatInts(GUIText(kTextSiteSlot), {line.ImportSiteNumber})) +
                         change;
    }
    case TImportLineKind::FreePeoples:
    case TImportLineKind::Shadow: {
        // Example: the deck holds 4 and the row's quantity is 2. Without `add`, `then` is 2,
        // giving "Title 4 -> 2"; with `add` it is 6, giving "Title 4 -> 6". A card the deck lacks
        // (now 0), or a count that stays the same, gives an empty string.
        const int now = DeckQuantity(*SideList(target, line.LineKind), line.Card);
        const int then = add ? now + line.Quantity : line.Quantity;
        if (now == 0 || now == then)
            return {};
        return QStringLiteral("%1 %2 -> %3").arg(title(*line.Card)).arg(now).arg(then);
    }
    default:
        return {};
    }
}

// Headers and Detail rows have no card and give an empty string.
QString ImportLinePlace(const TImportGridLine& line) {
    if (!line.Card)
        return {};
    const QString id = FromModel(line.Card->ID);
    if (line.LineKind != TImportLineKind::Site)
        return id;
    return FromModel(FormatInts(GUIText(kTextSiteSlot), {line.ImportSiteNumber})) + id;
}

// Rows come in this order: ring-bearer, One Ring, sites by slot, Free Peoples, Shadow, scratch
// pad, then details. The ring-bearer and One Ring headers get no buttons.
TImportGridLines BuildImportLines(const TDeckList& source, bool checked, bool details) {
    TImportGridLines lines;
    if (source.RingBearer) {
        AddHeader(lines, kTextRingBearer, false);
        AddCard(lines, TImportLineKind::RingBearer, source.RingBearer, 0);
    }
    if (source.OneRing()) {
        AddHeader(lines, kTextOneRing, false);
        AddCard(lines, TImportLineKind::OneRing, source.OneRing(), 0);
    }
    // The sites header is added once, just before the first filled slot. Empty slots add no row,
    // so site rows can skip slot numbers.
    bool sitesHeader = false;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (TCardInfoItem* site = source.GetSite(n)) {
            if (!sitesHeader)
                AddHeader(lines, kTextSites, true);
            sitesHeader = true;
            AddCard(lines, TImportLineKind::Site, site, 0, n);
        }
    }
    AddCardList(lines, source.FreePeople, kTextFreePeoples, TImportLineKind::FreePeoples);
    AddCardList(lines, source.Shadow, kTextShadow, TImportLineKind::Shadow);
    AddCardList(lines, source.ScratchPad, 0, TImportLineKind::ScratchPad);
    // Happens only when every part is empty; a later AddDetail removes this header again.
    if (lines.empty())
        AddHeader(lines, kTextNothingToImport, false);
    if (details) {
        AddDetail(lines, TImportDetail::DeckTitle, {source.DeckTitle});
        AddDetail(lines, TImportDetail::DeckFormat, {source.DeckFormat});
        AddDetail(lines, TImportDetail::Author, {source.Author});
        AddDetail(lines, TImportDetail::Notes, source.Notes);
    }
    // Runs after the details are added, so Detail rows are ticked too when `checked` is set.
    for (TImportGridLine& line : lines)
        line.Checked = checked && line.LineKind != TImportLineKind::Header;
    return lines;
}

QString ImportDetailText(const TImportGridLine& line) {
    // Notes is the fallback label, and it also serves the Notes case itself.
    int label = kTextNotes;
    switch (line.Detail) {
    case TImportDetail::DeckTitle:
        label = kTextDeckTitle;
        break;
    case TImportDetail::DeckFormat:
        label = kTextDeckFormat;
        break;
    case TImportDetail::Author:
        label = kTextDeckAuthor;
        break;
    case TImportDetail::Notes:
        break;
    }
    // Example: a Notes row with lines "a" and "b" gives the notes caption followed by " : a / b".
    std::string text = GUIText(label) + " : ";
    for (std::size_t i = 0; i < line.DetailLines.size(); ++i)
        text += (i > 0 ? " / " : "") + line.DetailLines[i];
    return FromModel(text);
}

QString HeaderCaption(const TImportGridLine& line) {
    // The scratch pad keeps its English name in both languages, as its toggle does.
    return line.HeaderEntry ? FromModel(GUIText(line.HeaderEntry)) : ScratchPadCellText();
}

// Starts from the class of each of the target's kSiteSlotCount slots. Each ticked site row then
// overwrites its slot with its card's class; unticked rows leave the target's slot as it is.
// Example: slots 1..3 hold numbered sites (class 1), and a ticked unnumbered site (class 2) goes
// to slot 4. Both flags end up set, so the result is true. Empty slots count as neither class.
bool ImportMixesSites(const TSiteSlots& target, const TImportGridLines& lines) {
    std::array<int, kSiteSlotCount> classes{};
    for (std::size_t i = 0; i < classes.size(); ++i)
        classes[i] = SiteClass(target[i]);
    for (const TImportGridLine& line : lines) {
        if (line.Checked && line.LineKind == TImportLineKind::Site)
            classes[static_cast<std::size_t>(line.ImportSiteNumber - 1)] = SiteClass(line.Card);
    }
    bool numbered = false;
    bool unnumbered = false;
    for (const int siteClass : classes) {
        numbered = numbered || siteClass == 1;
        unnumbered = unnumbered || siteClass == 2;
    }
    return numbered && unnumbered;
}

// Everything runs inside one PushMacro call, so the whole merge is a single undo step. The first
// pass skips rows without a card, which drops headers and Detail rows there.
void MergeImport(TDeckDocument& document, const TImportGridLines& lines, bool frenchTitles,
                 const QString& undoText, bool add) {
    document.PushMacro(undoText, [&] {
        // Site rows edit this copy of the slots. It is written once at the end, with the first
        // imported slot number, and only if some site row was ticked.
        TSiteSlots sites = document.Sites();
        bool sitesChosen = false;
        int firstSite = 0;
        for (const TImportGridLine& line : lines) {
            if (!line.Checked || !line.Card)
                continue;
            switch (line.LineKind) {
            case TImportLineKind::Header:
                break;
            case TImportLineKind::RingBearer:
                document.SetRingBearer(line.Card);
                break;
            case TImportLineKind::OneRing:
                document.SetOneRing(line.Card);
                break;
            case TImportLineKind::Site:
                // The nine slots change together: one site edit, whatever the number imported.
                sites[static_cast<std::size_t>(line.ImportSiteNumber - 1)] = line.Card;
                if (!sitesChosen)
                    firstSite = line.ImportSiteNumber;
                sitesChosen = true;
                break;
            case TImportLineKind::FreePeoples:
            case TImportLineKind::Shadow: {
                // With `add`, the new quantity is the deck's current count plus the row's;
                // otherwise the row's count replaces it. The count is read from the document at
                // that moment, so earlier rows of this same macro are included.
                const int held =
                    add ? DeckQuantity(*SideList(document.Deck(), line.LineKind), line.Card) : 0;
                document.SetQuantity(line.LineKind == TImportLineKind::FreePeoples
                                         ? TDeckSide::FreePeoples
                                         : TDeckSide::Shadow,
                                     line.Card, held + line.Quantity);
                break;
            }
            case TImportLineKind::ScratchPad:
                document.AddToScratchPad(line.Card, frenchTitles);
                break;
            case TImportLineKind::Detail:
                break;
            }
        }
        // A second pass sets the details after every card. Title, format and author take only the
        // first value; AddDetail guarantees there is one.
        for (const TImportGridLine& line : lines) {
            if (!line.Checked || line.LineKind != TImportLineKind::Detail)
                continue;
            switch (line.Detail) {
            case TImportDetail::DeckTitle:
                document.SetGeneralField(TGeneralField::DeckTitle, line.DetailLines.front());
                break;
            case TImportDetail::DeckFormat:
                document.SetGeneralField(TGeneralField::DeckFormat, line.DetailLines.front());
                break;
            case TImportDetail::Author:
                document.SetGeneralField(TGeneralField::Author, line.DetailLines.front());
                break;
            case TImportDetail::Notes: {
                // The deck's own notes stay: the list's come after them.
                std::vector<std::string> notes = document.Deck().Notes;
                notes.insert(notes.end(), line.DetailLines.begin(), line.DetailLines.end());
                document.SetNotes(notes);
                break;
            }
            }
        }
        if (sitesChosen)
            document.SetSites(sites, firstSite);
    });
}

} // namespace tallowmere
