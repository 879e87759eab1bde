/*
 * Builds the quick filter group box of one draw-deck side: a title edit, a digits-only number
 * edit, start-of-word and middle-of-word radios, and a row of culture toggles followed by type
 * toggles, all named and captioned from the side's table. The box filters nothing itself. Each
 * user change is written straight into the TQuickFilterState reference it was given, then
 * signalled: Typed for the two edits, ButtonsChanged for radios and toggles. Button i of
 * cultureButtons_ or typeButtons_ stands for entry i of the side's Cultures or Types, and every
 * click handler relies on that. The constructor copies the state into the controls and calls
 * ApplyLanguage once; later language changes need another ApplyLanguage call.
 */
#include "QuickFilterBox.h"

#include "AppLanguages.h"
#include "DrawDeckSides.h"
#include "FilterComposition.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "Pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace tallowmere {

namespace {

// A culture button's icon: the grids' culture picture, drawn at whatever size and pixel ratio
// the button asks for.
class TCultureIconEngine : public QIconEngine {
public:
    // `index` is the culture picture index handed unchanged to PaintCultureIcon.
    explicit TCultureIconEngine(int index) : index_(index) {}

    // The icon is drawn the same way for every mode and state. Centring example: a 40 by 30 rect
    // with a 30 by 20 picture gives an offset of (5, 5). A rect smaller than the picture gives a
    // negative offset, so the picture overhangs it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The picture sits in the middle of its 36-pixel-wide area.
        const QPoint area = rect.topLeft() + QPoint((rect.width() - kCultureIconWidth) / 2,
                                                    (rect.height() - kCultureIconHeight) / 2);
        PaintCultureIcon(*painter, area, index_);
    }
    // Without a scale, the requested size is treated as logical and device size at once.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels already; the picture is painted at `scale` inside it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The image has the device size. Setting its pixel ratio makes the painter work in logical
        // coordinates. For example, 56 by 56 at scale 2 is painted as a 28 by 28 logical rect, and
        // the painter doubles it into the image.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
        {
            // The painter lives in its own block so it is destroyed, and has finished painting,
            // before the image is turned into a pixmap.
            QPainter painter(&image);
            const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
            paint(&painter, QRect(QPoint(0, 0), logical), mode, state);
        }
        return QPixmap::fromImage(std::move(image));
    }
    // QIcon copies engines through clone, so the copy needs only the same picture index.
    QIconEngine* clone() const override { return new TCultureIconEngine(index_); }

private:
    int index_;
};

// Interface text table entry, converted from model text to a QString.
QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// Checkable tool button with its object name set; the caller adds the icon or caption, its checked
// state and the click connection.
QToolButton* MakeToggle(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    return button;
}

} // namespace

