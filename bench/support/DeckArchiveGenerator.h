// A generated tournament archive: thousands of deck files, as deck search and the report tool
// read them, over a generated catalogue.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere {
class TCardInfoList;
}

namespace tallowmere::bench {

// The generated catalogue of `cards` cards (GenerateCatalogueText) followed by the cards an
// adventure deck needs: ring-bearers, The One Ring and sites of every number.
std::string GenerateDeckCatalogueText(int cards, unsigned seed = 42);

struct DeckArchive {
    std::string folder;                       // removed when the process ends
    std::vector<std::string> files;           // every deck file, in folder order
    std::shared_ptr<TCardInfoList> catalogue; // what the decks were built from
};

// `decks` deck files of about sixty cards each (a ring-bearer, The One Ring, nine sites, two
// draw decks, notes and a scratch pad), in one sub-folder per event of a hundred decks, made
// once per process for each count.
const DeckArchive& GeneratedDeckArchive(int decks, int catalogueCards = 5000);

// The floor every archive benchmark is measured against: reading the bytes of every deck file.
// Returns how many bytes were read.
std::size_t ReadEveryDeckFile(const DeckArchive& archive);

} // namespace tallowmere::bench
