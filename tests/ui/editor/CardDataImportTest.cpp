// Importing the community's card data from the general options window: the folder chosen, the
// progress window, the files written into the data folder, the result window with what was left
// out, the restart, and the custom format chooser opening among the imported formats.
#include "AppLanguages.h"
#include "ConfigLocation.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "UiTestSupport.h"
#include "options/CardDataImportResultWindow.h"
#include "options/CardDataImportRun.h"
#include "options/CardDataImportTexts.h"
#include "options/GeneralOptionsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

using namespace tallowmere;
namespace fs = std::filesystem;

namespace {

using test::Click;
using test::Find;

// Runs `answer` once on the first modal window of type T to show up while `owner` lives. The
// progress window is shown, not run, so the windows are watched for from a timer that fires at
// every pass of whichever event loop runs.
template <typename T>
void WhenModal(QObject& owner, std::function<void(T*)> answer, bool* seen = nullptr) {
    auto* timer = new QTimer(&owner);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, seen] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        if (seen)
            *seen = true;
        answer(window);
    });
    timer->start();
}

void ChooseFolderNext(QObject& owner, const fs::path& folder) {
    WhenModal<QFileDialog>(owner, [folder](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(folder.string()));
        dialog->selectFile(QString::fromStdString(folder.string()));
        static_cast<QDialog*>(dialog)->accept();
    });
}

// An installed copy (the sample catalogue in its program folder) whose user's data folder starts
// empty, and the card fixtures laid out as the community's resources folder.
struct ImportFixture {
    ImportFixture() {
        test::WriteBytes(f.ProgramDir() + std::string(kInstalledMarkerName), "");
        fs::create_directories(data);
        fs::create_directories(source);
        f.config.UserDataFolder = data.string() + "/";
        fs::copy(test::TestDataPath("carddata/cards"), source / "cards",
                 fs::copy_options::recursive);
        fs::copy_file(test::TestDataPath("carddata/formats.hjson"), source / "lotrFormats.hjson");
    }
    // A file of the imported card data's own folder.
    std::string Data(const char* name) const { return (data / "imported" / name).string(); }

    test::EditorFixture f;
    test::TempDir dir;
    fs::path data = dir.Path() / "data";
    fs::path source = dir.Path() / "resources";
};

} // namespace

class CardDataImportTest : public QObject {
    Q_OBJECT
private slots:
    // A window closed in a test is no reason to leave it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void importWritesTheDataAndListsWhatWasLeftOut();
    void restartLeavesTheOptionsAsOkDoes();
    void cancelWritesNothing();
    void aFolderWithoutCardsWritesNothing();
    void aDataFolderThatCannotBeWrittenSaysSo();
    void restartStartsAgainOnlyWhenTheWindowCloses();
    void cleanup() {
        SetFileDialogHook({});
        SetInterfaceLanguage(kLanguageFrench);
    }
};

void CardDataImportTest::importWritesTheDataAndListsWhatWasLeftOut() {
    for (const bool french : {true, false}) {
        ImportFixture x; // start-up sets the language of its settings
        SetInterfaceLanguage(french ? kLanguageFrench : kLanguageEnglish);
        TfmGeneralOptions window(x.f.config);
        window.show();
        QCOMPARE(Find<QAbstractButton>(window, "BBImportCardData")->text(),
                 french ? QString("Importer des données de cartes...")
                        : QString("Import card data..."));

        ChooseFolderNext(window, x.source);
        bool progressSeen = false;
        WhenModal<QProgressDialog>(
            window, [](QProgressDialog*) {}, &progressSeen);
        QString summary, list, folder;
        WhenModal<TfmCardDataImportResult>(window, [&](TfmCardDataImportResult* result) {
            summary = Find<QLabel>(*result, "LASummary")->text();
            list = Find<QPlainTextEdit>(*result, "MOSkipped")->toPlainText();
            folder = Find<QLineEdit>(*result, "EDDataFolder")->text();
            QVERIFY(Find<QPlainTextEdit>(*result, "MOSkipped")->isReadOnly());
            Click(*result, "BBLater");
        });
        Click(window, "BBImportCardData");
        QVERIFY(progressSeen);

        QCOMPARE(summary,
                 french
                     ? QString("18 clés de cartes : 11 cartes, 2 errata, 5 ignorées ; 2 formats.")
                     : QString("18 card keys: 11 cards, 2 errata, 5 skipped; 2 formats."));
        QVERIFY2(list.contains("cards/decipher/set1-shire.hjson:60: 1_320: 'twilight' is not a "
                               "whole number: strong"),
                 qPrintable(list));
        QVERIFY2(list.contains("culture: Esgaroth"), qPrintable(list));
        QCOMPARE(folder, QString::fromStdString(x.data.string() + "/imported/"));
        // Later: the options stay open, nothing to restart.
        QVERIFY(window.isVisible());
        QVERIFY(!window.RestartRequested());

        TCardInfoList imported;
        imported.LoadCatalogue(x.Data("CardList.dat"));
        QCOMPARE(imported.Count(), 11);
        QVERIFY(fs::is_regular_file(x.Data("CardImages.txt")));
        QVERIFY(fs::is_regular_file(x.Data("formats/pc_movie.txt")));

        // The custom format chooser opens among the imported formats.
        std::optional<TFileDialogRequest> asked;
        SetFileDialogHook([&asked](const TFileDialogRequest& request) {
            asked = request;
            return std::optional<QString>();
        });
        Find<QTabWidget>(window, "PCMain")->setCurrentIndex(4);
        Click(window, "SBCFOpen");
        QVERIFY(asked);
        QCOMPARE(asked->InitialPath,
                 QString::fromStdString(x.data.string() + "/imported/formats/"));

        // The shipped catalogue stays; the window says the imported one is in use, and turns
        // back to the sample from the next start.
        QVERIFY(!fs::exists(x.data / "CardList.dat"));
        QVERIFY(x.f.config.UseImportedCardData);
        QVERIFY(Find<QLabel>(window, "LACardDataInUse")
                    ->text()
                    .endsWith(QString::fromStdString(x.data.string() + "/imported/)")));
        QCOMPARE(Find<QAbstractButton>(window, "BBSwitchCardData")->text(),
                 french ? QString("Utiliser le catalogue d'exemple")
                        : QString("Use the sample catalogue"));
        WhenModal<QMessageBox>(window, [](QMessageBox* box) { Click(*box, "BBLater"); });
        Click(window, "BBSwitchCardData");
        QVERIFY(!x.f.config.UseImportedCardData);
        QVERIFY(window.isVisible());
        QCOMPARE(Find<QLabel>(window, "LACardDataInUse")->text(),
                 french ? QString("Données de cartes utilisées : le catalogue d'exemple livré "
                                  "avec le programme")
                        : QString("Card data in use: the sample catalogue shipped with the "
                                  "program"));
        QVERIFY(Find<QAbstractButton>(window, "BBSwitchCardData")->isEnabled());
        if (const QByteArray shots = qgetenv("TALLOWMERE_SCREENSHOTS"); !shots.isEmpty())
            window.grab().save(QString::fromLocal8Bit(shots) + (french
                                                                    ? "/options-card-data-fr.png"
                                                                    : "/options-card-data-en.png"));
        window.reject();
    }
}

