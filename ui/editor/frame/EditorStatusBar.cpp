/*
 * Editor status bar with three labels side by side: a fixed-width modified marker, a passing note
 * and the elided file path, which takes the spare width. Update rewrites the marker and the path
 * from the document's state. ShowNote shows a note that a single-shot timer hides again, and each
 * new note restarts that timer. TPathLabel keeps the full path and elides it again whenever it is
 * set or resized.
 */
#include "EditorStatusBar.h"

#include "AppLanguages.h"
#include "ModelText.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTimer>

namespace tallowmere {

namespace {

// A note stays for 8 seconds after the latest ShowNote.
constexpr int kNoteMs = 8000;

} // namespace

// path_ keeps the full text so that each resize elides again from it rather than from an already
// shortened text.
void TPathLabel::SetPath(const QString& path) {
    path_ = path;
    // A screen reader reads the whole path, whatever the width shows.
    setAccessibleName(path);
    setToolTip(path);
    Elide();
}

void TPathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Elided after the base class has applied the new size, since width() feeds the elision.
    Elide();
}

// The path is fit into the label's width less 4 pixels, never below zero: a 200-pixel label leaves
// 196 pixels for the middle-elided text.
void TPathLabel::Elide() {
    // Ampersands are shown as such: the label shows plain text, never mnemonics.
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(0, width() - 4)));
}

TEditorStatusBar::TEditorStatusBar(QWidget* parent)
    : QStatusBar(parent), modified_(new QLabel(this)), note_(new QLabel(this)),
      path_(new TPathLabel(this)), noteTimer_(new QTimer(this)) {
    setObjectName("STBMain");
    setSizeGripEnabled(true);
    modified_->setObjectName("STBMainModified");
    modified_->setFixedWidth(60);
    modified_->setAlignment(Qt::AlignCenter);
    modified_->setTextFormat(Qt::PlainText);
    path_->setObjectName("STBMainFileName");
    path_->setTextFormat(Qt::PlainText);
    path_->setIndent(2);
    path_->setMinimumWidth(40);
    note_->setObjectName("STBMainNote");
    note_->setTextFormat(Qt::PlainText);
    note_->hide();
    // Single-shot, so each note gets one timeout.
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(kNoteMs);
    connect(noteTimer_, &QTimer::timeout, this, &TEditorStatusBar::HideNote);
    addWidget(modified_);
    addWidget(note_);
    // The stretch factor 1 gives the path all the width the other two labels leave.
    addWidget(path_, 1);
}

void TEditorStatusBar::Update(bool modified, const QString& fileName) {
    // The marker's text is picked here from the interface language, not from the text table; an
    // unmodified deck leaves it empty.
    modified_->setText(modified
                           ? (InterfaceLanguage() == kLanguageFrench ? QStringLiteral("Modifié")
                                                                     : QStringLiteral("Modified"))
                           : QString());
    modified_->setAccessibleName(modified_->text());
    // With no file name the label reads New file, or its French form.
    path_->SetPath(!fileName.isEmpty()                      ? fileName
                   : InterfaceLanguage() == kLanguageFrench ? QStringLiteral("Nouveau fichier")
                                                            : QStringLiteral("New file"));
}

void TEditorStatusBar::ShowNote(const QString& text) {
    note_->setText(text);
    note_->setAccessibleName(text);
    note_->show();
    // start restarts a running timer, so a second note gets its own full 8 seconds.
    noteTimer_->start();
    // Events are sent only when an accessibility client is active; the Alert makes a screen reader
    // announce the note as it arrives.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(note_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent alert(note_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString TEditorStatusBar::NoteText() const {
    // isVisibleTo(this) holds while the note is shown within the bar even if the bar itself is
    // hidden; a hidden note gives an empty text.
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

void TEditorStatusBar::HideNote() {
    note_->hide();
    note_->clear();
    // Clearing the name too keeps NoteText and the accessible name agreeing that nothing is shown.
    note_->setAccessibleName(QString());
}

} // namespace tallowmere
