#include "Mnemonic.h"

namespace tallowmere {

QString WithoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a '&' is kept as it is: the marked letter, or the second '&' of
        // "&&". A '&' that ends the caption marks nothing and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

} // namespace tallowmere
