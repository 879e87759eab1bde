/*
 * Maps a card to its face colours in two steps. CulturePair picks a raw RGB pair by culture, and
 * FromPair turns the pair into QColors. CardColours chains the two, while SiteColours skips the
 * culture table and chooses by site number.
 */
#include "CardColours.h"

#include "CardInfo.h"

namespace tallowmere {

namespace {

struct TColourPair {
    QRgb panel;
    QRgb title;
};

constexpr TColourPair kNoSymbol{0xCD4424, 0xF8C85C};
constexpr TColourPair kGollumFreePeoples{0xAF8D88, 0xF1F1F1};
constexpr TColourPair kGollumShadow{0x404143, 0xEEEDE8};

// Cultures that share a symbol share a pair: Isengard with Uruk, Sauron with Orc, Raider with Men.
// Gollum alone depends on side, and every culture without a symbol falls through to kNoSymbol.
TColourPair CulturePair(const TCardInfoItem& card) {
    switch (card.Culture) {
    case TCulture::Dwarven:
        return {0x666147, 0xEFE6D3};
    case TCulture::Elven:
        return {0x5B82A7, 0xE6E6E9};
    case TCulture::Gandalf:
        return {0xC0A364, 0xFDE9C3};
    case TCulture::Gondor:
        return {0x8B929C, 0xF6F2EF};
    case TCulture::Isengard:
    case TCulture::Uruk:
        return {0x282828, 0xFCFDF7};
    case TCulture::Moria:
        return {0x3B3B3B, 0xF2DFB7};
    case TCulture::Ringwraith:
        return {0x252726, 0xE3E1DD};
    case TCulture::Sauron:
    case TCulture::Orc:
        return {0x2B2D2F, 0xDCCEBE};
    case TCulture::Shire:
        return {0x454430, 0xDADBB3};
    case TCulture::Dunland:
        return {0x353334, 0xE0D8C7};
    case TCulture::Raider:
    case TCulture::Men:
        return {0x3A333E, 0xFCEBAA};
    case TCulture::Rohan:
        return {0x64474C, 0xDBDDE9};
    case TCulture::Gollum:
        return card.Side == TCardSide::FP ? kGollumFreePeoples : kGollumShadow;
    case TCulture::Unknown:
    case TCulture::OneRing:
    case TCulture::Sites:
        break;
    }
    return kNoSymbol;
}

TCardColours FromPair(TColourPair pair) {
    return {QColor::fromRgb(pair.panel), QColor::fromRgb(pair.title)};
}

} // namespace

TCardColours CardColours(const TCardInfoItem& card) {
    return FromPair(CulturePair(card));
}

TCardColours SiteColours(const TCardInfoItem& site) {
    // Only site numbers 3 and 6 take the grey pair, and any other number takes the sand pair.
    const bool grey = site.SiteNumber == 3 || site.SiteNumber == 6;
    return FromPair(grey ? TColourPair{0xA7A8A2, 0xD3D7D6} : TColourPair{0xB9AB8B, 0xEEDABB});
}

QColor NoCardTitleColour() {
    return QColor::fromRgb(0xE6E6E6);
}

} // namespace tallowmere
