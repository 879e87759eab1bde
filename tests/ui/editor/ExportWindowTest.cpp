// The export command driven as a player drives it: the export format window answered with clicks,
// the save dialog answered through the hook, and what lands in the file or on the clipboard
// compared byte for byte with the model's listings; the settings the window keeps; a folder that
// cannot be written.
#include "AppLanguages.h"
#include "Configuration.h"
#include "DeckExports.h"
#include "DeckFileCommands.h"
#include "DeckList.h"
#include "DeckStatistics.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "OutputTools.h"
#include "PlainDecklist.h"
#include "SaveFailure.h"
#include "UiTestSupport.h"
#include "export/ExportFormatWindow.h"
#include "export/OutputWindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

using namespace tallowmere;

namespace {

// INI text with CRLF line ends that sets both the interface and the card language; the card
// language is what Expected reads to choose the French or English listing.
constexpr const char* kFrenchCards = "[GeneralOptions]\r\nGUILanguage=FR\r\nCardLanguage=FR\r\n";
constexpr const char* kEnglishCards = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// The listing the model writes for each way out, as the test expects it.
enum class TListing { Html, Text, Apprentice, Spoiler, Xml, BBCode, PlainDecklist };

// One scripted answer to the export format window. The constructor is not explicit, so braced
// lists such as {button} or {button, separatorButton, custom} convert straight into an answer. The
// defaults click no separator, type nothing and press OK.
struct TAnswer {
    TAnswer(QString format_, QString separator_ = {}, QString custom_ = {}, bool ok_ = true)
        : format(std::move(format_)), separator(std::move(separator_)), custom(std::move(custom_)),
          ok(ok_) {}
    // The object name of the radio button clicked first; a missing name is looked up and passed on
    // as a null widget.
    QString format;    // a radio button of the window
    QString separator; // empty: left as shown
    // Typed after selectAll, so it replaces the text already in the field (" x " on a fresh
    // configuration) instead of being appended to it.
    QString custom;    // typed into the custom separator when not empty
    // False presses BBCancel, which the cancelling test uses to close the window without storing
    // anything.
    bool ok;
};

// Types text key by key, letters beyond ASCII too (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text) {
    // Each character goes out as its own key event with Key_unknown and the character as text, so
    // the line edit inserts it as typed input. For example, " é " arrives as three events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Answers the export format window the next action opens, as a user: clicks, typing, OK or
// Cancel. Anything else that is modal is turned down, so a wrong window cannot hang the test.
void AnswerExportWindow(const TAnswer& answer, bool* seen = nullptr) {
    // The answer is queued with a zero timeout because trigger() blocks in the modal window's
    // event loop. It must be scheduled before the trigger and runs once that loop spins.
    QTimer::singleShot(0, [answer, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast is null when no modal widget is up or when another one is. In that case seen
        // becomes false and the test reports that the export window never opened.
        auto* window = qobject_cast<TfmExportFormat*>(modal);
        if (seen)
            *seen = window != nullptr;
        if (!window) {
            // Rejecting any other dialog ends its exec(), so trigger() returns and the test fails
            // instead of waiting forever.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        QTest::mouseClick(window->findChild<QRadioButton*>(answer.format), Qt::LeftButton);
        // An empty separator leaves the separator button that the window loaded from the stored
        // settings.
        if (!answer.separator.isEmpty())
            QTest::mouseClick(window->findChild<QRadioButton*>(answer.separator), Qt::LeftButton);
        if (!answer.custom.isEmpty()) {
            auto* edit = window->findChild<QLineEdit*>("EDSepCustom");
            // Selecting all first is what makes the typed custom text replace the previous value.
            edit->selectAll();
            TypeText(edit, answer.custom);
        }
        // Either button closes the modal window, which hands control back to the code after
        // trigger().
        QTest::mouseClick(window->findChild<QPushButton*>(answer.ok ? "BBOk" : "BBCancel"),
                          Qt::LeftButton);
    });
}

// The INI file is reloaded from disk on every call, so the result is what the program actually
// stored. "(missing)" tells an absent key apart from an empty one.
std::string Ini(const test::EditorFixture& f, const char* key) {
    return IniFile::Load(f.IniPath()).ReadString("ExportFileOptions", key, "(missing)");
}

class ExportDriver {
public:
    // The main window is built on the fixture's configuration, given the export commands, shown
    // and exposed, and then the sample deck is loaded. Every test that uses the driver therefore
    // exports the same deck.
    explicit ExportDriver(test::EditorFixture& fixture) : f(fixture), window(fixture.config) {
        InstallExportOptionsAndAbout(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FileCommands().LoadAndShow(test::BinPath("decks/fellowship-sample.tmd"));
    }
    // Clears the hook so a later dialog is not answered by a lambda that still points at this
    // destroyed driver.
    ~ExportDriver() { SetFileDialogHook({}); }

    // Runs the export; the save dialog answers `path` (nothing: cancelled) and is recorded.
    void Export(const TAnswer& answer, std::optional<QString> path = std::nullopt) {
        // Cleared before each run, so an export that never reaches the save dialog (a clipboard
        // export or a cancel) leaves it empty for the tests to check.
        request.reset();
        // The hook records what the program asked for and returns the scripted path. Nullopt
        // stands for the user cancelling the save dialog.
        SetFileDialogHook([this, path](const TFileDialogRequest& asked) {
            request = asked;
            return path;
        });
        bool seen = false;
        // Queued before the trigger on purpose; see AnswerExportWindow.
        AnswerExportWindow(answer, &seen);
        window.Actions().Get(TEditorAction::Export)->trigger();
        QVERIFY2(seen, "the export format window did not open");
    }

    // Builds the expected lines by calling the model's own writers on the loaded deck, so a
    // byte-for-byte match means the command wired the chosen format and separator to the right
    // writer.
    std::vector<std::string> Expected(TListing listing, std::string_view separator = "\t") {
        const TDeckList& deck = window.Document().Deck();
        // French listings follow the card language, not the interface language.
        const bool french = f.config.CardLanguage == kLanguageFrench;
        TExportOptions options;
        // Must agree with the French default locale set in initTestCase, because the program takes
        // its export date format from the locale.
        options.ShortDateFormat = "dd/MM/yyyy"; // the French locale the tests run in
        std::vector<std::string> lines;
        switch (listing) {
        case TListing::Html: {
            std::vector<std::string> statistics;
            // The statistics block is written first and then passed into the page writer, which
            // embeds it.
            WriteStatisticsHtml(ComputeDeckStatistics(deck), statistics, french);
            WriteHtmlPage(deck, lines, french, options, statistics);
            break;
        }
        case TListing::Text:
            WriteText(deck, lines, separator, french, options);
            break;
        case TListing::Apprentice:
            WriteApprentice(deck, lines, french);
            break;
        case TListing::Spoiler:
            WriteCardTexts(deck, lines, french);
            break;
        case TListing::Xml:
            WriteXmlDocument(deck, lines);
            break;
        case TListing::BBCode:
            WriteBBCode(deck, lines, french, options);
            break;
        case TListing::PlainDecklist:
            // Only the plain decklist writer takes the catalogue as well as the deck.
            WritePlainDecklist(deck, lines, french, f.Catalogue());
            break;
        }
        return lines;
    }

    // Declared before window, and members are initialised in declaration order, so the reference
    // is bound before the main window is built.
    test::EditorFixture& f;
    TfmMain window;
    // The last save dialog request the hook saw; empty if no dialog was asked for since the last
    // Export.
    std::optional<TFileDialogRequest> request;
};

} // namespace

// Registers TListing with the meta-type system so it can be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(TListing)

class ExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowOpensOnTheStoredChoices_data();
    void windowOpensOnTheStoredChoices();
    void fileExportsWriteTheListingsByteForByte_data();
    void fileExportsWriteTheListingsByteForByte();
    void clipboardExportsCarryTheListings_data();
    void clipboardExportsCarryTheListings();
    void plainDecklistIsOfferedAgainButNeverStored();
    void cancellingWritesNothing();
    void unwritableFolderShowsTheErrorAndWritesNothing();
    void everyControlIsNamedInBothLanguages();
};

// Runs once before all the test functions, so every export in this file formats its date the
// French way.
void ExportWindowTest::initTestCase() {
    // The date of the exports follows the user's short date format.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// Each row's INI lines are appended under [ExportFileOptions]. The remaining columns give the
// format and separator buttons the window must show checked, and the text of its custom separator
// field.
void ExportWindowTest::windowOpensOnTheStoredChoices_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("custom");
    QTest::newRow("defaults") << ""
                              << "RBHTMLFormat"
                              << "RBSepTab"
                              << " x ";
    // Lower-case "xmlfile" and "comma" still select their buttons: stored names are matched
    // regardless of case.
    QTest::newRow("names in any case") << "FileFormat=xmlfile\r\nFileSeparator=comma\r\n"
                                       << "RBXMLFile"
                                       << "RBSepComma"
                                       << " x ";
    // Unrecognised names fall back to the same choices as an empty section: HTML and tab.
    QTest::newRow("unknown names") << "FileFormat=Pdf\r\nFileSeparator=Pipe\r\n"
                                   << "RBHTMLFormat"
                                   << "RBSepTab"
                                   << " x ";
    // The quotes keep the spaces around the bar, so the field must show " | ".
    QTest::newRow("custom") << "FileFormat=ClipBBCode\r\nFileSeparator=Custom\r\n"
                               "CustomSeparator=\" | \"\r\n"
                            << "RBBBCodeClip"
                            << "RBSepCustom"
                            << " | ";
}

void ExportWindowTest::windowOpensOnTheStoredChoices() {
    QFETCH(QString, ini);
    QFETCH(QString, format);
    QFETCH(QString, separator);
    QFETCH(QString, custom);
    // An empty row still gets the section header, giving a section with no keys.
    test::EditorFixture f("[ExportFileOptions]\r\n" + ini.toStdString());
    TfmExportFormat window(f.config);
    window.show();
    QVERIFY(window.findChild<QRadioButton*>(format)->isChecked());
    QVERIFY(window.findChild<QRadioButton*>(separator)->isChecked());
    QCOMPARE(window.findChild<QLineEdit*>("EDSepCustom")->text(), custom);
    // Each radio group is one Tab stop, on its checked button; the window starts on the format.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), window.findChild<QRadioButton*>(format));
    // A single Tab goes from the format group to the separator group, which shows that each group
    // is one Tab stop.
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), window.findChild<QRadioButton*>(separator));
    // Typing a custom separator chooses it.
    QTest::keyClicks(window.findChild<QLineEdit*>("EDSepCustom"), "-");
    QVERIFY(window.findChild<QRadioButton*>("RBSepCustom")->isChecked());
}

