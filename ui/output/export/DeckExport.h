// The export command of the editor: the export format window, then the chosen listing of the
// deck to a file (through its save dialog) or to the clipboard. Exporting never changes the deck.
#pragma once

#include "ExportOptions.h"
#include "LocaleDate.h"
#include "export/ExportChoices.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tallowmere {

class TDeckList;
class TdmConfiguration;

// The listing a choice writes for the deck (the HTML page with its statistics, the XML
// document, ...), with the separator settings of `config` for the delimited text.
std::vector<std::string> BuildExportListing(const TDeckList& deck, TExportChoiceId choice,
                                            bool french, const TdmConfiguration& config,
                                            const TExportOptions& options);

// The export options of this user: dates in FullYearShortDateFormat.
TExportOptions LocaleExportOptions();

struct TExportSession {
    QWidget* Parent;
    TdmConfiguration& Config;
    const TDeckList& Deck;
    bool French; // the card text language
    std::function<void()> BeforeFileDialog;
    // The plain decklist chosen last time, which the settings do not keep; the command updates
    // it. Null: the window opens on the stored format.
    std::optional<TExportChoiceId>* Unstored = nullptr;
};

// The whole command. A cancelled window or dialog writes nothing; a file that cannot be written
// shows the error box and leaves what was there. True when the listing was written.
bool RunDeckExport(const TExportSession& session);

} // namespace tallowmere
