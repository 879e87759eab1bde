// The stylised card face of the card display (PANormalCard): culture colours, title, type line,
// the value pictures with their labels, the game text and the collector's information.
#pragma once

#include "FacePicture.h"

#include <array>

class QLabel;

namespace tallowmere {

class TCardInfoItem;
class TCardTextView;

class TCardFace : public TColourPanel {
    Q_OBJECT
public:
    explicit TCardFace(QWidget* parent);

    // A draw-deck card, ring-bearer or One Ring in the card language `french`.
    void ShowCard(const TCardInfoItem& card, bool french);
    // A site: its number and twilight cost in the upper corners, its title as the type line.
    void ShowSite(const TCardInfoItem& site, bool french);
    // Accessible names of the values, in the interface language.
    void ApplyLanguage();

    TCardTextView* GameText() const { return gameText_; }
    // The strip under the erratum check box, in the title colour; the window puts the box in it.
    QWidget* ErratumStrip() const { return erratumStrip_; }
    QColor TitleColour() const { return idPanel_->Colour(); }

private:
    // The panels that take the title colour.
    void SetColours(QColor panel, QColor title);
    void HideCornerPictures();
    TFacePictureView* Picture(TFacePicture kind) const {
        return pictures_[static_cast<std::size_t>(kind)];
    }
    TFacePictureView* AddPicture(TFacePicture kind, const char* name, QRect place);
    QLabel* AddValueLabel(const char* name, QRect place);

    std::array<TFacePictureView*, 14> pictures_{};
    TColourPanel* titlePanel_ = nullptr;
    TColourPanel* typePanel_ = nullptr;
    TColourPanel* idPanel_ = nullptr;
    TColourPanel* erratumStrip_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* collectorInfo_ = nullptr;
    QLabel* twilight_ = nullptr;
    QLabel* siteNumber_ = nullptr;
    QLabel* siteTwilight_ = nullptr;
    QLabel* strength_ = nullptr;
    QLabel* vitality_ = nullptr;
    QLabel* corner_ = nullptr;
    TCardTextView* gameText_ = nullptr;
};

} // namespace tallowmere
