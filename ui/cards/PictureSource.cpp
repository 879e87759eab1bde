/*
 * Looks up a card's picture in three places in turn, the library folders, the cache and then the
 * server, and reads the places afresh at each lookup. StartFetch and OnFinished share failed_,
 * reported_ and server_. A change of server clears both sets. A failure marks the picture so it is
 * not asked for again. A kept picture clears reported_, so each kind of failure may be said once
 * more.
 */
#include "PictureSource.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardPicture.h"
#include "ModelText.h"
#include "PictureCache.h"
#include "PictureTexts.h"

#include <QFileInfo>
#include <filesystem>

namespace tallowmere {

TPictureSource::TPictureSource(std::function<TPicturePlaces()> places, QObject* parent)
    : QObject(parent), places_(std::move(places)) {
    // Finished's file argument is dropped: PictureArrived carries only the picture path as it was
    // given to Fetch.
    connect(&fetcher_, &TPictureFetcher::Finished, this,
            [this](const std::string& imageFile, TFetchOutcome outcome, const QString&) {
                OnFinished(imageFile, outcome);
            });
}

TPictureSource::TFound TPictureSource::Find(const TCardInfoItem& card) {
    if (card.ImageFile.empty())
        return {};
    const TPicturePlaces places = places_();
    // A copy in the library folders wins over the cache, so a picture found there is never
    // fetched.
    if (QString path = CardPicturePath(places.Folders, card); !path.isEmpty())
        return {path, false, false};
    const std::optional<std::string> safe = SafePicturePath(card.ImageFile);
    // With no safe path or no cache folder there is nowhere to keep a fetched picture, so nothing
    // is looked up or fetched.
    if (!safe || places.CacheDir.empty())
        return {};
    const QString cached =
        FromNativePath(CachedPictureFile(places.CacheDir, ToNativePath(FromModel(*safe))));
    if (QFileInfo(cached).isFile())
        return {cached, true, false};
    return StartFetch(card.ImageFile, places);
}

TPictureSource::TFound TPictureSource::Refetch(const TCardInfoItem& card) {
    const TPicturePlaces places = places_();
    const std::optional<std::string> safe = SafePicturePath(card.ImageFile);
    if (!safe || places.CacheDir.empty())
        return {};
    std::error_code error;
    // The error_code overload keeps a missing or unremovable file from throwing; the fetch goes
    // ahead either way.
    std::filesystem::remove(CachedPictureFile(places.CacheDir, ToNativePath(FromModel(*safe))),
                            error);
    return StartFetch(card.ImageFile, places);
}

TPictureSource::TFound TPictureSource::StartFetch(const std::string& imageFile,
                                                  const TPicturePlaces& places) {
    // Another server (the user mended the address) may well have what this one had not.
    if (places.Server != server_) {
        server_ = places.Server;
        failed_.clear();
        reported_.clear();
    }
    // A picture that failed against this server returns an empty result without Loading, so the
    // caller shows no picture instead of waiting.
    if (places.Server.empty() || failed_.contains(imageFile))
        return {};
    fetcher_.Fetch(QString::fromStdString(places.Server), FromNativePath(places.CacheDir),
                   imageFile);
    // A refused path or address ends at once, before this returns.
    if (failed_.contains(imageFile))
        return {};
    // Loading with no path tells the caller to wait for PictureArrived or PictureFailed for this
    // picture.
    return {QString(), false, true};
}

void TPictureSource::OnFinished(const std::string& imageFile, TFetchOutcome outcome) {
    if (outcome == TFetchOutcome::Kept) {
        // A kept picture clears reported_, so a failure kind already said is said again the next
        // time it happens.
        reported_.clear();
        emit PictureArrived(imageFile);
        return;
    }
    // failed_ is set before PictureFailed is emitted, so a handler calling Failed sees it, and so
    // does StartFetch when the failure comes back synchronously from Fetch.
    failed_.insert(imageFile);
    emit PictureFailed(imageFile);
    // Each outcome reaches the status bar once: if ten pictures time out, one TimedOut message is
    // shown until a picture is kept or the server changes.
    if (reported_.contains(outcome))
        return;
    reported_.insert(outcome);
    emit FetchFailed(FromModel(GUIText(kTextPictureNotFetched))
                         .arg(FromModel(imageFile), FetchOutcomeText(outcome)));
}

} // namespace tallowmere
