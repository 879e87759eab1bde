/*
 * Builds the child widgets of a stylised card face once, at fixed pixel places, and then refills
 * them for each card through ShowCard or ShowSite. Several pictures and value labels share a
 * corner place, so each Show method sets the visibility of every one it concerns, and only the
 * ones matching the shown card appear. Pictures live in pictures_ at the index of their
 * TFacePicture kind, which AddPicture fills and Picture reads back. SetColours spreads one title
 * colour over the title, type and collector panels, the erratum strip and the game text
 * background. ApplyLanguage fills the accessible texts, and value labels left empty are hidden so
 * screen readers skip them.
 */
#include "CardFace.h"

#include "AppLanguages.h"
#include "CardColours.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CardTextView.h"
#include "CardTexts.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QLabel>

namespace tallowmere {

namespace {

// Entries of the interface text table read through GUIText; the other entries used below come from
// the included headers.
constexpr int kTextCulture = 31;
constexpr int kTextCardType = 32;
constexpr int kTextTitle = 55;
constexpr int kTextCost = 231;
constexpr int kTextStrength = 232;
constexpr int kTextVitality = 233;
constexpr int kTextGameText = 236;

// Places in pixels, each relative to its parent widget. kUpperLeft, kUpperRight and kLowerLeft are
// each shared by several pictures and a value label, which are stacked on the same rectangle.
const QRect kFacePlace(4, 4, 280, 224);
const QRect kTitlePlace(35, 2, 209, 33);
const QRect kTypePlace(2, 37, 275, 18);
const QRect kUpperLeft(2, 2, 32, 32);
const QRect kUpperRight(245, 2, 32, 32);
const QRect kStrengthPlace(2, 63, 32, 38);
const QRect kVitalityPlace(2, 108, 32, 32);
const QRect kLowerLeft(2, 149, 32, 32);
const QRect kGameTextPlace(36, 63, 240, 140);
const QRect kCollectorPlace(235, 206, 41, 15);
const QRect kErratumBoxPlace(3, 207, 219, 17);

QFont FaceFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

QString ModelText(const std::string& text) {
    return FromModel(text);
}

// Shows the label with the text, or hides it when there is none, so that a screen reader does
// not stop at empty values.
void SetValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// "• Title" and, on a second line, the subtitle (indented under the title of a unique card).
QString TitleText(const TCardInfoItem& card, bool french) {
    const bool unique = card.IsUnique();
    // A unique card's title gets a leading mark, and its subtitle gets two spaces so that it lines
    // up under the title text. For example, a unique card with a subtitle gives the mark and the
    // title, a newline, then two spaces and the subtitle.
    std::string text = unique ? "\x95 " : "";
    text += french ? card.TitleVF : card.TitleVO;
    const std::string& subtitle = french ? card.SubtitleVF : card.SubtitleVO;
    if (!subtitle.empty()) {
        text += '\n';
        text += unique ? "  " : "";
        text += subtitle;
    }
    return FromModel(text);
}

int SignetValue(const TCardInfoItem& card) {
    return static_cast<int>(card.Signet);
}

// The site's number and the mark of its block: "5", "5T" (block 2), "5K" (block 3); nothing for
// the later blocks.
QString SiteNumberText(const TCardInfoItem& site) {
    const QString number = FromModel(SignetCode(site.Signet));
    // For example, a signet code of "5" gives "5" in block 1, "5T" in block 2, "5K" in block 3,
    // and an empty string for any other block.
    switch (site.Block) {
    case 1:
        return number;
    case 2:
        return number + QLatin1Char('T');
    case 3:
        return number + QLatin1Char('K');
    default:
        return {};
    }
}

// French texts a card lacks show as its English ones, marked so that no one takes them for a
// translation.
std::string ShownGameText(const TCardInfoItem& card, bool french) {
    if (!french) {
        return card.GameTextVO;
    }
    if (!card.FrenchFromEnglish) {
        return card.GameTextVF;
    }
    // The interface note comes first, followed by the markup tags, and then the French field,
    // which holds the English copy.
    return GUIText(kTextEnglishText) + "[ITALIC][BR]" + card.GameTextVF;
}

} // namespace

TCardFace::TCardFace(QWidget* parent) : TColourPanel(parent) {
    setObjectName("PANormalCard");
    setGeometry(kFacePlace);
    setFont(FaceFont(false));

    titlePanel_ = new TColourPanel(this);
    titlePanel_->setObjectName("PACardTitle");
    titlePanel_->setGeometry(kTitlePlace);
    title_ = new QLabel(titlePanel_);
    title_->setObjectName("LACardTitle");
    // The label fills its panel, so its place starts at 0,0 inside the panel rather than on the
    // face.
    title_->setGeometry(0, 0, kTitlePlace.width(), kTitlePlace.height());
    title_->setFont(FaceFont(true));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignCenter);

