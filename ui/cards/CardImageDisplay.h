// The card picture window (fmCardImageDisplay): the scanned picture of the card the card display
// shows. It opens at the picture's size; resized, the picture scales smoothly and keeps its
// proportions. Without a picture it is an empty strip under its caption.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tallowmere {

class TfmCardImageDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TfmCardImageDisplay(QWidget* parent = nullptr);

    // The picture at `path`, read unless it is the one shown already; an empty path or a file
    // that cannot be read gives the empty strip.
    void ShowPicture(const QString& path);
    void ShowNoPicture();
    void ApplyLanguage();

    bool HasPicture() const { return !picture_.isNull(); }
    const QString& LastImagePath() const { return lastImagePath_; }
    // The size the window takes for a picture (its pixels, within the screen).
    QSize PictureClientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateDescription();

    QImage picture_;
    QString lastImagePath_;
    QPixmap scaled_; // the picture at the last painted size, in device pixels
};

} // namespace tallowmere
