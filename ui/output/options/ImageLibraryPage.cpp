// The image library page of the general options window: where pictures are found and fetched.
#include "AppLanguages.h"
#include "Configuration.h"
#include "Errors.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "PictureCache.h"
#include "PictureTexts.h"
#include "options/OptionsPages.h"
#include "options/PictureDownloadWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace tallowmere {

namespace {

// The address the community's own web client reads the pictures of its card data from.
constexpr const char* kCommunityPictureServer = "https://i.lotrtcgpc.net/";

// Turns an interface text from the language table, held in the model's encoding, into a QString;
// every label, button and note on the page gets its text this way.
QString Text(int n) {
    return FromModel(GUIText(n));
}

} // namespace

TImageLibraryPage::TImageLibraryPage(TdmConfiguration& config, QWidget* parent)
    : QWidget(parent), config_(config) {
    setObjectName("TSCardImages");
    label_ = new QLabel(this);
    label_->setObjectName("LACardImages");
    label_->setWordWrap(true);
    folder_ = new QLineEdit(this);
    folder_->setObjectName("EDImageLibrary");
    // Read-only, so the folder changes only through the chooser button, which writes the setting
    // in the same step.
    folder_->setReadOnly(true);
    choose_ = new QToolButton(this);
    choose_->setObjectName("SBChooseDir");
    choose_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    choose_->setText(QStringLiteral("..."));
    label_->setBuddy(folder_);
    connect(choose_, &QToolButton::clicked, this, &TImageLibraryPage::ChooseFolder);

    serverLabel_ = new QLabel(this);
    serverLabel_->setObjectName("LAPictureServer");
    server_ = new QLineEdit(this);
    server_->setObjectName("EDPictureServer");
    server_->setPlaceholderText(QStringLiteral("https://"));
    serverLabel_->setBuddy(server_);
    // textEdited fires only on the user's own edits, not on setText, so Load filling the field
    // leaves the setting as it is.
    connect(server_, &QLineEdit::textEdited, this, &TImageLibraryPage::ServerEdited);
    community_ = new QPushButton(this);
    community_->setObjectName("BBCommunityServer");
    community_->setAutoDefault(false);
    // setText raises no textEdited, so ServerEdited is called here to check and store the
    // filled-in address exactly like a typed one.
    connect(community_, &QPushButton::clicked, this, [this] {
        server_->setText(QString::fromLatin1(kCommunityPictureServer));
        ServerEdited(server_->text());
    });
    serverRefused_ = new QLabel(this);
    serverRefused_->setObjectName("LAPictureServerRefused");
    serverRefused_->setWordWrap(true);
    serverRefused_->setStyleSheet(QStringLiteral("color: #b00020"));
    // Stays hidden until ServerEdited meets an address it refuses.
    serverRefused_->hide();

    cacheSize_ = new QLabel(this);
    cacheSize_->setObjectName("LAPictureCache");
    cacheSize_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    clearCache_ = new QPushButton(this);
    clearCache_->setObjectName("BBClearPictureCache");
    clearCache_->setAutoDefault(false);
    connect(clearCache_, &QPushButton::clicked, this, &TImageLibraryPage::ClearCache);
    downloadAll_ = new QPushButton(this);
    downloadAll_->setObjectName("BBDownloadAllPictures");
    downloadAll_->setAutoDefault(false);
    connect(downloadAll_, &QPushButton::clicked, this, &TImageLibraryPage::DownloadAll);

    // Rows from the top: library label, folder field with chooser, server label, server field with
    // the community button, refusal note, cache size, then the download and clear buttons; row 7
    // takes the spare height so the rows stay packed at the top.
    auto* grid = new QGridLayout(this);
    grid->addWidget(label_, 0, 0, 1, 3);
    grid->addWidget(folder_, 1, 0, 1, 2);
    grid->addWidget(choose_, 1, 2);
    grid->addWidget(serverLabel_, 2, 0, 1, 3);
    grid->addWidget(server_, 3, 0, 1, 2);
    grid->addWidget(community_, 3, 2);
    grid->addWidget(serverRefused_, 4, 0, 1, 3);
    grid->addWidget(cacheSize_, 5, 0, 1, 3);
    grid->addWidget(downloadAll_, 6, 0);
    grid->addWidget(clearCache_, 6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);
}

