/*
 * Installs imported card data in a fixed order. The card files are imported, then CardList.dat and
 * CardImages.txt are written. The catalogue is then rebuilt from the imported text, so that the
 * format list's card keys match the new cards before each format file is written. A format list
 * that cannot be read is reported in the result rather than thrown, and the card files already
 * written stay.
 */
#include "CardDataInstall.h"

#include "CardDatabase.h"
#include "CardInfoList.h"
#include "Errors.h"
#include "FileIO.h"
#include "FormatImport.h"
#include "Hjson.h"
#include "TextUtil.h"

#include <algorithm>
#include <filesystem>

namespace tallowmere {

std::string ImportedCatalogueLabel(int cardCount) {
    return "Imported card data, " + std::to_string(cardCount) + " cards";
}

TCardDataInstallResult InstallCardData(const std::string& sourceFolder, const std::string& dataDir,
                                       const std::function<bool(int, int)>& step) {
    const TCardDataFiles found = FindCardDataFolder({sourceFolder});
    const std::string& formatPath = found.formatList;

    TCardDataInstallResult result;
    result.filesPassedOver = found.passedOver;
    result.cards = ImportCardDataFiles(found.cardFiles, step, formatPath);
    // Returning before any write keeps a cancelled or empty import from replacing the data in use.
    if (result.cards.cancelled || result.cards.cardCount == 0) {
        return result;
    }
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(dataDir), made);
    // dataDir is joined without a separator, so it must end with '/'.
    WriteFileAtomically(dataDir + "CardList.dat",
                        PackCardDatabase(result.cards.catalogueText,
                                         ImportedCatalogueLabel(result.cards.cardCount)));
    WriteFileAtomically(dataDir + "CardImages.txt", result.cards.pictureList);
    if (formatPath.empty()) {
        return result;
    }
    TCardInfoList catalogue;
    catalogue.LoadCatalogueLines(SplitLines(result.cards.catalogueText));
    std::vector<TImportedFormat> formats;
    try {
        formats = ImportFormats(ReadWholeFile(formatPath), catalogue);
    } catch (const HjsonError& e) {
        // Reported as path:line: message.
        result.formatProblem = formatPath + ":" + std::to_string(e.Line()) + ": " + e.what();
        return result;
    } catch (const TmError& e) {
        result.formatProblem = formatPath + ": " + e.what();
        return result;
    }
    const std::string folder = dataDir + kImportedFormatsFolder;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    for (const TImportedFormat& format : formats) {
        WriteFileAtomically(folder + format.fileName, format.text);
        result.formatFiles.push_back(folder + format.fileName);
        for (const std::string& rule : format.notImported) {
            result.formatRulesNotImported.push_back(format.code + ": " + rule);
        }
    }
    return result;
}

} // namespace tallowmere
