#include "ModelTextInput.h"

#include "AppLanguages.h"
#include "ModelText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace tallowmere {
namespace {

// A character the code page holds, and no control character but the tab (a blank like any
// other, kept through quotes at the ends of a value).
bool Storable(QChar c) {
    if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F || c.isSurrogate())
        return false;
    // A character the code page lacks does not survive the trip to the model and back.
    const QString one(c);
    return FromModel(ToModel(one)) == one;
}

bool StorableInLines(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || Storable(c);
}

// Takes out of the notes what a paste, a drop or an input method brought in and the file
// cannot store, as part of the user's own edit so that one undo takes back both.
void RemoveUnstorable(QPlainTextEdit* edit) {
    QTextDocument* document = edit->document();
    QTextCursor cursor(document);
    bool removed = false;
    for (int pos = document->characterCount() - 1; pos >= 0; --pos) {
        if (StorableInLines(document->characterAt(pos)) || pos == document->characterCount() - 1)
            continue;
        if (!removed)
            cursor.joinPreviousEditBlock();
        removed = true;
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (removed) {
        cursor.endEditBlock();
        ShowRefusedCharacterHint(edit);
    }
}

} // namespace

TModelTextValidator::TModelTextValidator(QWidget* parent, QString refused, int hint)
    : QValidator(parent), input_(parent), refused_(std::move(refused)), hint_(hint) {}

QValidator::State TModelTextValidator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptPos = pos;
    bool dropped = false;
    for (int i = 0; i < input.size(); ++i) {
        if (Accepts(input[i])) {
            kept += input[i];
        } else {
            dropped = true;
            if (i < pos)
                --keptPos;
        }
    }
    input = kept;
    pos = keptPos;
    // Texts the program sets are not the user's doing: only the input being typed in says so.
    if (dropped && input_ && input_->hasFocus())
        ShowRefusedCharacterHint(input_, hint_);
    return Acceptable;
}

bool TModelTextValidator::Accepts(QChar c) const {
    return Storable(c) && !refused_.contains(c);
}

QString TModelTextValidator::Filtered(const QString& text) const {
    QString copy = text;
    int pos = 0;
    validate(copy, pos);
    return copy;
}

QString FileNameForbiddenCharacters() {
    // The currency sign is byte 164 of the code page.
    return QStringLiteral("\"*/:<>?\\|") + QChar(0x00A4);
}

void KeepToModelText(QLineEdit* edit) {
    edit->setValidator(new TModelTextValidator(edit));
}

void KeepToModelText(QPlainTextEdit* edit) {
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [edit](int position, int, int added) {
                         QTextDocument* document = edit->document();
                         const int end = std::min(position + added, document->characterCount() - 1);
                         for (int pos = position; pos < end; ++pos) {
                             if (!StorableInLines(document->characterAt(pos))) {
                                 // The document may not change while it reports a change.
                                 QTimer::singleShot(0, edit, [edit] { RemoveUnstorable(edit); });
                                 return;
                             }
                         }
                     });
}

void ShowRefusedCharacterHint(QWidget* input, int hint) {
    QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), FromModel(GUIText(hint)),
                       input);
}

} // namespace tallowmere
