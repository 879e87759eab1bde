// A save that failed (deck, PDF, export), told in the interface language: our own sentence,
// the cause in the user's terms when the system names one the user can act on (a full disk, a
// read-only folder or file), the system's own text, and what to do next.
#pragma once

#include <exception>
#include <string>

class QWidget;

namespace tallowmere {

inline constexpr int kTextFileNotSaved = 600;
inline constexpr int kTextDiskFull = 601;
inline constexpr int kTextReadOnly = 602;
inline constexpr int kTextTrySaveAs = 603;
inline constexpr int kTextSaveAsButton = 604;
inline constexpr int kTextSettingsNotSaved = 605;

// The message (model text) for `error`, thrown while writing a file.
std::string SaveFailureText(const std::exception& error);

// The message (model text) for `error`, thrown while writing the configuration file: the
// setting holds in this session, only the file missed it.
std::string SettingsNotSavedText(const std::exception& error);

// Shows SaveFailureText with a "Save as..." button beside Cancel; true when the user chose
// to save elsewhere.
bool OfferSaveAs(QWidget* parent, const std::exception& error);

} // namespace tallowmere
