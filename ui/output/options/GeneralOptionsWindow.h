// The general options window: print fonts, the default values of a new deck, the file name
// template, the card picture folder and the custom format file. Modal, made for one use. OK
// stores the edited values and writes the general settings; Cancel stores nothing of them. The
// picture folder and the custom format file take effect as soon as they are chosen. "Import card
// data..." imports the community's card data into a data folder of its own, whatever becomes of
// the rest; a line says which catalogue is read, with a button to turn to the other.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tallowmere {

class TdmConfiguration;
class TPrintOptionsPage;
class TDefaultValuesPage;
class TFileNamingPage;
class TImageLibraryPage;
class TCustomFormatPage;

class TfmGeneralOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfmGeneralOptions(TdmConfiguration& config, QWidget* parent = nullptr);

    void ApplyLanguage();

    // The user imported card data and chose to restart: the window closed as OK closes it, and
    // the program is to start again.
    bool RestartRequested() const { return restartRequested_; }

protected:
    // OK: the values go to the store and the general settings to the file. When the file cannot
    // be written the error shows and the window stays open.
    void accept() override;

private:
    void ImportCardData();
    // Turns from the imported card data to the sample catalogue or back, and offers a restart.
    void SwitchCardData();
    void ShowCardDataInUse();

    TdmConfiguration& config_;
    QTabWidget* tabs_;
    TPrintOptionsPage* print_;
    TDefaultValuesPage* defaults_;
    TFileNamingPage* naming_;
    TImageLibraryPage* images_;
    QLabel* cardDataInUse_;
    QPushButton* switchCardData_;
    TCustomFormatPage* customFormat_;
    QPushButton* importCardData_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool restartRequested_ = false;
};

} // namespace tallowmere
