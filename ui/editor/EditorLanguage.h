// The two languages every editor window follows: the interface language (the text table's) and
// the card text language (French or English titles and texts). Switching either is not an edit.
#pragma once

#include <QObject>

namespace tallowmere {

class TEditorLanguage : public QObject {
    Q_OBJECT
public:
    explicit TEditorLanguage(QObject* parent = nullptr) : QObject(parent) {}

    int Interface() const; // kLanguageFrench or kLanguageEnglish
    bool CardFrench() const { return cardFrench_; }

    void SetInterface(int language);
    void SetCardFrench(bool french);

signals:
    void InterfaceChanged();
    void CardLanguageChanged();

private:
    bool cardFrench_ = true;
};

} // namespace tallowmere