// The separator column is the text the listing writes between fields and is handed to Expected.
// storedFormat is the FileFormat key after the export. title is a text entry compared through
// GUIText, and suffix is both the dialog's default suffix and the file extension.
void ExportWindowTest::fileExportsWriteTheListingsByteForByte_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("separatorButton");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<TListing>("listing");
    QTest::addColumn<QString>("separator"); // what the listing puts between fields
    QTest::addColumn<QString>("storedFormat");
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("html, French cards") << kFrenchCards << "RBHTMLFormat"
                                        << ""
                                        << "" << TListing::Html << ""
                                        << "FileHTML" << 208 << "htm";
    QTest::newRow("html, English cards") << kEnglishCards << "RBHTMLFormat"
                                         << ""
                                         << "" << TListing::Html << ""
                                         << "FileHTML" << 208 << "htm";
    QTest::newRow("text, none") << kFrenchCards << "RBTextFormat"
                                << "RBSepNone"
                                << "" << TListing::Text << ""
                                << "FileText" << 274 << "txt";
    QTest::newRow("text, tab") << kEnglishCards << "RBTextFormat"
                               << "RBSepTab"
                               << "" << TListing::Text << "\t"
                               << "FileText" << 274 << "txt";
    QTest::newRow("text, space") << kFrenchCards << "RBTextFormat"
                                 << "RBSepSpace"
                                 << "" << TListing::Text << " "
                                 << "FileText" << 274 << "txt";
    // The comma button yields a semicolon between fields, so Expected is given ";".
    QTest::newRow("text, comma is a semicolon") << kFrenchCards << "RBTextFormat"
                                                << "RBSepComma"
                                                << "" << TListing::Text << ";"
                                                << "FileText" << 274 << "txt";
    // The accented custom separator has to be typed through TypeText, and it is converted with
    // ToModel before being compared.
    QTest::newRow("text, custom with accent") << kFrenchCards << "RBTextFormat"
                                              << "RBSepCustom"
                                              << " é " << TListing::Text << " é "
                                              << "FileText" << 274 << "txt";
    QTest::newRow("apprentice") << kEnglishCards << "RBApprentice"
                                << ""
                                << "" << TListing::Apprentice << ""
                                << "Apprentice" << 288 << "dec";
    QTest::newRow("spoiler") << kFrenchCards << "RBSpoilerFile"
                             << ""
                             << "" << TListing::Spoiler << ""
                             << "FileSpoiler" << 333 << "txt";
    QTest::newRow("xml") << kFrenchCards << "RBXMLFile"
                         << ""
                         << "" << TListing::Xml << ""
                         << "XMLFile" << 376 << "dck";
    // The plain decklist leaves the stored format alone (the HTML of a fresh configuration).
    QTest::newRow("plain decklist") << kEnglishCards << "RBPlainDecklistFile"
                                    << ""
                                    << "" << TListing::PlainDecklist << ""
                                    << "FileHTML" << kTextPlainDecklistTitle << "txt";
}

