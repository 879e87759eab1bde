/*
 * Checks how a parsed card record is turned into display text: titles with or without the unique
 * mark, an HTML link to the card's store page with escaped catalogue text, the legality warnings
 * and erratum paragraph, and the two spoiler formats, plain labelled lines and BBCode. Builder
 * functions produce fixed cards of each kind: a ring-bearer, a minion or condition, Gollum on
 * either side, the One Ring, a site and a card with an erratum. Table-driven tests compare whole
 * output blocks in English and French. Expected strings hold single-byte accented characters,
 * matching what the writers emit.
 */
#include "CardText.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using Lines = std::vector<std::string>;

// Ring-bearer companion whose R-range signet becomes a ring-bearer resistance of 10 in both
// spoiler formats. The game text uses the catalogue markup that the writers translate: [BR] breaks
// a line, [BOLD] marks the text before it, and [SHI] is a culture tag rendered as [shire].
TCardInfoItem Companion() {
    TCardInfoItem c;
    c.ID = c.CollectorInfo = "1R290";
    c.Unicity = TUnicity::Unique;
    c.TitleVO = "Frodo";
    c.SubtitleVO = "Bearer of Burdens";
    c.TitleVF = "Frodon";
    c.SubtitleVF = "Porteur de Fardeaux";
    c.Side = TCardSide::FP;
    c.CardType = TCardType::RingBearer;
    c.Culture = TCulture::Shire;
    c.TypeLineVO = "Hobbit Companion";
    c.TypeLineVF = "Compagnon Hobbit";
    c.Cost = "0";
    c.Strength = "3";
    c.Vitality = "4";
    c.Signet = static_cast<TSignet>(24); // R10
    c.GameTextVO = "Ring-bearer.[BR]Fellowship:[BOLD] Exert Frodo to heal a [SHI] ally.";
    c.GameTextVF = "Porteur de l'Anneau.[BR]Compagnie :[BOLD] Soignez un alli\xE9 [SHI].";
    return c;
}

// Shadow card whose site signet makes the spoilers print a site number. The type parameter lets
// the same card come out as a minion, printed as 3, or as a condition, printed as +3.
TCardInfoItem Minion(TCardType type) {
    TCardInfoItem c;
    c.ID = c.CollectorInfo = "1C178";
    c.Unicity = TUnicity::NotUnique;
    c.TitleVO = "Cave Scavenger";
    c.TitleVF = "Charognard des Cavernes";
    c.Side = TCardSide::Shadow;
    c.CardType = type;
    c.Culture = TCulture::Moria;
    c.TypeLineVO = "Orc Minion";
    c.TypeLineVF = "S\xE9ide Orque";
    c.Cost = "2";
    c.Signet = static_cast<TSignet>(8); // site 3
    c.GameTextVO = "Archer.";
    c.GameTextVF = "Archer.";
    return c;
}

// Gollum-culture card with no game text or signet. The card type follows the side, and the
// spoilers add a side heading or tag that only these cards get in these tests.
TCardInfoItem Gollum(TCardSide side) {
    TCardInfoItem c;
    c.ID = c.CollectorInfo = "5R24";
    c.Unicity = TUnicity::Unique;
    c.TitleVO = "Smeagol";
    c.TitleVF = "Sm\xE9"
                "agol";
    c.Side = side;
    c.CardType = side == TCardSide::FP ? TCardType::Companion : TCardType::Minion;
    c.Culture = TCulture::Gollum;
    c.TypeLineVO = "Companion";
    c.TypeLineVF = "Compagnon";
    c.Cost = "0";
    c.Strength = "3";
    c.Vitality = "4";
    return c;
}

