// The interface texts of the collection: counting what a player owns, importing and exporting
// it, and what decks still need.
#pragma once

namespace tallowmere {

// The texts of the collection screens; each constant is distinct, and together they use every
// value from 1350 to 1398.
inline constexpr int kTextOwnedCopiesRange = 1350;
inline constexpr int kTextOwnedHeader = 1351;
inline constexpr int kTextMyCollection = 1352;
// This one is out of numeric order: it is declared among the window's first texts, but its value
// 1398 comes after every other value here.
inline constexpr int kTextSourceListCardsOnly = 1398; // the collection window's filter box
// From here on, the values rise by one per line up to kTextClearList.
inline constexpr int kTextImportList = 1353;
inline constexpr int kTextExportList = 1354;
inline constexpr int kTextAddToCollection = 1355;
inline constexpr int kTextReplaceCollection = 1356;
inline constexpr int kTextDeckNeeds = 1357;
inline constexpr int kTextDecksTogether = 1358;
inline constexpr int kTextNeededHeader = 1359;
inline constexpr int kTextMissingHeader = 1360;
inline constexpr int kTextCountByTitle = 1361;
inline constexpr int kTextNeedTotals = 1362;
inline constexpr int kTextCopy = 1363;
inline constexpr int kTextSaveAsText = 1364;
inline constexpr int kTextSaveAsBBCode = 1365;
inline constexpr int kTextSaveAsDecklist = 1366;
inline constexpr int kTextCollectionNotSaved = 1367;
inline constexpr int kTextChangeOwned = 1368;
inline constexpr int kTextImportIntoCollection = 1369;
inline constexpr int kTextCardsWillChange = 1370;
inline constexpr int kTextCardsWanted = 1371;
inline constexpr int kTextChooseDecks = 1372;
inline constexpr int kTextChooseFolder = 1373;
inline constexpr int kTextBuildableAlone = 1374;
inline constexpr int kTextYes = 1375;
inline constexpr int kTextNo = 1376;
inline constexpr int kTextTogetherBuildable = 1377;
inline constexpr int kTextTogetherShort = 1378;
inline constexpr int kTextBySet = 1379;
inline constexpr int kTextByCulture = 1380;
inline constexpr int kTextSetNumber = 1381;
inline constexpr int kTextLinesNotRead = 1382;
inline constexpr int kTextNoChange = 1383;
inline constexpr int kTextOwnOneMore = 1384;
inline constexpr int kTextOwnOneLess = 1385;
inline constexpr int kTextBefore = 1386;
inline constexpr int kTextAfter = 1387;
inline constexpr int kTextCollectionTotals = 1388;
inline constexpr int kTextOwnedCount = 1389;
inline constexpr int kTextUndo = 1390;
inline constexpr int kTextRedo = 1391;
inline constexpr int kTextTextFiles = 1392;
inline constexpr int kTextDeckFiles = 1393;
inline constexpr int kTextNoDeckOpen = 1394;
inline constexpr int kTextCollectionButton = 1395;
inline constexpr int kTextDeckHeader = 1396;
// This is the last one declared, but 1398 above is the largest value, so a new text needs 1399 or
// more to stay distinct.
inline constexpr int kTextClearList = 1397;

} // namespace tallowmere
