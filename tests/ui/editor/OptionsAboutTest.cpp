// The general options and about windows driven as a player drives them: values shown from the
// store, edited and confirmed into the INI, then governing new decks, proposed file names and the
// card lists; what Cancel leaves alone; the inputs that refuse characters; the custom format and
// picture folder that take effect when chosen; the about window's texts, version, links and
// scrolling credits.
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardIconTexts.h"
#include "CardIconsLegend.h"
#include "CardInfoList.h"
#include "Configuration.h"
#include "DrawDeckPage.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "OutputTools.h"
#include "ProgramVersion.h"
#include "UiTestSupport.h"
#include "about/AboutContent.h"
#include "about/AboutWindow.h"
#include "options/GeneralOptionsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <utility>

using namespace tallowmere;

namespace {

using test::Click;
using test::Find;

// Runs `answer` on the modal window of type T that the next call opens; any other modal window
// is turned down, so a wrong window cannot hang the test.
template <typename T> void OnNextModal(std::function<void(T*)> answer, bool* seen = nullptr) {
    // A zero-delay timer fires only once the event loop runs again, and a modal window's exec()
    // runs its own loop. So this lambda runs while the window that the caller's next call opens is
    // up and active. It must be registered before that call, because the call blocks until the
    // window closes.
    QTimer::singleShot(0, [answer, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<T*>(modal);
        // Records whether the expected type appeared, so the caller can check it after its
        // blocking call returns; with no modal widget at all it is set to false.
        if (seen)
            *seen = window != nullptr;
        // A modal widget that is neither of type T nor a QDialog is left open.
        if (window)
            answer(window);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Replaces the whole text as typing would, so every filter the edit applies to keystrokes also
// applies here.
void Retype(QLineEdit* edit, const QString& text) {
    // Focus and a full selection first, so the first typed character overwrites the old text
    // instead of being appended to it.
    edit->setFocus();
    edit->selectAll();
    // Each character is sent as its own key event carrying only its text, so characters with no
    // key code still pass through the edit's input handling.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Tab moves the focus away, which runs the edit's leaving logic, such as a font chooser
    // settling on an installed family.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Reloads the INI from disk on each call, so it shows what was really written and not what the
// store holds in memory. The "(missing)" default tells an absent key apart from an empty value.
std::string IniValue(const test::EditorFixture& f, const char* section, const char* key) {
    return IniFile::Load(f.IniPath()).ReadString(section, key, "(missing)");
}

// Walks the source grid of one deck side and compares the card pointer stored under kCardRole in
// column 0. The comparison is by identity, so the card must come from the same fixture that feeds
// the window.
bool Lists(TfmMain& window, TDeckSide side, const TCardInfoItem* card) {
    // Each row of the model is read directly, so the check sees what the grid lists right now.
    QAbstractItemModel* model = window.DrawDeckPage(side).SourceGrid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(kCardRole).value<TCardInfoItem*>() == card)
            return true;
    return false;
}

// The INI text the fixtures start from, with CRLF line ends. The date is in yyyyMMdd form, read
// back as 5 January 2007, and PrintWithID=T shows as a checked box.
constexpr const char* kStoredOptions =
    "[PrintOptions]\r\nPrintWithID=T\r\nFixedTitleFont=Arial\r\nCardTitleFont=DejaVu Sans\r\n"
    "MiscTitleFont=Liberation Serif\r\n"
    "[DefaultValues]\r\nEvent=Spring League\r\nDate=20070105\r\nPlayerName=Anna\r\n"
    "DeckTitle=Rangers\r\nTeam=North\r\nAuthor=Bob\r\nEmail=a@b.example\r\n"
    "WebSite=http://a.example\r\nDeckFormat=Standard\r\nPlayerID=42\r\n"
    "[FileNamingOptions]\r\nFileNameTemplate=[DATE] - [EVENT]\r\n";

// The fields the default values page edits, with the deck field each one fills.
struct TDefaultField {
    // The object name of the line edit on the default values page.
    const char* edit;
    // The text typed into that edit, later expected in both the INI and a new deck.
    const char* typed;
    // A pointer to the member of TDeckList that a new deck fills from this default, read through
    // deck.*field.deck.
    std::string TDeckList::*deck;
    // The key under [DefaultValues] in the INI where the confirmed value is stored.
    const char* key;
};
// Every one of these nine fields is retyped, then checked in the INI and in the new deck, so a
// field left out here goes untested.
const TDefaultField kDefaultFields[] = {
    {"EDEvent", "Autumn Cup", &TDeckList::EventName, "Event"},
    {"EDPlayerName", "Frodo Fan", &TDeckList::PlayerName, "PlayerName"},
    {"EDDeckTitle", "Ring Runner", &TDeckList::DeckTitle, "DeckTitle"},
    {"EDTeam", "Shire", &TDeckList::Team, "Team"},
    {"EDAuthor", "Sam", &TDeckList::Author, "Author"},
    {"EDEmail", "sam@shire.example", &TDeckList::Email, "Email"},
    {"EDWebSite", "http://shire.example", &TDeckList::WebSite, "WebSite"},
    {"EDDeckFormat", "Open", &TDeckList::DeckFormat, "DeckFormat"},
    {"EDPlayerID", "1234", &TDeckList::PlayerID, "PlayerID"},
};

} // namespace

// Registered with QDesktopServices::setUrlHandler under the slot name "Open", so a link the
// windows open lands in this list, in order, instead of going to a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs received, in the order they were opened; tests clear it between passes so they
    // count per pass.
    QList<QUrl> opened;
public slots:
    // Called by name through the handler registration, so its signature must stay a slot taking
    // one const QUrl&.
    void Open(const QUrl& url) { opened << url; }
};

// Each private slot is run by QtTest as one test function, in declaration order.
class OptionsAboutTest : public QObject {
    Q_OBJECT
private slots:
    void optionsShowTheStoredValues();
    void confirmedOptionsReachTheIniNewDecksAndFileNames();
    void cancelWritesAndStoresNothing();
    void inputsRefuseWhatTheSettingsCannotHold();
    void aDefaultDateStaysWhatItWasAndValuesKeepTheFilesLimit();
    void theDefaultDateIsOneTabStopWithItsPartsOnTheArrowKeys();
    void customFormatTakesEffectWhenChosen();
    void imageFolderTakesEffectWhenChosen();
    void unwritableIniKeepsTheWindowOpen();
    void optionsInBothLanguagesWithEveryControlNamed();
    void aboutShowsVersionTextsAndOpensLinks();
    void aboutCreditsScrollAndLoop();
    void aboutCreditsStandStillWhenLessMotionIsAsked();
    void aboutReadsFromTheFirstWordsAndExposesItsLinks();
    void aboutClosesOnAClickOnThePicture();
    void aboutOpensTheLegendOfTheCardIcons();
    // QtTest calls cleanup after every test function, so a file dialog hook set by one test never
    // answers the dialogs of the next.
    void cleanup() { SetFileDialogHook({}); }
};

// Opens the options window straight on the fixture's store and checks every page against
// kStoredOptions, without confirming anything.
void OptionsAboutTest::optionsShowTheStoredValues() {
    test::EditorFixture f(kStoredOptions);
    TfmGeneralOptions window(f.config);
    window.show();
    // The window opens on its first tab.
    QCOMPARE(Find<QTabWidget>(window, "PCMain")->currentIndex(), 0);
    QVERIFY(Find<QCheckBox>(window, "CBPrintOptionsWithID")->isChecked());
    // A font of the settings that is not installed here still shows as the setting.
    QCOMPARE(Find<QFontComboBox>(window, "FCBFixedTitleFont")->currentText(), QString("Arial"));
    // The card title chooser shows the stored family name as written.
    QCOMPARE(Find<QFontComboBox>(window, "FCBCardTitleFont")->currentText(),
             QString("DejaVu Sans"));
    // The sample label carries the chosen family in its font, which is how the miscellaneous font
    // is checked here.
    QCOMPARE(Find<QLabel>(window, "LAMiscTitleFontSample")->font().family(),
             QString("Liberation Serif"));
    // The fixed title sample is drawn at 12 points and bold.
    QCOMPARE(Find<QLabel>(window, "LAFixedTitleFontSample")->font().pointSize(), 12);
    QVERIFY(Find<QLabel>(window, "LAFixedTitleFontSample")->font().bold());
    QCOMPARE(Find<QLineEdit>(window, "EDEvent")->text(), QString("Spring League"));
    QCOMPARE(Find<QLineEdit>(window, "EDPlayerID")->text(), QString("42"));
    QCOMPARE(Find<QDateEdit>(window, "DTPDate")->date(), QDate(2007, 1, 5));
    QCOMPARE(Find<QLineEdit>(window, "EDFileNameTemplate")->text(), QString("[DATE] - [EVENT]"));
    // With no image library in the INI, the field shows the program folder.
    QCOMPARE(Find<QLineEdit>(window, "EDImageLibrary")->text(),
             QString::fromStdString(f.ProgramDir()));
    // No custom format: an empty path and the details of the four copies.
    QCOMPARE(Find<QLineEdit>(window, "EDCFFile")->text(), QString());
    // The fixture's language is French, so the details text is in French; with no custom format
    // the maximum per title is 4.
    QCOMPARE(Find<QPlainTextEdit>(window, "MOCFDetails")->toPlainText(),
             QString("Titre : \n\nMaximum de cartes de même titre dans le paquet : 4\n\n"
                     "Commentaires :"));
}

// Drives the options through the main window's action so that the confirmed values reach the INI,
// a newly created deck and the proposed Save As name.
void OptionsAboutTest::confirmedOptionsReachTheIniNewDecksAndFileNames() {
    test::EditorFixture f(kStoredOptions);
    TfmMain main(f.config);
    // Called before Options, New or Save As are triggered, as every test here that triggers them
    // through the main window does.
    InstallExportOptionsAndAbout(main);
    main.show();
    // The main window must be exposed before its actions open modal windows on it.
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    bool seen = false;
    // The answer is registered first because triggering the action blocks in the window's exec()
    // until OK closes it.
    OnNextModal<TfmGeneralOptions>(
        [](TfmGeneralOptions* window) {
            Click(*window, "CBPrintOptionsWithID");
            auto* cardFont = Find<QFontComboBox>(*window, "FCBCardTitleFont");
            // Typed in lower case; the INI later holds the installed family's own letter case.
            Retype(cardFont->lineEdit(), "liberation mono");
            auto* tabs = Find<QTabWidget>(*window, "PCMain");
            // Tab 1 holds the default values; tab 2 holds the file naming template.
            tabs->setCurrentIndex(1);
            for (const TDefaultField& field : kDefaultFields)
                Retype(Find<QLineEdit>(*window, field.edit), QString::fromUtf8(field.typed));
            // Set directly, because the date chooser takes no typed text through Retype.
            Find<QDateEdit>(*window, "DTPDate")->setDate(QDate(2008, 11, 30));
            tabs->setCurrentIndex(2);
            Retype(Find<QLineEdit>(*window, "EDFileNameTemplate"), "[PLAYER] - [TITLE]");
            // OK writes the INI and updates the store before the window closes.
            Click(*window, "BBOk");
        },
        &seen);
    // Returns only after the options window has closed.
    main.Actions().Get(TEditorAction::Options)->trigger();
    // Fails if the options window never appeared or another modal window opened in its place.
    QVERIFY(seen);

    // The file holds the new values; a fresh store reads them back.
    QCOMPARE(IniValue(f, "PrintOptions", "PrintWithID"), std::string("F"));
    QCOMPARE(IniValue(f, "PrintOptions", "CardTitleFont"), std::string("Liberation Mono"));
    // A font that was not touched keeps its stored value.
    QCOMPARE(IniValue(f, "PrintOptions", "FixedTitleFont"), std::string("Arial"));
    // The date is written as yyyyMMdd, so 30 November 2008 becomes 20081130.
    QCOMPARE(IniValue(f, "DefaultValues", "Date"), std::string("20081130"));
    // A new configuration reading the same program folder proves the template was stored on disk,
    // not only in the running store.
    TdmConfiguration reread;
    reread.SetProgramDir(f.ProgramDir());
    reread.LoadSettings(TScreenSize{});
    QCOMPARE(reread.FileNameTemplate, std::string("[PLAYER] - [TITLE]"));
    for (const TDefaultField& field : kDefaultFields)
        QCOMPARE(IniValue(f, "DefaultValues", field.key), std::string(field.typed));

    // A new deck takes the new defaults.
    main.Actions().Get(TEditorAction::New)->trigger();
    const TDeckList& deck = main.Document().Deck();
    for (const TDefaultField& field : kDefaultFields)
        QCOMPARE(deck.*field.deck, std::string(field.typed));
    // EventDate is a chrono year/month/day, compared here to the date set in the window.
    QCOMPARE(deck.EventDate, std::chrono::year{2008} / 11 / 30);

    // Save As proposes the name the template gives.
    std::optional<TFileDialogRequest> asked;
    // The hook records the request and returns no path, so Save As ends as if cancelled and
    // nothing is written.
    SetFileDialogHook([&asked](const TFileDialogRequest& request) {
        asked = request;
        return std::optional<QString>();
    });
    main.Actions().Get(TEditorAction::SaveAs)->trigger();
    QVERIFY(asked);
    // The template "[PLAYER] - [TITLE]" joins the typed player and deck title, and the .tmd ending
    // is added; the path is printed if the check fails.
    QVERIFY2(asked->InitialPath.endsWith("/Frodo Fan - Ring Runner.tmd"),
             qPrintable(asked->InitialPath));
}

// Changes every kind of field, then cancels; neither the file nor the store may change.
void OptionsAboutTest::cancelWritesAndStoresNothing() {
    test::EditorFixture f(kStoredOptions);
    // The raw bytes are kept so the comparison after Cancel is byte for byte, not value by value.
    const std::string before = test::ReadBytes(f.IniPath());
    TfmGeneralOptions window(f.config);
    window.show();
    Click(window, "CBPrintOptionsWithID");
    Retype(Find<QFontComboBox>(window, "FCBFixedTitleFont")->lineEdit(), "DejaVu Serif");
    for (const TDefaultField& field : kDefaultFields)
        Retype(Find<QLineEdit>(window, field.edit), "changed");
    Find<QDateEdit>(window, "DTPDate")->setDate(QDate(2010, 2, 3));
    Retype(Find<QLineEdit>(window, "EDFileNameTemplate"), "[TEAM]");
    Click(window, "BBCancel");

    // Cancel hides the window and sets its result to Rejected.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(test::ReadBytes(f.IniPath()), before);
    // The in-memory store also keeps every old value, so nothing was applied before the Cancel.
    QVERIFY(f.config.PrintWithID);
    QCOMPARE(f.config.FixedTitleFont, std::string("Arial"));
    QCOMPARE(f.config.Event, std::string("Spring League"));
    // Date is an optional value; the stored options hold a date, so it is safe to dereference
    // here.
    QCOMPARE(*f.config.Date, std::chrono::year{2007} / 1 / 5);
    QCOMPARE(f.config.FileNameTemplate, std::string("[DATE] - [EVENT]"));
}

// Checks that the date chooser is a single Tab stop whose day, month and year are moved through
// with the arrow keys, and what a screen reader is told.
void OptionsAboutTest::theDefaultDateIsOneTabStopWithItsPartsOnTheArrowKeys() {
    test::EditorFixture f(kStoredOptions);
    // English, so the announced part name is "month ".
    SetInterfaceLanguage(kLanguageEnglish);
    TfmGeneralOptions window(f.config);
    window.show();
    // Key events reach the date chooser only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Find<QTabWidget>(window, "PCMain")->setCurrentIndex(1);
    auto* date = Find<QDateEdit>(window, "DTPDate");
    QCOMPARE(date->accessibleName(), QStringLiteral("Date"));
    date->setFocus();
    // Focus starts on the day part.
    QCOMPARE(date->currentSection(), QDateTimeEdit::DaySection);
    // Right moves to the month, whole: Up changes it, the reader hears which part it is on.
    test::AccessibleEventLog log;
    QTest::keyClick(date, Qt::Key_Right);
    QCOMPARE(date->currentSection(), QDateTimeEdit::MonthSection);
    // The announcement is the part's name followed by the month exactly as the field shows it.
    QCOMPARE(log.Announcements(), QStringList(QStringLiteral("month ") +
                                              date->sectionText(QDateTimeEdit::MonthSection)));
    QTest::keyClick(date, Qt::Key_Up);
    // Up on the month part moves 5 January 2007 to 5 February 2007.
    QCOMPARE(date->date(), QDate(2007, 2, 5));
    QTest::keyClick(date, Qt::Key_Left);
    QCOMPARE(date->currentSection(), QDateTimeEdit::DaySection);
    // One Tab stop: Tab leaves the field, and a name typed next goes to the next field.
    QTest::keyClick(date, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != date);
    QTest::keyClicks(QApplication::focusWidget(), "Sam");
    // The name typed after Tab went elsewhere; the date did not change.
    QCOMPARE(date->date(), QDate(2007, 2, 5));
    // No focus event moved the reader away from where the keyboard focus is.
    QVERIFY(log.FocusAwayFromKeyboard().isEmpty());
}

// Checks what the template, player name and font inputs drop or revert, first as typed and then as
// pasted, and what OK stores.
void OptionsAboutTest::inputsRefuseWhatTheSettingsCannotHold() {
    test::EditorFixture f(kStoredOptions);
    TfmGeneralOptions window(f.config);
    window.show();
    // Leaving an input needs the focus to move, which needs an active window.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tmpl = Find<QLineEdit>(window, "EDFileNameTemplate");
    // Each case pairs what is typed with what the field keeps; for example, "a:b" keeps "ab"
    // because the colon is dropped.
    struct {
        const char* typed;
        const char* kept;
    } const cases[] = {
        {"a:b", "ab"},
        {"[PLAYER]/[TITLE]?", "[PLAYER][TITLE]"},
        {"x\"*<>\\|y", "xy"},
        {"prix \xC2\xA4 d\xC3\xA9j\xC3\xA0", "prix  déjà"}, // the currency sign, accents kept
    };
    // Retype selects all first, so each case starts from an empty field rather than building on
    // the last one.
    for (const auto& c : cases) {
        Retype(tmpl, QString::fromUtf8(c.typed));
        QCOMPARE(tmpl->text(), QString::fromUtf8(c.kept));
    }
    // Pasted text is cleaned the same way.
    QGuiApplication::clipboard()->setText("1/2:3");
    tmpl->setFocus();
    tmpl->selectAll();
    QTest::keyClick(tmpl, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(tmpl->text(), QString("123"));

    // Letters the code page lacks are dropped; those it has are kept.
    auto* player = Find<QLineEdit>(window, "EDPlayerName");
    // Typed as UTF-8 bytes: the first letter is dropped and the rest is expected back unchanged.
    Retype(player, QString::fromUtf8("\xCE\xA9mega \xE2\x82\xAC\xC5\x93"));
    QCOMPARE(player->text(), QString::fromUtf8("mega \xE2\x82\xAC\xC5\x93"));

    // A font name is an installed family, in its own letter case, or the last one accepted.
    auto* font = Find<QFontComboBox>(window, "FCBMiscTitleFont");
    // A lower-case name resolves to the installed family, in that family's own letter case.
    Retype(font->lineEdit(), "dejavu sans mono");
    QCOMPARE(font->currentText(), QString("DejaVu Sans Mono"));
    // An unknown name falls back to the family accepted before it, and the sample label follows.
    Retype(font->lineEdit(), "No Such Font");
    QCOMPARE(font->currentText(), QString("DejaVu Sans Mono"));
    QCOMPARE(Find<QLabel>(window, "LAMiscTitleFontSample")->font().family(),
             QString("DejaVu Sans Mono"));

    // The template holds "123" because the paste was the last thing it received.
    Click(window, "BBOk");
    QCOMPARE(f.config.FileNameTemplate, std::string("123"));
    // The player name is stored through ToModel, the conversion the store uses for deck text.
    QCOMPARE(f.config.PlayerName, ToModel(QString::fromUtf8("mega \xE2\x82\xAC\xC5\x93")));
    QCOMPARE(f.config.MiscTitleFont, std::string("DejaVu Sans Mono"));
    // The fixed title font was never touched and keeps its stored value.
    QCOMPARE(f.config.FixedTitleFont, std::string("Arial"));
}

// A fixed default date that happens to be today is no "day of each new deck"; no default date
// stays none. A pasted value keeps the 2,047 characters a deck field keeps, no more.
void OptionsAboutTest::aDefaultDateStaysWhatItWasAndValuesKeepTheFilesLimit() {
    // Today is used for both passes, so both windows show the same date and only the stored state
    // can tell them apart.
    const QDate today = QDate::currentDate();
    const std::string fixed = today.toString("yyyyMMdd").toStdString();
    // The first pass stores today as a fixed date; the second stores no date, and the chooser then
    // shows today.
    for (const bool hasDate : {true, false}) {
        // Only a [DefaultValues] section, with the Date key or without it.
        test::EditorFixture f(std::string("[DefaultValues]\r\n") +
                              (hasDate ? "Date=" + fixed + "\r\n" : ""));
        TfmGeneralOptions window(f.config);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(Find<QDateEdit>(window, "DTPDate")->date(), today);
        auto* player = Find<QLineEdit>(window, "EDPlayerName");
        // 2,100 characters are pasted, 53 more than a deck field keeps.
        QGuiApplication::clipboard()->setText(QString(2100, QLatin1Char('p')));
        player->setFocus();
        QTest::keyClick(player, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(player->text().size(), 2047);
        Click(window, "BBOk");
        // The store keeps a date only when it had one before, even though both windows showed the
        // same day.
        QCOMPARE(f.config.Date.has_value(), hasDate);
        const std::string stored = IniValue(f, "DefaultValues", "Date");
        if (hasDate)
            QCOMPARE(stored, fixed);
        else
            QVERIFY2(stored.empty() || stored == "(missing)", stored.c_str());
        QCOMPARE(f.config.PlayerName, std::string(2047, 'p'));
    }
}

// Loads a custom format from the options window and checks that it applies at once, even after
// Cancel, and that an unreadable file puts the old limits back.
void OptionsAboutTest::customFormatTakesEffectWhenChosen() {
    // This filter setting is in force from the start; the checks at the end show a card allowed 0
    // copies leaving the list.
    test::EditorFixture f("[FilterOptions]\r\nFiltSetCustomFormat=1\r\n");
    const std::string file = f.ProgramDir() + "league.txt";
    // Tab-separated lines: a title, comment lines joined in order, a maximum per title of 3, and
    // one card allowed 1 copy while another is allowed 0.
    test::WriteBytes(file, "Title\tSpring League\r\nComment\tNo rares\r\nComment\tTwo lines\r\n"
                           "MaxCardPerTitle\t3\r\nCards\t1\t1C7\r\nCards\t0\t1R89\r\n");
    TfmMain main(f.config);
    InstallExportOptionsAndAbout(main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Before any custom format is loaded, the card later limited to 0 copies is listed.
    QVERIFY(Lists(main, TDeckSide::FreePeoples, f.Card("1R89")));

    // Only an open dialog with the custom format chooser's title gets the file; any other request
    // is cancelled.
    SetFileDialogHook([file](const TFileDialogRequest& request) {
        if (request.Save || request.Title != FromModel(GUIText(399)))
            return std::optional<QString>();
        return std::optional<QString>(QString::fromStdString(file));
    });
    QString details;
    QString shownFile;
    OnNextModal<TfmGeneralOptions>([&](TfmGeneralOptions* window) {
        // Tab 4 holds the custom format page.
        Find<QTabWidget>(*window, "PCMain")->setCurrentIndex(4);
        Click(*window, "SBCFOpen");
        // Read before Cancel, while the window still shows the loaded format.
        details = Find<QPlainTextEdit>(*window, "MOCFDetails")->toPlainText();
        shownFile = Find<QLineEdit>(*window, "EDCFFile")->text();
        Click(*window, "BBCancel");
    });
    main.Actions().Get(TEditorAction::Options)->trigger();

    QCOMPARE(shownFile, QString::fromStdString(file));
    // The title, the maximum of 3 and both comment lines, in the order they appear in the file.
    QCOMPARE(details, QString("Titre : Spring League\n\n"
                              "Maximum de cartes de même titre dans le paquet : 3\n\n"
                              "Commentaires :\nNo rares\nTwo lines"));
    // In force and kept although the window was cancelled; the lists follow at once.
    QCOMPARE(IniValue(f, "GeneralOptions", "CustomFormat"), file);
    // Each card's limit comes from the format file, and the per-title maximum from
    // MaxCardPerTitle.
    QCOMPARE(f.Card("1C7")->MaxCopies, 1);
    QCOMPARE(f.Card("1R89")->MaxCopies, 0);
    QCOMPARE(f.config.CustomFormatMaxPerTitle(), 3);
    // The card allowed 0 copies leaves the list and the one allowed 1 copy stays, without
    // reopening the main window.
    QVERIFY(!Lists(main, TDeckSide::FreePeoples, f.Card("1R89")));
    QVERIFY(Lists(main, TDeckSide::FreePeoples, f.Card("1C7")));

    // A file that cannot be read: the error, no custom format in force, the file keeps the last
    // one that loaded.
    test::MessageBoxWatcher boxes;
    const std::string missing = f.ProgramDir() + "gone.txt";
    // This hook answers every request, so the open dialog gets a path that does not exist.
    SetFileDialogHook([missing](const TFileDialogRequest&) {
        return std::optional<QString>(QString::fromStdString(missing));
    });
    OnNextModal<TfmGeneralOptions>([&](TfmGeneralOptions* window) {
        Click(*window, "SBCFOpen");
        details = Find<QPlainTextEdit>(*window, "MOCFDetails")->toPlainText();
        Click(*window, "BBCancel");
    });
    main.Actions().Get(TEditorAction::Options)->trigger();
    // Exactly one box, a critical one, with the load error text.
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes().front().text, FromModel(GUIText(386)));
    // With no format in force, the details show the default maximum of 4 again.
    QVERIFY(details.contains("paquet : 4"));
    QCOMPARE(f.Card("1R89")->MaxCopies, 4);
    // The INI still names the last format that loaded, not the missing file.
    QCOMPARE(IniValue(f, "GeneralOptions", "CustomFormat"), file);
    // Back to 4 copies, the card is listed again.
    QVERIFY(Lists(main, TDeckSide::FreePeoples, f.Card("1R89")));
}

// Chooses a picture folder through the real folder dialog; the store takes it at once, but the INI
// only on the next general save.
void OptionsAboutTest::imageFolderTakesEffectWhenChosen() {
    test::EditorFixture f(kStoredOptions);
    const std::string before = test::ReadBytes(f.IniPath());
    // A real folder under the fixture's temporary folder, so the dialog can select it.
    const auto pictures = f.dir.Path() / "pictures";
    std::filesystem::create_directories(pictures);
    TfmGeneralOptions window(f.config);
    window.show();
    // Tab 3 holds the image library page.
    Find<QTabWidget>(window, "PCMain")->setCurrentIndex(3);
    bool seen = false;
    // No file dialog hook is set here, so the button opens a QFileDialog and this answers it.
    OnNextModal<QFileDialog>(
        [&pictures](QFileDialog* dialog) {
            // The object name tells the folder dialog apart from any other file dialog.
            QCOMPARE(dialog->objectName(), QString("PBFolderDialog"));
            dialog->setDirectory(QString::fromStdString(pictures.string()));
            dialog->selectFile(QString::fromStdString(pictures.string()));
            // Accepting ends the dialog's exec(), so the Click below returns.
            static_cast<QDialog*>(dialog)->accept();
        },
        &seen);
    Click(window, "SBChooseDir");
    QVERIFY(seen);
    // The chosen folder is stored with a "/" at the end.
    const std::string folder = pictures.string() + "/";
    QCOMPARE(Find<QLineEdit>(window, "EDImageLibrary")->text(), QString::fromStdString(folder));
    // The store changes as soon as the folder is chosen, before OK or Cancel.
    QCOMPARE(f.config.LibraryPath, folder);
    Click(window, "BBCancel");
    // Still in force, but the file gets it only with the next write of the general settings.
    QCOMPARE(f.config.LibraryPath, folder);
    // Cancel does not write the INI, and does not undo the choice either.
    QCOMPARE(test::ReadBytes(f.IniPath()), before);
    f.config.SaveGeneralSettings();
    // SaveGeneralSettings writes it under [ImageLibrary] as LibraryPath.
    QCOMPARE(IniValue(f, "ImageLibrary", "LibraryPath"), folder);
}

// Points the INI into a folder that does not exist, so OK cannot write it.
void OptionsAboutTest::unwritableIniKeepsTheWindowOpen() {
    test::EditorFixture f;
    f.config.IniFileName = f.ProgramDir() + "no such folder/Tallowmere.INI";
    TfmGeneralOptions window(f.config);
    window.show();
    test::MessageBoxWatcher boxes;
    Click(window, "BBOk");
    // QTRY_COMPARE waits, since the box may appear only after events are processed.
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Critical);
    // A failed write shows the error and leaves the window open.
    QVERIFY(window.isVisible());
}

// Runs once in each language and checks the titles, tab texts and labels, and that every reachable
// control has a name a screen reader can read.
void OptionsAboutTest::optionsInBothLanguagesWithEveryControlNamed() {
    for (const bool french : {true, false}) {
        // An empty INI gives French; GUILanguage=EN gives English.
        test::EditorFixture f(french ? "" : "[GeneralOptions]\r\nGUILanguage=EN\r\n");
        TfmGeneralOptions window(f.config);
        window.show();
        QCOMPARE(window.windowTitle(), FromModel(LanguageText(120, french)));
        auto* tabs = Find<QTabWidget>(window, "PCMain");
        const int tabTexts[] = {135, 216, 218, 362, 392};
        // Each of the five tabs is checked against its text in the current language.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tabs->tabText(i), FromModel(LanguageText(tabTexts[i], french)));
        // The OK button reads the same in both languages.
        QCOMPARE(Find<QPushButton>(window, "BBOk")->text(), QString("OK"));
        QCOMPARE(Find<QPushButton>(window, "BBCancel")->text(),
                 FromModel(LanguageText(121, french)));
        QCOMPARE(Find<QLabel>(window, "LACardTitleFont")->text(),
                 FromModel(LanguageText(137, french)));
        // The font choosers are named by their labels, as a screen reader reads them.
        const std::pair<const char*, const char*> fontRows[] = {
            {"LAFixedTitleFont", "FCBFixedTitleFont"},
            {"LACardTitleFont", "FCBCardTitleFont"},
            {"LAMiscTitleFont", "FCBMiscTitleFont"}};
        for (const auto& [label, chooser] : fontRows) {
            auto* combo = Find<QFontComboBox>(window, chooser);
            // The label is the combo's buddy, and both the combo and its line edit take the
            // label's text, without the '&' mnemonic marker, as their accessible name.
            QCOMPARE(Find<QLabel>(window, label)->buddy(), combo);
            for (QObject* named :
                 {static_cast<QObject*>(combo), static_cast<QObject*>(combo->lineEdit())})
                QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name),
                         Find<QLabel>(window, label)->text().remove('&'));
        }
        QCOMPARE(Find<QLineEdit>(window, "EDTeam")->accessibleName(),
                 FromModel(LanguageText(212, french)));
        // The stored text uses CRLF, while the plain text edit shows only LF.
        QCOMPARE(Find<QPlainTextEdit>(window, "MOFileNameInfo")->toPlainText(),
                 FromModel(LanguageText(221, french)).replace("\r\n", "\n"));
        QVERIFY(Find<QPlainTextEdit>(window, "MOCFDetails")
                    ->toPlainText()
                    .startsWith(FromModel(LanguageText(395, french))));
        // Each tab is made current so that its controls count as visible in the check below.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Only controls that take focus, are visible and have a name set by the code are
            // checked.
            for (QWidget* control : tabs->currentWidget()->findChildren<QWidget*>()) {
                // Qt's own inner parts (the date's text field) are read through their owner.
                if (control->focusPolicy() != Qt::NoFocus && control->isVisible() &&
                    !control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
                    QVERIFY2(!control->accessibleName().isEmpty(),
                             qPrintable(control->objectName()));
            }
        }
    }
}

// Checks the about window's texts in both languages, what they say about the licence, that links
// open through the desktop, and that each focusable control is named.
void OptionsAboutTest::aboutShowsVersionTextsAndOpensLinks() {
    UrlCatcher catcher;
    // Both link schemes are routed to the catcher, so no browser or mail client starts.
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    for (const bool french : {true, false}) {
        test::EditorFixture f(french ? "" : "[GeneralOptions]\r\nGUILanguage=EN\r\n");
        TfmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), FromModel(LanguageText(104, french)));
        auto* main = Find<QTextBrowser>(about, "RVMain");
        const QString text = main->toPlainText();
        // The main text shows "Freeware", the version and the licence text, each on its own line.
        QVERIFY(text.contains("Freeware\nVersion " + QString::fromStdString(GetProgramVersion(3)) +
                              "\n" + FromModel(LanguageText(kTextLicence, french)) + "\n"));
        // The link word "email" ends its sentence, right after the two joined texts.
        QVERIFY(text.contains(FromModel(LanguageText(98, french) + LanguageText(99, french)) +
                              "email."));
        QVERIFY(text.contains(FromModel(LanguageText(100, french) + LanguageText(102, french))));
        const QString credits = Find<QTextBrowser>(about, "RVAbout")->toPlainText();
        QVERIFY(credits.contains(FromModel(LanguageText(294, french))));
        QVERIFY(credits.contains(FromModel(LanguageText(298, french))));
        QVERIFY(Find<QLabel>(about, "LADisclaimer")
                    ->text()
                    .startsWith(FromModel(LanguageText(199, french))));
        // The texts say what the licence says, and nothing against it.
        const QString disclaimer = Find<QLabel>(about, "LADisclaimer")->text();
        QVERIFY(credits.contains("GNU GPL"));
        QVERIFY(disclaimer.contains("GNU"));
        // None of the three texts may contain any of these phrases.
        for (const QString& said : {text, credits, disclaimer})
            for (const char* against : {"rights reserved", "droits réservés", "permission",
                                        "autorisation", "personal use", "usage personnel"})
                QVERIFY2(!said.contains(QString::fromUtf8(against)), against);

