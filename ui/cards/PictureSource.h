// Where the card windows get a card's picture: the image library folders first, then the
// user's picture cache, then the picture server when the user set one. A picture not kept is
// fetched in the background and announced when it arrives; one that failed is not asked for
// again in this run, and each kind of failure is reported once until a picture arrives again.
#pragma once

#include "PictureFetcher.h"

#include <QObject>
#include <QString>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;

// What the lookup reads, asked at each lookup so that a choice made in the options applies at
// once. Paths are native bytes; the server an address or empty.
struct TPicturePlaces {
    std::vector<std::string> Folders;
    std::string CacheDir;
    std::string Server;
};

class TPictureSource : public QObject {
    Q_OBJECT
public:
    explicit TPictureSource(std::function<TPicturePlaces()> places, QObject* parent = nullptr);

    struct TFound {
        QString Path;           // the picture file; empty when none is at hand
        bool FromCache = false; // Path is a file of the picture cache
        bool Loading = false;   // no file yet: it is on its way from the server
    };
    // The card's picture, starting its fetch when it is on no disk and a server is set.
    TFound Find(const TCardInfoItem& card);
    // A cached file that turned out damaged: removed, and fetched again unless it failed before.
    TFound Refetch(const TCardInfoItem& card);

    TPictureFetcher& Fetcher() { return fetcher_; }
    bool Failed(const std::string& imageFile) const { return failed_.contains(imageFile); }

signals:
    void PictureArrived(const std::string& imageFile);
    // The picture will not come in this run.
    void PictureFailed(const std::string& imageFile);
    // A failure worth a line in the status bar.
    void FetchFailed(const QString& message);

private:
    void OnFinished(const std::string& imageFile, TFetchOutcome outcome);
    TFound StartFetch(const std::string& imageFile, const TPicturePlaces& places);

    std::function<TPicturePlaces()> places_;
    TPictureFetcher fetcher_;
    std::set<std::string> failed_;
    std::string server_;               // the server failed_ holds the failures of
    std::set<TFetchOutcome> reported_; // outcomes said since the last picture arrived
};

} // namespace tallowmere
