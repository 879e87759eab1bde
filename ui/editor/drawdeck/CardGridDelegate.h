// Paints every cell of the two card grids of a draw-deck page: culture icons, centred type
// lines, format flags before the titles, the coloured quantity buttons, the minus, plus and
// delete buttons of the selected lines and the scratch pad icon. Nothing is kept per row.
#pragma once

#include <QStyledItemDelegate>

namespace tallowmere {

class TEditorLanguage;

enum class TCardGridKind { Source, Selected };

class TCardGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TCardGridDelegate(TCardGridKind kind, const TEditorLanguage& language,
                      QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The owned count is typed into a spin box of the counts a collection holds.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The colours of a quantity cell: enough copies owned or not, in the selected row or not.
    static QColor QuantityBackground(bool ownedEnough, bool selected);

private:
    void PaintText(QPainter& painter, const QRect& area, const QString& text,
                   Qt::Alignment alignment) const;
    void PaintSelectedQuantity(QPainter& painter, const QRect& cell, const QString& text) const;

    TCardGridKind kind_;
    const TEditorLanguage& language_;
};

} // namespace tallowmere
