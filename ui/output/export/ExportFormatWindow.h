// The export format window: which listing the deck leaves as, and the field separator of the
// delimited text. Modal, made for one export; OK stores the three export settings. The plain
// decklist is offered too; choosing it leaves the stored format as it was.
#pragma once

#include "export/ExportChoices.h"

#include <QDialog>
#include <optional>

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
    // `shown`: the choice checked on opening, when the settings cannot tell it (the plain
    // decklist chosen last time); otherwise the stored format is.
    explicit TfmExportFormat(TdmConfiguration& config,
                             std::optional<TExportChoiceId> shown = std::nullopt,
                             QWidget* parent = nullptr);

    void ApplyLanguage();
    // After OK: the checked choice.
    TExportChoiceId Chosen() const { return chosen_; }

protected:
    // OK: the checked buttons and the custom text become the settings, written at once.
    void accept() override;

private:
    QGroupBox* BuildFormatGroup();
    QGroupBox* BuildSeparatorGroup();
    void ShowSettings(std::optional<TExportChoiceId> shown);

    TdmConfiguration& config_;
    QGroupBox* formatGroup_ = nullptr;
    QGroupBox* separatorGroup_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    QButtonGroup* separators_ = nullptr;
    QLineEdit* customSeparator_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    TExportChoiceId chosen_ = TExportChoiceId::ClipBBCode;
};

} // namespace tallowmere
