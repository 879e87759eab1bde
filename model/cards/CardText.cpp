/*
 * Produces the texts shown for a card: titles, type lines, store links, the erratum with
 * tournament warnings in front of it, and two spoiler formats, plain lines and BBCode lines.
 * Labels and warning sentences are English/French pairs held in function-local tables that are
 * built once and indexed by enums, so the enum order must match the row order. The spoiler writers
 * append to the caller's vector of lines. They build each block from the title helpers, from
 * MarkupToPlainText or MarkupToBBCode on the game text, from SplitErratum on the erratum, and from
 * the signet helpers, which sort signet values into companion, site-number and resistance ranges.
 */
#include "CardText.h"

#include "AppLanguages.h"
#include "Codec.h"
#include "Markup.h"
#include "TextFolding.h"
#include "TextUtil.h"

#include <array>
#include <utility>

namespace tallowmere {
namespace {

// This byte is written before a unique card's title. StrToUnicity compares against the same byte
// when it reads the unique mark.
constexpr char kBullet = '\x95';
constexpr int kTextFreePeoples = 19;
constexpr int kTextShadow = 20;

// An English and a French text, converted from the UTF-8 source once.
struct Bilingual {
    std::string english;
    std::string french;
    // Returns a reference into a static table, so the reference stays valid for the whole run.
    const std::string& In(bool inFrench) const { return inFrench ? french : english; }
};

Bilingual Pair(std::string_view english, std::string_view french) {
    // W converts each text from its UTF-8 source when the table is first built.
    return {W(english), W(french)};
}

// Each label's value is its row in SpoilerLabel's table, so labels and rows must stay in the same
// order. kLabelCount sizes the table.
enum Label {
    kGameText,
    kTwilightCost,
    kStrength,
    kVitality,
    kSignet,
    kSiteNumber,
    kBearerResistance,
    kResistance,
    kResistanceBonus,
    kCollectorInfo,
    kLabelCount
};

const Bilingual& SpoilerLabel(Label label) {
    // Built on the first call. The table must hold one pair per label, in enum order.
    static const std::array<Bilingual, kLabelCount> kLabels = {
        Pair("Game Text: ", "Descriptif : "),
        Pair("Twilight Cost: ", "Coût Crépusculaire : "),
        Pair("Strength: ", "Force : "),
        Pair("Vitality: ", "Vitalité : "),
        Pair("Signet: ", "Sceau : "),
        Pair("Site Number: ", "N° de site : "),
        Pair("Bearer, resistance: ", "Porteur, résistance : "),
        Pair("Resistance: ", "Résistance : "),
        Pair("Resistance bonus: ", "Bonus résistance : "),
        Pair("Collector's Info: ", "Info Collectionneur : "),
    };
    return kLabels[label];
}

// Tournament warnings, in the order they are listed.
enum Warning {
    kHeading,
    kNotLegal,
    kStandardX,
    kStandardXBlackRider,
    kStandardXHunters,
    kOpenBlockR,
    kExpandedX,
    kExpandedR,
    kCustomForbidden,
    kCustomRestrictedBefore, // the number of copies goes between the two halves
    kCustomRestrictedAfter,
    kWarningCount
};

const Bilingual& WarningText(Warning w) {
    // The same ordering rule applies here. The custom-restriction sentence is split into a Before
    // half and an After half so that ErratumText can put the copy count between them.
    static const std::array<Bilingual, kWarningCount> kTexts = {
        Pair("Warning[head][br]", "Attention[head][br]"),
        Pair("This card is not legal in official tournament formats.",
             "Cette carte n'est pas autorisée en formats de tournois officiels."),
        Pair("This card is forbidden in Standard tournaments.",
             "Cette carte est interdite en tournoi Standard."),
        Pair("This card is forbidden in Standard tournaments after the Black Rider expansion "
             "release.",
             "Cette carte est interdite en tournoi Standard après la sortie de l'extension "
             "Cavalier Noir."),
        Pair("This card is forbidden in Standard tournaments after The Hunters expansion "
             "release.",
             "Cette carte est interdite en tournoi Standard après la sortie de l'extension Les "
             "Chasseurs."),
        Pair("This card is restricted in Open and Block tournaments.",
             "Cette carte est restreinte en tournois Open et Bloc."),
        Pair("This card is forbidden in Expanded tournaments.",
             "Cette carte est interdite en tournoi Etendu."),
        Pair("This card is restricted in Expanded tournaments.",
             "Cette carte est restreinte en tournoi Etendu."),
        Pair("This card is forbidden in custom format tournaments.",
             "Cette carte est interdite en format de tournoi personnalisé."),
        Pair("This card is restricted to ", "Cette carte est restreinte à "),
        Pair(" in custom format tournaments.", " exemplaires en format de tournoi personnalisé."),
    };
    return kTexts[w];
}

const std::string& Title(const TCardInfoItem& card, bool french) {
    return french ? card.TitleVF : card.TitleVO;
}

const std::string& Subtitle(const TCardInfoItem& card, bool french) {
    return french ? card.SubtitleVF : card.SubtitleVO;
}

// Unlike AppendDisplayTitle, this adds no bullet. AsciiTitle adds its own "*" mark instead.
std::string TitleWithSubtitle(const TCardInfoItem& card, bool french) {
    std::string text = Title(card, french);
    if (const std::string& subtitle = Subtitle(card, french); !subtitle.empty()) {
        text += ", ";
        text += subtitle;
    }
    return text;
}

const std::string& GameText(const TCardInfoItem& card, bool french) {
    return french ? card.GameTextVF : card.GameTextVO;
}

std::string TrimmedJoin(std::string_view a, std::string_view b) {
    // Both halves are trimmed before they are joined. For example, strength " 5 " with an empty
    // bonus gives "5", and two empty halves give "", which the callers treat as nothing to show.
    return std::string(Trim(a)) + std::string(Trim(b));
}

int SignetValue(const TCardInfoItem& card) {
    // Signet values fall into ranges that match Signets() in CardVocabulary: 2 to 5 are companion
    // signets, 6 to 14 are site numbers 1 to 9, 15 to 24 are bearer resistance R1 to R10, and 25
    // to 34 are resistance C1 to C10.
    return static_cast<int>(card.Signet);
}
bool IsSignetOfCompanion(int s) {
    return s >= 2 && s <= 5;
}
bool IsSiteNumberSignet(int s) {
    return s >= 6 && s <= 14;
}
bool IsBearerResistanceSignet(int s) {
    return s >= 15 && s <= 24;
}
bool IsResistanceSignet(int s) {
    return s >= 25 && s <= 34;
}

// A condition's site number is a modifier of the site it is played on.
std::string SiteNumberText(const TCardInfoItem& card) {
    // For example, signet value 7 has the number text "2": on a condition it reads "+2", and on
    // any other type it reads "2".
    std::string text = card.CardType == TCardType::Condition ? "+" : "";
    return text + SignetNumberText(card.Signet);
}

std::string SignetSpoilerLine(const TCardInfoItem& card, bool french) {
    const int s = SignetValue(card);
    // The ranges are checked in this order, and a signet takes precedence over a resistance bonus:
    // the bonus line appears only when the signet lies outside every range.
    if (IsSignetOfCompanion(s)) {
        return SpoilerLabel(kSignet).In(french) + SignetName(card.Signet, french);
    }
    if (IsSiteNumberSignet(s)) {
        return SpoilerLabel(kSiteNumber).In(french) + SiteNumberText(card);
    }
    // The label names the resistance already: the number alone follows it.
    if (IsBearerResistanceSignet(s)) {
        return SpoilerLabel(kBearerResistance).In(french) + SignetNumberText(card.Signet);
    }
    if (IsResistanceSignet(s)) {
        return SpoilerLabel(kResistance).In(french) + SignetNumberText(card.Signet);
    }
    if (!card.ResistanceBonus.empty()) {
        return SpoilerLabel(kResistanceBonus).In(french) + card.ResistanceBonus;
    }
    // With neither a signet nor a bonus, the result is empty and WriteSpoiler writes no signet
    // line.
    return {};
}

std::string SignetStatistic(const TCardInfoItem& card) {
    const int s = SignetValue(card);
    // Each of the four companion signets maps to its own forum picture tag.
    switch (s) {
    case 2:
        return "[sigaragorn]";
    case 3:
        return "[sigfrodo]";
    case 4:
        return "[siggandalf]";
    case 5:
        return "[sigtheoden]";
    default:
        break;
    }
    if (IsSiteNumberSignet(s)) {
        return "[sitenum] " + SiteNumberText(card);
    }
    if (IsBearerResistanceSignet(s)) {
        return "[ringresist] " + SignetNumberText(card.Signet);
    }
    if (IsResistanceSignet(s)) {
        return "[resist] " + SignetNumberText(card.Signet);
    }
    if (!card.ResistanceBonus.empty()) {
        return "[resist] " + card.ResistanceBonus;
    }
    return {};
}

std::string StatisticsLine(const TCardInfoItem& card) {
    // The statistics become forum picture tags joined by " / ". An empty part adds neither text
    // nor separator. For example, a Free Peoples card with cost "2", strength "6", vitality "3"
    // and signet value 3 gives "[fpcost] 2 / [strength] 6 / [vitality] 3 / [sigfrodo]".
    std::string line;
    auto add = [&line](const std::string& part) {
        if (part.empty()) {
            return;
        }
        if (!line.empty()) {
            line += " / ";
        }
        line += part;
    };
    const std::string strength = TrimmedJoin(card.Strength, card.StrengthBonus);
    const std::string vitality = TrimmedJoin(card.Vitality, card.VitalityBonus);
    auto addStrengthVitality = [&] {
        if (!strength.empty()) {
            add("[strength] " + strength);
        }
        if (!vitality.empty()) {
            add("[vitality] " + vitality);
        }
    };

    switch (card.Culture) {
    // One Ring culture cards show no cost, only strength, vitality and resistance bonus.
    case TCulture::OneRing:
        addStrengthVitality();
        if (!card.ResistanceBonus.empty()) {
            add("[resist] " + card.ResistanceBonus);
        }
        break;
    case TCulture::Sites:
        // The site cost part is added even when Cost is empty, because the tag alone makes the
        // part non-empty.
        add("[sitecost] " + card.Cost);
        break;
    default:
        // Any side other than FP takes the Shadow cost tag.
        add((card.Side == TCardSide::FP ? "[fpcost] " : "[shacost] ") + card.Cost);
        addStrengthVitality();
        add(SignetStatistic(card));
        break;
    }
    return line;
}

// Each line of a multi-line text as its own entry; an empty text is one empty line.
void AppendLines(std::vector<std::string>& lines, std::string_view text) {
    // Only "\r\n" separates entries, so a lone "\n" stays inside an entry. For example,
    // "a\r\nb\r\n" gives "a", "b" and "".
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
}

} // namespace

void AppendDisplayTitle(std::string& out, const TCardInfoItem& card, bool french, bool bullet) {
    // IsUnique decides the bullet. Without `bullet`, the text is the same but has no prefix.
    if (bullet && card.IsUnique()) {
        out += kBullet;
        out += ' ';
    }
    out += Title(card, french);
    if (const std::string& subtitle = Subtitle(card, french); !subtitle.empty()) {
        out += ", ";
        out += subtitle;
    }
}

std::string DisplayTitle(const TCardInfoItem& card, bool french, bool bullet) {
    std::string text;
    AppendDisplayTitle(text, card, french, bullet);
    return text;
}

std::string AsciiTitle(const TCardInfoItem& card, bool french) {
    std::string text = TitleWithSubtitle(card, french);
    // The "*" goes in before folding, so the whole result comes out as plain ASCII.
    if (card.IsUnique()) {
        text.insert(0, "*");
    }
    return AsciiFold(text);
}

const std::string& TypeLine(const TCardInfoItem& card, bool french) {
    return french ? card.TypeLineVF : card.TypeLineVO;
}

const std::string& SearchKey(const TCardInfoItem& card, bool french) {
    return french ? card.SearchKeyVF : card.SearchKeyVO;
}

std::string StoreLink(const TCardInfoItem& card, std::string_view storeAddress) {
    // The store and card identifiers come from settings and the catalogue: escape them so that
    // a stray quote or bracket cannot end the attribute or open a tag.
    return "<a href=\"" + HtmlEscapeAttribute(storeAddress) +
           "/TCG/Card.aspx?gameID=7&cardID=" + HtmlEscapeAttribute(card.StoreCardID) +
           "\" target=\"_blank\">" + HtmlEscapeAttribute(card.CollectorInfo) + "</a>";
}

std::string ErratumText(const TCardInfoItem& card, bool french) {
    // The warning sentences are collected with "[br]" between them. The heading goes in front of
    // them, and the erratum goes after them.
    std::string warnings;
    auto add = [&warnings](const std::string& sentence) {
        if (!warnings.empty()) {
            warnings += "[br]";
        }
        warnings += sentence;
    };
    auto text = [french](Warning w) -> const std::string& { return WarningText(w).In(french); };

    // A card outside every official format needs no further restriction listed; a mark the data
    // says nothing of is no warning.
    if (card.NotLegal && !(card.StandardUnknown && card.ExpandedUnknown && card.OpenUnknown)) {
        // NotLegal with all three format marks unknown gives no format warning at all: this branch
        // is skipped, and the else branch needs NotLegal to be false.
        add(text(kNotLegal));
    } else if (!card.NotLegal) {
        // At most one Standard sentence is added: the plain ban is checked first, then the two
        // dated ones.
        if (card.StandardXList && !card.StandardUnknown) {
            add(text(kStandardX));
        } else if (card.StandardXListBlackRider) {
            add(text(kStandardXBlackRider));
        } else if (card.StandardXListHunters) {
            add(text(kStandardXHunters));
        }
        if (card.OpenBlockRList) {
            add(text(kOpenBlockR));
        }
        if (card.ExpandedXList && !card.ExpandedUnknown) {
            add(text(kExpandedX));
        }
        if (card.ExpandedRList) {
            add(text(kExpandedR));
        }
    }
    // MaxCopies 0 forbids the card. For example, MaxCopies 2 gives "This card is restricted to 2
    // in custom format tournaments." Any value outside 0 to 3 adds nothing.
    if (card.MaxCopies == 0) {
        add(text(kCustomForbidden));
    } else if (card.MaxCopies >= 1 && card.MaxCopies <= 3) {
        add(text(kCustomRestrictedBefore) + std::to_string(card.MaxCopies) +
            text(kCustomRestrictedAfter));
    }

    const std::string& erratum = french ? card.ErratumVF : card.ErratumVO;
    if (warnings.empty()) {
        // When there is no warning, the erratum comes back unchanged, empty or not.
        return erratum;
    }
    // For example, one warning and the erratum "E" give "Warning[head][br]" followed by the
    // sentence, "[br]" and "E".
    std::string result = text(kHeading) + warnings;
    if (!erratum.empty()) {
        result += "[br]";
    }
    return result + erratum;
}

namespace {

// An erratum opens with its kind as a heading ("Erratum[head][br]..."): the spoilers show it as
// "Erratum: ..." so that a player reading a listing learns what the card does in play.
struct ErratumParts {
    std::string heading;
    std::string_view body;
};

// Where a tag stands in markup, read as the renderers read it; npos for both when it is not there.
struct TagAt {
    std::size_t pos = std::string_view::npos;
    std::size_t next = std::string_view::npos;
};

TagAt FindTag(std::string_view text, TMarkupTag tag) {
    // Each '[' is read the way the renderers read it. The search resumes where the tag just read
    // ends, so text consumed by one tag is never scanned again. The first tag of the wanted kind
    // is returned.
    for (std::size_t i = text.find('['); i != std::string_view::npos; i = text.find('[', i)) {
        const TMarkupTagRead read = ReadMarkupTag(text, i);
        if (read.tag == tag) {
            return {i, read.next};
        }
        i = read.next;
    }
    return {};
}

ErratumParts SplitErratum(std::string_view erratum) {
    const TagAt head = FindTag(erratum, TMarkupTag::Head);
    // Only plain text counts as a heading. When other markup comes before the head tag, the whole
    // erratum is left as the body.
    if (head.pos == std::string_view::npos ||
        erratum.substr(0, head.pos).find('[') != std::string_view::npos) {
        return {{}, erratum};
    }
    std::string_view body = erratum.substr(head.next);
    // A line break right after the heading is dropped so the body does not start with an empty
    // paragraph. For example, "Erratum[head][br]Text" splits into the heading "Erratum" and the
    // body "Text".
    if (const TagAt br = FindTag(body, TMarkupTag::BR); br.pos == 0) {
        body.remove_prefix(br.next);
    }
    return {std::string(Trim(erratum.substr(0, head.pos))), body};
}

} // namespace

std::string ErratumPlainLine(const TCardInfoItem& card, bool french) {
    const std::string& erratum = french ? card.ErratumVF : card.ErratumVO;
    if (erratum.empty()) {
        return {};
    }
    const ErratumParts parts = SplitErratum(erratum);
    // French puts a space before the colon.
    const std::string label =
        parts.heading.empty() ? std::string() : parts.heading + (french ? " : " : ": ");
    // Its paragraphs (the changed values, then the text) stay apart on the one line.
    std::string text;
    std::string_view rest = parts.body;
    // Each paragraph between line-break tags is turned into plain text and trimmed, and empty
    // paragraphs are dropped. For example, heading "Erratum" with body "Strength 5[br][br]Text"
    // gives "Erratum: Strength 5 / Text".
    while (!rest.empty()) {
        const TagAt br = FindTag(rest, TMarkupTag::BR);
        const std::string paragraph(Trim(MarkupToPlainText(rest.substr(0, br.pos))));
        if (!paragraph.empty()) {
            text += (text.empty() ? "" : " / ") + paragraph;
        }
        // After the last paragraph br.pos is npos, so rest becomes empty and the loop ends.
        rest = br.pos == std::string_view::npos ? std::string_view() : rest.substr(br.next);
    }
    return label + text;
}

void WriteSpoiler(const TCardInfoItem& card, std::vector<std::string>& lines, bool french) {
    // For the Gollum culture, the side is written above the title, using the Free Peoples or
    // Shadow interface text.
    if (card.Culture == TCulture::Gollum) {
        const int side = card.Side == TCardSide::FP ? kTextFreePeoples : kTextShadow;
        lines.push_back("(" + LanguageText(side, french) + ")");
    }
    lines.push_back(DisplayTitle(card, french, true));
    lines.push_back(TypeLine(card, french));
    lines.push_back(SpoilerLabel(kGameText).In(french) + MarkupToPlainText(GameText(card, french)));
    // The spoiler shows only the card's erratum; the tournament warnings that ErratumText adds are
    // not included.
    if (std::string erratum = ErratumPlainLine(card, french); !erratum.empty()) {
        lines.push_back(std::move(erratum));
    }
    // The twilight cost line is always written, even when Cost is empty.
    lines.push_back(SpoilerLabel(kTwilightCost).In(french) + card.Cost);
    if (const std::string s = TrimmedJoin(card.Strength, card.StrengthBonus); !s.empty()) {
        lines.push_back(SpoilerLabel(kStrength).In(french) + s);
    }
    if (const std::string v = TrimmedJoin(card.Vitality, card.VitalityBonus); !v.empty()) {
        lines.push_back(SpoilerLabel(kVitality).In(french) + v);
    }
    if (std::string signet = SignetSpoilerLine(card, french); !signet.empty()) {
        lines.push_back(std::move(signet));
    }
    lines.push_back(SpoilerLabel(kCollectorInfo).In(french) + card.CollectorInfo);
    // The empty entry separates one card's block from the next.
    lines.emplace_back();
}

void WriteBBCodeSpoiler(const TCardInfoItem& card, std::vector<std::string>& lines, bool french) {
    // The heading line is the collector's info in cyan bold, then the bold title, then the
    // culture's tag, which is empty for cultures without one.
    std::string heading = "[color=cyan][b](" + card.CollectorInfo + ")[/b][/color] [b]" +
                          DisplayTitle(card, french, true) + "[/b] " +
                          CultureBBCodeTag(card.Culture);
    if (card.Culture == TCulture::Gollum) {
        heading += card.Side == TCardSide::FP ? " [i](F.P.)[/i]" : " [i](Shad.)[/i]";
    }
    lines.push_back(std::move(heading));
    lines.push_back("[b][i]" + TypeLine(card, french) + "[/i][/b]");
    // The converted game text may hold several "\r\n"-separated lines, and each becomes its own
    // entry.
    AppendLines(lines, MarkupToBBCode(GameText(card, french)));
    if (const std::string& erratum = french ? card.ErratumVF : card.ErratumVO; !erratum.empty()) {
        const ErratumParts parts = SplitErratum(erratum);
        const std::string label =
            parts.heading.empty() ? std::string() : "[b]" + parts.heading + "[/b] ";
        // The erratum's heading, when there is one, is put in bold before the converted body.
        // Tournament warnings are not included.
        AppendLines(lines, label + MarkupToBBCode(parts.body));
    }
    // The statistics line, wrapped in a size tag, is written only when it is non-empty.
    if (const std::string stats = StatisticsLine(card); !stats.empty()) {
        lines.push_back("[size=18]" + stats + "[/size]");
    }
    lines.emplace_back();
}

} // namespace tallowmere