// One Ring with no side, no cost and no plain statistics, only bonuses. The trailing space in the
// strength bonus is trimmed in every expected output.
TCardInfoItem OneRing() {
    TCardInfoItem c;
    c.ID = c.CollectorInfo = "4R1";
    c.Unicity = TUnicity::Unique;
    c.TitleVO = "The One Ring";
    c.SubtitleVO = "The Ruling Ring";
    c.TitleVF = "L'Anneau Unique";
    c.SubtitleVF = "L'Anneau Souverain";
    c.CardType = TCardType::OneRing;
    c.Culture = TCulture::OneRing;
    c.TypeLineVO = "The One Ring";
    c.TypeLineVF = "L'Anneau Unique";
    c.StrengthBonus = "+1 ";
    c.VitalityBonus = "+1";
    c.ResistanceBonus = "+2";
    c.GameTextVO = "Response:[BOLD] Wear it.";
    c.GameTextVF = "R\xE9ponse :[BOLD] Portez-le.";
    return c;
}

// Site with a numbered site type, yet neither spoiler prints a site number for it. Its cost shows
// as the twilight cost, or as [sitecost] in BBCode.
TCardInfoItem Site() {
    TCardInfoItem c;
    c.ID = c.CollectorInfo = "4U330";
    c.Unicity = TUnicity::NotUnique;
    c.TitleVO = "Fords of Isen";
    c.TitleVF = "Gu\xE9s de l'Isen";
    c.CardType = static_cast<TCardType>(22); // SITET3
    c.Culture = TCulture::Sites;
    c.TypeLineVO = "Site 3";
    c.TypeLineVF = "Site 3";
    c.Cost = "3";
    c.GameTextVO = "Plains.";
    c.GameTextVF = "Plaine.";
    return c;
}

// A card of the community's data whose erratum changes a value and its text.
TCardInfoItem Amended() {
    // The erratum texts follow the catalogue layout: the kind before [head], then [br]-separated
    // lines with [BOLD] markup. The plain spoiler labels the line with that kind and joins the
    // lines with ' / '.
    TCardInfoItem c = Minion(TCardType::Minion);
    c.ErratumVO = "Erratum[head][br]Strength 9[BOLD][br]Archer. Fierce.";
    c.ErratumVF = "Correction[head][br]Force 9[BOLD][br]Archer. F\xE9roce.";
    return c;
}

// Seeds a sentinel line and then erases the first entry. If WriteSpoiler cleared the vector, the
// erase would drop the block's first real line, and every comparison would fail.
Lines Spoiler(const TCardInfoItem& card, bool french) {
    Lines lines{"before"};
    WriteSpoiler(card, lines, french);
    lines.erase(lines.begin()); // the block is appended, never replaces
    return lines;
}

// Same sentinel check for the BBCode writer.
Lines BBCodeSpoiler(const TCardInfoItem& card, bool french) {
    Lines lines{"before"};
    WriteBBCodeSpoiler(card, lines, french);
    lines.erase(lines.begin());
    return lines;
}

// The third argument of DisplayTitle decides whether a unique card gets the 0x95 prefix.
// AsciiTitle uses '*' instead and reduces accented letters to plain ones. Non-unique cards get no
// mark either way, and a subtitle is joined with ', '.
TEST(CardTitleTest, DisplayAndAsciiTitles) {
    const TCardInfoItem frodo = Companion();
    EXPECT_EQ(DisplayTitle(frodo, false, true), "\x95 Frodo, Bearer of Burdens");
    EXPECT_EQ(DisplayTitle(frodo, false, false), "Frodo, Bearer of Burdens");
    EXPECT_EQ(DisplayTitle(frodo, true, true), "\x95 Frodon, Porteur de Fardeaux");
    EXPECT_EQ(AsciiTitle(frodo, false), "*Frodo, Bearer of Burdens");

    const TCardInfoItem orc = Minion(TCardType::Minion);
    EXPECT_EQ(DisplayTitle(orc, false, true), "Cave Scavenger");
    EXPECT_EQ(AsciiTitle(orc, false), "Cave Scavenger");

    const TCardInfoItem site = Site();
    EXPECT_EQ(AsciiTitle(site, true), "Gues de l'Isen");
    EXPECT_EQ(TypeLine(orc, true), "S\xE9ide Orque");
}