// Each row exports one format to a temporary file, checks the save dialog request and the file's
// bytes, and then checks that the dialog remembers the folder.
void ExportWindowTest::fileExportsWriteTheListingsByteForByte() {
    QFETCH(QString, ini);
    QFETCH(QString, button);
    QFETCH(QString, separatorButton);
    QFETCH(QString, custom);
    QFETCH(TListing, listing);
    QFETCH(QString, separator);
    QFETCH(QString, storedFormat);
    QFETCH(int, title);
    QFETCH(QString, suffix);

    test::EditorFixture f(ini.toStdString());
    ExportDriver d(f);
    // Twelve free peoples cards confirm that the sample deck loaded, so the export is not of an
    // empty deck.
    QCOMPARE(d.window.Document().Deck().FreePeople.Count(), 12);
    test::TempDir out;
    const std::string path = out.File("export." + suffix.toStdString());
    d.Export({button, separatorButton, custom}, QString::fromStdString(path));

    QVERIFY(d.request);
    QVERIFY(d.request->Save);
    // The expected title is converted with FromModel, just as the dialog text is.
    QCOMPARE(d.request->Title, FromModel(GUIText(title)));
    QCOMPARE(d.request->DefaultSuffix, suffix);
    // The dialog starts in the program folder (no export yet) on the deck's own name.
    QCOMPARE(d.request->InitialPath,
             QString::fromStdString(f.ProgramDir()) + "fellowship-sample." + suffix);

    const auto expected = d.Expected(listing, ToModel(separator));
    // The lines are joined with CRLF and compared as raw bytes, so line ends and character
    // encoding both count.
    QCOMPARE(test::ReadBytes(path), JoinLinesCrLf(expected));
    QCOMPARE(Ini(f, "FileFormat"), storedFormat.toStdString());
    // Exporting does not mark the deck as modified.
    QVERIFY(!d.window.Document().IsModified());

    // The next export of the same kind starts in the folder this one went to.
    d.Export({button}, std::nullopt);
    QVERIFY(d.request);
    // The trailing "/" makes the check require the temporary folder itself, not merely a path that
    // shares its prefix.
    QVERIFY(d.request->InitialPath.startsWith(QString::fromStdString(out.Path().string() + "/")));
}