        // Clicking a link hands it to the desktop.
        catcher.opened.clear();
        for (const QString& word : {QString("email"), FromModel(LanguageText(102, french))}) {
            // The cursor is placed one character inside the found word, so the click lands on the
            // link and not on its edge.
            QTextCursor found = main->document()->find(word);
            QVERIFY(!found.isNull());
            QTextCursor inside(main->document());
            inside.setPosition(found.selectionStart() + 1);
            const QPoint at = main->cursorRect(inside).center();
            QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, at);
        }
        // One URL per click, in click order: the mail link first, then the web link.
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened[0].scheme(), QString("mailto"));
        QCOMPARE(catcher.opened[1].scheme(), QString("https"));
        // Every focusable control with an object name must also have an accessible name.
        for (QWidget* control : about.findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus && !control->objectName().isEmpty())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // The catcher is a local object, so the handlers are removed before it is destroyed.
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("https");
}

// Checks that the credits scroll, start below the view, wrap from the end back to the top, hold
// still while focused or paused, and stop when the window closes.
void OptionsAboutTest::aboutCreditsScrollAndLoop() {
    test::EditorFixture f;
    TfmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QScrollBar* bar = Find<QTextBrowser>(about, "RVAbout")->verticalScrollBar();
    // The credits are taller than their view, so there is something to scroll.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // QTRY_VERIFY waits until the timer has moved the credits by at least 2.
    QTRY_VERIFY(bar->value() >= 2);
    // The credits enter from below: the top of the view is still blank.
    QTextDocument* document = Find<QTextBrowser>(about, "RVAbout")->document();
    // The first block's top stays more than 5 pixels below the scroll position, so the top of the
    // view is still blank.
    QVERIFY(document->documentLayout()->blockBoundingRect(document->firstBlock()).top() -
                bar->value() >
            5);
    // Jumping to the end must make the scroll wrap back to near the top.
    bar->setValue(bar->maximum());
    QTRY_VERIFY(bar->value() < 5);
    // The credits hold still while they have the keyboard, and after the Pause key.
    QApplication::setActiveWindow(&about);
    auto* credits = Find<QTextBrowser>(about, "RVAbout");
    // The first pass holds the credits by giving them the focus; the second moves the focus away
    // and presses Pause instead.
    for (const bool byKey : {false, true}) {
        if (byKey) {
            Find<QTextBrowser>(about, "RVMain")->setFocus();
            QTest::keyClick(Find<QTextBrowser>(about, "RVMain"), Qt::Key_Pause);
        } else {
            credits->setFocus();
        }
        // The value is kept and then compared after 200 ms, long enough for the credits to have
        // moved if they were running.
        const int held = bar->value();
        QTest::qWait(200);
        QCOMPARE(bar->value(), held);
    }
    // A second Pause resumes the scroll, while the focus stays away from the credits.
    QTest::keyClick(Find<QTextBrowser>(about, "RVMain"), Qt::Key_Pause);
    const int resumed = bar->value();
    QTRY_VERIFY(bar->value() != resumed);
    about.close();
    // After closing, the scroll position no longer changes.
    const int stopped = bar->value();
    QTest::qWait(200);
    QCOMPARE(bar->value(), stopped);
}