// The link is the given base address, the store page path, a fixed game ID and the card's
// StoreCardID, opened in a new window with CollectorInfo as its text. The default address must
// start with https.
TEST(StoreLinkTest, LinkToTheCardPage) {
    TCardInfoItem card = Minion(TCardType::Minion);
    card.CollectorInfo = "4R57*";
    card.StoreCardID = "1234";
    EXPECT_EQ(StoreLink(card, "https://cards.example.org"),
              "<a href=\"https://cards.example.org/TCG/Card.aspx?gameID=7&cardID=1234\" "
              "target=\"_blank\">4R57*</a>");
    EXPECT_EQ(StoreLink(card, kDefaultStoreAddress).rfind("<a href=\"https://", 0), 0u);
}

// A double quote in the ID becomes &quot; inside href, and angle brackets in the link text become
// &lt; and &gt;, so catalogue text cannot open a new attribute or tag.
TEST(StoreLinkTest, CatalogueTextCannotBreakOutOfTheAttribute) {
    TCardInfoItem card = Minion(TCardType::Minion);
    card.StoreCardID = "1\" onmouseover=\"x()";
    card.CollectorInfo = "<b>1";
    EXPECT_EQ(StoreLink(card, "http://s"),
              "<a href=\"http://s/TCG/Card.aspx?gameID=7&cardID=1&quot; onmouseover=&quot;x()\" "
              "target=\"_blank\">&lt;b&gt;1</a>");
}

// One ErratumText case: setup changes a fresh minion, and the two strings are the expected English
// and French results.
struct ErratumCase {
    const char* name;
    std::function<void(TCardInfoItem&)> setup;
    std::string english;
    std::string french;
};