    typePanel_ = new TColourPanel(this);
    typePanel_->setObjectName("PACardType");
    typePanel_->setGeometry(kTypePlace);
    type_ = new QLabel(typePanel_);
    type_->setObjectName("LACardType");
    type_->setGeometry(0, 0, kTypePlace.width(), kTypePlace.height());
    type_->setFont(FaceFont(true));
    type_->setTextFormat(Qt::PlainText);
    type_->setAlignment(Qt::AlignCenter);

    AddPicture(TFacePicture::FreePeoplesTwilight, "IMFPTwilight", kUpperLeft);
    AddPicture(TFacePicture::ShadowTwilight, "IMShadowTwilight", kUpperLeft);
    AddPicture(TFacePicture::SiteNumber, "IMSiteNumber", kUpperLeft);
    AddPicture(TFacePicture::Culture, "IMCulture", kUpperRight);
    AddPicture(TFacePicture::SiteTwilight, "IMSiteTwilight", kUpperRight);
    AddPicture(TFacePicture::Strength, "IMForce", kStrengthPlace);
    AddPicture(TFacePicture::Vitality, "IMVitality", kVitalityPlace);
    AddPicture(TFacePicture::SignetAragorn, "IMSignetAragorn", kLowerLeft);
    AddPicture(TFacePicture::SignetFrodo, "IMSignetFrodo", kLowerLeft);
    AddPicture(TFacePicture::SignetGandalf, "IMSignetGandalf", kLowerLeft);
    AddPicture(TFacePicture::SignetTheoden, "IMSignetTheoden", kLowerLeft);
    AddPicture(TFacePicture::MinionSite, "IMMinionSite", kLowerLeft);
    AddPicture(TFacePicture::RingSignet, "IMRingSignet", kLowerLeft);
    AddPicture(TFacePicture::ResistanceSignet, "IMResistanceSignet", kLowerLeft);

    // The labels are created after the pictures, so each label stacks above the picture in its
    // place and its number paints over it.
    twilight_ = AddValueLabel("LATwilight", kUpperLeft);
    siteNumber_ = AddValueLabel("LASiteNumber", kUpperLeft);
    siteTwilight_ = AddValueLabel("LASiteTwilight", kUpperRight);
    strength_ = AddValueLabel("LAForce", kStrengthPlace);
    vitality_ = AddValueLabel("LAVitality", kVitalityPlace);
    corner_ = AddValueLabel("LAMinionSite", kLowerLeft);

    gameText_ = new TCardTextView(this);
    gameText_->setObjectName("RVCardText");
    gameText_->setGeometry(kGameTextPlace);
    // The game text area has a fixed size with no scroll bar, so text longer than the area is cut
    // off at its bottom.
    gameText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A keyboard user reaches the game text by Tab, so that a screen reader reads it.
    gameText_->setFocusPolicy(Qt::StrongFocus);

    idPanel_ = new TColourPanel(this);
    idPanel_->setObjectName("PACardID");
    idPanel_->setGeometry(kCollectorPlace);
    collectorInfo_ = new QLabel(idPanel_);
    collectorInfo_->setObjectName("LACardID");
    collectorInfo_->setGeometry(0, 0, kCollectorPlace.width(), kCollectorPlace.height());
    collectorInfo_->setTextFormat(Qt::PlainText);
    collectorInfo_->setAlignment(Qt::AlignCenter);

