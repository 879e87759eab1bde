// The small window that says what the pictures of the card grids mean: each format flag and the
// erratum mark beside its words, then the two colours of the quantity cells.
#pragma once

#include <QDialog>

namespace tallowmere {

class TCardIconsLegend : public QDialog {
    Q_OBJECT
public:
    explicit TCardIconsLegend(QWidget* parent = nullptr);
};

// Opens the legend over `parent` and returns when the user closes it.
void ShowCardIconsLegend(QWidget* parent);

} // namespace tallowmere