// As the cases trace it, warnings come first under a Warning or Attention header, and the erratum
// follows after [br]. NotLegal hides every list sentence. Otherwise a single Standard sentence is
// chosen, in the order StandardXList, then StandardXListBlackRider, then StandardXListHunters, and
// the Open/Block and Expanded sentences follow, joined by [br]. MaxCopies 0 or 2 adds a
// custom-format line, even after NotLegal, while 4 adds none. Each language reads only its own
// erratum field.
TEST(ErratumTextTest, WarningsBeforeTheErratum) {
    const std::string warnEn = "Warning[head][br]";
    const std::string warnFr = "Attention[head][br]";
    const std::string aEn = "This card is not legal in official tournament formats.";
    const std::string aFr = "Cette carte n'est pas autoris\xE9"
                            "e en formats de tournois officiels.";
    const std::string bEn = "This card is forbidden in Standard tournaments.";
    const std::string bFr = "Cette carte est interdite en tournoi Standard.";
    const std::string cEn =
        "This card is forbidden in Standard tournaments after the Black Rider expansion release.";
    const std::string cFr = "Cette carte est interdite en tournoi Standard apr\xE8s la sortie de "
                            "l'extension Cavalier Noir.";
    const std::string dEn =
        "This card is forbidden in Standard tournaments after The Hunters expansion release.";
    const std::string dFr = "Cette carte est interdite en tournoi Standard apr\xE8s la sortie de "
                            "l'extension Les Chasseurs.";
    const std::string eEn = "This card is restricted in Open and Block tournaments.";
    const std::string eFr = "Cette carte est restreinte en tournois Open et Bloc.";
    const std::string fEn = "This card is forbidden in Expanded tournaments.";
    const std::string fFr = "Cette carte est interdite en tournoi Etendu.";
    const std::string gEn = "This card is restricted in Expanded tournaments.";
    const std::string gFr = "Cette carte est restreinte en tournoi Etendu.";
    const std::string hEn = "This card is forbidden in custom format tournaments.";
    const std::string hFr = "Cette carte est interdite en format de tournoi personnalis\xE9.";
    const std::string i2En = "This card is restricted to 2 in custom format tournaments.";
    const std::string i2Fr =
        "Cette carte est restreinte \xE0 2 exemplaires en format de tournoi personnalis\xE9.";

    const std::string errEn = "Erratum[head]Now reads 2.";
    const std::string errFr = "Correction[head]Se lit 2.";
    const ErratumCase cases[] = {
        {"nothing", [](TCardInfoItem&) {}, "", ""},
        {"erratum alone",
         [&](TCardInfoItem& c) {
             c.ErratumVO = errEn;
             c.ErratumVF = errFr;
         },
         errEn, errFr},
        {"not legal wins over every list",
         [](TCardInfoItem& c) {
             c.NotLegal = c.StandardXList = c.OpenBlockRList = c.ExpandedXList = true;
             c.ExpandedRList = true;
         },
         warnEn + aEn, warnFr + aFr},
        {"Standard X-list before the later ones",
         [](TCardInfoItem& c) { c.StandardXList = c.StandardXListBlackRider = true; }, warnEn + bEn,
         warnFr + bFr},
        {"Black Rider before Hunters",
         [](TCardInfoItem& c) { c.StandardXListBlackRider = c.StandardXListHunters = true; },
         warnEn + cEn, warnFr + cFr},
        {"Hunters", [](TCardInfoItem& c) { c.StandardXListHunters = true; }, warnEn + dEn,
         warnFr + dFr},
        {"open, expanded lists in order",
         [](TCardInfoItem& c) {
             c.StandardXListHunters = c.OpenBlockRList = c.ExpandedXList = c.ExpandedRList = true;
         },
         warnEn + dEn + "[br]" + eEn + "[br]" + fEn + "[br]" + gEn,
         warnFr + dFr + "[br]" + eFr + "[br]" + fFr + "[br]" + gFr},
        {"custom format 0 after not legal",
         [](TCardInfoItem& c) {
             c.NotLegal = true;
             c.MaxCopies = 0;
         },
         warnEn + aEn + "[br]" + hEn, warnFr + aFr + "[br]" + hFr},
        {"custom format 2 with erratum",
         [&](TCardInfoItem& c) {
             c.MaxCopies = 2;
             c.ErratumVO = errEn;
             c.ErratumVF = errFr;
         },
         warnEn + i2En + "[br]" + errEn, warnFr + i2Fr + "[br]" + errFr},
        {"custom format 4 restricts nothing", [](TCardInfoItem& c) { c.MaxCopies = 4; }, "", ""},
        {"erratum only in the other language",
         [&](TCardInfoItem& c) {
             c.StandardXList = true;
             c.ErratumVF = errFr;
         },
         warnEn + bEn, warnFr + bFr + "[br]" + errFr},
    };
    // A fresh minion per case, so flags set in one case never carry into the next.
    for (const ErratumCase& c : cases) {
        TCardInfoItem card = Minion(TCardType::Minion);
        c.setup(card);
        EXPECT_EQ(ErratumText(card, false), c.english) << c.name;
        EXPECT_EQ(ErratumText(card, true), c.french) << c.name;
    }
}

// Expected plain or BBCode block for one card, each ending with the empty line that closes it.
struct SpoilerCase {
    const char* name;
    TCardInfoItem card;
    Lines english;
    Lines french;
};

