// What a screen reader's focus follows in the assembled editor: focus events only where the
// keyboard focus really goes, through start-up, a typed title filter, quantities typed in a
// source list, a card sent to the closed scratch pad and a site chosen in the site list. The
// outcome of a filter is announced as a count instead.
#include "AppLanguages.h"
#include "DrawDeckPage.h"
#include "EditorFixture.h"
#include "EditorTools.h"
#include "MainWindow.h"
#include "ToolWindowSet.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tallowmere;

namespace {

const char* const kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// Nothing the reader heard as focus lay away from the keyboard.
void VerifyFocusFollowsKeys(const test::AccessibleEventLog& log) {
    const QStringList away = log.FocusAwayFromKeyboard();
    QVERIFY2(away.isEmpty(), qPrintable(away.join(QLatin1String("; "))));
}

} // namespace

class FocusEventsTest : public QObject {
    Q_OBJECT
private slots:
    void focusEventsOnlyWhereTheKeysAre();
};

void FocusEventsTest::focusEventsOnlyWhereTheKeysAre() {
    test::EditorFixture f(kEnglish);
    test::AccessibleEventLog log;
    TfmMain window(f.config);
    CreateEditorTools(window);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::qWait(50);
    // Start-up: the pages behind the one in front fill their lists without pulling the reader.
    VerifyFocusFollowsKeys(log);

    // A title filter typed into: the list behind it refills 250 ms later; the reader stays in
    // the filter and hears the count.
    // A page brought to the front: the reader goes straight to its field, through no other.
    log.Clear();
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    TDrawDeckPage& page = window.DrawDeckPage(TDeckSide::FreePeoples);
    QCOMPARE(QApplication::focusWidget(), page.TitleFilter());
    for (const auto& event : log.Events())
        if (event.type == QAccessible::Focus)
            QVERIFY2(event.objectName.startsWith(page.TitleFilter()->objectName()),
                     qPrintable(event.objectName));
    log.Clear();
    QTest::keyClicks(page.TitleFilter(), "Gandalf");
    QTest::qWait(400);
    VerifyFocusFollowsKeys(log);
    const QString count = page.SourceCountLabel()->text();
    QVERIFY(count.contains(QLatin1String(" of ")));
    QCOMPARE(log.Announcements(), QStringList(count));

    // Quantities and the scratch pad from the source list: the deck list and the closed scratch
    // pad follow without taking the reader.
    QTest::keyClick(page.TitleFilter(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), page.SourceGrid());
    log.Clear();
    QTest::keyClick(page.SourceGrid(), Qt::Key_2);
    QCOMPARE(window.Document().Deck().FreePeople.Count(), 1);
    QVERIFY(!window.ToolWindows().Window(TToolWindow::ScratchPad)->isVisible());
    QTest::keyClick(page.SourceGrid(), Qt::Key_Down);
    QTest::keyClick(page.SourceGrid(), Qt::Key_Insert);
    VerifyFocusFollowsKeys(log);

    // A site chosen with Enter in the site list: its slot follows, the reader stays.
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    auto* sites = test::Find<QListView>(window, "LBSites");
    sites->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), sites);
    QTest::keyClick(sites, Qt::Key_Down);
    log.Clear();
    QVERIFY(sites->model()->rowCount() > 1);
    QTest::keyClick(sites, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), sites);
    const TSiteSlots assigned = window.Document().Sites();
    QVERIFY(std::any_of(assigned.begin(), assigned.end(), [](const auto* site) { return site; }));
    VerifyFocusFollowsKeys(log);
}

QTEST_MAIN(FocusEventsTest)
#include "FocusEventsTest.moc"
