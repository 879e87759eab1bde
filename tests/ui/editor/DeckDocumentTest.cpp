// The deck document and its commands through their API: every kind of edit, its undo and redo,
// the modified state that follows the stack's clean index, and what a load or a save does.
#include "AppLanguages.h"
#include "DeckDocument.h"
#include "EditorFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace tallowmere;

namespace {

// Pairs an edit with a view of the part of the deck it touches, so that the states before the
// edit, after it, after undo and after redo can be compared as plain strings.
struct Edit {
    const char* name;
    std::function<void(test::EditorFixture&)> apply;
    // What the deck looks like in the part the edit touches, as a comparable text.
    std::function<std::string(const TDeckList&)> view;
};

std::string Lines(const TDeckCardList& list) {
    std::string out;
    for (const auto& line : list.Lines())
        out += line->Card->ID + "x" + std::to_string(line->Quantity) + " ";
    return out;
}

// Gives one token per slot from 1 to kSiteSlotCount, with "-" for an empty one, so the text shows
// which slot holds which site and not only which sites are placed.
std::string Slots(const TDeckList& deck) {
    std::string out;
    for (int n = 1; n <= kSiteSlotCount; ++n)
        out += (deck.GetSite(n) ? deck.GetSite(n)->ID : "-") + " ";
    return out;
}

} // namespace

class DeckDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void typingInOneFieldIsOneStepUntilTheFieldIsLeft();
    void edgesOfQuantitiesAreNoEdits();
    void saveMarksCleanAndUndoingPastItMarksModified();
    void failedSaveKeepsModifiedAndHistory();
    void loadResetsTheStackAndMissingFileSaysSo();
};