// Plain blocks run in this order: optional side heading, title, type line, game text, optional
// erratum, twilight cost, strength and vitality, signet or resistance, site number, collector's
// info and an empty line. In the game text, [BR] becomes a space, [BOLD] is dropped and culture
// tags are spelled out. Lines for values a card lacks are left out, except game text and twilight
// cost, which keep their label even when empty.
TEST(WriteSpoilerTest, PlainBlocks) {
    const SpoilerCase cases[] = {
        {"companion with ring-bearer resistance",
         Companion(),
         {"\x95 Frodo, Bearer of Burdens", "Hobbit Companion",
          "Game Text: Ring-bearer. Fellowship: Exert Frodo to heal a [shire] ally.",
          "Twilight Cost: 0", "Strength: 3", "Vitality: 4", "Bearer, resistance: 10",
          "Collector's Info: 1R290", ""},
         {"\x95 Frodon, Porteur de Fardeaux", "Compagnon Hobbit",
          "Descriptif : Porteur de l'Anneau. Compagnie : Soignez un alli\xE9 [shire].",
          "Co\xFBt Cr\xE9pusculaire : 0", "Force : 3", "Vitalit\xE9 : 4",
          "Porteur, r\xE9sistance : 10", "Info Collectionneur : 1R290", ""}},
        {"minion with a site number",
         Minion(TCardType::Minion),
         {"Cave Scavenger", "Orc Minion", "Game Text: Archer.", "Twilight Cost: 2",
          "Site Number: 3", "Collector's Info: 1C178", ""},
         {"Charognard des Cavernes", "S\xE9ide Orque", "Descriptif : Archer.",
          "Co\xFBt Cr\xE9pusculaire : 2", "N\xB0 de site : 3", "Info Collectionneur : 1C178", ""}},
        {"condition modifies the site number",
         Minion(TCardType::Condition),
         {"Cave Scavenger", "Orc Minion", "Game Text: Archer.", "Twilight Cost: 2",
          "Site Number: +3", "Collector's Info: 1C178", ""},
         {"Charognard des Cavernes", "S\xE9ide Orque", "Descriptif : Archer.",
          "Co\xFBt Cr\xE9pusculaire : 2", "N\xB0 de site : +3", "Info Collectionneur : 1C178", ""}},
        {"Gollum on the Free Peoples side",
         Gollum(TCardSide::FP),
         {"(Free Peoples)", "\x95 Smeagol", "Companion", "Game Text: ", "Twilight Cost: 0",
          "Strength: 3", "Vitality: 4", "Collector's Info: 5R24", ""},
         {"(Peuples Libres)",
          "\x95 Sm\xE9"
          "agol",
          "Compagnon", "Descriptif : ", "Co\xFBt Cr\xE9pusculaire : 0", "Force : 3",
          "Vitalit\xE9 : 4", "Info Collectionneur : 5R24", ""}},
        {"Gollum on the Shadow side",
         Gollum(TCardSide::Shadow),
         {"(Shadow)", "\x95 Smeagol", "Companion", "Game Text: ", "Twilight Cost: 0", "Strength: 3",
          "Vitality: 4", "Collector's Info: 5R24", ""},
         {"(Ombre)",
          "\x95 Sm\xE9"
          "agol",
          "Compagnon", "Descriptif : ", "Co\xFBt Cr\xE9pusculaire : 0", "Force : 3",
          "Vitalit\xE9 : 4", "Info Collectionneur : 5R24", ""}},
        {"One Ring bonuses",
         OneRing(),
         {"\x95 The One Ring, The Ruling Ring", "The One Ring", "Game Text: Response: Wear it.",
          "Twilight Cost: ", "Strength: +1", "Vitality: +1", "Resistance bonus: +2",
          "Collector's Info: 4R1", ""},
         {"\x95 L'Anneau Unique, L'Anneau Souverain", "L'Anneau Unique",
          "Descriptif : R\xE9ponse : Portez-le.", "Co\xFBt Cr\xE9pusculaire : ", "Force : +1",
          "Vitalit\xE9 : +1", "Bonus r\xE9sistance : +2", "Info Collectionneur : 4R1", ""}},
        {"site",
         Site(),
         {"Fords of Isen", "Site 3", "Game Text: Plains.", "Twilight Cost: 3",
          "Collector's Info: 4U330", ""},
         {"Gu\xE9s de l'Isen", "Site 3", "Descriptif : Plaine.", "Co\xFBt Cr\xE9pusculaire : 3",
          "Info Collectionneur : 4U330", ""}},
        {"an erratum after the game text, its kind as the label",
         Amended(),
         {"Cave Scavenger", "Orc Minion", "Game Text: Archer.",
          "Erratum: Strength 9 / Archer. Fierce.", "Twilight Cost: 2", "Site Number: 3",
          "Collector's Info: 1C178", ""},
         {"Charognard des Cavernes", "S\xE9ide Orque", "Descriptif : Archer.",
          "Correction : Force 9 / Archer. F\xE9roce.", "Co\xFBt Cr\xE9pusculaire : 2",
          "N\xB0 de site : 3", "Info Collectionneur : 1C178", ""}},
    };
    for (const SpoilerCase& c : cases) {
        EXPECT_EQ(Spoiler(c.card, false), c.english) << c.name;
        EXPECT_EQ(Spoiler(c.card, true), c.french) << c.name;
    }
}

