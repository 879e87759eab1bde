// The import of the community's card data as the general options window runs it: the user picks
// the folder, a progress window that can be cancelled follows the files, the catalogue, picture
// list and formats go to the imported card data's own folder (the catalogue that shipped stays
// as it was), the configuration turns to them, and a result window says what came of it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tallowmere {

class TdmConfiguration;

enum class TCardDataImportEnd {
    Abandoned,     // no folder chosen, cancelled or failed: nothing written
    Shown,         // the result was shown; no restart wanted (or nothing to restart for)
    RestartChosen, // the files were written and the user wants them now
};

// The data folder is the configuration's ImportedCardDataDir. After an import of cards the
// configuration reads them (UseImportedCardData, written with the general settings).
TCardDataImportEnd RunCardDataImport(QWidget* parent, TdmConfiguration& config);

// Starts a program (its path, its arguments) on its own; true when it started.
using TProgramStarter = std::function<bool(const QString&, const QStringList&)>;

// Closes `mainWindow` through its own close path (an unsaved deck is asked about) and, when it
// did close, starts the program again with the arguments it was given. `start` defaults to
// QProcess::startDetached.
void RestartProgram(QWidget& mainWindow, const TProgramStarter& start = {});

} // namespace tallowmere
