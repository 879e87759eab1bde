// The interface texts of the picture server, the picture cache and the download of all pictures.
#pragma once

namespace tallowmere {

inline constexpr int kTextPictureServer = 1300;     // label of the server address
inline constexpr int kTextCommunityServer = 1301;   // the button that fills in its address
inline constexpr int kTextPictureLoading = 1302;    // the picture window while it loads
inline constexpr int kTextPictureNotFetched = 1303; // status bar: %1 path, %2 reason
inline constexpr int kTextFetchNotFound = 1304;     // reasons, one per outcome
inline constexpr int kTextFetchServerError = 1305;
inline constexpr int kTextFetchTimedOut = 1306;
inline constexpr int kTextFetchTooLarge = 1307;
inline constexpr int kTextFetchNotAPicture = 1308;
inline constexpr int kTextFetchBadRedirect = 1309;
inline constexpr int kTextFetchUnreachable = 1310;
inline constexpr int kTextFetchCouldNotKeep = 1311;
inline constexpr int kTextFetchCutOff = 1312;
inline constexpr int kTextFetchPathRefused = 1313;
inline constexpr int kTextPictureCacheSize = 1314; // %1 pictures, %2 size
inline constexpr int kTextClearPictureCache = 1315;
inline constexpr int kTextDownloadAllPictures = 1316;
inline constexpr int kTextServerAddressRefused = 1317;
inline constexpr int kTextDownloadCaption = 1318;
inline constexpr int kTextDownloadCounts = 1319; // %1 kept, %2 to fetch, %3 failed
inline constexpr int kTextDownloadSpeed = 1320;  // %1 per second, %2 time left
inline constexpr int kTextPause = 1321;
inline constexpr int kTextResume = 1322;
inline constexpr int kTextDownloadFailures = 1323;
inline constexpr int kTextDownloadDone = 1324; // %1 fetched, %2 kept before, %3 failed
inline constexpr int kTextNoPictureServer = 1325;
inline constexpr int kTextDownloadPaused = 1326;
inline constexpr int kTextClose = 1327;
inline constexpr int kTextDownloadCancelled = 1328;
inline constexpr int kTextPictureCacheFolder = 1329; // label of the cache's place
inline constexpr int kTextFailureLine = 1330;        // %1 picture path, %2 reason

} // namespace tallowmere