// Culture Gondor keeps the Gollum side heading out. The six lines from title to vitality therefore
// come first, and the slice holds only what sits between vitality and the collector's info and
// closing lines.
TEST(WriteSpoilerTest, SignetsAndResistance) {
    struct Case {
        int signet;
        const char* resistanceBonus;
        Lines english; // the line after "Vitality", if any
        Lines french;
    };
    // Signets 2 and 5 print names, and 27, the C3 signet, prints resistance 3 even with a bonus
    // set. The unknown signet 1 falls back to the resistance bonus, and 0 with no bonus prints
    // nothing.
    const Case cases[] = {
        {2, "", {"Signet: Aragorn"}, {"Sceau : Aragorn"}},
        {5, "", {"Signet: Th\xE9oden"}, {"Sceau : Th\xE9oden"}},
        {27, "+1", {"Resistance: 3"}, {"R\xE9sistance : 3"}},
        {1, "+1", {"Resistance bonus: +1"}, {"Bonus r\xE9sistance : +1"}},
        {0, "", {}, {}},
    };
    for (const Case& c : cases) {
        TCardInfoItem card = Gollum(TCardSide::FP);
        card.Culture = TCulture::Gondor;
        card.Signet = static_cast<TSignet>(c.signet);
        card.ResistanceBonus = c.resistanceBonus;
        for (bool french : {false, true}) {
            const Lines lines = Spoiler(card, french);
            const Lines signetLines(lines.begin() + 6, lines.end() - 2);
            EXPECT_EQ(signetLines, french ? c.french : c.english) << c.signet;
        }
    }
}