void ExportWindowTest::clipboardExportsCarryTheListings_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("separatorButton");
    QTest::addColumn<TListing>("listing");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("storedFormat");
    QTest::newRow("text, comma") << kFrenchCards << "RBClipText"
                                 << "RBSepComma" << TListing::Text << ";"
                                 << "ClipText";
    QTest::newRow("text, space") << kEnglishCards << "RBClipText"
                                 << "RBSepSpace" << TListing::Text << " "
                                 << "ClipText";
    QTest::newRow("spoiler") << kEnglishCards << "RBSpoilerClip"
                             << "" << TListing::Spoiler << ""
                             << "ClipSpoiler";
    QTest::newRow("bbcode") << kFrenchCards << "RBBBCodeClip"
                            << "" << TListing::BBCode << ""
                            << "ClipBBCode";
    QTest::newRow("plain decklist") << kFrenchCards << "RBPlainDecklistClip"
                                    << "" << TListing::PlainDecklist << ""
                                    << "FileHTML";
}

void ExportWindowTest::clipboardExportsCarryTheListings() {
    QFETCH(QString, ini);
    QFETCH(QString, button);
    QFETCH(QString, separatorButton);
    QFETCH(TListing, listing);
    QFETCH(QString, separator);
    QFETCH(QString, storedFormat);

    test::EditorFixture f(ini.toStdString());
    ExportDriver d(f);
    // Seeding the clipboard means a passing comparison can only come from this export.
    QGuiApplication::clipboard()->setText("before");
    d.Export({button, separatorButton});
    // An empty request means the file dialog hook was never called.
    QVERIFY2(!d.request, "a clipboard export asked for a file");
    const auto expected = d.Expected(listing, ToModel(separator));
    // The clipboard holds a QString, so the joined model text is converted before comparing.
    QCOMPARE(QGuiApplication::clipboard()->text(), FromModel(JoinLinesCrLf(expected)));
    QCOMPARE(Ini(f, "FileFormat"), storedFormat.toStdString());
}