// `state` is kept by reference and must outlive the box. Every control starts from it, so a
// rebuilt box shows the filters already in force.
TQuickFilterBox::TQuickFilterBox(TDeckSide side, TQuickFilterState& state, QWidget* parent)
    : QGroupBox(parent), side_(side), state_(state) {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side);
    setObjectName(QLatin1String(info.FilterGroup));

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QLatin1String(info.TitleLabel));
    titleEdit_ = new QLineEdit(this);
    titleEdit_->setObjectName(QLatin1String(info.TitleEdit));
    KeepToModelText(titleEdit_);
    // setText does not emit textEdited, so filling the edits here neither clears the other edit
    // nor emits Typed.
    titleEdit_->setText(FromModel(state_.TitleText));
    titleLabel_->setBuddy(titleEdit_);

    numberLabel_ = new QLabel(this);
    numberLabel_->setObjectName(QLatin1String(info.NumberLabel));
    numberEdit_ = new QLineEdit(this);
    numberEdit_->setObjectName(QLatin1String(info.NumberEdit));
    // Only digits can be typed; pasted text that is no number is refused the same way.
    numberEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numberEdit_));
    numberEdit_->setMaximumWidth(70);
    numberEdit_->setText(FromModel(state_.NumberText));
    numberLabel_->setBuddy(numberEdit_);

    startRadio_ = new QRadioButton(this);
    startRadio_->setObjectName(QLatin1String(info.StartRadio));
    middleRadio_ = new QRadioButton(this);
    middleRadio_->setObjectName(QLatin1String(info.MiddleRadio));
    // Checking one radio unchecks the other, since both are auto-exclusive children of this box.
    // The same value is written back to the state.
    SetStartOfWord(state_.StartOfWord);

    allCultures_ = new QToolButton(this);
    allCultures_->setObjectName(QLatin1String(info.AllCultures));
    for (const TCultureButtonInfo& culture : info.Cultures) {
        QToolButton* button = MakeToggle(this, culture.Name);
        // QIcon takes ownership of the engine. The icon size is square, using the picture height
        // for both sides.
        button->setIcon(QIcon(new TCultureIconEngine(CultureIconIndex(culture.Culture))));
        button->setIconSize(QSize(kCultureIconHeight, kCultureIconHeight));
        button->setChecked(state_.CultureButtons.Contains(culture.Culture));
        button->setMinimumWidth(28);
        // clicked fires only on user clicks, not on setChecked, so restoring the checked state
        // above emits nothing.
        connect(button, &QToolButton::clicked, this, &TQuickFilterBox::CulturesClicked);
        cultureButtons_.push_back(button);
    }
    allTypes_ = new QToolButton(this);
    allTypes_->setObjectName(QLatin1String(info.AllTypes));
    for (const TTypeButtonInfo& type : info.Types) {
        QToolButton* button = MakeToggle(this, type.Name);
        button->setChecked(state_.TypeButtons.Contains(type.Button));
        button->setMinimumWidth(44);
        connect(button, &QToolButton::clicked, this, &TQuickFilterBox::TypesClicked);
        typeButtons_.push_back(button);
    }

    // The title edit takes the spare width (stretch 1); the number edit stays at most 70 pixels
    // wide.
    auto* edits = new QHBoxLayout;
    edits->addWidget(titleLabel_);
    edits->addWidget(titleEdit_, 1);
    edits->addSpacing(8);
    edits->addWidget(numberLabel_);
    edits->addWidget(numberEdit_);
    edits->addSpacing(8);
    edits->addWidget(startRadio_);
    edits->addWidget(middleRadio_);

    // Tight spacing keeps the long culture row compact. The final stretch packs all buttons to the
    // left.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    buttons->addWidget(allCultures_);
    for (QToolButton* button : cultureButtons_)
        buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(allTypes_);
    for (QToolButton* button : typeButtons_)
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    layout->addLayout(edits);
    layout->addLayout(buttons);

    // textEdited, not textChanged: the handlers clear the other edit in code. With textChanged,
    // that clear would call the other handler, which would clear this edit in turn.
    connect(titleEdit_, &QLineEdit::textEdited, this, &TQuickFilterBox::TitleEdited);
    connect(numberEdit_, &QLineEdit::textEdited, this, &TQuickFilterBox::NumberEdited);
    connect(titleEdit_, &QLineEdit::returnPressed, this, &TQuickFilterBox::EnterPressed);
    connect(numberEdit_, &QLineEdit::returnPressed, this, &TQuickFilterBox::EnterPressed);
    // Both radios share one handler. It reads startRadio_ after the click, so clicking either
    // radio stores the right value.
    for (QRadioButton* radio : {startRadio_, middleRadio_}) {
        connect(radio, &QRadioButton::clicked, this, [this] {
            state_.StartOfWord = startRadio_->isChecked();
            emit ButtonsChanged();
        });
    }
    connect(allCultures_, &QToolButton::clicked, this, &TQuickFilterBox::AllCulturesClicked);
    connect(allTypes_, &QToolButton::clicked, this, &TQuickFilterBox::AllTypesClicked);

    ApplyLanguage();
}

// Reads the radio, not state_; the two agree because every change goes through SetStartOfWord or
// the radio handler.
bool TQuickFilterBox::StartOfWord() const {
    return startRadio_->isChecked();
}

// Emits nothing, so callers that want a rebuild must start it themselves.
void TQuickFilterBox::SetStartOfWord(bool start) {
    (start ? startRadio_ : middleRadio_)->setChecked(true);
    state_.StartOfWord = start;
}

