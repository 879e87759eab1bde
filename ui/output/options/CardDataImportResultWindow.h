// What an import of card data did: how many cards and formats it wrote, every card and value it
// left out, where the files went, and whether the program restarts now to use them. Modal, made
// for one use; accepted means Restart.
#pragma once

#include "CardDataInstall.h"

#include <QDialog>
#include <QStringList>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tallowmere {

class TfmCardDataImportResult : public QDialog {
    Q_OBJECT
public:
    // `sourceFolder` shortens the file names of the list; `dataDir` is where the files went.
    TfmCardDataImportResult(const TCardDataInstallResult& result, const std::string& sourceFolder,
                            const std::string& dataDir, QWidget* parent = nullptr);

    // Something was written, so there is a restart to offer.
    bool Imported() const { return imported_; }

private:
    bool imported_;
    QLabel* summary_;
    QLabel* listLabel_;
    QPlainTextEdit* list_;
    QLabel* folderLabel_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLabel* question_ = nullptr;
};

// The lines of the result window's list: each card left out as "file:line: reason" (the file
// relative to `sourceFolder`), then each value our vocabulary lacks, then a format list that
// could not be read.
QStringList CardDataProblemLines(const TCardDataInstallResult& result,
                                 const std::string& sourceFolder);

} // namespace tallowmere
