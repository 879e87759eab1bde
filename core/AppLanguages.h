// The interface text table: numbered pairs of French and English texts (Windows-1252),
// and the program-wide interface language.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// 399 texts of the first table, then the texts added since, always after the last entry.
inline constexpr int kInterfaceTextCount = 464;
inline constexpr int kLanguageFrench = 0;
inline constexpr int kLanguageEnglish = 1;

// Entry n (1..kInterfaceTextCount) in the current interface language.
const std::string& GUIText(int n);
// Entry n in the language the flag names (true: French).
const std::string& LanguageText(int n, bool french);

// "FR" is 0, "EN" is 1, compared ignoring case; anything else is 0.
int StrToLanguage(std::string_view code);
const std::string& LanguageCode(int language);

int InterfaceLanguage();
void SetInterfaceLanguage(int language);

} // namespace tallowmere
