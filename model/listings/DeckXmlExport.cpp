// The XML deck file (.dck).
#include "CardInfo.h"
#include "DeckExports.h"

#include "Codec.h"
#include "DeckList.h"
#include "TextFolding.h"

namespace tallowmere {
namespace {

// The ring-bearer maps to Companion. Every site type maps to Site, and any other type to an empty
// name. WriteXmlCards passes no type for the ring-bearer and the One Ring, so these mappings
// matter only for cards met in the draw decks.
const char* XmlTypeName(TCardType type) {
    switch (type) {
    case TCardType::Ally:
        return "Ally";
    case TCardType::Artifact:
        return "Artifact";
    case TCardType::Companion:
    case TCardType::RingBearer:
        return "Companion";
    case TCardType::Condition:
        return "Condition";
    case TCardType::Event:
        return "Event";
    case TCardType::Follower:
        return "Follower";
    case TCardType::Minion:
        return "Minion";
    case TCardType::OneRing:
        return "Ring";
    case TCardType::Possession:
        return "Possession";
    default:
        return IsSiteType(type) ? "Site" : "";
    }
}

// The English title and subtitle, "*" before a unique card, folded to ASCII whatever the
// language of the other exports: readers of these files match English names.
std::string XmlName(const TCardInfoItem& card) {
    // A unique card with a subtitle becomes "*Title, Subtitle"; a plain card without one stays
    // "Title".
    std::string name = card.TitleVO;
    if (!card.SubtitleVO.empty()) {
        name += ", " + card.SubtitleVO;
    }
    if (card.IsUnique()) {
        name.insert(0, "*");
    }
    // Folding runs before escaping, so the escape sees only the bytes the fold left.
    return XmlEscapeText(AsciiFold(name));
}

void AddCard(std::vector<std::string>& lines, const TCardInfoItem& card, int quantity,
             std::string_view side, const std::string& name, const char* typeName) {
    lines.emplace_back("    <DeckCard>");
    lines.push_back("      <ID>" + XmlEscapeText(card.ID) + "</ID>");
    lines.push_back("      <Quantity>" + std::to_string(quantity) + "</Quantity>");
    lines.push_back("      <Side>" + std::string(side) + "</Side>");
    lines.push_back("      <Name>" + name + "</Name>");
    // A null type name leaves out the CardType element entirely.
    if (typeName) {
        lines.push_back("      <CardType>" + std::string(typeName) + "</CardType>");
    }
    lines.emplace_back("    </DeckCard>");
}

void AddDrawDeck(std::vector<std::string>& lines, const TDeckCardList& list,
                 std::string_view side) {
    for (int i = 0; i < list.Count(); ++i) {
        const TDeckCardItem& item = list.Items(i);
        AddCard(lines, *item.Card, item.Quantity, side, XmlName(*item.Card),
                XmlTypeName(item.Card->CardType));
    }
}

} // namespace

std::string XmlEscapeText(std::string_view text) {
    std::string result;
    // Escaping only adds characters, so the input size is the least the result needs.
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // For example "A&B" becomes "A&amp;B".
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            // The document declares no encoding, so readers take it as UTF-8: a byte the ASCII
            // fold left alone (the euro sign, the bullet...) goes out as a character reference,
            // and a control character, which XML cannot carry at all, as a blank.
            if (static_cast<unsigned char>(c) >= 0x80) {
                // A Windows-1252 byte is written as the decimal reference of its code point, so
                // the document itself stays ASCII.
                result += "&#" +
                          std::to_string(static_cast<unsigned long>(
                              Cp1252ToCodePoint(static_cast<unsigned char>(c)))) +
                          ";";
            } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                // A tab is kept; any other byte below 0x20, such as CR or LF, becomes a space.
                result += ' ';
            } else {
                result += c;
            }
            break;
        }
    }
    return result;
}

void WriteXmlCards(const TDeckList& deck, std::vector<std::string>& lines) {
    if (const TCardInfoItem* card = deck.RingBearer) {
        // The ring-bearer goes on side "Frodo", with " (RB)" added after its name and no CardType
        // element.
        AddCard(lines, *card, 1, "Frodo", XmlName(*card) + " (RB)", nullptr);
    }
    if (const TCardInfoItem* card = deck.OneRing()) {
        AddCard(lines, *card, 1, "Ring", XmlName(*card), nullptr);
    }
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (const TCardInfoItem* site = deck.GetSite(n)) {
            // A site's name is preceded by its escaped Cost in parentheses, with no space, for
            // example "(3)" followed by the name.
            AddCard(lines, *site, 1, "Site", "(" + XmlEscapeText(site->Cost) + ")" + XmlName(*site),
                    "Site");
        }
    }
    // The side names are written exactly as spelled here, "FellowShip" included.
    AddDrawDeck(lines, deck.FreePeople, "FellowShip");
    AddDrawDeck(lines, deck.Shadow, "Shadow");
}

void WriteXmlDocument(const TDeckList& deck, std::vector<std::string>& lines) {
    // No encoding is declared; the escaping above keeps every byte ASCII, so any reader decodes it
    // the same way.
    lines.emplace_back("<?xml version=\"1.0\"?>");
    lines.emplace_back("<Deck>");
    lines.emplace_back("  <DeckNotes />");
    lines.emplace_back("  <Cards>");
    WriteXmlCards(deck, lines);
    lines.emplace_back("  </Cards>");
    lines.emplace_back("</Deck>");
}

} // namespace tallowmere
