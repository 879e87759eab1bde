// Keeps a text input to what the files can store. Deck files and the settings are Windows-1252:
// a character outside the code page would be saved as '?' or vanish without a word, and a line
// break in a one-line value would split its line. Text is composed first (an accent sent as a
// letter and a combining mark, as macOS and some web pages send it, becomes the one accented
// letter the code page holds); a line break pasted into a one-line input becomes a blank; what
// is still not storable is refused where it is typed, pasted or dropped (the rest of the text
// goes in) and a short hint next to the input says why. A value holds at most the 2,047
// characters a file keeps: the rest of a longer paste is refused with its own hint, and a notes
// line reaching the limit continues on a new line at once, where the file would split it. Extra
// characters can be refused too, such as those a file name may not contain.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tallowmere {

// Why a character did not go in: it cannot be stored in the files.
inline constexpr int kTextCharacterNotStored = 500;
// Why a character did not go in: a file name cannot hold it.
inline constexpr int kTextCharacterNotInFileName = 502;
// Why the end of a long paste did not go in, and why a long notes line went on a new line.
inline constexpr int kTextValueTooLong = 1155;
inline constexpr int kTextNotesLineSplit = 1156;

class TModelTextValidator : public QValidator {
public:
    // The hint shows beside `parent` when it is the input the user is typing in.
    explicit TModelTextValidator(QWidget* parent, QString refused = {},
                                 int hint = kTextCharacterNotStored);

    State validate(QString& input, int& pos) const override;

    bool Accepts(QChar c) const;
    // `text` without the characters that do not pass.
    QString Filtered(const QString& text) const;

private:
    QWidget* input_;
    QString refused_;
    int hint_;
};

// The characters a deck file name may not contain: the template input refuses them.
QString FileNameForbiddenCharacters();

// One line of model text (a deck field, a setting, a filter).
void KeepToModelText(QLineEdit* edit);
// Lines of model text (the notes): line breaks are the lines' own and go in.
void KeepToModelText(QPlainTextEdit* edit);

// Where the caret goes when an input's text is replaced by an undo or a redo: after the changed
// part of the text, as text editors place it (at the end of redone typing, where undone typing
// began).
int CaretAfterChange(const QString& before, const QString& after);

// Shows the hint of a refused character beside `input`, in the interface language.
void ShowRefusedCharacterHint(QWidget* input, int hint = kTextCharacterNotStored);

} // namespace tallowmere
