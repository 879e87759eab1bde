// The deck report: the delimited text listing of many deck files, one after the other, each
// followed by a form-feed line so that a printed report starts every deck on a new page.
#pragma once

#include "ExportOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoList;
class TDeckList;

// Starts the block of a deck file that did not load; the path follows.
inline constexpr const char* kReportLoadError = "Error loading : ";
// Refuses a report of no deck file at all; no report is written then. Quorrel's own text, which
// exists in English only.
inline constexpr const char* kReportNothingChosen =
    "You must select one or more files to continue !";

// Appends one deck's block: an empty line, the tab-separated listing, an empty line and the
// form-feed line. A deck that fails to load (or to list), whatever the error, gives an empty
// line, the error line with its path, an empty line and the form-feed line instead. `deck` is
// reused from one file to the next; reading clears it. False when the deck failed.
bool AppendDeckReport(std::vector<std::string>& lines, TDeckList& deck, const std::string& path,
                      const TCardInfoList& catalogue, bool french, const TExportOptions& options);

// The whole report in the order of `paths`. `beforeDeck(i)` runs before the i-th file (from 0),
// for progress.
std::vector<std::string> BuildDeckReport(const std::vector<std::string>& paths,
                                         const TCardInfoList& catalogue, bool french,
                                         const TExportOptions& options,
                                         const std::function<void(int)>& beforeDeck = {});

// The report file's bytes: every line followed by CR LF.
std::string DeckReportBytes(const std::vector<std::string>& lines);

} // namespace tallowmere
