// The print preview of the decklist sheet (TfmPrintPreview): Qt's page viewer under a tool bar
// with print, save as PDF, zoom and page buttons, and a status bar with the page shown. The
// viewer, the printer and the PDF draw the one sheet through PaintSheet.
#pragma once

#include "DecklistSheet.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QStatusBar;
class QToolButton;

namespace tallowmere {

class TfmPrintPreview : public QDialog {
    Q_OBJECT
public:
    // Takes the sheet over; its texts come from the interface table when it is built.
    TfmPrintPreview(TDecklistSheet sheet, QWidget* parent = nullptr);

    const TDecklistSheet& Sheet() const { return sheet_; }
    QPrinter& Printer() { return printer_; }
    // The file the Save as PDF dialog proposes first.
    void SetPdfInitialPath(const QString& path) { pdfInitialPath_ = path; }

    int CurrentPage() const; // 1-based
    int PageCount() const;

    // The tool bar's commands.
    void PrintSheet(); // through the platform's print dialog
    void SaveAsPdf();  // through a file dialog; errors in a message box
    void ZoomWholePage();
    void ZoomPageWidth();
    void ZoomPercent(int percent);
    void GoToPage(int page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* AddButton(const char* name, int hint, const char* icon);
    void UpdateZoomControls(QToolButton* down, int percent);
    void UpdateStatus();

    TDecklistSheet sheet_;
    QPrinter printer_;
    QString pdfInitialPath_;
    QPrintPreviewWidget* viewer_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* savePdf_ = nullptr;
    QToolButton* zoomWhole_ = nullptr;
    QToolButton* zoomWidth_ = nullptr;
    QToolButton* zoom100_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QComboBox* zoomValue_ = nullptr;
    QToolButton* close_ = nullptr;
    QToolButton* cancel_ = nullptr;
    QStatusBar* status_ = nullptr;
    QWidget* page_ = nullptr; // the viewer's page area, named by the page in view
    QWidget* buttons_ = nullptr;
    bool shown_ = false;
};

} // namespace tallowmere
