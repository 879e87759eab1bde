// The import window: every element of another deck (a deck file or a card list) as a line to
// tick, grouped under headers with "all" and "none" buttons, each with its ID, a site's slot and
// how it changes the edited deck (a card list's title, format, author and notes too); under them
// the lines of a card list that matched no card, which can be corrected in place or resolved by
// picking one of the cards a title could mean, the lines read as something else than cards, and the
// choice between adding the list's copies to the deck's and replacing them. OK merges the ticked
// lines into the edited deck as one undo step; a selection that would mix numbered and unnumbered
// sites is refused and the window stays.
#pragma once

#include "TextDecklist.h"

#include <QDialog>
#include <memory>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tallowmere {

class TDeckList;
class TImportLinesModel;
class TImportListView;
struct TEditorContext;

class TfmImportDeck : public QDialog {
    Q_OBJECT
public:
    // `unmatched`: the lines of a card list left out (empty for a deck file).
    TfmImportDeck(TEditorContext& context, const TDeckList& source,
                  const std::vector<TDecklistUnmatchedLine>& unmatched, QWidget* parent = nullptr);

    // A text list (its bytes as read): its lines start ticked and can be corrected.
    TfmImportDeck(TEditorContext& context, std::string_view listBytes, QWidget* parent = nullptr);
    ~TfmImportDeck() override;

    TImportLinesModel& Lines() { return *lines_; }
    const std::vector<TDecklistUnmatchedLine>& Unmatched() const { return unmatched_; }
    // The list's lines that are no cards: a sideboard, the deck's title, prose...
    const std::vector<TDecklistRemarkLine>& Remarks() const { return remarks_; }

    // The list's line of the `index`-th line left out, replaced by `text` and the list read
    // again; refused with a warning when the list's sites would then outnumber the deck's free
    // slots.
    void CorrectLine(int index, const std::string& text);
    // The ambiguous `index`-th line left out, taken as its `candidate`-th card.
    void PickCandidate(int index, int candidate);

    void ApplyLanguage();

    // False when the list's unnumbered sites outnumber the open deck's free slots: the list
    // cannot be imported without replacing sites the user chose.
    bool SitesFit() const { return sitesFit_; }

    static constexpr int kClientWidth = 749;
    static constexpr int kClientHeight = 496;

protected:
    void accept() override;

private:
    void Build(const TDeckList& source);
    std::string JoinedLines() const;
    void FillUnmatched();
    void FillRemarks();
    void ShowCurrentUnmatched();

    TEditorContext& context_;
    std::vector<TDecklistUnmatchedLine> unmatched_;
    std::vector<TDecklistRemarkLine> remarks_;
    std::unique_ptr<TTextDecklistReader> reader_; // a text list only
    std::vector<std::string> listLines_;          // Windows-1252
    bool sitesFit_ = true;
    QLineEdit* EDLine = nullptr;
    QPushButton* BBMatch = nullptr;
    QComboBox* CBCandidates = nullptr;
    QRadioButton* RBReplace = nullptr;
    QRadioButton* RBAdd = nullptr;
    TImportLinesModel* lines_;
    QLabel* LASelection;
    TImportListView* LBMain;
    QLabel* LAUnmatched = nullptr;
    QListWidget* LBUnmatched = nullptr;
    QLabel* LARemarks = nullptr;
    QListWidget* LBRemarks = nullptr;
    QPushButton* BBOk;
    QPushButton* BBCancel;
};

} // namespace tallowmere
