// The import window's list as a Qt model: one row per import line, its tick as the check state,
// and the text a screen reader reads for it. The rows are painted by TImportLineDelegate.
#pragma once

#include "import/ImportLines.h"

#include <QAbstractListModel>

namespace tallowmere {

class TEditorLanguage;

class TImportLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    TImportLinesModel(TImportGridLines lines, const TEditorLanguage& language,
                      QObject* parent = nullptr);

    const TImportGridLines& Lines() const { return lines_; }
    const TImportGridLine& Line(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
    const TEditorLanguage& Language() const { return language_; }

    void SetChecked(int row, bool checked);

    // The deck the lines go into, which the rows compare themselves with (none: no changes).
    void SetTarget(const TDeckList* target);
    // Whether the list's copies come on top of the deck's rather than replace them.
    void SetAddQuantities(bool add);
    bool AddQuantities() const { return add_; }
    // How the row would change the target deck (ImportLineChange).
    QString Change(int row) const;
    // New lines for the same import (a corrected list read again): a card the user unticked
    // stays unticked.
    void ReplaceLines(TImportGridLines lines);
    // The "all" and "none" buttons of the header at `headerRow`: every line of the kind of the
    // line below it.
    void SetGroupChecked(int headerRow, bool checked);
    // True when the header at `headerRow` has buttons and every line of its group is ticked.
    bool GroupChecked(int headerRow) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TImportLineKind GroupKind(int headerRow) const;

    TImportGridLines lines_;
    const TEditorLanguage& language_;
    const TDeckList* target_ = nullptr;
    bool add_ = false;
};

// The culture icon a line shows (-1: none): a ring-bearer's for the Free Peoples cultures only,
// a draw-deck or scratch pad card's for every culture that has one.
int ImportLineCultureIcon(const TImportGridLine& line);

// What a screen reader reads for an element line: quantity, culture, type line and title.
QString ImportLineText(const TImportGridLine& line, const TEditorLanguage& language);
// The line's text followed by what its card's icons show and whether the card is owned: what
// a screen reader reads for the row, whatever columns show it.
QString ImportLineAccessibleText(const TImportGridLine& line, const TEditorLanguage& language);

} // namespace tallowmere
