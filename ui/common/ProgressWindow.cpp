/*
 * Shows load progress in a fixed-size dialog holding one centred, raised label. SetMessage stores
 * a format and a total, and each SetProgress formats the value with that total into the label.
 * Painting is pushed by hand, because the loaders hold the interface thread while they run.
 */
#include "ProgressWindow.h"

#include "ModelText.h"
#include "TextUtil.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tallowmere {

// The flags ask for a title bar alone, without close, minimise or maximise buttons.
TfmProgress::TfmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      PAProgress(new QLabel(this)) {
    setObjectName("fmProgress");
    setWindowTitle("Tallowmere initialisation...");
    setFixedSize(kClientWidth, kClientHeight);

    PAProgress->setObjectName("PAProgress");
    PAProgress->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PAProgress->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PAProgress);
    CentreOnScreen();
}

void TfmProgress::SetMessage(const std::string& format, int total) {
    format_ = format;
    total_ = total;
    // The label stays blank from here until the first SetProgress of the new message.
    PAProgress->clear();
    Repaint();
}

void TfmProgress::SetProgress(int value) {
    // FormatInts gets the value and then the stored total, so SetMessage must come first or the
    // total reads 0.
    PAProgress->setText(FromModel(FormatInts(format_, {value, total_})));
    // A hidden window is not painted; its text is still set, so it shows once Show is called.
    if (isVisible()) {
        PAProgress->repaint();
    }
}

void TfmProgress::Show() {
    CentreOnScreen();
    show();
    // The frame is only known once the window is on screen.
    CentreOnScreen();
    Repaint();
}

void TfmProgress::Hide() {
    hide();
}

QString TfmProgress::PanelText() const {
    return PAProgress->text();
}

void TfmProgress::CentreOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

void TfmProgress::Repaint() {
    if (isVisible()) {
        repaint();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tallowmere
