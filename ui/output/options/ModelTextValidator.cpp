#include "options/ModelTextValidator.h"

#include "ModelText.h"

namespace tallowmere {

QValidator::State TModelTextValidator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (Accepts(input[i]))
            kept += input[i];
        else if (i < pos)
            --keptPos;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}

bool TModelTextValidator::Accepts(QChar c) const {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate() || refused_.contains(c))
        return false;
    // A character the code page lacks does not survive the trip to the model and back.
    const QString one(c);
    return FromModel(ToModel(one)) == one;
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

} // namespace tallowmere
