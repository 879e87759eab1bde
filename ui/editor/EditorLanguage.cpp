/*
 * Keeps the interface and card text languages and announces each switch by its own signal; asking
 * for the language already in force changes nothing and emits nothing.
 */
#include "EditorLanguage.h"

#include "AppLanguages.h"
#include "QtTranslations.h"

namespace tallowmere {

int TEditorLanguage::Interface() const { return InterfaceLanguage(); }

void TEditorLanguage::SetInterface(int language) {
    if (language == InterfaceLanguage())
        return;
    SetInterfaceLanguage(language);
    ApplyQtTranslations(language);
    emit InterfaceChanged();
}

void TEditorLanguage::SetCardFrench(bool french) {
    if (french == cardFrench_)
        return;
    cardFrench_ = french;
    emit CardLanguageChanged();
}

} // namespace tallowmere
