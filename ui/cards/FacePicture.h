// The frames of the card face: the twilight cost, strength, vitality, signet, site and
// resistance pictures, and the culture symbol. Vector drawings painted at the screen's
// resolution; the value itself is a label placed over the picture.
#pragma once

#include <QColor>
#include <QWidget>

namespace tallowmere {

enum class TFacePicture {
    FreePeoplesTwilight,
    ShadowTwilight,
    SiteNumber,
    SiteTwilight,
    Culture,
    Strength,
    Vitality,
    SignetAragorn,
    SignetFrodo,
    SignetGandalf,
    SignetTheoden,
    MinionSite,
    RingSignet,
    ResistanceSignet,
};

class TFacePictureView : public QWidget {
    Q_OBJECT
public:
    TFacePictureView(TFacePicture kind, QWidget* parent);

    TFacePicture Kind() const { return kind_; }
    // The culture picture only: the icon index (CultureIconIndex), -1 for none.
    void SetCulture(int cultureIndex);
    int Culture() const { return culture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFacePicture kind_;
    int culture_ = -1;
};

// A plain coloured area: the card face and its title panels. Changing the colour repaints; no
// palette or style sheet is involved, so a new card costs nothing here.
class TColourPanel : public QWidget {
    Q_OBJECT
public:
    explicit TColourPanel(QWidget* parent);
    void SetColour(QColor colour);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace tallowmere
