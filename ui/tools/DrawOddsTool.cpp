#include "DrawOddsTool.h"

#include "AppLanguages.h"
#include "DrawOddsTexts.h"
#include "DrawOddsWindow.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "ScreenArea.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QToolButton>

namespace tallowmere {

namespace {

// The window's own close box releases its toggle, as with the other tool windows.
class TReleaseOnClose : public QObject {
public:
    TReleaseOnClose(QToolButton* toggle, QObject* parent) : QObject(parent), toggle_(toggle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            toggle_->setChecked(false);
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* toggle_;
};

// The toggle goes on the view bar, before the advanced filters' toggle: the page bar above has
// no room left at the editor's smallest width.
void PlaceToggle(TfmMain& window, QToolButton* toggle) {
    QWidget* bar = window.findChild<QWidget*>(QStringLiteral("PAViewButtons"));
    auto* row = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    QWidget* next = window.findChild<QWidget*>(QStringLiteral("SBShowFilters"));
    const int at = row && next ? row->indexOf(next) : -1;
    if (at < 0) {
        toggle->hide(); // the key still opens the window
        return;
    }
    toggle->setParent(bar);
    row->insertWidget(at, toggle);
}

} // namespace

void InstallDrawOdds(TfmMain& window) {
    auto* draw = new TfmDrawOdds(window.Document(), window.Language(), &window);
    draw->hide();

    auto* toggle = new QToolButton(&window);
    toggle->setObjectName("SBShowDraw");
    // Read by a screen reader as the other tool window toggles are.
    toggle->setProperty("tallowmereToolWindowToggle", true);
    toggle->setCheckable(true);
    toggle->setAutoRaise(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PlaceToggle(window, toggle);
    draw->installEventFilter(new TReleaseOnClose(toggle, draw));
    // First shown beside the editor, as far as the screen allows; then where it was left.
    QObject::connect(toggle, &QToolButton::toggled, draw,
                     [draw, &window, placed = false](bool down) mutable {
                         if (down && !placed) {
                             draw->move(window.frameGeometry().topRight() + QPoint(8, 0));
                             placed = true;
                         }
                         draw->setVisible(down);
                         if (down) {
                             KeepWhollyOnScreen(*draw);
                             draw->raise();
                         }
                     });

    auto* key = new QAction(&window);
    key->setObjectName("ACTShowDraw");
    key->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    key->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(key, &QAction::triggered, toggle, &QToolButton::click);
    window.addAction(key);

    auto applyLanguage = [toggle] {
        const QString caption = FromModel(GUIText(kTextDrawWindow));
        toggle->setText(caption);
        toggle->setAccessibleName(caption);
        toggle->setToolTip(
            caption + QStringLiteral(" (") +
            QKeySequence(QStringLiteral("Ctrl+D")).toString(QKeySequence::NativeText) +
            QStringLiteral(")"));
    };
    applyLanguage();
    QObject::connect(&window.Language(), &TEditorLanguage::InterfaceChanged, toggle, applyLanguage);
    QObject::connect(draw, &TfmDrawOdds::CardShown, &window, [&window](const TCardInfoItem* card) {
        if (ICardDisplayView* display = window.CardDisplay())
            display->ShowCard(card);
    });
}

} // namespace tallowmere
