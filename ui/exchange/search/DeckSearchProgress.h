// The progress window of the deck search: which folder is being read, how many deck files of
// how many, and a Cancel button that stops the search between two files. It takes the user's
// clicks while the search runs (the search window behind it is blocked as long as it shows).
#pragma once

#include "DeckSearch.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tallowmere {

class TfmSearchProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfmSearchProgress(QWidget* parent = nullptr);

    void Start();
    // The model's progress callback: shows where the search is, lets the window take events,
    // and returns false once Cancel was pressed.
    bool Step(const TDeckSearchProgress& progress);
    void Finish();

    bool Cancelled() const { return cancelled_; }
    int DeckTotal() const { return total_; }

protected:
    // Escape and the close button cancel the search; the window stays until it ends.
    void reject() override { cancelled_ = true; }

private:
    QLabel* folder_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancelled_ = false;
    int total_ = 0;
    QElapsedTimer sinceRefresh_;
};

} // namespace tallowmere