void ExportWindowTest::plainDecklistIsOfferedAgainButNeverStored() {
    // With XMLFile stored, the test can see whether the plain decklist export overwrites the
    // format.
    test::EditorFixture f("[ExportFileOptions]\r\nFileFormat=XMLFile\r\n");
    ExportDriver d(f);
    d.Export({"RBPlainDecklistClip", "RBSepSpace"});
    QCOMPARE(Ini(f, "FileFormat"), std::string("XMLFile"));
    // The separator chosen alongside the plain decklist is still stored, even though the format is
    // not.
    QCOMPARE(Ini(f, "FileSeparator"), std::string("Space"));

    // The next export offers the plain decklist again; a stored format then replaces it.
    bool checked = false;
    // A hand-written answer is used because this step only reads which button is checked and then
    // rejects the window without clicking anything. The lambda captures by reference, which works
    // because it runs inside trigger(), before this function returns.
    QTimer::singleShot(0, [&checked] {
        auto* window = qobject_cast<TfmExportFormat*>(QApplication::activeModalWidget());
        checked = window && window->findChild<QRadioButton*>("RBPlainDecklistClip")->isChecked();
        if (window)
            window->reject();
    });
    d.window.Actions().Get(TEditorAction::Export)->trigger();
    QVERIFY(checked);
    // Choosing the spoiler and pressing OK stores ClipSpoiler. The next opening, checked below,
    // must start on the spoiler instead of the plain decklist.
    d.Export({"RBSpoilerClip"});
    bool spoiler = false;
    QTimer::singleShot(0, [&spoiler] {
        auto* window = qobject_cast<TfmExportFormat*>(QApplication::activeModalWidget());
        spoiler = window && window->findChild<QRadioButton*>("RBSpoilerClip")->isChecked();
        if (window)
            window->reject();
    });
    d.window.Actions().Get(TEditorAction::Export)->trigger();
    QVERIFY(spoiler);
    QCOMPARE(Ini(f, "FileFormat"), std::string("ClipSpoiler"));
}

