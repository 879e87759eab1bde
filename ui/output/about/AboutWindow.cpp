#include "about/AboutWindow.h"

#include "AppLanguages.h"
#include "CardIconTexts.h"
#include "CardIconsLegend.h"
#include "ModelText.h"
#include "Pictures.h"
#include "ProgramVersion.h"
#include "ReducedMotion.h"
#include "TextLinksAccessible.h"
#include "about/AboutContent.h"
#include "export/OutputWindowTexts.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>

namespace tallowmere {

namespace {

constexpr QSize kClientSize(651, 570);
constexpr QRect kPictureRect(4, 4, 357, 497);
constexpr QRect kMainRect(74, 315, 264, 154);
constexpr QRect kCreditsRect(372, 16, 264, 466);
constexpr QRect kDisclaimerRect(4, 503, 643, 65);
// The "?" that opens the card icons legend, in the picture's lower right corner.
constexpr QRect kLegendButtonRect(333, 473, 24, 24);
constexpr int kScrollIntervalMs = 60;

// The program's picture: its ring on a night sky. Clicking it closes the window, so it is a
// button to the keyboard and to screen readers too.
class TAboutPicture : public QAbstractButton {
public:
    explicit TAboutPicture(QDialog* dialog) : QAbstractButton(dialog) {
        setObjectName("IMMain");
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, dialog, &QDialog::accept);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(12, 20, 44));
        sky.setColorAt(0.6, QColor(30, 24, 40));
        sky.setColorAt(1, QColor(8, 6, 10));
        p.fillRect(rect(), sky);
        const QPointF centre(width() / 2.0, height() * 0.3);
        QRadialGradient glow(centre, width() * 0.45);
        glow.setColorAt(0, QColor(255, 200, 90, 110));
        glow.setColorAt(1, QColor(255, 200, 90, 0));
        p.fillRect(rect(), glow);
        const int iconSize = width() / 2;
        AppIcon(TAppIcon::Tallowmere)
            .paint(&p, QRect(static_cast<int>(centre.x()) - iconSize / 2,
                             static_cast<int>(centre.y()) - iconSize / 2, iconSize, iconSize));
        QFont title(QStringLiteral("Liberation Serif"));
        title.setPixelSize(34);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(230, 190, 100));
        p.drawText(QRect(0, static_cast<int>(centre.y()) + iconSize / 2 + 8, width(), 44),
                   Qt::AlignCenter, QStringLiteral("Tallowmere"));
        if (hasFocus()) {
            p.setPen(QPen(QColor(230, 190, 100), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
};

QTextBrowser* MakeRichView(QWidget* parent, const char* name) {
    auto* view = new QTextBrowser(parent);
    view->setObjectName(name);
    view->setOpenExternalLinks(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setStyleSheet(QStringLiteral("QTextBrowser { background: #f6efd9; }"));
    view->document()->setDocumentMargin(0);
    ExposeTextLinks(view);
    return view;
}

// Empty room above and below a view's text: margins of the document rather than blank lines,
// which a screen reader would read before the first words.
void SetRoom(QTextBrowser* view, int above, int below) {
    QTextFrame* root = view->document()->rootFrame();
    QTextFrameFormat room = root->frameFormat();
    room.setTopMargin(above);
    room.setBottomMargin(below);
    root->setFrameFormat(room);
}

} // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("fmAbout");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(kClientSize);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    picture_ = new TAboutPicture(this);
    picture_->setGeometry(kPictureRect);
    main_ = MakeRichView(this, "RVMain");
    main_->setGeometry(kMainRect);
    main_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    credits_ = MakeRichView(this, "RVAbout");
    credits_->setGeometry(kCreditsRect);
    credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credits_->verticalScrollBar()->setSingleStep(1);

    disclaimer_ = new QLabel(this);
    disclaimer_->setObjectName("LADisclaimer");
    disclaimer_->setGeometry(kDisclaimerRect);
    disclaimer_->setAlignment(Qt::AlignCenter);
    disclaimer_->setWordWrap(true);
    QFont disclaimerFont(QStringLiteral("Liberation Sans"));
    disclaimerFont.setPointSize(9);
    disclaimerFont.setBold(true);
    disclaimer_->setFont(disclaimerFont);
    QPalette light = disclaimer_->palette();
    light.setColor(QPalette::WindowText, QColor(235, 225, 200));
    disclaimer_->setPalette(light);

    legend_ = new QToolButton(this);
    legend_->setObjectName("SBIconsLegend");
    legend_->setText(QStringLiteral("?"));
    legend_->setGeometry(kLegendButtonRect);
    connect(legend_, &QToolButton::clicked, this, [this] { ShowCardIconsLegend(this); });

    scroll_ = new QTimer(this);
    scroll_->setObjectName("TMScroll");
    scroll_->setInterval(kScrollIntervalMs);
    connect(scroll_, &QTimer::timeout, this, &TfmAbout::ScrollCredits);

    ApplyLanguage();
    // The picture is a button for those who look for one, not where the keyboard starts.
    main_->setFocus();
}

void TfmAbout::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(104)));
    picture_->setAccessibleName(FromModel(GUIText(kTextAboutPicture)));
    main_->setHtml(AboutMainHtml(QString::fromStdString(GetProgramVersion(3))));
    SetRoom(main_, QFontMetrics(main_->document()->defaultFont()).lineSpacing(), 0);
    main_->setAccessibleName(FromModel(GUIText(kTextVersionAndContact)));
    credits_->setHtml(AboutCreditsHtml());
    // The credits enter from below and leave at the top.
    SetRoom(credits_, kCreditsRect.height(), kCreditsRect.height());
    // The first line of the thanks heading: "Remerciements" / "Thanks".
    credits_->setAccessibleName(FromModel(GUIText(202)).section(QStringLiteral("\r\n"), 0, 0));
    disclaimer_->setText(FromModel(GUIText(199)) + QLatin1Char(' ') + FromModel(GUIText(200)));
    disclaimer_->setAccessibleName(disclaimer_->text());
    legend_->setToolTip(CardIconsLegendTitle());
    legend_->setAccessibleName(CardIconsLegendTitle());
}

void TfmAbout::ScrollCredits() {
    if (paused_ || credits_->hasFocus() || credits_->underMouse())
        return;
    QScrollBar* bar = credits_->verticalScrollBar();
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
}

void TfmAbout::keyPressEvent(QKeyEvent* event) {
    // The views pass the key on: it works wherever the keyboard is in the window.
    if (event->key() == Qt::Key_Pause) {
        paused_ = !paused_;
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The text's cursor sits at its first words, below the room above them: the view would keep
    // it in sight and start part way down.
    credits_->verticalScrollBar()->setValue(0);
    if (!ReducedMotionWanted()) {
        scroll_->start();
        return;
    }
    // Less movement asked for: the credits stand at their first words, scrolled by the user.
    credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTextDocument* document = credits_->document();
    credits_->verticalScrollBar()->setValue(static_cast<int>(
        document->documentLayout()->blockBoundingRect(document->firstBlock()).top()));
}

void TfmAbout::hideEvent(QHideEvent* event) {
    scroll_->stop();
    QDialog::hideEvent(event);
}

} // namespace tallowmere
