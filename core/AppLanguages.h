// The interface text table: numbered pairs of French and English texts (Windows-1252),
// and the program-wide interface language.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// 399 texts of the first table, then the texts added since. Each group of added texts starts at
// a number of its own (a multiple of 50), so that work on separate windows never competes for
// the same numbers; numbers between groups are unused.
inline constexpr int kInterfaceTextCount = 1299;
inline constexpr int kLanguageFrench = 0;
inline constexpr int kLanguageEnglish = 1;

// Entry n (1..kInterfaceTextCount, a number in use) in the current interface language.
const std::string& GUIText(int n);
// Entry n in the language the flag names (true: French).
const std::string& LanguageText(int n, bool french);

// "FR" is 0, "EN" is 1, compared ignoring case; anything else is 0.
int StrToLanguage(std::string_view code);
const std::string& LanguageCode(int language);

// Whether entry n exists (some numbers between groups are unused).
bool IsInterfaceText(int n);

int InterfaceLanguage();
void SetInterfaceLanguage(int language);

} // namespace tallowmere