    erratumStrip_ = new TColourPanel(this);
    erratumStrip_->setObjectName("PAShowErratum");
    erratumStrip_->setGeometry(kErratumBoxPlace);

    // Until a card is shown, the whole face and all its panels take the no-card colour.
    SetColours(NoCardTitleColour(), NoCardTitleColour());
    // Must come after every widget is created, because it dereferences each label, the culture
    // picture and the game text.
    ApplyLanguage();
}

TFacePictureView* TCardFace::AddPicture(TFacePicture kind, const char* name, QRect place) {
    auto* picture = new TFacePictureView(kind, this);
    picture->setObjectName(name);
    picture->setGeometry(place);
    picture->hide();
    // The array has room for 14 pictures, and the constructor adds exactly 14. Each kind is stored
    // at its enum value, so a kind whose value is 14 or more would write past the end.
    pictures_[static_cast<std::size_t>(kind)] = picture;
    return picture;
}

QLabel* TCardFace::AddValueLabel(const char* name, QRect place) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points like FaceFont, so that the numbers keep their size relative to the
    // 32-pixel pictures behind them.
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to the picture underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

void TCardFace::ApplyLanguage() {
    const auto describe = [](QWidget* widget, int entry) {
        widget->setAccessibleDescription(ModelText(GUIText(entry)));
    };
    describe(title_, kTextTitle);
    describe(type_, kTextCardType);
    describe(twilight_, kTextCost);
    describe(siteTwilight_, kTextCost);
    describe(siteNumber_, kTextSiteNumber);
    describe(strength_, kTextStrength);
    describe(vitality_, kTextVitality);
    describe(corner_, kTextCornerValue);
    describe(collectorInfo_, kTextCollectorInfo);
    // The culture picture is named here once, and ShowCard gives it a description for each card.
    Picture(TFacePicture::Culture)->setAccessibleName(ModelText(GUIText(kTextCulture)));
    gameText_->setAccessibleName(ModelText(GUIText(kTextGameText)));
}

void TCardFace::SetColours(QColor panel, QColor title) {
    SetColour(panel);
    titlePanel_->SetColour(title);
    typePanel_->SetColour(title);
    idPanel_->SetColour(title);
    erratumStrip_->SetColour(title);
    gameText_->SetBackground(title);
}

void TCardFace::HideCornerPictures() {
    for (TFacePicture kind :
         {TFacePicture::Strength, TFacePicture::Vitality, TFacePicture::SignetAragorn,
          TFacePicture::SignetFrodo, TFacePicture::SignetGandalf, TFacePicture::SignetTheoden,
          TFacePicture::MinionSite, TFacePicture::RingSignet, TFacePicture::ResistanceSignet}) {
        Picture(kind)->hide();
    }
}

