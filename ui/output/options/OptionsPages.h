// The pages of the general options window. Each shows its part of the settings (Load), gives the
// edited values back when the window is confirmed (Store) and takes its texts from the interface
// table (ApplyLanguage). The image folder and custom format pages act on the store at once, as
// choosing a folder or a file is itself the decision.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

class QCheckBox;
class QDateEdit;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tallowmere {

class TdmConfiguration;

// A font chooser that keeps the configured name when the user leaves it alone, even when that
// font is not installed (settings made on another system), and refuses names of fonts that are
// not installed.
struct TFontChoice {
    QLabel* Label = nullptr;
    QFontComboBox* Chooser = nullptr;
    QLabel* Sample = nullptr;
    QString Kept; // the last accepted name
};

class TPrintOptionsPage : public QWidget {
public:
    explicit TPrintOptionsPage(QWidget* parent);
    void Load(const TdmConfiguration& config);
    void Store(TdmConfiguration& config);
    void ApplyLanguage();

private:
    void AddFontRow(TFontChoice& font, const char* labelName, const char* chooserName,
                    const char* sampleName, int sampleSize, bool bold);
    void ShowFont(TFontChoice& font, const std::string& name);
    // The chooser's text made an accepted name: an installed family (letter case as installed)
    // or the kept name.
    void AcceptFont(TFontChoice& font);

    QCheckBox* withId_;
    QLabel* samples_;
    std::array<TFontChoice, 3> fonts_; // titles, card titles, other fields
};

class TDefaultValuesPage : public QWidget {
public:
    explicit TDefaultValuesPage(QWidget* parent);
    void Load(const TdmConfiguration& config);
    void Store(TdmConfiguration& config) const;
    void ApplyLanguage();

private:
    struct TRow {
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr; // null for the date
    };
    std::array<TRow, 10> rows_;
    QDateEdit* date_ = nullptr;
    // The date setting as loaded, and the date shown for it: a date left as it was stays what it
    // was (a fixed date equal to today stays fixed).
    bool loadedFixed_ = false;
    QDate shownAtLoad_;
};

class TFileNamingPage : public QWidget {
public:
    explicit TFileNamingPage(QWidget* parent);
    void Load(const TdmConfiguration& config);
    void Store(TdmConfiguration& config) const;
    void ApplyLanguage();

private:
    QLabel* info_;
    QLabel* title_;
    QLineEdit* template_;
    QPlainTextEdit* help_;
};

// The card pictures: the library folder, the picture server missing pictures are fetched from,
// the picture cache (its size, clearing it) and the download of every picture.
class TImageLibraryPage : public QWidget {
public:
    TImageLibraryPage(TdmConfiguration& config, QWidget* parent);
    void Load();
    void ApplyLanguage();

private:
    void ChooseFolder();
    void ServerEdited(const QString& text);
    void ShowCacheSize();
    void ClearCache();
    void DownloadAll();

    TdmConfiguration& config_;
    QLabel* label_;
    QLineEdit* folder_;
    QToolButton* choose_;
    QLabel* serverLabel_;
    QLineEdit* server_;
    QPushButton* community_;
    QLabel* serverRefused_;
    QLabel* cacheSize_;
    QPushButton* clearCache_;
    QPushButton* downloadAll_;
};

class TCustomFormatPage : public QWidget {
public:
    TCustomFormatPage(TdmConfiguration& config, QWidget* parent);
    // ShowCustomFormat: the file and the details of the custom format in force.
    void Load();
    void ApplyLanguage();

private:
    void ShowDetails();
    void ChooseFile();

    TdmConfiguration& config_;
    QLabel* fileLabel_;
    QLineEdit* file_;
    QToolButton* open_;
    QLabel* detailsLabel_;
    QPlainTextEdit* details_;
};

} // namespace tallowmere
