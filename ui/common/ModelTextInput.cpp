#include "ModelTextInput.h"

#include "Announcement.h"
#include "AppLanguages.h"
#include "IniFile.h"
#include "ModelText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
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

constexpr int kMaxValue = static_cast<int>(IniFile::kMaxValueLength);

bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The text composed (NFC), with `pos` kept on the same character.
void Compose(QString& text, int& pos) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (composed == text)
        return;
    pos = static_cast<int>(
        std::min(text.left(pos).normalized(QString::NormalizationForm_C).size(), composed.size()));
    text = composed;
}

// Composes the notes' letters followed by combining marks that the code page holds as one
// letter, inside the user's own edit.
bool ComposeMarks(QTextDocument* document, QTextCursor& cursor, bool& editOpen) {
    bool changed = false;
    for (int pos = document->characterCount() - 2; pos > 0; --pos) {
        if (!document->characterAt(pos).isMark())
            continue;
        int start = pos;
        while (start > 0 && document->characterAt(start - 1).isMark())
            --start;
        if (start == 0) {
            pos = start;
            continue;
        }
        --start; // the letter the marks belong to
        QString run;
        for (int i = start; i <= pos; ++i)
            run += document->characterAt(i);
        const QString composed = run.normalized(QString::NormalizationForm_C);
        if (composed != run) {
            if (!editOpen)
                cursor.joinPreviousEditBlock();
            editOpen = changed = true;
            cursor.setPosition(start);
            cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
            cursor.insertText(composed);
        }
        pos = start;
    }
    return changed;
}

// Breaks a notes line that grew past what one value of the file keeps, where the file would
// break it (after the last blank before the limit, or at the limit), so that the user sees the
// lines the deck will have when it is opened again.
bool SplitLongLines(QTextDocument* document, QTextCursor& cursor, bool& editOpen) {
    bool changed = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() <= kMaxValue)
            continue;
        int cut = static_cast<int>(text.left(kMaxValue).lastIndexOf(QRegularExpression("[ \t]")));
        cut = cut <= 0 ? kMaxValue : cut + 1;
        if (!editOpen)
            cursor.joinPreviousEditBlock();
        editOpen = changed = true;
        cursor.setPosition(block.position() + cut);
        cursor.insertBlock();
    }
    return changed;
}

// Takes out of the notes what a paste, a drop or an input method brought in and the file
// cannot store, as part of the user's own edit so that one undo takes back both.
void KeepNotesStorable(QPlainTextEdit* edit) {
    QTextDocument* document = edit->document();
    QTextCursor cursor(document);
    bool editOpen = false;
    ComposeMarks(document, cursor, editOpen);
    bool removed = false;
    for (int pos = document->characterCount() - 1; pos >= 0; --pos) {
        if (StorableInLines(document->characterAt(pos)) || pos == document->characterCount() - 1)
            continue;
        if (!editOpen)
            cursor.joinPreviousEditBlock();
        editOpen = removed = true;
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    const bool split = SplitLongLines(document, cursor, editOpen);
    if (editOpen)
        cursor.endEditBlock();
    if (removed)
        ShowRefusedCharacterHint(edit);
    else if (split)
        ShowRefusedCharacterHint(edit, kTextNotesLineSplit);
}

} // namespace

TModelTextValidator::TModelTextValidator(QWidget* parent, QString refused, int hint)
    : QValidator(parent), input_(parent), refused_(std::move(refused)), hint_(hint) {}

QValidator::State TModelTextValidator::validate(QString& input, int& pos) const {
    Compose(input, pos);
    QString kept;
    kept.reserve(input.size());
    int keptPos = pos;
    bool dropped = false;
    for (int i = 0; i < input.size(); ++i) {
        // A pasted line break becomes the blank between the lines, one for a CR LF pair.
        if (IsLineBreak(input[i])) {
            if (input[i] == QLatin1Char('\r') && i + 1 < input.size() &&
                input[i + 1] == QLatin1Char('\n')) {
                if (i < pos)
                    --keptPos;
                continue;
            }
            kept += QLatin1Char(' ');
        } else if (Accepts(input[i])) {
            kept += input[i];
        } else {
            dropped = true;
            if (i < pos)
                --keptPos;
        }
    }
    // What goes past the limit is the end of what was just put in: the text after the cursor
    // stays.
    bool tooLong = false;
    if (kept.size() > kMaxValue) {
        tooLong = true;
        const QString after = kept.mid(keptPos);
        const int room = std::max<int>(0, kMaxValue - static_cast<int>(after.size()));
        kept = kept.left(std::min(keptPos, room)) + after.left(kMaxValue);
        keptPos = std::min(keptPos, room);
    }
    input = kept;
    pos = keptPos;
    // Texts the program sets are not the user's doing: only the input being typed in says so.
    if ((dropped || tooLong) && input_ && input_->hasFocus())
        ShowRefusedCharacterHint(input_, dropped ? hint_ : kTextValueTooLong);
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
                         bool check = document->findBlock(position).length() > kMaxValue + 1 ||
                                      document->findBlock(end).length() > kMaxValue + 1;
                         for (int pos = position; pos < end && !check; ++pos) {
                             const QChar c = document->characterAt(pos);
                             check = !StorableInLines(c) || c.isMark();
                         }
                         // The document may not change while it reports a change.
                         if (check)
                             QTimer::singleShot(0, edit, [edit] { KeepNotesStorable(edit); });
                     });
}

int CaretAfterChange(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return static_cast<int>(after.size() - suffix);
}

void ShowRefusedCharacterHint(QWidget* input, int hint) {
    const QString text = FromModel(GUIText(hint));
    QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), text, input);
    // A tooltip is not read out: the reader hears the refusal while the caret stays put.
    Announce(*input, text);
}

} // namespace tallowmere