void CardDataImportTest::restartLeavesTheOptionsAsOkDoes() {
    ImportFixture x;
    TfmGeneralOptions window(x.f.config);
    window.show();
    ChooseFolderNext(window, x.source);
    WhenModal<TfmCardDataImportResult>(
        window, [](TfmCardDataImportResult* result) { Click(*result, "BBRestart"); });
    Click(window, "BBImportCardData");
    QVERIFY(window.RestartRequested());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void CardDataImportTest::cancelWritesNothing() {
    ImportFixture x;
    TfmGeneralOptions window(x.f.config);
    window.show();
    ChooseFolderNext(window, x.source);
    bool cancelled = false;
    WhenModal<QProgressDialog>(
        window, [](QProgressDialog* progress) { Click(*progress, "BBCancel"); }, &cancelled);
    bool resultShown = false;
    WhenModal<TfmCardDataImportResult>(
        window, [](TfmCardDataImportResult* result) { result->reject(); }, &resultShown);
    Click(window, "BBImportCardData");
    QVERIFY(cancelled);
    QVERIFY(!resultShown);
    QVERIFY(fs::is_empty(x.data));
    QVERIFY(window.isVisible());
    QVERIFY(!window.RestartRequested());
}

void CardDataImportTest::aFolderWithoutCardsWritesNothing() {
    ImportFixture x;
    const fs::path empty = x.dir.Path() / "empty";
    fs::create_directories(empty);
    test::WriteBytes((empty / "notes.txt").string(), "no card here");
    TfmGeneralOptions window(x.f.config);
    window.show();
    ChooseFolderNext(window, empty);
    QString summary;
    bool restartOffered = true;
    WhenModal<TfmCardDataImportResult>(window, [&](TfmCardDataImportResult* result) {
        summary = Find<QLabel>(*result, "LASummary")->text();
        restartOffered = result->findChild<QAbstractButton*>("BBRestart") != nullptr;
        Click(*result, "BBOk");
    });
    Click(window, "BBImportCardData");
    QCOMPARE(summary, QString("Aucune carte n'a pu être importée de ce dossier : rien n'a été "
                              "écrit."));
    QVERIFY(!restartOffered);
    QVERIFY(fs::is_empty(x.data));
    QVERIFY(!window.RestartRequested());
}

void CardDataImportTest::aDataFolderThatCannotBeWrittenSaysSo() {
    ImportFixture x;
    // A file where the data folder should be: no folder can be made there, not even by root.
    const std::string file = (x.data / "file").string();
    test::WriteBytes(file, "");
    x.f.config.UserDataFolder = file + "/tallowmere/";
    TfmGeneralOptions window(x.f.config);
    window.show();
    ChooseFolderNext(window, x.source);
    bool resultShown = false;
    WhenModal<TfmCardDataImportResult>(
        window, [](TfmCardDataImportResult* result) { result->reject(); }, &resultShown);
    test::MessageBoxWatcher boxes;
    Click(window, "BBImportCardData");
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Critical);
    QVERIFY(!resultShown);
    QVERIFY(!window.RestartRequested());
}

namespace {

// A main window whose user keeps it open (an unsaved deck, Cancel) or lets it close.
class ClosingWindow : public QWidget {
public:
    explicit ClosingWindow(bool closes) : closes_(closes) {}

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(closes_); }

private:
    bool closes_;
};

} // namespace

void CardDataImportTest::restartStartsAgainOnlyWhenTheWindowCloses() {
    for (const bool closes : {true, false}) {
        ClosingWindow window(closes);
        window.show();
        QStringList started;
        RestartProgram(window, [&started](const QString& program, const QStringList& arguments) {
            started << program << arguments;
            return true;
        });
        QCOMPARE(window.isVisible(), !closes);
        if (closes)
            QCOMPARE(started, QStringList{QCoreApplication::applicationFilePath()}
                                  << QCoreApplication::arguments().mid(1));
        else
            QVERIFY(started.isEmpty());
    }
}

QTEST_MAIN(CardDataImportTest)
#include "CardDataImportTest.moc"