// Less movement asked for, by the environment or by the desktop's GTK setting: the credits
// stand at their first words and scroll only by the user's hand.
void OptionsAboutTest::aboutCreditsStandStillWhenLessMotionIsAsked() {
    // Checks which settings of the reduced motion variable and of a GTK settings file keep the
    // credits still, and that when still they show their first words.
    test::EditorFixture f;
    test::TempDir config;
    // The old value is kept so it can be restored at the end; the temporary folder then takes its
    // place, so the GTK settings are read from there.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path().string()));
    QDir().mkpath(QString::fromStdString(config.Path().string()) + "/gtk-3.0");
    const QString gtkSettings =
        QString::fromStdString(config.Path().string()) + "/gtk-3.0/settings.ini";
    // The variable wins over the GTK file: "0" keeps the credits moving even with animations
    // turned off in the file.
    const struct {
        const char* environment; // null: unset
        const char* gtk;         // the settings file's text, null: no file
        bool still;
    } cases[] = {
        {"1", nullptr, true},
        {"0", "[Settings]\ngtk-enable-animations=false\n", false},
        {nullptr, "[Settings]\ngtk-enable-animations=false\n", true},
        {nullptr, "[Settings]\ngtk-enable-animations=1\n", false},
        {nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        if (c.environment)
            qputenv("TALLOWMERE_REDUCED_MOTION", c.environment);
        else
            qunsetenv("TALLOWMERE_REDUCED_MOTION");
        // The file is removed before each case, so one case's file never carries into the next.
        QFile::remove(gtkSettings);
        if (c.gtk)
            test::WriteBytes(gtkSettings.toStdString(), c.gtk);
        TfmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* credits = Find<QTextBrowser>(about, "RVAbout");
        const int start = credits->verticalScrollBar()->value();
        // 250 ms is enough for a moving scroll to change its value.
        QTest::qWait(250);
        QCOMPARE(credits->verticalScrollBar()->value() == start, c.still);
        if (c.still) {
            // The first words are in sight.
            QTextDocument* document = credits->document();
            const QRectF first =
                document->documentLayout()->blockBoundingRect(document->firstBlock());
            // The first block lies between the top and the bottom of the view, measured from the
            // current scroll position.
            QVERIFY(first.top() - start >= 0);
            QVERIFY(first.top() - start < credits->viewport()->height());
        }
    }
    // The reduced motion variable is removed and XDG_CONFIG_HOME is put back, or removed if it was
    // empty before.
    qunsetenv("TALLOWMERE_REDUCED_MOTION");
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// A screen reader starts each text at its first words, and finds the links as links that it
// can press.
void OptionsAboutTest::aboutReadsFromTheFirstWordsAndExposesItsLinks() {
    // Only https is routed to the catcher here; the press below opens a web link.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    test::EditorFixture f;
    TfmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Each view's expected opening words and its link names, in document order.
    const struct {
        const char* view;
        QString firstWords;
        QStringList links;
    } views[] = {
        {"RVMain", "Freeware", {"email", FromModel(LanguageText(102, true))}},
        {"RVAbout",
         FromModel(LanguageText(201, true)).section("\r\n", 0, 0),
         {"Arnor Distribution", "La Boutique de Bree"}},
    };
    for (const auto& v : views) {
        auto* view = Find<QTextBrowser>(about, v.view);
        // The view must offer a text interface, through which its whole text is read.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view);
        QVERIFY(text && text->textInterface());
        // On failure, the first 20 characters are printed.
        QVERIFY2(text->textInterface()
                     ->text(0, text->textInterface()->characterCount())
                     .startsWith(v.firstWords),
                 qPrintable(text->textInterface()->text(0, 20)));
        // The viewport's interface is a child of the view's, and its children are the links.
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view->viewport());
        QVERIFY(page && text->indexOfChild(page) >= 0);
        QStringList names;
        // Each link reports the Link role, points back to the page as its parent, and is found at
        // its own index.
        for (int i = 0; i < page->childCount(); ++i) {
            QAccessibleInterface* link = page->child(i);
            QCOMPARE(link->role(), QAccessible::Link);
            QCOMPARE(link->parent(), page);
            QCOMPARE(page->indexOfChild(link), i);
            names << link->text(QAccessible::Name);
        }
        QCOMPARE(names, v.links);
    }
    // Tab framing a link gives the link the reader's focus, so that it is read.
    QApplication::setActiveWindow(&about);
    auto* mainText = Find<QTextBrowser>(about, "RVMain");
    mainText->setFocus();
    {
        test::AccessibleEventLog log;
        // Tab inside the browser moves to the first link; the keyboard focus stays in the browser.
        QTest::keyClick(mainText, Qt::Key_Tab);
        QVERIFY(mainText->hasFocus());
        // Collects the names from the focus events only, in order.
        const auto focused = [&log] {
            QStringList names;
            for (const auto& event : log.Events())
                if (event.type == QAccessible::Focus)
                    names << event.name;
            return names;
        };
        // Exactly one focus event, for the first link.
        QTRY_COMPARE(focused(), QStringList(QStringLiteral("email")));
        QVERIFY(log.FocusAwayFromKeyboard().isEmpty());
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(mainText->viewport());
        // The first link reports itself focused and the second does not.
        QVERIFY(page->child(0)->state().focused);
        QVERIFY(!page->child(1)->state().focused);
    }
    // The credits' second link, pressed through its accessibility action as a screen reader would
    // press it.
    QAccessibleInterface* shop =
        QAccessible::queryAccessibleInterface(Find<QTextBrowser>(about, "RVAbout")->viewport())
            ->child(1);
    shop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press opens exactly the shop address, one URL.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(ShopAddress())});
    QDesktopServices::unsetUrlHandler("https");
}

