// The Draw window: how often the open deck shows its cards. An odds table (every title and
// printing, at least one copy and on request at least two, among the first 8, 10, 12, 15, 20 and
// a number the player types), the groups the player asks about, the starting fellowship ticked
// out of the draw deck, and sample hands dealt from a seed. It follows the deck through the
// document's signals (undo included); while hidden it only notes that the deck changed, and the
// chances already computed are remembered, so an edit computes only what it changed.
#pragma once

#include "DrawOdds.h"
#include "SampleHand.h"

#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace tallowmere {

class TCardInfoItem;
class TDeckDocument;
class TEditorLanguage;
class TGroupOddsModel;
class THandModel;
class TOddsTableModel;

class TfmDrawOdds : public QWidget {
    Q_OBJECT
public:
    TfmDrawOdds(const TDeckDocument& document, TEditorLanguage& language,
                QWidget* parent = nullptr);
    ~TfmDrawOdds() override;

    void ApplyLanguage();
    // Deals the hand of this seed from the draw deck as it is now.
    void Deal(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }
    const TDrawPile& Pile() const { return pile_; }
    TOddsTableModel* OddsModel() const { return odds_; }
    TGroupOddsModel* GroupsModel() const { return groups_; }
    THandModel* HandModel() const { return hand_; }
    // Values computed since the window was made (not found in its memory).
    long long ComputedChances() const { return calculator_.Computed(); }

signals:
    // A card chosen in one of the lists, for the card display (its picture where kept).
    void CardShown(const TCardInfoItem* card);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildOddsPage();
    QWidget* BuildHandsPage();
    // The deck changed: figures again now when shown, else when next shown.
    void DeckChanged();
    void Recompute();
    std::vector<int> Seen() const;
    void ToggleFellowship(const TCardInfoItem* card, bool in);
    void AddTypedGroup();
    void GroupSelectedCards();
    void DrawOne();
    void ShowHand();
    void DealTypedSeed();

    const TDeckDocument& document_;
    TEditorLanguage& language_;
    TOddsCalculator calculator_;
    TDrawPile pile_;
    std::vector<const TCardInfoItem*> fellowship_;
    bool stale_ = true;

    std::vector<const TCardInfoItem*> shuffled_;
    std::size_t dealt_ = 0;
    std::uint64_t seed_ = 0;

    QTabWidget* tabs_ = nullptr;
    QLabel* pileLabel_ = nullptr;
    QLabel* fellowshipLabel_ = nullptr;
    QCheckBox* atLeastTwo_ = nullptr;
    QLabel* otherSeenLabel_ = nullptr;
    QSpinBox* otherSeen_ = nullptr;
    QTableView* oddsView_ = nullptr;
    TOddsTableModel* odds_ = nullptr;
    QLabel* groupsLabel_ = nullptr;
    QLineEdit* groupEdit_ = nullptr;
    QLabel* groupAtLeastLabel_ = nullptr;
    QSpinBox* groupAtLeast_ = nullptr;
    QPushButton* addGroup_ = nullptr;
    QPushButton* groupSelected_ = nullptr;
    QPushButton* removeGroup_ = nullptr;
    QLabel* groupError_ = nullptr;
    QTableView* groupsView_ = nullptr;
    TGroupOddsModel* groups_ = nullptr;
    QLabel* seedLabel_ = nullptr;
    QLineEdit* seedEdit_ = nullptr;
    QPushButton* newHand_ = nullptr;
    QPushButton* drawOne_ = nullptr;
    QTableView* handView_ = nullptr;
    THandModel* hand_ = nullptr;
    QLabel* handSides_ = nullptr;
};

} // namespace tallowmere
