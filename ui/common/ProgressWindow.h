// The small window that shows which data file is loading and how far it got.
#pragma once

#include "Progress.h"

#include <QDialog>
#include <string>

class QLabel;

namespace tallowmere {

class TfmProgress : public QDialog, public IProgress {
    Q_OBJECT

public:
    explicit TfmProgress(QWidget* parent = nullptr);

    void SetMessage(const std::string& format, int total) override;
    void SetProgress(int value) override;
    void Show() override;
    void Hide() override;

    // The line the panel shows, for whoever needs to read it back.
    QString PanelText() const;

    static constexpr int kClientWidth = 445;
    static constexpr int kClientHeight = 36;

private:
    void CentreOnScreen();
    // Paints what is pending without taking user input: the loaders run on the interface thread
    // and must not be re-entered by a click.
    void Repaint();

    QLabel* PAProgress;
    std::string format_;
    int total_ = 0;
};

} // namespace tallowmere