// Row i picks edits[i] in the test, so these names must stay in the same order as the vector built
// there.
void DeckDocumentTest::everyEditUndoesAndRedoes_data() {
    QTest::addColumn<int>("row");
    const char* names[] = {"set quantity (new line)", "set quantity (replace)", "step", "remove line",
                           "sort", "ring-bearer", "one ring", "sites", "general field", "event date",
                           "scratch pad add", "scratch pad remove", "notes"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

// Each edit must change its view, mark the document modified and add exactly one step; undo must
// give the saved view and the clean state back, and redo the edited view.
void DeckDocumentTest::everyEditUndoesAndRedoes() {
    QFETCH(int, row);
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    const auto fp = TDeckSide::FreePeoples;
    // A deck to start from, saved so that the stack is clean.
    d.SetQuantity(fp, f.Card("1R364"), 2);
    d.SetQuantity(fp, f.Card("1C7"), 4);
    d.SetQuantity(TDeckSide::Shadow, f.Card("1C178"), 4);
    d.AddToScratchPad(f.Card("1C9"), true);
    // The save sets the stack's clean index here, so the undo below lands on a state that reads as
    // not modified.
    d.Save(f.ProgramDir() + "start.tmd");
    QVERIFY(!d.IsModified());

    // The name member stays empty in every entry; QTest reports the row by the names given in the
    // data function.
    const std::vector<Edit> edits = {
        {"", [](auto& e) { e.document.SetQuantity(TDeckSide::FreePeoples, e.Card("1C299"), 3); },
         [](const TDeckList& deck) { return Lines(deck.FreePeople); }},
        {"", [](auto& e) { e.document.SetQuantity(TDeckSide::FreePeoples, e.Card("1C7"), 1); },
         [](const TDeckList& deck) { return Lines(deck.FreePeople); }},
        {"", [](auto& e) { e.document.StepQuantity(TDeckSide::FreePeoples, 1, +1); },
         [](const TDeckList& deck) { return Lines(deck.FreePeople); }},
        {"", [](auto& e) { e.document.RemoveLine(TDeckSide::FreePeoples, 0); },
         [](const TDeckList& deck) { return Lines(deck.FreePeople); }},
        {"", [](auto& e) { e.document.SortDrawDeck(TDeckSide::FreePeoples, 1, true); },
         [](const TDeckList& deck) { return Lines(deck.FreePeople); }},
        {"", [](auto& e) { e.document.SetRingBearer(e.Card("1R290")); },
         [](const TDeckList& deck) { return deck.RingBearer ? deck.RingBearer->ID : "-"; }},
        {"", [](auto& e) { e.document.SetOneRing(e.Card("1R1")); },
         [](const TDeckList& deck) { return deck.OneRing() ? deck.OneRing()->ID : "-"; }},
        {"",
         [](auto& e) {
             TSiteSlots sites = e.document.Sites();
             sites[0] = e.Card("1U319");
             e.document.SetSites(sites, 1);
         },
         Slots},
        {"", [](auto& e) { e.document.SetGeneralField(TGeneralField::PlayerName, "Frodo"); },
         [](const TDeckList& deck) { return deck.PlayerName; }},
        {"",
         [](auto& e) {
             // The view reads only the year, so the test holds only while the starting deck has
             // another year.
             e.document.SetEventDate(std::chrono::year_month_day{std::chrono::year{2007}, std::chrono::month{1},
                                                                 std::chrono::day{5}});
         },
         [](const TDeckList& deck) { return std::to_string(static_cast<int>(deck.EventDate.year())); }},
        {"", [](auto& e) { e.document.AddToScratchPad(e.Card("1C21"), true); },
         [](const TDeckList& deck) { return Lines(deck.ScratchPad); }},
        {"", [](auto& e) { e.document.RemoveFromScratchPad(0); },
         [](const TDeckList& deck) { return Lines(deck.ScratchPad); }},
        {"", [](auto& e) { e.document.SetNotes({"first", "", "third"}); },
         [](const TDeckList& deck) {
             std::string out;
             for (const auto& line : deck.Notes)
                 out += line + "|";
             return out;
         }},
    };
    const Edit& edit = edits[static_cast<std::size_t>(row)];
    const std::string before = edit.view(d.Deck());
    // The step count and the spy are taken after the start deck was built, so only the edit, its
    // undo and its redo are counted.
    const int steps = d.UndoStack()->count();
    QSignalSpy modified(&d, &TDeckDocument::ModifiedChanged);
    edit.apply(f);
    const std::string after = edit.view(d.Deck());
    QVERIFY2(after != before, after.c_str());
    QVERIFY(d.IsModified());
    QCOMPARE(d.UndoStack()->count(), steps + 1);
    d.UndoStack()->undo();
    QCOMPARE(edit.view(d.Deck()), before);
    QVERIFY(!d.IsModified()); // back at the saved state
    d.UndoStack()->redo();
    QCOMPARE(edit.view(d.Deck()), after);
    QVERIFY(d.IsModified());
    // Three changes of the modified state: clean to modified by the edit, back to clean by undo,
    // modified again by redo.
    QCOMPARE(modified.count(), 3);
}

// Successive values typed into one field merge into a single step until EndFieldEdit; after it,
// "Frodo B." is a new step and a different field (Team) another, which makes 3. Two undos give
// "Frodo" back, a third the empty name of the unsaved document, which is clean.
void DeckDocumentTest::typingInOneFieldIsOneStepUntilTheFieldIsLeft() {
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    for (const char* text : {"F", "Fr", "Fro", "Frodo"})
        d.SetGeneralField(TGeneralField::PlayerName, text);
    QCOMPARE(d.UndoStack()->count(), 1);
    d.EndFieldEdit();
    d.SetGeneralField(TGeneralField::PlayerName, "Frodo B.");
    d.SetGeneralField(TGeneralField::Team, "Shire");
    QCOMPARE(d.UndoStack()->count(), 3);
    d.UndoStack()->undo();
    d.UndoStack()->undo();
    QCOMPARE(d.Deck().PlayerName, std::string("Frodo"));
    d.UndoStack()->undo();
    QCOMPARE(d.Deck().PlayerName, std::string());
    QVERIFY(!d.IsModified());
}

// Only the first SetQuantity counts: stepping below 1, setting the same quantity and stepping a
// line that does not exist add no step. Four steps up then take 1 to 5.
void DeckDocumentTest::edgesOfQuantitiesAreNoEdits() {
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    d.SetQuantity(TDeckSide::Shadow, f.Card("1C178"), 1);
    d.StepQuantity(TDeckSide::Shadow, 0, -1); // minus stops at 1
    d.SetQuantity(TDeckSide::Shadow, f.Card("1C178"), 1); // the same quantity
    d.StepQuantity(TDeckSide::Shadow, 5, +1);             // no such line
    QCOMPARE(d.UndoStack()->count(), 1);
    for (int i = 0; i < 4; ++i)
        d.StepQuantity(TDeckSide::Shadow, 0, +1); // plus has no upper limit
    QCOMPARE(d.Deck().Shadow.Items(0).Quantity, 5);
    d.AddToScratchPad(f.Card("1C9"), false);
    // A second add of a card already on the scratch pad returns 0 and leaves a single line.
    QCOMPARE(d.AddToScratchPad(f.Card("1C9"), false), 0); // once, and selected
    QCOMPARE(d.Deck().ScratchPad.Count(), 1);
}

void DeckDocumentTest::saveMarksCleanAndUndoingPastItMarksModified() {
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    d.SetRingBearer(f.Card("1R290"));
    const std::string path = f.ProgramDir() + "deck.tmd";
    // Save records the path and the clean index; undoing past it marks the document modified and
    // redoing back to it marks it clean again.
    d.Save(path);
    QCOMPARE(d.FileName(), path);
    QVERIFY(!d.IsModified());
    d.UndoStack()->undo();
    QVERIFY(d.IsModified());
    d.UndoStack()->redo();
    QVERIFY(!d.IsModified());
}

void DeckDocumentTest::failedSaveKeepsModifiedAndHistory() {
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    d.SetOneRing(f.Card("1R1"));
    // The folder "gone" does not exist, so the save throws; the document keeps its modified state,
    // its empty file name and its one undo step.
    QVERIFY_THROWS_EXCEPTION(std::exception, d.Save(f.ProgramDir() + "gone/deck.tmd"));
    QVERIFY(d.IsModified());
    QVERIFY(d.FileName().empty());
    QCOMPARE(d.UndoStack()->count(), 1);
}

void DeckDocumentTest::loadResetsTheStackAndMissingFileSaysSo() {
    test::EditorFixture f;
    TDeckDocument& d = f.document;
    d.SetQuantity(TDeckSide::FreePeoples, f.Card("1C7"), 2);
    const std::string path = f.ProgramDir() + "deck.tmd";
    d.Save(path);
    d.SetOneRing(f.Card("1R1"));
    QSignalSpy reset(&d, &TDeckDocument::DeckReset);
    // The One Ring set after the save is not in the file, so the load drops it; the load also
    // emits DeckReset once and leaves an empty, clean stack.
    d.Load(path, f.Catalogue());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(d.UndoStack()->count(), 0);
    QVERIFY(!d.IsModified());
    QVERIFY(!d.Deck().OneRing());

    // The exception text is in the interface language, so English is chosen before it is compared
    // word for word with the path appended.
    SetInterfaceLanguage(kLanguageEnglish);
    try {
        d.Load(f.ProgramDir() + "moved away.tmd", f.Catalogue());
        QFAIL("a missing deck loaded");
    } catch (const std::exception& e) {
        QCOMPARE(QString::fromLatin1(e.what()), "File not found : " + QString::fromStdString(f.ProgramDir()) +
                                                    "moved away.tmd");
    }
    // A load that fails leaves the stack as the previous load left it.
    QCOMPARE(d.UndoStack()->count(), 0);
}

QTEST_MAIN(DeckDocumentTest)
#include "DeckDocumentTest.moc"