void TCardFace::ShowCard(const TCardInfoItem& card, bool french) {
    // Undoes what an earlier ShowSite showed, because ShowCard never touches the site number or
    // the site twilight otherwise.
    Picture(TFacePicture::SiteNumber)->hide();
    Picture(TFacePicture::SiteTwilight)->hide();
    SetValue(siteNumber_, {});
    SetValue(siteTwilight_, {});
    collectorInfo_->setText(ModelText(card.CollectorInfo));

    // A cost of "-" means the card has no cost. The twilight picture matching the card's side
    // shows only when there is a real cost, and the label is emptied when there is none.
    const bool hasCost = card.Cost != "-";
    Picture(TFacePicture::FreePeoplesTwilight)->setVisible(hasCost && card.Side == TCardSide::FP);
    Picture(TFacePicture::ShadowTwilight)->setVisible(hasCost && card.Side == TCardSide::Shadow);
    SetValue(twilight_, hasCost ? ModelText(card.Cost) : QString());

    const TCardColours colours = CardColours(card);
    SetColours(colours.Panel, colours.Title);
    TFacePictureView* culture = Picture(TFacePicture::Culture);
    culture->SetCulture(CultureIconIndex(card.Culture));
    // SetCulture stores the index it is given, so a culture that has no icon reads back below zero
    // and its picture stays hidden.
    culture->setVisible(culture->Culture() >= 0);
    culture->setAccessibleDescription(ModelText(CultureName(card.Culture, french)));

    title_->setText(TitleText(card, french));
    type_->setText(ModelText(TypeLine(card, french)));

    // Base value and bonus are joined as text. For example, "5" and "" give "5", while "" and "+2"
    // give "+2". The picture shows if either part is present.
    const bool hasStrength = !card.Strength.empty() || !card.StrengthBonus.empty();
    Picture(TFacePicture::Strength)->setVisible(hasStrength);
    SetValue(strength_, hasStrength ? ModelText(card.Strength + card.StrengthBonus) : QString());
    const bool hasVitality = !card.Vitality.empty() || !card.VitalityBonus.empty();
    Picture(TFacePicture::Vitality)->setVisible(hasVitality);
    SetValue(vitality_, hasVitality ? ModelText(card.Vitality + card.VitalityBonus) : QString());

    const int signet = SignetValue(card);
    const bool condition = card.CardType == TCardType::Condition;
    const bool minionSite =
        (condition || card.CardType == TCardType::Minion) && card.Signet != TSignet::None;
    // Signet values 15 to 24 show the ring signet picture, and 25 to 34 show the resistance
    // picture. A resistance bonus also shows the resistance picture whatever the signet is.
    const bool ringSignet = signet >= 15 && signet <= 24;
    const bool resistance = (signet >= 25 && signet <= 34) || !card.ResistanceBonus.empty();
    Picture(TFacePicture::MinionSite)->setVisible(minionSite);
    Picture(TFacePicture::RingSignet)->setVisible(ringSignet);
    Picture(TFacePicture::ResistanceSignet)->setVisible(resistance);
    QString corner;
    // A resistance bonus takes the corner label over the signet number. Otherwise a condition gets
    // a "+" before its number, while a minion gets the bare number.
    if (minionSite || ringSignet || resistance) {
        if (!card.ResistanceBonus.empty()) {
            corner = ModelText(card.ResistanceBonus);
        } else {
            corner = ModelText((condition ? "+" : "") + SignetNumberText(card.Signet));
        }
    }
    SetValue(corner_, corner);
    // Exactly one of these four pictures shows when the signet matches it, and none otherwise.
    Picture(TFacePicture::SignetAragorn)->setVisible(card.Signet == TSignet::Aragorn);
    Picture(TFacePicture::SignetFrodo)->setVisible(card.Signet == TSignet::Frodo);
    Picture(TFacePicture::SignetGandalf)->setVisible(card.Signet == TSignet::Gandalf);
    Picture(TFacePicture::SignetTheoden)->setVisible(card.Signet == TSignet::Theoden);

    gameText_->SetTextLanguage(french);
    gameText_->RenderMarkup(ShownGameText(card, french), 0, false);
}

void TCardFace::ShowSite(const TCardInfoItem& site, bool french) {
    const TCardColours colours = SiteColours(site);
    SetColours(colours.Panel, colours.Title);
    Picture(TFacePicture::FreePeoplesTwilight)->hide();
    Picture(TFacePicture::ShadowTwilight)->hide();
    Picture(TFacePicture::Culture)->hide();
    // Resetting the culture to -1 makes Culture() read below zero until the next ShowCard.
    Picture(TFacePicture::Culture)->SetCulture(-1);
    HideCornerPictures();
    // The corner pictures are hidden above, and these calls clear every card value label so that
    // no value from a previous card remains.
    for (QLabel* label : {twilight_, strength_, vitality_, corner_}) {
        SetValue(label, {});
    }
    // A site puts its title in the type line instead of the title panel, so the title is left
    // empty.
    title_->clear();

    Picture(TFacePicture::SiteNumber)->show();
    SetValue(siteNumber_, SiteNumberText(site));
    Picture(TFacePicture::SiteTwilight)->show();
    SetValue(siteTwilight_, ModelText(site.Cost));

    collectorInfo_->setText(ModelText(site.CollectorInfo));
    type_->setText(ModelText(french ? site.TitleVF : site.TitleVO));
    gameText_->SetTextLanguage(french);
    gameText_->RenderMarkup(ShownGameText(site, french), 0, false);
}

} // namespace tallowmere
