// The export format window: which listing the deck leaves as, and the field separator of the
// delimited text. Modal, made for one export; OK stores the three export settings.
#pragma once

#include "ExportOptions.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tallowmere {

class TdmConfiguration;

class TfmExportFormat : public QDialog {
    Q_OBJECT
public:
    explicit TfmExportFormat(TdmConfiguration& config, QWidget* parent = nullptr);

    void ApplyLanguage();

protected:
    // OK: the checked buttons and the custom text become the settings, written at once.
    void accept() override;

private:
    QGroupBox* BuildFormatGroup();
    QGroupBox* BuildSeparatorGroup();
    void ShowSettings();

    TdmConfiguration& config_;
    QGroupBox* formatGroup_ = nullptr;
    QGroupBox* separatorGroup_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    QButtonGroup* separators_ = nullptr;
    QLineEdit* customSeparator_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tallowmere
