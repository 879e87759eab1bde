#include "NotesWindow.h"

#include "DeckDocument.h"
#include "EditorContext.h"
#include "ModelText.h"
#include "ModelTextInput.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

namespace {

// The same caption in both interface languages.
const QString kCaption = QStringLiteral("Notes");

} // namespace

TfmNotes::TfmNotes(TEditorContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), notes_(new QPlainTextEdit(this)), status_(new QStatusBar(this)) {
    setObjectName("fmNotes");
    setWindowTitle(kCaption);
    setAccessibleName(kCaption);
    resize(438, 275);

    notes_->setObjectName("MONotes");
    KeepToModelText(notes_);
    notes_->setAccessibleName(kCaption);
    notes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    notes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes_->setTabChangesFocus(true);
    notes_->installEventFilter(this);
    status_->setObjectName("SBMain");
    // The window's border resizes it; the strip stays empty.
    status_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(notes_, 1);
    layout->addWidget(status_);

    connect(notes_, &QPlainTextEdit::textChanged, this, &TfmNotes::TextChanged);
    TDeckDocument& document = context_.Document;
    connect(&document, &TDeckDocument::NotesChanged, this, [this] { ShowNotes(false); });
    connect(&document, &TDeckDocument::DeckReset, this, [this] { ShowNotes(true); });
    ShowNotes(true);
}

std::vector<std::string> TfmNotes::Lines() const {
    // The raw text: the plain text would give a no-break space back as a blank.
    QString text = notes_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    std::vector<std::string> lines;
    if (text.isEmpty())
        return lines; // an emptied text area is no notes, not one empty line
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(ToModel(line));
    return lines;
}

void TfmNotes::TextChanged() {
    if (!showing_)
        context_.Document.SetNotes(Lines());
}

void TfmNotes::ShowNotes(bool atStart) {
    const std::vector<std::string>& notes = context_.Document.Deck().Notes;
    // The document reports back every keystroke; the text area already shows it.
    if (notes == Lines())
        return;
    QStringList lines;
    for (const std::string& line : notes)
        lines << FromModel(line);
    // An undo or redo puts the caret after the part that changed; another deck starts at the
    // top.
    const QString text = lines.join(QLatin1Char('\n'));
    const int position = atStart ? 0 : CaretAfterChange(notes_->toPlainText(), text);
    showing_ = true;
    notes_->setPlainText(text);
    showing_ = false;
    QTextCursor cursor = notes_->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(notes_->toPlainText().size())));
    notes_->setTextCursor(cursor);
}

bool TfmNotes::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the text area closes the undo step the typing built up.
    if (watched == notes_ && event->type() == QEvent::FocusOut)
        context_.Document.EndFieldEdit();
    return QWidget::eventFilter(watched, event);
}

} // namespace tallowmere
