// The card display window (fmCardDisplay): the card the user last chose, as a stylised card face
// with its game text, the errata and tournament warnings below, and a menu that copies the card
// to the clipboard. It drives the card picture window when it has one. The editor follows its
// card language with SetCardFrench; Parlwick fixes one window to English and one to French.
#pragma once

#include "CardClipboard.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QMenu;
class QToolButton;

namespace tallowmere {

class TCardFace;
class TCardInfoItem;
class TCardTextView;
class TfmCardImageDisplay;
class TPictureSource;

class TfmCardDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TfmCardDisplay(QWidget* parent = nullptr);

    // A draw-deck card, ring-bearer or One Ring; none clears the window. The card shown already
    // is not drawn again.
    void ShowCard(const TCardInfoItem* card);
    // A site; none clears the window.
    void ShowSite(const TCardInfoItem* site);
    void ClearCard();
    // The card shown drawn again: its owned copies changed.
    void RefreshCard();
    // Captions and menu texts in the interface language; the card shown follows.
    void ApplyLanguage();

    // The card text language (French or English titles, texts and copies).
    void SetCardFrench(bool french);
    bool CardFrench() const { return french_; }

    // The picture window this display drives (not owned); without one the picture button is
    // disabled.
    void SetImageWindow(TfmCardImageDisplay* window);
    TfmCardImageDisplay* ImageWindow() const { return imageWindow_; }
    // The picture folders, first choice first, asked at each refresh so that a folder chosen in
    // the options applies at once.
    void SetPictureFoldersSource(std::function<std::vector<std::string>()> source);
    // Where pictures come from beyond the folders (the cache and the picture server): when set,
    // it is asked instead of the folders source, and a picture that arrives for the card shown
    // replaces the loading note at once. Not owned.
    void SetPictureSource(TPictureSource* source);

    const TCardInfoItem* CurrentCard() const { return current_; }
    bool ErratumShown() const;
    void SetErratumShown(bool shown);
    bool ImageShown() const;
    void SetImageShown(bool shown);

    // The picture window in line with this window: shown with the card's picture (or as an
    // empty strip) while this window is visible and the picture button is down, hidden
    // otherwise.
    void RefreshImage();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void Render();
    void RefreshImage(bool displayVisible);
    void ShowCurrentPicture();
    void FitErratum();
    void OpenCopyMenu();
    void Copy(TCardCopy kind);

    TCardFace* face_ = nullptr;
    TCardTextView* errata_ = nullptr;
    QCheckBox* showErratum_ = nullptr;
    QToolButton* showImage_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QMenu* copyMenu_ = nullptr;
    TfmCardImageDisplay* imageWindow_ = nullptr;
    std::function<std::vector<std::string>()> pictureFolders_;
    TPictureSource* pictureSource_ = nullptr;

    const TCardInfoItem* current_ = nullptr;
    bool currentIsSite_ = false;
    bool french_ = true;
    // The card was chosen while the window was hidden: it is drawn when the window shows.
    bool renderPending_ = false;
};

} // namespace tallowmere