// Each BBCode block opens with the collector info in cyan bold, the bold title and the culture
// tag. That tag is empty for the One Ring and the site but is still preceded by a space, and
// Gollum cards add a side tag that is the same in both languages. Then come the italic type line,
// one entry per game text line, and the erratum's bold kind beside its first line with its other
// lines as separate entries. The size-18 statistics line and an empty closing entry end the block.
TEST(WriteBBCodeSpoilerTest, Blocks) {
    const SpoilerCase cases[] = {
        {"companion with ring-bearer resistance",
         Companion(),
         {"[color=cyan][b](1R290)[/b][/color] [b]\x95 Frodo, Bearer of Burdens[/b] [shire]",
          "[b][i]Hobbit Companion[/i][/b]", "Ring-bearer.",
          "[b]Fellowship:[/b] Exert Frodo to heal a [shire] ally.",
          "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4 / [ringresist] 10[/size]", ""},
         {"[color=cyan][b](1R290)[/b][/color] [b]\x95 Frodon, Porteur de Fardeaux[/b] [shire]",
          "[b][i]Compagnon Hobbit[/i][/b]", "Porteur de l'Anneau.",
          "[b]Compagnie :[/b] Soignez un alli\xE9 [shire].",
          "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4 / [ringresist] 10[/size]", ""}},
        {"minion with a site number",
         Minion(TCardType::Minion),
         {"[color=cyan][b](1C178)[/b][/color] [b]Cave Scavenger[/b] [moria]",
          "[b][i]Orc Minion[/i][/b]", "Archer.", "[size=18][shacost] 2 / [sitenum] 3[/size]", ""},
         {"[color=cyan][b](1C178)[/b][/color] [b]Charognard des Cavernes[/b] [moria]",
          "[b][i]S\xE9ide Orque[/i][/b]", "Archer.", "[size=18][shacost] 2 / [sitenum] 3[/size]",
          ""}},
        {"condition modifies the site number",
         Minion(TCardType::Condition),
         {"[color=cyan][b](1C178)[/b][/color] [b]Cave Scavenger[/b] [moria]",
          "[b][i]Orc Minion[/i][/b]", "Archer.", "[size=18][shacost] 2 / [sitenum] +3[/size]", ""},
         {"[color=cyan][b](1C178)[/b][/color] [b]Charognard des Cavernes[/b] [moria]",
          "[b][i]S\xE9ide Orque[/i][/b]", "Archer.", "[size=18][shacost] 2 / [sitenum] +3[/size]",
          ""}},
        {"Gollum on the Free Peoples side, empty game text",
         Gollum(TCardSide::FP),
         {"[color=cyan][b](5R24)[/b][/color] [b]\x95 Smeagol[/b] [gollum] [i](F.P.)[/i]",
          "[b][i]Companion[/i][/b]", "", "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4[/size]",
          ""},
         {"[color=cyan][b](5R24)[/b][/color] [b]\x95 Sm\xE9"
          "agol[/b] [gollum] [i](F.P.)[/i]",
          "[b][i]Compagnon[/i][/b]", "", "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4[/size]",
          ""}},
        {"Gollum on the Shadow side",
         Gollum(TCardSide::Shadow),
         {"[color=cyan][b](5R24)[/b][/color] [b]\x95 Smeagol[/b] [gollum] [i](Shad.)[/i]",
          "[b][i]Companion[/i][/b]", "",
          "[size=18][shacost] 0 / [strength] 3 / [vitality] 4[/size]", ""},
         {"[color=cyan][b](5R24)[/b][/color] [b]\x95 Sm\xE9"
          "agol[/b] [gollum] [i](Shad.)[/i]",
          "[b][i]Compagnon[/i][/b]", "",
          "[size=18][shacost] 0 / [strength] 3 / [vitality] 4[/size]", ""}},
        {"One Ring bonuses, no culture tag",
         OneRing(),
         {"[color=cyan][b](4R1)[/b][/color] [b]\x95 The One Ring, The Ruling Ring[/b] ",
          "[b][i]The One Ring[/i][/b]", "[b]Response:[/b] Wear it.",
          "[size=18][strength] +1 / [vitality] +1 / [resist] +2[/size]", ""},
         {"[color=cyan][b](4R1)[/b][/color] [b]\x95 L'Anneau Unique, L'Anneau Souverain[/b] ",
          "[b][i]L'Anneau Unique[/i][/b]", "[b]R\xE9ponse :[/b] Portez-le.",
          "[size=18][strength] +1 / [vitality] +1 / [resist] +2[/size]", ""}},
        {"site",
         Site(),
         {"[color=cyan][b](4U330)[/b][/color] [b]Fords of Isen[/b] ", "[b][i]Site 3[/i][/b]",
          "Plains.", "[size=18][sitecost] 3[/size]", ""},
         {"[color=cyan][b](4U330)[/b][/color] [b]Gu\xE9s de l'Isen[/b] ", "[b][i]Site 3[/i][/b]",
          "Plaine.", "[size=18][sitecost] 3[/size]", ""}},
        {"an erratum after the game text",
         Amended(),
         {"[color=cyan][b](1C178)[/b][/color] [b]Cave Scavenger[/b] [moria]",
          "[b][i]Orc Minion[/i][/b]", "Archer.", "[b]Erratum[/b] [b]Strength 9[/b]",
          "Archer. Fierce.", "[size=18][shacost] 2 / [sitenum] 3[/size]", ""},
         {"[color=cyan][b](1C178)[/b][/color] [b]Charognard des Cavernes[/b] [moria]",
          "[b][i]S\xE9ide Orque[/i][/b]", "Archer.", "[b]Correction[/b] [b]Force 9[/b]",
          "Archer. F\xE9roce.", "[size=18][shacost] 2 / [sitenum] 3[/size]", ""}},
    };
    for (const SpoilerCase& c : cases) {
        EXPECT_EQ(BBCodeSpoiler(c.card, false), c.english) << c.name;
        EXPECT_EQ(BBCodeSpoiler(c.card, true), c.french) << c.name;
    }
}

