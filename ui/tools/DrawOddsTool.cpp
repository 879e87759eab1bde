#include "DrawOddsTool.h"

#include "AppLanguages.h"
#include "DrawOddsTexts.h"
#include "DrawOddsWindow.h"
#include "MainWindow.h"
#include "ModelText.h"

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

// The toggle goes after the other tool windows' toggles on the page bar.
void PlaceToggle(TfmMain& window, QToolButton* toggle) {
    QWidget* bar = window.findChild<QWidget*>(QStringLiteral("PAVersions"));
    auto* row = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    QWidget* last = window.findChild<QWidget*>(QStringLiteral("SBShowScratchPad"));
    const int at = row && last ? row->indexOf(last) : -1;
    if (at < 0) {
        toggle->hide(); // the key still opens the window
        return;
    }
    toggle->setParent(bar);
    row->insertWidget(at + 1, toggle);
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
    QObject::connect(toggle, &QToolButton::toggled, draw, [draw](bool down) {
        draw->setVisible(down);
        if (down)
            draw->raise();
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