// Opens About through the main window and clicks its picture; the window must close as accepted.
void OptionsAboutTest::aboutClosesOnAClickOnThePicture() {
    test::EditorFixture f;
    TfmMain main(f.config);
    InstallExportOptionsAndAbout(main);
    main.show();
    int result = -1;
    bool seen = false;
    OnNextModal<TfmAbout>(
        [&result](TfmAbout* about) {
            QTest::mouseClick(Find<QWidget>(*about, "IMMain"), Qt::LeftButton);
            // The result is read inside the answer, while the window still exists.
            result = about->result();
        },
        &seen);
    main.Actions().Get(TEditorAction::About)->trigger();
    QVERIFY(seen);
    // Stays -1 unless the answer ran.
    QCOMPARE(result, int(QDialog::Accepted));
}

// Every picture and colour of the card grids is explained in words, in either language.
void OptionsAboutTest::aboutOpensTheLegendOfTheCardIcons() {
    // Opens the legend from the about window in each language and checks that every card flag icon
    // and both ownership colours have a text.
    for (const bool french : {true, false}) {
        test::EditorFixture f(french ? "" : "[GeneralOptions]\r\nGUILanguage=EN\r\n");
        TfmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* button = Find<QToolButton>(about, "SBIconsLegend");
        // The button's accessible name is the legend's title.
        QCOMPARE(button->accessibleName(), CardIconsLegendTitle());
        QStringList shown;
        bool seen = false;
        OnNextModal<TCardIconsLegend>(
            [&](TCardIconsLegend* legend) {
                // Only labels that have text and no picture are collected, which are the written
                // explanations.
                for (QLabel* label : legend->findChildren<QLabel*>())
                    if (!label->text().isEmpty() && label->pixmap().isNull())
                        shown << label->text();
                // A picture of the legend is saved for each language.
                legend->grab().save(
                    QStringLiteral("/tmp/card-icons-legend-%1.png").arg(french ? "fr" : "en"));
                // Rejecting ends the legend's exec(), so the mouse click returns.
                legend->reject();
            },
            &seen);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(seen);
        // Every icon up to kCardFlagIconCount must have its text shown; the missing one is
        // printed.
        for (int icon = 0; icon < kCardFlagIconCount; ++icon)
            QVERIFY2(shown.contains(CardFlagIconText(icon)), qPrintable(CardFlagIconText(icon)));
        QVERIFY(shown.contains(OwnedEnoughColourText()));
        QVERIFY(shown.contains(OwnedTooFewColourText()));
        QCOMPARE(CardFlagIconText(7), french ? QString("Standard : bientôt retirée")
                                             : QString("Standard: rotating out"));
    }
}

// QTEST_MAIN provides main(), which creates the application and runs every test slot; the moc
// include is needed because UrlCatcher and OptionsAboutTest declare Q_OBJECT in this .cpp.
QTEST_MAIN(OptionsAboutTest)
#include "OptionsAboutTest.moc"