void ExportWindowTest::cancellingWritesNothing() {
    test::EditorFixture f(kFrenchCards);
    ExportDriver d(f);
    // A byte snapshot, so any rewrite of the INI file, even with the same values, makes the later
    // comparison fail.
    const std::string iniBefore = test::ReadBytes(f.IniPath());
    QGuiApplication::clipboard()->setText("before");

    // Cancel in the format window: no setting, no dialog, no clipboard.
    d.Export({"RBClipText", "RBSepComma", "", false});
    QVERIFY(!d.request);
    QCOMPARE(test::ReadBytes(f.IniPath()), iniBefore);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    // Cancel in the save dialog: the choice is kept, nothing is written, the folder stays.
    const std::string folder = f.config.HTMLExportDir;
    // OK in the format window, then a nullopt path, which cancels the save dialog.
    d.Export({"RBHTMLFormat"}, std::nullopt);
    QVERIFY(d.request);
    QCOMPARE(f.config.HTMLExportDir, folder);
    // The format choice is stored once OK is pressed in the format window, even though the save
    // dialog was then cancelled.
    QCOMPARE(Ini(f, "FileFormat"), std::string("FileHTML"));
}

void ExportWindowTest::unwritableFolderShowsTheErrorAndWritesNothing() {
    test::EditorFixture f(kFrenchCards);
    ExportDriver d(f);
    // Records every message box shown while it lives.
    test::MessageBoxWatcher boxes;
    // The folder in the path does not exist, so the write cannot succeed.
    const std::string missing = f.ProgramDir() + "no such folder/deck.htm";
    const std::string folder = f.config.HTMLExportDir;
    d.Export({"RBHTMLFormat"}, QString::fromStdString(missing));
    // QTRY_COMPARE keeps processing events until the box has been recorded.
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Critical);
    // Our own sentence first, in the interface language, then the system's reason.
    QVERIFY(
        boxes.Boxes().front().text.startsWith(FromModel(LanguageText(kTextFileNotSaved, true))));
    // No file may be left at the failed path.
    QVERIFY(!std::filesystem::exists(missing));
    // A failed export teaches the dialog nothing.
    QCOMPARE(f.config.HTMLExportDir, folder);
}

void ExportWindowTest::everyControlIsNamedInBothLanguages() {
    // A fresh fixture and window for each language. The window is built after the language is set
    // so that it reads its texts in that language.
    for (const int language : {kLanguageFrench, kLanguageEnglish}) {
        test::EditorFixture f;
        SetInterfaceLanguage(language);
        TfmExportFormat window(f.config);
        window.show();
        const bool french = language == kLanguageFrench;
        QCOMPARE(window.windowTitle(), FromModel(LanguageText(275, french)));
        QCOMPARE(window.findChild<QRadioButton*>("RBSpoilerFile")->accessibleName(),
                 FromModel(LanguageText(330, french)));
        // "Apprentice" and "OK" are the same in both languages.
        QCOMPARE(window.findChild<QRadioButton*>("RBApprentice")->text(), QString("Apprentice"));
        QCOMPARE(window.findChild<QPushButton*>("BBCancel")->text(),
                 FromModel(LanguageText(286, french)));
        QCOMPARE(window.findChild<QPushButton*>("BBOk")->text(), QString("OK"));
        // Every visible child that can take focus must have an accessible name. The object name is
        // printed when one does not.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }
    // The interface language set here is global, and the loop ends on English, so it is put back
    // to French.
    SetInterfaceLanguage(kLanguageFrench);
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