// Built on the Free Peoples Gollum card with culture Shire, so the statistics line starts with
// [fpcost]. It stands at index 3, after the heading, the type and the empty game text entry.
TEST(WriteBBCodeSpoilerTest, StatisticsLineVariants) {
    struct Case {
        const char* name;
        std::function<void(TCardInfoItem&)> setup;
        const char* expected; // nullptr: no statistics line
    };
    // A Frodo signet prints its icon tag. A C signet prints [resist] with its number, where the
    // ring-bearer companion with R10 showed [ringresist], and a bonus stands in when there is no
    // signet. A blank strength falls back to StrengthBonus, and an empty vitality is dropped. The
    // cost symbol stays even with an empty cost, while One Ring culture without strength or
    // vitality drops the whole line although Cost is still 0.
    const Case cases[] = {
        {"companion signets", [](TCardInfoItem& c) { c.Signet = static_cast<TSignet>(3); },
         "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4 / [sigfrodo][/size]"},
        {"resistance signet", [](TCardInfoItem& c) { c.Signet = static_cast<TSignet>(34); },
         "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4 / [resist] 10[/size]"},
        {"resistance bonus without a signet",
         [](TCardInfoItem& c) {
             c.Signet = TSignet::None;
             c.ResistanceBonus = "-1";
         },
         "[size=18][fpcost] 0 / [strength] 3 / [vitality] 4 / [resist] -1[/size]"},
        {"strength from the bonus alone",
         [](TCardInfoItem& c) {
             c.Strength = " ";
             c.StrengthBonus = "+2";
             c.Vitality = "";
         },
         "[size=18][fpcost] 0 / [strength] +2[/size]"},
        {"empty cost still shows the cost symbol",
         [](TCardInfoItem& c) { c.Cost = c.Strength = c.Vitality = ""; },
         "[size=18][fpcost] [/size]"},
        {"One Ring without bonuses",
         [](TCardInfoItem& c) {
             c.Culture = TCulture::OneRing;
             c.Strength = c.Vitality = "";
         },
         nullptr},
    };
    for (const Case& c : cases) {
        TCardInfoItem card = Gollum(TCardSide::FP);
        card.Culture = TCulture::Shire;
        c.setup(card);
        const Lines lines = BBCodeSpoiler(card, false);
        if (c.expected == nullptr) {
            EXPECT_EQ(lines.size(), 4u) << c.name; // heading, type, empty game text, end
        } else {
            // ASSERT rather than EXPECT, so lines[3] is never read from a shorter block.
            ASSERT_EQ(lines.size(), 5u) << c.name;
            EXPECT_EQ(lines[3], c.expected) << c.name;
        }
    }
}

// Each [BR] starts a new entry, so a leading [BR] gives an empty first entry, and [BOLD] wraps
// only the text before it on the same line in [b] tags.
TEST(WriteBBCodeSpoilerTest, GameTextLinesAreSeparateEntries) {
    TCardInfoItem card = Site();
    card.GameTextVO = "[BR]Plains.[BR]Shadow:[BOLD] x";
    const Lines lines = BBCodeSpoiler(card, false);
    const Lines expected = {"[color=cyan][b](4U330)[/b][/color] [b]Fords of Isen[/b] ",
                            "[b][i]Site 3[/i][/b]",
                            "",
                            "Plains.",
                            "[b]Shadow:[/b] x",
                            "[size=18][sitecost] 3[/size]",
                            ""};
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace tallowmere
