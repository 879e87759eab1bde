/*
 * Generates a tournament archive of deck files for benchmarks. GenerateDeckCatalogueText extends
 * the synthetic catalogue with the ring-bearers, One Ring and sites that decks require.
 * MakeArchive loads that catalogue, groups the sites by number, then builds each deck from its
 * index and a seeded generator and saves it under a per-event sub-folder. GeneratedDeckArchive
 * caches one archive per deck count in a static ArchiveFolders, whose destructor deletes the
 * folders when the process exits. ReadEveryDeckFile reads the raw bytes as a baseline.
 */
#include "DeckArchiveGenerator.h"

#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "DeckList.h"
#include "FileIO.h"
#include "TextUtil.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string_view>
#include <unistd.h>

namespace tallowmere::bench {
namespace {

// One 40-field catalogue line of an adventure deck card.
std::string AdventureLine(std::string_view id, std::string_view type, std::string_view side,
                          std::string_view title, std::string_view culture) {
    // Only ring-bearers and the One Ring get the unique marker.
    const bool unique = type == "RINGBEARER" || type == "ONERING";
    // Views point at the arguments and literals; they stay valid because the line is built before
    // returning.
    std::string_view f[40];
    f[0] = id;
    f[1] = "1";
    f[2] = "1";
    f[3] = "R";
    f[4] = "1";
    f[5] = unique ? "\x95" : "";
    f[6] = title;
    // The title fills both the English and French title columns.
    f[8] = title;
    f[17] = side;
    f[18] = type;
    f[20] = "0";
    f[21] = culture;
    std::string line;
    for (int k = 0; k < 40; ++k) {
        if (k) {
            line += '\t';
        }
        line += f[k];
    }
    line += "\r\n";
    return line;
}

// Removes the archive folders when the benchmark program ends.
struct ArchiveFolders {
    // One archive per deck count.
    std::map<int, DeckArchive> archives;
    // Runs during static destruction; the error_code overload keeps a folder that is already gone
    // from throwing at exit.
    ~ArchiveFolders() {
        for (const auto& [count, archive] : archives) {
            std::error_code ec;
            std::filesystem::remove_all(archive.folder, ec);
        }
    }
};

const char* const kEvents[] = {"Regional Cup", "Store Championship", "Grand Tournament",
                               "Open League"};
const char* const kPlayers[] = {"Ren\xE9"
                                "e Martin",
                                "Sam Gamgee", "Eowyn Smith", "Jean Dupont"};
const char* const kNotes[] = {"Side deck ideas:", "Play the ranger early against Moria.",
                              "Keep two events for the skirmish phase.", ""};

// The four IDs the deck reader corrects: a generated card that happens to carry one could not
// be read back.
bool IsOldID(std::string_view id) {
    return id == "4C13" || id == "4U25" || id == "4U52" || id == "4R57";
}

// Adds distinct cards until the list totals `copies`. Each card gets 1 to 4 copies, capped at what
// is still missing: with 28 of 30 present, a draw of 4 adds only 2.
void FillDrawDeck(TDeckCardList& list, const std::vector<TCardInfoItem*>& source, int copies,
                  std::mt19937& rng) {
    while (list.TotalQuantity() < copies && !source.empty()) {
        TCardInfoItem* card = source[rng() % source.size()];
        // Each card appears once with its quantity; cards whose IDs the reader would rewrite are
        // never used.
        if (list.IndexOfCard(card) >= 0 || IsOldID(card->ID)) {
            continue;
        }
        const int quantity =
            std::min<int>(1 + static_cast<int>(rng() % 4), copies - list.TotalQuantity());
        list.Add({card, quantity});
    }
}

DeckArchive MakeArchive(int decks, int catalogueCards) {
    DeckArchive archive;
    archive.catalogue = std::make_shared<TCardInfoList>();
    // The catalogue is shared through the archive, so decks keep pointing at cards that outlive
    // this function.
    archive.catalogue->LoadCatalogueLines(SplitLines(GenerateDeckCatalogueText(catalogueCards)));
    const TCardInfoList& catalogue = *archive.catalogue;

    // The process ID and deck count in the folder name keep concurrent runs and different sizes
    // apart.
    archive.folder =
        (std::filesystem::temp_directory_path() /
         ("tallowmere-decks-" + std::to_string(::getpid()) + "-" + std::to_string(decks)))
            .string();
    std::filesystem::create_directories(archive.folder);

    // Indexed directly by SiteNumber; the slot loop below starts at 1.
    std::vector<TCardInfoItem*> sites[10];
    for (TCardInfoItem* site : catalogue.SubList(TCardSubList::Site)) {
        sites[site->SiteNumber].push_back(site);
    }
    // A fixed seed makes every run build the same decks; only the folder name changes.
    std::mt19937 rng(7);
    for (int d = 0; d < decks; ++d) {
        // A hundred decks per event folder, created when the first deck of each hundred is
        // reached.
        const std::string event = archive.folder + "/event-" + std::to_string(d / 100);
        if (d % 100 == 0) {
            std::filesystem::create_directories(event);
        }
        TDeckList deck;
        deck.EventName = kEvents[d % 4];
        deck.PlayerName = std::string(kPlayers[d % 4]) + " " + std::to_string(d);
        deck.DeckTitle = "Deck " + std::to_string(d);
        // The day stays between 1 and 28, so every month gives a valid date.
        deck.EventDate = std::chrono::year{2004 + d % 5} /
                         std::chrono::month{1u + static_cast<unsigned>(d % 12)} /
                         std::chrono::day{1u + static_cast<unsigned>(d % 28)};
        deck.Team = "Team " + std::to_string(d % 37);
        deck.Author = deck.PlayerName;
        deck.Email = "player" + std::to_string(d) + "@example.com";
        deck.DeckFormat = "Standard";
        deck.PlayerID = "P" + std::to_string(10000 + d);
        const auto& bearers = catalogue.SubList(TCardSubList::RingBearer);
        // Needs at least one ring-bearer; GenerateDeckCatalogueText appends three.
        deck.RingBearer = bearers[rng() % bearers.size()];
        // front() requires the One Ring line that GenerateDeckCatalogueText appends.
        deck.SetOneRing(catalogue.SubList(TCardSubList::OneRing).front());
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            deck.SetSite(n, sites[n][rng() % sites[n].size()]);
        }
        FillDrawDeck(deck.FreePeople, catalogue.SubList(TCardSubList::FreePeoples), 30, rng);
        FillDrawDeck(deck.Shadow, catalogue.SubList(TCardSubList::Shadow), 30, rng);
        // Takes the first d % 5 notes (0 to 4), never past the four entries.
        deck.Notes.assign(std::begin(kNotes), std::begin(kNotes) + d % 5);
        for (int i = 0; i < d % 6; ++i) {
            // The scratch pad holds d % 6 copies of free-peoples entries; i % Count cycles through
            // them when it is short.
            deck.ScratchPad.Add(deck.FreePeople.Items(i % deck.FreePeople.Count()));
        }
        const std::string path = event + "/deck-" + std::to_string(d) + ".tmd";
        deck.SaveToFile(path);
        archive.files.push_back(path);
    }
    return archive;
}

} // namespace

