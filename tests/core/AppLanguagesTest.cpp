/*
 * Checks the program's table of interface texts in both languages. The checks cover how the source
 * entries are numbered, that every entry is complete, converts to the code page and reads back,
 * and that sample entries match exact bytes. GUIText follows the program-wide language set by
 * SetInterfaceLanguage, while LanguageText takes its language from its bool argument alone (true
 * for French). The tests also cover how StrToLanguage and LanguageCode map codes to languages and
 * back, and what happens when a number falls outside the table. The fixture sets the language to
 * French around each test, so tests may run in any order.
 */
#include "AppLanguages.h"

#include "Codec.h"
#include "InterfaceTexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Every test leaves the program-wide language as the program starts: French.
class AppLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { SetInterfaceLanguage(kLanguageFrench); }
    // Resetting after the test as well as before means a test that switches to English and then
    // fails still hands French to whatever runs next.
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }
};

// Joins the three part tables in their order, so the numbering checks below see the parts as one
// list, the first part's entries first.
std::vector<detail::InterfaceTextSource> AllSources() {
    std::vector<detail::InterfaceTextSource> all;
    for (const auto part : {detail::InterfaceTextsPart1(), detail::InterfaceTextsPart2(),
                            detail::InterfaceTextsPart3()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Counts non-overlapping "%d" markers by restarting the search two bytes past each hit. "%d/%d"
// counts 2, and other conversions such as "%s" are not counted.
int CountFormats(std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find("%d"); at != std::string_view::npos;
         at = text.find("%d", at + 2)) {
        ++count;
    }
    return count;
}

TEST_F(AppLanguagesTest, SourceTableIsNumberedInOrderWithGapsOnlyBetweenGroups) {
    const auto all = AllSources();
    // Asserting the size first keeps the loop below from indexing past the end of a shorter table.
    ASSERT_GE(all.size(), 464u);
    // The first table and the first added texts run from 1 to 464 without a gap.
    for (std::size_t i = 0; i < 464; ++i) {
        EXPECT_EQ(all[i].number, static_cast<int>(i) + 1);
    }
    // Starting at 1 lets each entry be compared with the one before it: numbers must strictly rise
    // and never pass kInterfaceTextCount.
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_LT(all[i - 1].number, all[i].number);
        EXPECT_LE(all[i].number, kInterfaceTextCount);
        // A jump is allowed only when it lands on a multiple of 50. For example, 464 followed by
        // 500 passes, while 464 followed by 470 fails.
        if (all[i].number != all[i - 1].number + 1) {
            SCOPED_TRACE("entry " + std::to_string(all[i].number));
            EXPECT_EQ(all[i].number % 50, 0) << "a group of added texts starts at a multiple of 50";
        }
    }
    for (const auto& source : all) {
        // Every number that appears in the sources must also be reported as a valid text number.
        EXPECT_TRUE(IsInterfaceText(source.number));
    }
}

TEST_F(AppLanguagesTest, EveryEntryIsCompleteAndSurvivesTheCodePage) {
    for (const auto& source : AllSources()) {
        SCOPED_TRACE("entry " + std::to_string(source.number));
        // Entry 338 is the blank header of the site grid's last column.
        if (source.number != 338) {
            EXPECT_FALSE(source.french.empty());
            EXPECT_FALSE(source.english.empty());
        }
        EXPECT_TRUE(IsCp1252Representable(source.french));
        EXPECT_TRUE(IsCp1252Representable(source.english));
        // The sources hold UTF-8 text, while LanguageText returns code-page bytes, so converting
        // those bytes back must give the source exactly.
        EXPECT_EQ(Cp1252ToUtf8(LanguageText(source.number, true)), source.french);
        EXPECT_EQ(Cp1252ToUtf8(LanguageText(source.number, false)), source.english);
        // Both languages must have the same number of "%d" markers, so one formatting call with
        // the same arguments fits either text.
        EXPECT_EQ(CountFormats(source.french), CountFormats(source.english));
    }
}

TEST_F(AppLanguagesTest, EmptyEntryIsEmptyInBothLanguages) {
    EXPECT_EQ(LanguageText(338, true), "");
    EXPECT_EQ(LanguageText(338, false), "");
}

struct SampleEntry {
    int number;
    const char* french; // Windows-1252 bytes
    const char* english;
};

const SampleEntry kSamples[] = {
    {1, "Nouveau", "New"},
    {9, "Nouveau deck", "New deck"},
    {16, "Quitter Tallowmere", "Exit from Tallowmere"},
    {18, "Infos g\xE9n\xE9rales", "General information"},
    {19, "Peuples Libres", "Free Peoples"},
    {20, "Ombre", "Shadow"},
    {27, "Communaut\xE9", "FOTR"},
    {37, " Filtres ", " Filters "},
    {82, "Fichier de description des cartes absent !", "The card descriptions file is missing !"},
    {88, "ID de carte du site %d inconnu !", "Unknown card ID for site %d !"},
    {105, "Aper\xE7u avant impression", "Print preview"},
    {108, "Aller \xE0 la premi\xE8re page", "Go to firt page"},
    {116, "Fichiers Tallowmere (*.tmd)|*.tmd|Tous les fichiers (*.*)|*.*",
     "Tallowmere files (*.tmd)|*.tmd|All files (*.*)|*.*"},
    {131, "Open", "Open"},
    {141, "Gimli, H\xF4te non invit\xE9", "Gimli, Unbidden Guest"},
    {144, "Erreur au chargement : ", "Loading error : "},
    {164, "  Toutes les cartes de l'Ombre de la pioche doivent \xEAtre de m\xEAme culture.",
     "  The draw deck shadow cards must be of the same culture."},
    {202, "Remerciements\r\n Aux g\xE9n\xE9reux donateurs de cartes :",
     "Thanks\r\n To the generous card donators :"},
    {221,
     "Le format peut contenir des identifiants remplac\xE9s \xE0 la sauvegarde par les donn\xE9"
     "es saisies dans les informations g\xE9n\xE9rales.\r\n"
     "Ces identifiants sont les suivants :\r\n"
     "  [EVENT] : Ev\xE9nement\r\n"
     "  [DATE] : Date de l'\xE9v\xE9nement (format YYYYMMDD)\r\n"
     "  [PLAYER] : Nom du joueur\r\n"
     "  [TITLE] : Titre du deck\r\n"
     "  [TEAM] : Nom de l'\xE9quipe\r\n"
     "  [AUTHOR] : Auteur du deck\r\n"
     "  [DECKFORMAT] : Format du deck\r\n"
     "  [PLAYERID] : ID du joueur\r\n"
     "\r\n"
     "Exemple : [DATE] - [EVENT] - [PLAYER] ([TITLE])\r\n"
     "Vous pouvez utiliser tous les caract\xE8res sauf ceux interdits pour les noms de fichiers "
     "\xE0 savoir : < > / \\ : * ? \" | \xA4",
     "The file name format may contain identifiers which are replaced by actual general "
     "informations values at saving time.\r\n"
     "These identifiers are :\r\n"
     "  [EVENT] : Event name\r\n"
     "  [DATE] : Event date (YYYYMMDD format)\r\n"
     "  [PLAYER] : Player name\r\n"
     "  [TITLE] : Deck title\r\n"
     "  [TEAM] : Team name\r\n"
     "  [AUTHOR] : Deck author\r\n"
     "  [DECKFORMAT] : Deck format\r\n"
     "  [PLAYERID] : Player ID\r\n"
     "\r\n"
     "Example : [DATE] - [EVENT] - [PLAYER] ([TITLE])\r\n"
     "You can use any characters except the ones forbidden for file names listed here : "
     "< > / \\ : * ? \" | \xA4"},
    {231, "Co\xFBt", "Cost"},
    {300, "Quantit\xE9 disponible : ", "Available quantity : "},
    {301,
     "Impossible de lire le fichier de collection !\r\n"
     "V\xE9rifiez que le fichier Collection.txt est pr\xE9sent et\r\n"
     "qu'il n'est pas ouvert par une autre application.",
     "Error reading the collection file !\r\n"
     "Check if the Collection.txt file is present and\r\n"
     "that it is not used by another application."},
    {352, "Chargement de la liste des cartes %d/%d...", "Loading the card list %d/%d..."},
    {362, "Biblioth\xE8que d'images", "Image library"},
    {366, "Recherche de decks", "Deck search"},
    {398, "Tous les fichiers (*.*)|*.*", "All files (*.*)|*.*"},
    {399, "Fichier de format personnalis\xE9", "Custom format file"},
};

TEST_F(AppLanguagesTest, SampleEntriesMatchTheirWindows1252Bytes) {
    for (const SampleEntry& sample : kSamples) {
        SCOPED_TRACE("entry " + std::to_string(sample.number));
        // The bool argument true selects the French text and false the English one.
        EXPECT_EQ(LanguageText(sample.number, true), sample.french);
        EXPECT_EQ(LanguageText(sample.number, false), sample.english);
    }
}

// Switching back to French shows that GUIText reads the current language on every call.
TEST_F(AppLanguagesTest, GUITextFollowsTheInterfaceLanguage) {
    EXPECT_EQ(InterfaceLanguage(), kLanguageFrench);
    EXPECT_EQ(GUIText(144), "Erreur au chargement : ");
    SetInterfaceLanguage(kLanguageEnglish);
    EXPECT_EQ(InterfaceLanguage(), kLanguageEnglish);
    EXPECT_EQ(GUIText(144), "Loading error : ");
    SetInterfaceLanguage(kLanguageFrench);
    EXPECT_EQ(GUIText(144), "Erreur au chargement : ");
}

TEST_F(AppLanguagesTest, LanguageTextIgnoresTheInterfaceLanguage) {
    // Whichever program-wide language is set, the bool argument alone decides the text.
    for (int language : {kLanguageFrench, kLanguageEnglish}) {
        SetInterfaceLanguage(language);
        EXPECT_EQ(LanguageText(19, true), "Peuples Libres");
        EXPECT_EQ(LanguageText(19, false), "Free Peoples");
    }
}

TEST_F(AppLanguagesTest, UnknownLanguageValueMeansFrench) {
    // 7 is neither language, so the stored language falls back to French, as does the code for 7.
    SetInterfaceLanguage(7);
    EXPECT_EQ(InterfaceLanguage(), kLanguageFrench);
    EXPECT_EQ(GUIText(1), "Nouveau");
    EXPECT_EQ(LanguageCode(7), "FR");
}

TEST_F(AppLanguagesTest, StrToLanguageComparesWholeCodeIgnoringCase) {
    struct Case {
        const char* code;
        int language;
    };
    // Only the exact two letters of "EN", in any case, give English. Everything else falls back to
    // French: a surrounding space, a longer code such as "ENG", the empty string or another code
    // such as "DE".
    const Case cases[] = {{"en", kLanguageEnglish}, {"EN", kLanguageEnglish},
                          {"eN", kLanguageEnglish}, {"Fr", kLanguageFrench},
                          {"FR", kLanguageFrench},  {"DE", kLanguageFrench},
                          {"", kLanguageFrench},    {" EN", kLanguageFrench},
                          {"EN ", kLanguageFrench}, {"ENG", kLanguageFrench}};
    for (const Case& c : cases) {
        EXPECT_EQ(StrToLanguage(c.code), c.language) << '"' << c.code << '"';
    }
}

TEST_F(AppLanguagesTest, LanguageCodesReadBackAsTheirLanguage) {
    EXPECT_EQ(LanguageCode(kLanguageFrench), "FR");
    EXPECT_EQ(LanguageCode(kLanguageEnglish), "EN");
    // The codes must read back as their own language, so a code written out by LanguageCode can be
    // stored and read again.
    EXPECT_EQ(StrToLanguage(LanguageCode(kLanguageFrench)), kLanguageFrench);
    EXPECT_EQ(StrToLanguage(LanguageCode(kLanguageEnglish)), kLanguageEnglish);
}

using AppLanguagesDeathTest = AppLanguagesTest;

TEST_F(AppLanguagesDeathTest, NumberOutsideTheTableIsAProgrammingError) {
    // The numbers tried include kInterfaceTextCount itself, so these checks treat it as outside
    // the table along with 0, -1 and one past it.
    for (int n : {0, -1, kInterfaceTextCount + 1, kInterfaceTextCount}) {
        // Debug builds stop at the assertion; release builds give an empty text.
        std::string text = "unchanged";
        // In debug builds the statement runs in a child process that must die, so text in this
        // process stays "unchanged". The empty pattern accepts any message.
        EXPECT_DEBUG_DEATH(text = GUIText(n), "");
        EXPECT_DEBUG_DEATH(text = LanguageText(n, false), "");
#ifdef NDEBUG
        // Only release builds run the assignment in this process, so only there does text hold the
        // returned value, which must be empty.
        EXPECT_EQ(text, "");
#endif
    }
}

} // namespace
} // namespace tallowmere
