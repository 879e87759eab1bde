// The about window: a picture, the version with the contact links, the acknowledgements that
// scroll by slowly, and the disclaimer about the rights in the card game. Modal, made for one
// showing; a click on the picture closes it. Links open through the desktop's handlers.
#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;
class QTimer;
class QToolButton;

namespace tallowmere {

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* parent = nullptr);

    // Texts and rich texts from the interface table.
    void ApplyLanguage();

    // One step of the credits: one pixel down, or back to the top once at the bottom. The
    // credits hold still while they have the keyboard or the mouse is over them, and after
    // the Pause key (until it is pressed again): a reader, or a slow eye, can read them. Where
    // less movement is asked for they stand at their first words and never move by themselves.
    void ScrollCredits();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* picture_;
    QTextBrowser* main_;
    QTextBrowser* credits_;
    QLabel* disclaimer_;
    QToolButton* legend_;
    QTimer* scroll_;
    bool paused_ = false;
};

} // namespace tallowmere
