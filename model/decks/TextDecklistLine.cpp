/*
 * Breaks one line of a text decklist into its parts without looking any card up. ParseDecklistLine
 * trims the line and settles comment and Markdown or Apprentice headings. It then strips forum
 * markup (keeping a [card] ID) and a bullet, drops rule lines and tries a heading. Tab-separated
 * lines go to ReadFields; others are read for detail labels, section labels and site slots before
 * a colon, and what is left goes to ReadCardText. ReadCardText peels, in this order, a site slot,
 * a line number, a leading quantity, a leading card ID and up to two trailing pieces, writing each
 * into the shared shape, so a part taken early is no longer seen by later steps.
 */
#include "TextDecklistLine.h"

#include "AppLanguages.h"
#include "DecklistTitleIndex.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <optional>
#include <utility>

namespace tallowmere {
namespace {

// AllDigits refuses longer runs, so a run of 19 or more digits is never taken as a quantity or a
// slot.
constexpr std::size_t kLongestQuantityDigits = 18;
// Longer text is never a card ID, whatever its characters.
constexpr std::size_t kLongestCardID = 12;

bool IsBlank(char c) {
    // Only space and tab separate words here; any other whitespace stays part of a word.
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    // The cast keeps bytes of 0x80 and above, as in UTF-8 titles, from reaching std::isdigit as
    // negative values, which it does not accept.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "x", "X", and the multiplication sign.
bool IsTimesSign(char c) {
    return c == 'x' || c == 'X' || c == '\xD7';
}

// The value of a run of digits, held to the int range.
int SaturatedValue(std::string_view digits) {
    // Each step clamps at INT_MAX before the next multiply, so the value stays below INT_MAX * 10
    // + 9 and the long long cannot overflow: "99999999999" gives 2147483647.
    long long value = 0;
    for (char c : digits) {
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

bool AllDigits(std::string_view text) {
    // True for 1 to 18 ASCII digits only; the empty text is no number.
    if (text.empty() || text.size() > kLongestQuantityDigits) {
        return false;
    }
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

std::optional<int> QuantityOf(std::string_view text, bool bare) {
    text = Trim(text);
    // A sign at the front ("x4") is tried before one at the back ("4x"), and only one is removed,
    // so "x4x" leaves "4x" and fails.
    bool times = false;
    if (!text.empty() && IsTimesSign(text.front())) {
        text = Trim(text.substr(1));
        times = true;
    } else if (!text.empty() && IsTimesSign(text.back())) {
        text = Trim(text.substr(0, text.size() - 1));
        times = true;
    }
    // Without a sign, digits count only when `bare`: "4" gives nullopt with bare false and 4 with
    // bare true.
    if ((!times && !bare) || !AllDigits(text)) {
        return std::nullopt;
    }
    return SaturatedValue(text);
}

// "4x4": two numbers around a times sign.
bool IsDoubleQuantity(std::string_view word) {
    // The sign needs room for a digit run on each side, and only the first sign is checked: "4x4"
    // is true, while "x44", "44x" and "4xx4" are false.
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if (IsTimesSign(word[i])) {
            return AllDigits(word.substr(0, i)) && AllDigits(word.substr(i + 1));
        }
    }
    return false;
}

std::string_view FirstWord(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    // Empty when the text starts with a blank, the whole text when it has none.
    return text.substr(0, end);
}

// Forum markup around the card: bold, colours and the like go, "[card]ID[/card]" gives the ID.
std::string WithoutMarkup(std::string_view line, std::string& id) {
    // Names compared without regard to letter case.
    static constexpr std::array<std::string_view, 7> kTags{"B",     "I",    "U",  "S",
                                                           "COLOR", "SIZE", "URL"};
    static constexpr std::array<std::string_view, 2> kListTags{"LIST", "*"};
    std::string out;
    out.reserve(line.size());
    // The next "]" and the next "[/" are searched for again only once passed: a line of many
    // "[" and no "]" (or many "[card]" and no end tag) stays linear.
    std::size_t nextClose = 0;
    bool closeFound = false;
    std::size_t nextEnd = 0;
    std::size_t nextEndClose = 0;
    bool endFound = false;
    std::size_t i = 0;
    // Plain runs are copied in one append up to the next '['.
    while (i < line.size()) {
        if (line[i] != '[') {
            const std::size_t open = std::min(line.find('[', i), line.size());
            out.append(line.substr(i, open - i));
            i = open;
            continue;
        }
        if (!closeFound || (nextClose != std::string_view::npos && nextClose < i)) {
            nextClose = line.find(']', i);
            closeFound = true;
        }
        const std::size_t close = nextClose;
        // A '[' with no ']' after it ends the scan, and the rest is copied as written.
        if (close == std::string_view::npos) {
            out.append(line.substr(i));
            break;
        }
        // The text between the brackets; a leading '/' marks an end tag, and the name stops at '='
        // so "COLOR=red" compares as "COLOR".
        std::string_view tag = line.substr(i + 1, close - i - 1);
        const bool ending = !tag.empty() && tag.front() == '/';
        if (ending) {
            tag.remove_prefix(1);
        }
        const std::string_view name = tag.substr(0, tag.find('='));
        const auto isName = [name](std::string_view known) { return SameTextAscii(name, known); };
        // An opening [card] takes everything up to the next "[/", whatever tag that ends, as the
        // ID and skips past its "]". Only the first ID is kept, and a blank takes the place of the
        // whole so the words around it stay apart. With no later "[/...]" the tag falls through
        // and is copied as text.
        if (isName("CARD") && !ending) {
            if (!endFound || (nextEnd != std::string_view::npos && nextEnd < close)) {
                nextEnd = line.find("[/", close);
                nextEndClose =
                    nextEnd == std::string_view::npos ? nextEnd : line.find(']', nextEnd);
                endFound = true;
            }
            const std::size_t end = nextEnd;
            const std::size_t endClose = nextEndClose;
            if (endClose != std::string_view::npos) {
                if (id.empty()) {
                    id = Trim(line.substr(close + 1, end - close - 1));
                }
                out += ' ';
                i = endClose + 1;
                continue;
            }
        }
        if (std::any_of(kTags.begin(), kTags.end(), isName) ||
            std::any_of(kListTags.begin(), kListTags.end(), isName)) {
            // A list item starts a line of its own.
            i = close + 1;
        } else {
            // An unknown bracket keeps its '[' and scanning resumes after it, so "[15RF1] Title"
            // reaches ReadCardText as written.
            out += line[i++];
        }
    }
    return out;
}

// What LastPiece returns: `text` is what stays before the piece, trimmed.
struct Peeled {
    std::string_view text;
    std::string_view piece; // what was inside the brackets, or the quantity word
    // A number inside brackets counts as a quantity without a times sign.
    bool bracketed = false;
    bool column = false; // the word stands apart, after several blanks: a column of its own
};

// The last piece of the text: a part in brackets at its end, or its last word.
std::optional<Peeled> LastPiece(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char last = text.back();
    if (last == ')' || last == ']') {
        // The opening bracket is the last one of the same kind, so "Title (Ent) (4)" peels "4" and
        // leaves "Title (Ent)"; with no opening bracket there is no piece.
        const auto open = text.rfind(last == ')' ? '(' : '[');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        return Peeled{Trim(text.substr(0, open)), text.substr(open + 1, text.size() - open - 2),
                      true};
    }
    auto blank = text.find_last_of(" \t");
    // A text of one word has no piece, so a title is never peeled down to nothing.
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view word = text.substr(blank + 1);
    std::string_view before = Trim(text.substr(0, blank));
    // Two blanks before the word mark a column: "Gandalf  4" lets the bare 4 be a quantity, while
    // "Gandalf 4" does not.
    const bool column = blank > 0 && IsBlank(text[blank - 1]);
    // "Title x 4"
    if (AllDigits(word) && !before.empty() && IsTimesSign(before.back()) &&
        (before.size() == 1 || IsBlank(before[before.size() - 2]))) {
        // The piece widens to "x 4", which QuantityOf reads after trimming. The sign must stand
        // alone, so in "Max 4" the x stays part of the title.
        word = text.substr(before.size() - 1);
        before = Trim(before.substr(0, before.size() - 1));
    }
    return Peeled{before, word, false, column};
}

// "Site 6" before a colon.
int SiteSlotLabel(std::string_view text) {
    text = Trim(text);
    // Needs "site", one blank and a number, in any letter case: "Site 6" gives 6, while "Sites",
    // "Site 0" and slots above kSiteSlotCount give 0.
    if (text.size() < 6 || !SameTextAscii(text.substr(0, 4), "site") || !IsBlank(text[4])) {
        return 0;
    }
    const std::string_view number = Trim(text.substr(5));
    const int slot = AllDigits(number) ? ParseIntOr(number, 0) : 0;
    return slot >= 1 && slot <= kSiteSlotCount ? slot : 0;
}

// "6 - Title", as the forum export numbers the adventure deck; the number alone in a slot
// left empty.
std::optional<int> SlotNumber(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    // Only one digit is taken, so "12 - Title" is no slot.
    if (i == 0 || i > 1) {
        return std::nullopt;
    }
    const int slot = text[0] - '0';
    if (slot < 1) {
        return std::nullopt;
    }
    std::string_view rest = Trim(text.substr(i));
    if (rest.empty()) {
        text = rest;
        return slot;
    }
    // The dash needs a blank after it, so "6-Title" stays a title. On success `text` loses the
    // number and dash; a digit alone empties it, marking an empty slot.
    if (rest.front() == '-' && (rest.size() == 1 || IsBlank(rest[1]))) {
        text = Trim(rest.substr(1));
        return slot;
    }
    return std::nullopt;
}

// A number before the title that numbers the line: "1. Title", "1) Title", "[1] Title",
// "1: Title", "1 - Title". Taken off `text`; `counts` when it can only count the lines.
int LeadingNumber(std::string_view& text, bool& counts) {
    std::size_t i = 0;
    const bool bracket = !text.empty() && text.front() == '[';
    i = bracket ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    // One or two digits, maybe after '['. Three or more, as in "100 Title", give 0 and leave the
    // text for the quantity reader.
    if (i == digits || i - digits > 2) {
        return 0;
    }
    const int number = SaturatedValue(text.substr(digits, i - digits));
    std::string_view rest = text.substr(i);
    if (bracket) {
        if (rest.empty() || rest.front() != ']') {
            return 0;
        }
        counts = false;
        rest = Trim(rest.substr(1));
    } else if (!rest.empty() && (rest.front() == '.' || rest.front() == ')') && rest.size() > 1 &&
               IsBlank(rest[1])) {
        counts = true;
        rest = Trim(rest.substr(1));
    } else if (!rest.empty() && rest.front() == ':') {
        counts = false;
        rest = Trim(rest.substr(1));
    } else {
        const std::string_view after = Trim(rest);
        // Otherwise only a blank, a dash and a blank will do: "6 - Title" gives 6, while "4 Title"
        // gives 0 and keeps its quantity in place.
        if (rest.empty() || !IsBlank(rest.front()) || after.size() < 2 || after.front() != '-' ||
            !IsBlank(after[1])) {
            return 0;
        }
        counts = false;
        rest = Trim(after.substr(1));
    }
    // `text` is written only on success, so a number of 0 or nothing after the mark leaves the
    // line as it was.
    if (rest.empty() || number < 1) {
        return 0;
    }
    text = rest;
    return number;
}

void ReadCardText(std::string_view text, TDecklistSection section, TDecklistLineShape& shape) {
    // Card is set first; only the empty-slot case below turns it back to Skip.
    shape.Kind = TDecklistLineKind::Card;
    const std::string_view whole = text;
    const bool siteSection =
        section == TDecklistSection::Sites || section == TDecklistSection::AdventureDeck;
    // Tried only under a site heading and only when no "Site N:" label already gave a slot.
    if (siteSection && shape.Slot == 0) {
        if (const auto slot = SlotNumber(text)) {
            shape.Slot = *slot;
            if (text.empty()) {
                shape.Kind = TDecklistLineKind::Skip;
                return;
            }
        }
    }
    // A number that numbers the line, then maybe a quantity: "1. 4x Title", "[2] Title".
    if (shape.Slot == 0) {
        bool counts = false;
        if (const int number = LeadingNumber(text, counts)) {
            // Kept only as a hint: "1. 4x Title" sets SlotHint 1 with HintIsQuantity false, and
            // the step below still reads the 4.
            shape.SlotHint = number;
            shape.HintIsQuantity = !counts;
        }
    }
    // A quantity in front: "3 Title", "3x Title", "3 x Title", "x3 Title".
    if (shape.Slot == 0) {
        const std::string_view word = FirstWord(text);
        // A "4x4" word marks the quantity unclear and leaves Quantity at 1; it is dropped only
        // when a title follows it.
        if (IsDoubleQuantity(word) && word.size() < text.size()) {
            shape.QuantityUnclear = true;
            shape.QuantityGiven = true;
            text = Trim(text.substr(word.size()));
        } else if (const auto quantity = QuantityOf(word, true)) {
            std::string_view rest = Trim(text.substr(word.size()));
            // A separate sign after the digits is taken too: "3 x Title" gives 3, and "3 x" alone
            // leaves nothing behind.
            if (AllDigits(word) && rest.size() > 1 && IsTimesSign(rest[0]) && IsBlank(rest[1])) {
                rest = Trim(rest.substr(1));
            } else if (AllDigits(word) && rest.size() == 1 && IsTimesSign(rest[0])) {
                rest = {};
            }
            // A quantity with no title after it is not taken, so a line that is only "1984" stays
            // a title.
            if (!rest.empty()) {
                shape.Quantity = *quantity;
                shape.QuantityGiven = true;
                text = rest;
            }
        }
    }
    // A card ID in front: "[15RF1] Aragorn", "1R2T (The One Ring, Isildur's Bane)".
    if (shape.Id.empty() && !text.empty()) {
        if (text.front() == '[') {
            const auto close = text.find(']');
            // The bracket's content must pass LooksLikeCardID, so "[Ent] Title" keeps its
            // brackets.
            if (close != std::string_view::npos && LooksLikeCardID(text.substr(1, close - 1))) {
                shape.Id = text.substr(1, close - 1);
                text = Trim(text.substr(close + 1));
            }
        } else if (const std::string_view word = FirstWord(text); LooksLikeCardID(word)) {
            shape.Id = word;
            text = Trim(text.substr(word.size()));
        }
    }
    // Behind the title: its ID and its quantity, in either order, before any note.
    for (int piece = 0; piece < 2; ++piece) {
        const auto peeled = LastPiece(text);
        if (!peeled) {
            break;
        }
        if (peeled->bracketed && shape.Id.empty() && LooksLikeCardID(Trim(peeled->piece))) {
            shape.Id = Trim(peeled->piece);
        } else if (const auto quantity =
                       QuantityOf(peeled->piece, peeled->bracketed || peeled->column);
                   quantity && !shape.QuantityGiven && !peeled->text.empty()) {
            shape.Quantity = *quantity;
            shape.QuantityGiven = true;
        } else {
            break;
        }
        text = peeled->text;
    }
    // The plain export writes "ID (Title)".
    if (!shape.Id.empty() && text.size() > 1 && text.front() == '(' && text.back() == ')') {
        text = Trim(text.substr(1, text.size() - 2));
    }
    shape.Title = text;
    // The text before the first '(' or '['; a title that starts with a bracket gets none.
    if (const auto cut = FindFirstOf(text, "(["); cut != std::string_view::npos && cut > 0) {
        shape.BareTitle = Trim(text.substr(0, cut));
    }
    // The text as it stood before anything was peeled, kept only when something was, so a title
    // that merely seems to start or end with a quantity can still be tried whole.
    if (whole != text) {
        shape.WholeText = whole;
    }
}

// The fields of the tab-separated export: [label] [quantity or slot] [ID] title.
void ReadFields(std::string_view text, TDecklistSection section, TDecklistLineShape& shape) {
    // Blank fields are dropped, so tabs in a row act as one separator and the indices below count
    // only filled fields.
    std::vector<std::string_view> fields;
    for (std::string_view field : SplitFields(text, '\t')) {
        if (!Trim(field).empty()) {
            fields.push_back(Trim(field));
        }
    }
    std::size_t at = 0;
    if (at < fields.size()) {
        // With beforeCard true; the heading also becomes the section under which the next field is
        // read as a slot.
        if (const auto heading = DecklistHeadingOf(fields[at], true);
            heading != TDecklistSection::None) {
            shape.Section = section = heading;
            ++at;
        }
    }
    // A line of only a heading, or of no filled field, ends here.
    if (at == fields.size()) {
        shape.Kind = shape.Section == TDecklistSection::None ? TDecklistLineKind::Skip
                                                             : TDecklistLineKind::Heading;
        return;
    }
    const bool siteSection =
        section == TDecklistSection::Sites || section == TDecklistSection::AdventureDeck;
    // Under a site heading, a number in range in the first of two or more fields is the slot:
    // "Sites\t3\tTitle" gives slot 3.
    if (fields.size() - at >= 2 && siteSection && AllDigits(fields[at]) &&
        ParseIntOr(fields[at], 0) >= 1 && ParseIntOr(fields[at], 0) <= kSiteSlotCount) {
        shape.Slot = ParseIntOr(fields[at], 0);
        ++at;
    }
    // The quantity and the ID read as they do on a line of blanks; a number alone in the last
    // field is the quantity of a spreadsheet's row.
    std::string rest;
    std::optional<int> lastQuantity;
    // The last number is lifted out and counts only when the rest names no quantity: in
    // "4x\tGandalf\t2" the 4 wins.
    if (fields.size() - at >= 2 && AllDigits(fields.back())) {
        lastQuantity = SaturatedValue(fields.back());
        fields.pop_back();
    }
    for (std::size_t f = at; f < fields.size(); ++f) {
        // The remaining fields are joined with single spaces, so the card text reads as it would
        // on a line of blanks.
        rest += (rest.empty() ? "" : " ") + std::string(fields[f]);
    }
    ReadCardText(rest, section, shape);
    if (lastQuantity && !shape.QuantityGiven) {
        shape.Quantity = *lastQuantity;
        shape.QuantityGiven = true;
    }
    // Kept only when two or more fields remain after the number is lifted: "Gandalf\t4" gets none,
    // "1R2\tGandalf\t4" gets all three.
    if (fields.size() - at >= 2) {
        shape.Columns.assign(fields.begin() + static_cast<std::ptrdiff_t>(at), fields.end());
        if (lastQuantity) {
            shape.Columns.push_back(std::to_string(*lastQuantity));
        }
    }
}

// A bullet or a list sign before the line: "-Title", "* 4x Title", "\x95 4x Title".
std::string_view WithoutBullet(std::string_view line) {
    // One sign is dropped and the rest trimmed; a line of one character is kept whole.
    if (line.size() > 1 && (line.front() == '-' || line.front() == '*' || line.front() == '+' ||
                            line.front() == '\xB7' || line.front() == '\x95')) {
        // Only "--" is held back, so "**Shadow**" becomes "*Shadow**", which WithoutHeadingMarks
        // still reads.
        if (line.front() == '-' && line[1] == '-') {
            return line; // "--": a rule, not a bullet
        }
        return Trim(line.substr(1));
    }
    return line;
}

// A heading dressed as players dress them: "[Shadow]", "**Shadow**", "== Shadow ==".
std::string_view WithoutHeadingMarks(std::string_view line) {
    // A line wholly in brackets loses them: "[Shadow]" gives "Shadow".
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
        return Trim(line.substr(1, line.size() - 2));
    }
    const std::size_t start = line.find_first_not_of("*=_");
    const std::size_t end = line.find_last_not_of("*=_");
    // Marks go only when present at both ends: "Shadow**" and "**" alone stay as written.
    if (start == std::string_view::npos || start == 0 || end + 1 == line.size()) {
        return line;
    }
    return Trim(line.substr(start, end - start + 1));
}

// The labels of the deck's details on share pages and in forum posts.
TDecklistDetail DetailLabelOf(std::string_view label) {
    static constexpr std::array<std::pair<std::string_view, TDecklistDetail>, 14> kLabels{{
        {"DECK", TDecklistDetail::DeckTitle},
        {"DECK NAME", TDecklistDetail::DeckTitle},
        {"DECK TITLE", TDecklistDetail::DeckTitle},
        {"NAME", TDecklistDetail::DeckTitle},
        {"NOM", TDecklistDetail::DeckTitle},
        {"NOM DU DECK", TDecklistDetail::DeckTitle},
        {"FORMAT", TDecklistDetail::DeckFormat},
        {"AUTHOR", TDecklistDetail::Author},
        {"BY", TDecklistDetail::Author},
        {"AUTEUR", TDecklistDetail::Author},
        {"NOTES", TDecklistDetail::Notes},
        {"NOTE", TDecklistDetail::Notes},
        {"DESCRIPTION", TDecklistDetail::Notes},
        {"COMMENTS", TDecklistDetail::Notes},
    }};
    label = Trim(label);
    // No label in kLabels is that long. Matching is exact after ASCII upper-casing, so "Deck name"
    // matches but "Deck-name" does not.
    if (label.size() > 16) {
        return TDecklistDetail::None;
    }
    const std::string key = UpperAscii(label);
    for (const auto& [text, detail] : kLabels) {
        if (key == text) {
            return detail;
        }
    }
    return TDecklistDetail::None;
}

} // namespace

bool LooksLikeCardID(std::string_view text) {
    // Digits, letters, an optional '+', digits, then at most one '*' or letter and nothing after:
    // "15RF1" and "4R1*" pass, "R12" and "1R" fail.
    if (text.empty() || text.size() > kLongestCardID) {
        return false;
    }
    std::size_t i = 0;
    auto run = [&](auto accept) {
        const std::size_t start = i;
        while (i < text.size() && accept(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        return i > start;
    };
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // Bytes of 0x80 and above are never letters, whatever the C locale says.
    const auto letter = [](unsigned char c) { return c < 0x80 && std::isalpha(c) != 0; };
    if (!run(digit) || !run(letter)) {
        return false;
    }
    // "9R+41": the printings of later sets.
    if (i < text.size() && text[i] == '+') {
        ++i;
    }
    if (!run(digit)) {
        return false;
    }
    if (i < text.size() && (text[i] == '*' || letter(static_cast<unsigned char>(text[i])))) {
        ++i;
    }
    return i == text.size();
}

TDecklistLineShape ParseDecklistLine(std::string_view rawLine, TDecklistSection section) {
    TDecklistLineShape shape;
    std::string_view line = Trim(rawLine);
    // A blank line gives the default shape: Skip, with no section.
    if (line.empty()) {
        return shape;
    }
    // Every line starting with '#' ends here, as a heading or skipped, so "#4 Title" is never a
    // card.
    if (line.front() == '#') {
        // A comment, or a Markdown heading ("## Shadow").
        // A line of marks alone ("#", "###") heads nothing.
        const std::size_t text = std::min(line.find_first_not_of('#'), line.size());
        shape.Section = DecklistHeadingOf(Trim(line.substr(text)));
        shape.Kind = shape.Section == TDecklistSection::None ? TDecklistLineKind::Skip
                                                             : TDecklistLineKind::Heading;
        return shape;
    }
    if (line.substr(0, 2) == "//") {
        // Apprentice files head their parts with comments, the adventure deck with "start".
        const std::string_view comment = Trim(line.substr(2));
        shape.Section = SameTextAscii(comment, "start") ? TDecklistSection::AdventureDeck
                                                        : DecklistHeadingOf(comment);
        shape.Kind = shape.Section == TDecklistSection::None ? TDecklistLineKind::Skip
                                                             : TDecklistLineKind::Heading;
        return shape;
    }
    std::string plain;
    // Markup is stripped only when a '[' appears; `plain` owns the text `line` views from here to
    // the return.
    if (line.find('[') != std::string_view::npos) {
        plain = WithoutMarkup(line, shape.Id);
        line = Trim(plain);
    }
    line = WithoutBullet(line);
    // Rules and ornaments ("-----", "***", "==="): no card, no heading.
    if (line.find_first_not_of(" \t-=*_~+.|") == std::string_view::npos) {
        return shape;
    }
    if (const auto heading = DecklistHeadingOf(WithoutHeadingMarks(line));
        heading != TDecklistSection::None) {
        shape.Section = heading;
        shape.Kind = TDecklistLineKind::Heading;
        return shape;
    }
    // A tab hands the whole line to ReadFields, so colons in tab-separated text are never read as
    // labels.
    if (line.find('\t') != std::string_view::npos) {
        ReadFields(line, section, shape);
        return shape;
    }
    // Only the first colon splits; a detail label needs a value after it, so "Notes:" alone is
    // read on as other text.
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        const std::string_view label = line.substr(0, colon);
        if (const TDecklistDetail detail = DetailLabelOf(label);
            detail != TDecklistDetail::None && Trim(line.substr(colon + 1)).size() > 0) {
            shape.Kind = TDecklistLineKind::Detail;
            shape.Detail = detail;
            shape.DetailValue = Trim(line.substr(colon + 1));
            return shape;
        }
        // "Site N:" gives the slot, with the title after the colon. A section label sets Section
        // and the section used for the rest of this line; with nothing after it the line is only a
        // heading.
        if (const int slot = SiteSlotLabel(label)) {
            shape.Slot = slot;
            line = Trim(line.substr(colon + 1));
        } else if (const auto heading = DecklistHeadingOf(label, true);
                   heading != TDecklistSection::None) {
            shape.Section = section = heading;
            line = Trim(line.substr(colon + 1));
            if (line.empty()) {
                shape.Kind = TDecklistLineKind::Heading;
                return shape;
            }
        }
    }
    if (shape.Slot == 0) {
        // "Site 6 - Title", "Site 6. Title".
        if (const std::size_t dash = FindFirstOf(line, "-."); dash != std::string_view::npos) {
            if (const int slot = SiteSlotLabel(line.substr(0, dash))) {
                shape.Slot = slot;
                line = Trim(line.substr(dash + 1));
            }
        }
    }
    // "Site 6:" with nothing after it keeps its slot and stays Skip.
    if (line.empty()) {
        return shape;
    }
    ReadCardText(line, section, shape);
    return shape;
}

std::string_view WithoutLineNotes(std::string_view line) {
    line = Trim(line);
    // Each mark needs a blank before it, so "Title//x" keeps its text; " //" is cut first, then "
    // #".
    for (const std::string_view mark : {std::string_view(" //"), std::string_view(" #")}) {
        if (const auto at = line.find(mark); at != std::string_view::npos && at > 0) {
            line = Trim(line.substr(0, at));
        }
    }
    // Trailing periods go first, so "Title (foil)." still loses "(foil)".
    while (!line.empty() && line.back() == '.') {
        line = Trim(line.substr(0, line.size() - 1));
    }
    // Brackets are peeled from the end until one holds a quantity or an ID, which stays: "Title
    // (4) (foil)" gives "Title (4)". A line that starts with its bracket is kept.
    while (!line.empty() && (line.back() == ')' || line.back() == ']')) {
        const auto open = line.rfind(line.back() == ')' ? '(' : '[');
        if (open == std::string_view::npos || open == 0) {
            break;
        }
        const std::string_view piece = Trim(line.substr(open + 1, line.size() - open - 2));
        if (QuantityOf(piece, true) || LooksLikeCardID(piece)) {
            break;
        }
        line = Trim(line.substr(0, open));
    }
    return line;
}

std::optional<int> DecklistQuantityOf(std::string_view text, bool bare) {
    // Callers test a word by the same quantity rules ParseDecklistLine uses.
    return QuantityOf(text, bare);
}

bool IsDecklistDetailLine(std::string_view line) {
    // The labels' keys, built once: a long list asks this of every line that names no card.
    static const std::vector<std::string> kLabelKeys = [] {
        // Each number here is looked up through LanguageText in English and in French, giving
        // twelve keys before the four totals add theirs.
        static constexpr std::array<int, 6> kDetails{21, 22, 23, 214, 217, 293};
        static constexpr std::array<std::string_view, 4> kTotals{
            "Free Peoples Total", "Shadow Total", "Total Peuples Libres", "Total de l'Ombre"};
        std::vector<std::string> keys;
        for (int text : kDetails) {
            for (bool french : {false, true}) {
                keys.push_back(DecklistTitleKey(LanguageText(text, french)));
            }
        }
        for (std::string_view total : kTotals) {
            keys.push_back(DecklistTitleKey(total));
        }
        return keys;
    }();
    // The labels are short: the start of a long line tells.
    constexpr std::size_t kLabelPart = 256;
    std::string unused;
    // Markup is stripped from the trimmed start, and any [card] ID it gives is dropped.
    const std::string key =
        DecklistTitleKey(WithoutMarkup(Trim(line).substr(0, kLabelPart), unused));
    for (const std::string& labelKey : kLabelKeys) {
        // The line's key must begin with a label's key and end there or go on with a space or a
        // colon, so no label is found inside a longer word.
        if (key.size() >= labelKey.size() && key.compare(0, labelKey.size(), labelKey) == 0 &&
            (key.size() == labelKey.size() || key[labelKey.size()] == ' ' ||
             key[labelKey.size()] == ':')) {
            return true;
        }
    }
    return false;
}

} // namespace tallowmere