// Only fills the fields from the store; as setText raises no textEdited, nothing is checked or
// written back here.
void TImageLibraryPage::Load() {
    folder_->setText(FromNativePath(config_.LibraryPath));
    server_->setText(QString::fromStdString(config_.PictureServer));
    ShowCacheSize();
}

void TImageLibraryPage::ChooseFolder() {
    // Qualified because the plain name inside this member would name the member itself; an empty
    // result (the choice was cancelled) leaves the setting unchanged.
    const auto chosen =
        tallowmere::ChooseFolder(this, label_->text(), FromNativePath(config_.LibraryPath));
    if (!chosen)
        return;
    // In force at once, for the card picture window too; the file gets it with the general
    // settings (OK here, or when the editor closes).
    QString folder = *chosen;
    // The stored folder always ends in a slash: "C:/Pictures" becomes "C:/Pictures/"; a folder
    // that already ends in one is kept as chosen.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    config_.LibraryPath = ToNativePath(folder);
    folder_->setText(FromNativePath(config_.LibraryPath));
}

void TImageLibraryPage::ServerEdited(const QString& text) {
    // An address the fetcher would refuse is never stored: the reason shows under the field,
    // and the server in force stays the last good one.
    const std::string address = text.trimmed().toStdString();
    // Empty text counts as usable and is stored as no server at all, which turns off "download
    // all"; text of spaces only trims to empty too.
    const bool usable = address.empty() || IsPictureServerAddress(address);
    serverRefused_->setVisible(!usable);
    server_->setAccessibleDescription(usable ? QString() : serverRefused_->text());
    if (usable)
        config_.PictureServer = address;
    // Follows the stored server, not the typed text, so while a refused address is in the field
    // the button stays as the last good address left it.
    downloadAll_->setEnabled(!config_.PictureServer.empty());
}

void TImageLibraryPage::ShowCacheSize() {
    const std::string dir = PictureCacheDir(config_);
    // Measured from disk on every call, so the label shows the cache as it is now, not as it was
    // when the page opened.
    const TPictureCacheSize size = MeasurePictureCache(dir);
    cacheSize_->setText(
        Text(kTextPictureCacheSize).arg(size.Files).arg(QLocale().formattedDataSize(size.Bytes)));
    cacheSize_->setAccessibleName(cacheSize_->text());
    cacheSize_->setToolTip(Text(kTextPictureCacheFolder) + QLatin1Char(' ') + FromNativePath(dir));
    // Clearing is offered only when the cache holds at least one file; downloading only when a
    // server is set.
    clearCache_->setEnabled(size.Files > 0);
    downloadAll_->setEnabled(!config_.PictureServer.empty());
}

void TImageLibraryPage::ClearCache() {
    try {
        ClearPictureCache(PictureCacheDir(config_));
    } catch (const TmError& e) {
        // On failure the error shows, and the size is measured again either way, so the label
        // reflects whatever was removed before the error.
        ShowErrorBox(this, e.what());
    }
    ShowCacheSize();
}

void TImageLibraryPage::DownloadAll() {
    TfmPictureDownload window(config_, this);
    // Queued with zero delay so Start runs once exec has entered the window's event loop and the
    // window is on screen; exec returns only when the window closes.
    QTimer::singleShot(0, &window, &TfmPictureDownload::Start);
    window.exec();
    // The download may have filled the cache, so the size is measured anew.
    ShowCacheSize();
}

void TImageLibraryPage::ApplyLanguage() {
    label_->setText(FromModel(GUIText(363)));
    folder_->setAccessibleName(label_->text());
    choose_->setToolTip(label_->text());
    choose_->setAccessibleName(label_->text());
    serverLabel_->setText(Text(kTextPictureServer));
    server_->setAccessibleName(serverLabel_->text());
    community_->setText(Text(kTextCommunityServer));
    community_->setAccessibleName(community_->text());
    community_->setToolTip(QString::fromLatin1(kCommunityPictureServer));
    serverRefused_->setText(Text(kTextServerAddressRefused));
    clearCache_->setText(Text(kTextClearPictureCache));
    clearCache_->setAccessibleName(clearCache_->text());
    downloadAll_->setText(Text(kTextDownloadAllPictures));
    downloadAll_->setAccessibleName(downloadAll_->text());
    // The size line is built from the language table too, so it is rebuilt with the other texts.
    ShowCacheSize();
}

} // namespace tallowmere
