// The card picture window (fmCardImageDisplay): the scanned picture of the card the card display
// shows. It opens at the picture's size, within the screen it is on and at least as wide as the
// strip, and moves so it lies on that screen; resized, the picture scales smoothly and keeps its
// proportions. Without a picture it is an empty strip under its caption.
#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QScreen;

namespace tallowmere {

// The width of the window without a picture, and the least a picture is shown at.
inline constexpr int kPictureStripWidth = 191;

// The client size for a picture of `picture` pixels where `room` is what the screen leaves
// inside the window's frame: a picture narrower than the strip grows to its width, one larger
// than the room shrinks into it, both keeping their proportions.
QSize FitPictureClientSize(QSize picture, QSize room);

class TfmCardImageDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TfmCardImageDisplay(QWidget* parent = nullptr);

    // The picture at `path`, read unless it is the one shown already (or one of the last few
    // shown, kept decoded); an empty path or a file that cannot be read gives the empty strip.
    // Returns whether the picture shows.
    bool ShowPicture(const QString& path);
    void ShowNoPicture();
    // The strip with a small note while the picture is on its way; the picture replaces it.
    void ShowLoading();
    bool Loading() const { return loading_; }
    void ApplyLanguage();

    bool HasPicture() const { return !picture_.isNull(); }
    const QString& LastImagePath() const { return lastImagePath_; }
    // The size the window takes for its picture on the screen it is on.
    QSize PictureClientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateDescription();
    // The screen the window is on, or the primary one; null without any screen.
    QScreen* ShownScreen() const;
    // Moves the window, frame and all, onto the available area of its screen.
    void KeepOnScreen();

    QImage picture_;
    bool loading_ = false;
    // The last pictures shown, decoded: stepping back and forth through cards reads no file.
    QCache<QString, QImage> decoded_;
    QString lastImagePath_;
    QPixmap scaled_; // the picture at the last painted size, in device pixels
};

} // namespace tallowmere
