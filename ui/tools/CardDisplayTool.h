// The card display and card picture windows plugged into the editor: the main window shows the
// chosen card through ICardDisplayView, the tool window set keeps the erratum box, the picture
// button and the picture window's position, and both windows follow the editor's languages.
#pragma once

#include "ToolWindowSet.h"
#include "ToolWindowViews.h"

#include <QObject>

namespace tallowmere {

class TfmCardDisplay;
class TfmCardImageDisplay;
class TfmMain;

class TCardDisplayTool : public QObject, public ICardDisplayView, public IToolWindowSettings {
public:
    TCardDisplayTool(TfmMain& window, TfmCardDisplay& display, TfmCardImageDisplay& picture);

    void ShowCard(const TCardInfoItem* card) override;
    void ShowSite(const TCardInfoItem* site) override;
    void ClearCard() override;

    void RestoreSettings(const TdmConfiguration& config) override;
    void StoreSettings(TdmConfiguration& config) const override;

private:
    void WatchOwnedCopies(TfmMain& window);

    TfmCardDisplay& display_;
    TfmCardImageDisplay& picture_;
};

// Creates the card display and its picture window (hidden, owned by the main window) and plugs
// them in: the display's toggle, the card shown on every choice, the settings and languages.
void InstallCardDisplay(TfmMain& window);

} // namespace tallowmere
