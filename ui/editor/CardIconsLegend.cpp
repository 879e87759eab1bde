/*
 * Builds a modal dialog that lists each flag picture beside its meaning in kLegendOrder, then the
 * two quantity-cell colours with their words, then a Close button. Pictures are rendered at the
 * widget's device pixel ratio. Each picture gets the same accessible name as its words, so a
 * screen reader hears the meaning on either one.
 */
#include "CardIconsLegend.h"

#include "AppLanguages.h"
#include "CardIconTexts.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kTextClose = 114;

// The pictures in the order a title cell draws them, each format allowed, then restricted, then
// forbidden.
constexpr int kLegendOrder[kCardFlagIconCount] = {9, 10, 11, 12, 6, 7, 8, 0, 1, 2, 3, 4, 5};

QPixmap FlagPixmap(int icon, qreal ratio) {
    // The pixmap is made ratio times larger, then tagged with that ratio, so it shows at
    // kCardFlagSize logical pixels but stays sharp on a dense screen. The transparent fill lets
    // the background show past the flag's edges.
    QPixmap pixmap(QSize(kCardFlagSize, kCardFlagSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintCardFlag(painter, QPoint(0, 0), icon);
    return pixmap;
}

// A quantity cell in one of its two colours, as the grids draw it.
QLabel* ColourSample(QWidget* parent, const QColor& colour) {
    auto* sample = new QLabel(QStringLiteral("x 1"), parent);
    sample->setAlignment(Qt::AlignCenter);
    sample->setFixedSize(36, 18);
    sample->setAutoFillBackground(true);
    QPalette colours = sample->palette();
    colours.setColor(QPalette::Window, colour);
    // Black text is fixed so the sample stays readable on either light colour, whatever the
    // palette.
    colours.setColor(QPalette::WindowText, Qt::black);
    sample->setPalette(colours);
    return sample;
}

} // namespace

TCardIconsLegend::TCardIconsLegend(QWidget* parent) : QDialog(parent) {
    setObjectName("fmCardIconsLegend");
    // Removes the title-bar help button that some platforms add to dialogs.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(CardIconsLegendTitle());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    for (int icon : kLegendOrder) {
        auto* picture = new QLabel(this);
        picture->setPixmap(FlagPixmap(icon, devicePixelRatioF()));
        auto* words = new QLabel(CardFlagIconText(icon), this);
        // The words say it all: the picture beside them is named the same, for a reader that
        // stops on it.
        picture->setAccessibleName(words->text());
        grid->addWidget(picture, row, 0, Qt::AlignCenter);
        grid->addWidget(words, row, 1);
        ++row;
    }
    // The colours are given here by value; they match the grids only as long as both are kept the
    // same.
    const struct {
        QColor colour;
        QString words;
    } samples[] = {{QColor(123, 255, 105), OwnedEnoughColourText()},
                   {QColor(255, 192, 192), OwnedTooFewColourText()}};
    for (const auto& sample : samples) {
        QLabel* picture = ColourSample(this, sample.colour);
        picture->setAccessibleName(sample.words);
        grid->addWidget(picture, row, 0, Qt::AlignCenter);
        grid->addWidget(new QLabel(sample.words, this), row, 1);
        ++row;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    // The box's own label is replaced by the interface-language text, and the accessible name is
    // copied from it afterwards.
    close->setText(FromModel(GUIText(kTextClose)));
    close->setAccessibleName(close->text());
    // The Close role makes the box emit rejected, which closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    close->setFocus();
}

void ShowCardIconsLegend(QWidget* parent) {
    // exec runs a modal loop, so the dialog on the stack lives until the user closes it.
    TCardIconsLegend legend(parent);
    legend.exec();
}

} // namespace tallowmere
