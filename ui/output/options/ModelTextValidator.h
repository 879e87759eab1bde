// Keeps an input to text the settings can hold: characters of the Windows-1252 code page only
// (anything else would be saved as '?') and no control characters (a line break would split the
// INI line). Extra characters can be refused too, such as those a file name may not contain.
// A refused character is dropped where it is typed or pasted; the rest of the text goes in.
#pragma once

#include <QString>
#include <QValidator>

namespace tallowmere {

class TModelTextValidator : public QValidator {
public:
    explicit TModelTextValidator(QObject* parent, QString refused = {})
        : QValidator(parent), refused_(std::move(refused)) {}

    State validate(QString& input, int& pos) const override;

    bool Accepts(QChar c) const;
    // `text` without the characters that do not pass.
    QString Filtered(const QString& text) const;

private:
    QString refused_;
};

// The characters a deck file name may not contain: the template input refuses them.
QString FileNameForbiddenCharacters();

} // namespace tallowmere
