// The status bar: the modified marker (60 pixels, centred) and the deck's file name, shortened in
// its middle so that the folder's start and the file name stay visible.
#pragma once

#include <QLabel>
#include <QStatusBar>

class QTimer;

namespace tallowmere {

class TPathLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void SetPath(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    QString path_;
};

class TEditorStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TEditorStatusBar(QWidget* parent = nullptr);
    // `fileName` empty: a new file.
    void Update(bool modified, const QString& fileName);
    QString ModifiedText() const { return modified_->text(); }
    QString FileText() const { return path_->accessibleName(); }
    // A passing message (a failed background write) that replaces nothing else: it shows beside
    // the Modified mark for a few seconds and is read out as it comes.
    void ShowNote(const QString& text);
    QString NoteText() const;

private:
    void HideNote();

    QLabel* modified_;
    QLabel* note_;
    TPathLabel* path_;
    QTimer* noteTimer_;
};

} // namespace tallowmere