// Only one of the two edits filters at a time: typing in one empties the other.
void TQuickFilterBox::TitleEdited(const QString& text) {
    // Example: with "12" in the number edit, typing "a" in the title leaves title "a" and number
    // empty in both the edit and the state.
    state_.TitleText = ToModel(text);
    numberEdit_->clear();
    state_.NumberText.clear();
    emit Typed();
}

void TQuickFilterBox::NumberEdited(const QString& text) {
    state_.NumberText = ToModel(text);
    titleEdit_->clear();
    state_.TitleText.clear();
    emit Typed();
}

// Rebuilds the whole culture set from every button's checked state, so the set always matches the
// buttons, whichever one was clicked.
void TQuickFilterBox::CulturesClicked() {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side_);
    for (std::size_t i = 0; i < cultureButtons_.size(); ++i) {
        if (cultureButtons_[i]->isChecked())
            state_.CultureButtons.Include(info.Cultures[i].Culture);
        else
            state_.CultureButtons.Exclude(info.Cultures[i].Culture);
    }
    emit ButtonsChanged();
}

void TQuickFilterBox::TypesClicked() {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side_);
    for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
        if (typeButtons_[i]->isChecked())
            state_.TypeButtons.Include(info.Types[i].Button);
        else
            state_.TypeButtons.Exclude(info.Types[i].Button);
    }
    emit ButtonsChanged();
}

// Afterwards no culture button is checked and the culture set is empty.
void TQuickFilterBox::AllCulturesClicked() {
    for (QToolButton* button : cultureButtons_)
        button->setChecked(false);
    state_.CultureButtons.Clear();
    emit ButtonsChanged();
}

void TQuickFilterBox::AllTypesClicked() {
    for (QToolButton* button : typeButtons_)
        button->setChecked(false);
    state_.TypeButtons.Clear();
    emit ButtonsChanged();
}

// `french` picks the language passed to CultureName and CardTypeName; the table texts come from
// GUIText.
void TQuickFilterBox::ApplyLanguage() {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side_);
    const bool french = InterfaceLanguage() == kLanguageFrench;
    setTitle(Text(info.FilterGroupText));
    // The accessible name drops any leading or trailing spaces the title text carries.
    setAccessibleName(Text(info.FilterGroupText).trimmed());
    titleLabel_->setText(Text(info.TitleLabelText));
    titleEdit_->setAccessibleName(Text(info.TitleLabelText));
    numberLabel_->setText(Text(info.NumberLabelText));
    numberEdit_->setAccessibleName(Text(info.NumberLabelText));
    startRadio_->setText(Text(info.StartText));
    startRadio_->setAccessibleName(Text(info.StartText));
    middleRadio_->setText(Text(info.MiddleText));
    middleRadio_->setAccessibleName(Text(info.MiddleText));
    // The two "all" buttons share a caption; their description tells them apart.
    allCultures_->setText(Text(info.AllCulturesText));
    allCultures_->setAccessibleName(Text(info.AllCulturesText));
    allCultures_->setAccessibleDescription(Text(info.Headers[0]));
    allTypes_->setText(Text(info.AllTypesText));
    allTypes_->setAccessibleName(Text(info.AllTypesText));
    allTypes_->setAccessibleDescription(Text(info.Headers[1]));
    // Culture buttons show only a picture, so their tooltip and accessible name carry the
    // culture's name.
    for (std::size_t i = 0; i < cultureButtons_.size(); ++i) {
        const QString name = FromModel(CultureName(info.Cultures[i].Culture, french));
        cultureButtons_[i]->setToolTip(name);
        cultureButtons_[i]->setAccessibleName(name);
    }
    for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i]->setText(Text(info.Types[i].Caption));
        typeButtons_[i]->setAccessibleName(Text(info.Types[i].Caption));
        // The captions are cut short; the tip and the description name the type in full.
        const std::vector<TCardType> types = TypeButtonTypes(info.Types[i].Button).Values();
        const QString full = types.empty() ? QString() : FromModel(CardTypeName(types[0], french));
        typeButtons_[i]->setToolTip(full);
        typeButtons_[i]->setAccessibleDescription(full);
    }
}

} // namespace tallowmere
