// Qt's own texts (dialog buttons, file dialogs) in the interface language, from the translations
// the system's Qt ships.
#pragma once

namespace tallowmere {

// Installs Qt's translation for the language (kLanguageFrench or kLanguageEnglish), replacing the
// one installed before; English needs none.
void ApplyQtTranslations(int language);

// The fonts the catalogue's settings name ("Arial", "Times New Roman") drawn with their
// metric-compatible free faces when the named ones are not installed.
void RegisterFontSubstitutes();

} // namespace tallowmere
