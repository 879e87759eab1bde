// The site list of the adventure deck editor: the sites a filter list accepted, in the sorted
// order of the catalogue. An item reads "(collector's information) title"; while a numbered
// block is shown it starts with the site's number, " 3 - (1U344) ...". Each item is drawn with
// the site's flags at its right.
#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TEditorLanguage;

inline constexpr int kSiteListItemHeight = 18;

class TSiteListModel : public QAbstractListModel {
public:
    explicit TSiteListModel(const TEditorLanguage& language, QObject* parent = nullptr);

    // `numberPrefix`: items start with the site's number.
    void SetSites(std::vector<TCardInfoItem*> sites, bool numberPrefix);
    TCardInfoItem* Site(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const TEditorLanguage& language_;
    std::vector<TCardInfoItem*> sites_;
    bool numberPrefix_ = false;
};

class TSiteListDelegate : public QStyledItemDelegate {
public:
    TSiteListDelegate(const TSiteListModel& model, const TEditorLanguage& language,
                      QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TSiteListModel& model_;
    const TEditorLanguage& language_;
};

} // namespace tallowmere