// Adventure IDs start with 0 while generated cards start at series 1, so they cannot collide. Each
// slot n adds three site types: for n = 3 these are SITE3, SITET3 and SITER3 with IDs 0USITE3 and
// so on.
std::string GenerateDeckCatalogueText(int cards, unsigned seed) {
    std::string text = GenerateCatalogueText(cards, seed);
    const char* const bearers[] = {"Frodo", "Sam", "Bilbo"};
    for (int i = 0; i < 3; ++i) {
        std::string id = "0R";
        id += std::to_string(i + 1);
        text += AdventureLine(id, "RINGBEARER", "FP", bearers[i], "Shire");
    }
    text += AdventureLine("0R9", "ONERING", "SPECIAL", "The One Ring", "OneRing");
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        for (const std::string path : {"SITE", "SITET", "SITER"}) {
            std::string type = path;
            type += std::to_string(n);
            std::string id = "0U";
            id += type;
            std::string title = "Site ";
            title += type;
            text += AdventureLine(id, type, "", title, "Sites");
        }
    }
    return text;
}

// catalogueCards matters only on the first call for a deck count; later calls return the cached
// archive regardless of it.
const DeckArchive& GeneratedDeckArchive(int decks, int catalogueCards) {
    static ArchiveFolders folders;
    auto it = folders.archives.find(decks);
    if (it == folders.archives.end()) {
        it = folders.archives.emplace(decks, MakeArchive(decks, catalogueCards)).first;
    }
    return it->second;
}

// Sums the file sizes read. ReadWholeFile throws if any file is missing.
std::size_t ReadEveryDeckFile(const DeckArchive& archive) {
    std::size_t bytes = 0;
    for (const std::string& file : archive.files)
        bytes += ReadWholeFile(file).size();
    return bytes;
}

} // namespace tallowmere::bench
