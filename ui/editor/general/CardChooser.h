// The ring-bearer and One Ring drop-down lists of the general page: the cards of one catalogue
// sub-list in its sorted order, each item drawn as the collector's information, the title in the
// card text language and the card's format flags. A leading empty item stands for "no card".
#pragma once

#include "CardInfoList.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TEditorLanguage;

inline constexpr int kChooserItemHeight = 18;
// What a screen reader says of the empty first row.
inline constexpr int kTextNoCardChosen = 901;
// The collector's information is drawn left of this x, the title from one pixel further.
inline constexpr int kChooserInfoWidth = 40;

class TCardChoiceModel : public QAbstractListModel {
public:
    TCardChoiceModel(const TEditorLanguage& language, QObject* parent = nullptr);

    void SetCards(std::vector<TCardInfoItem*> cards);
    // Null for the empty item (row 0) and rows out of range.
    TCardInfoItem* Card(int row) const;
    // The row of that very card, 0 (the empty item) when the list does not hold it.
    int RowOf(const TCardInfoItem* card) const;
    // The titles follow the card text language.
    void RefreshTexts();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const TEditorLanguage& language_;
    std::vector<TCardInfoItem*> cards_;
};

class TCardChoiceDelegate : public QStyledItemDelegate {
public:
    TCardChoiceDelegate(const TCardChoiceModel& model, const TEditorLanguage& language,
                        QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TCardChoiceModel& model_;
    const TEditorLanguage& language_;
};

class TCardChooser : public QComboBox {
    Q_OBJECT
public:
    // `subList`: RingBearer or OneRing.
    TCardChooser(const TCardInfoList& catalogue, TCardSubList subList,
                 const TEditorLanguage& language, QWidget* parent = nullptr);

    // Refills from the catalogue sub-list as it is sorted now; the selection is lost.
    void Refill();
    // Shows `card` as the chosen item (the empty item for none) without any signal of a choice.
    void Select(const TCardInfoItem* card);
    TCardInfoItem* CurrentCard() const;
    void RefreshTexts() { model_->RefreshTexts(); }

signals:
    // The user chose an item, by mouse or keys; null for the empty item.
    void CardChosen(tallowmere::TCardInfoItem* card);
    // The chooser took the keyboard focus.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    const TCardInfoList& catalogue_;
    TCardSubList subList_;
    TCardChoiceModel* model_;
};

} // namespace tallowmere
