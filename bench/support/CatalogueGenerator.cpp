/*
 * Builds a tab-separated, CR LF catalogue text of synthetic cards from fixed word tables and a
 * seeded Mersenne Twister, then packs it into a temporary file for benchmarks.
 * GenerateCatalogueText takes each field's series and number from the card index and draws the
 * other fields from the generator in a fixed order, so the same seed always yields the same text.
 * GeneratedCatalogueFile packs that text with PackCardDatabase and writes it atomically. It keeps
 * the resulting path in a function-local map, so later calls with the same count reuse the file.
 */
#include "CatalogueGenerator.h"

#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>

#include "CardDatabase.h"
#include "FileIO.h"

namespace tallowmere::bench {
namespace {

// Entries are drawn with rng() % size, so editing an entry or its position changes the text every
// seed produces.
const std::array<const char*, 16> kWords = {
    "Gandalf", "Ranger", "Shadow", "Mountain", "Elven", "Blade", "Watcher", "Keeper",
    "Orc",     "Bow",    "Ring",   "River",    "Tower", "Host",  "Guard",   "Cloak"};
// The non-ASCII bytes are hex escapes; "\xC9p\xE9" "e" is split because a hex escape would
// otherwise swallow the following 'e', itself a hex digit.
const std::array<const char*, 8> kFrench = {"Lame",  "Gardien", "Tour",      "For\xEAt",
                                            "C\x9Cur", "\xC9p\xE9" "e", "Rivi\xE8re", "Ombre"};
// MINION always makes a shadow card and COMPANION never does; any type starting with SITE gets an
// empty side field.
const std::array<const char*, 10> kTypes = {"ALLY",   "ARTIFACT", "COMPANION", "CONDITION",
                                            "EVENT",  "FOLLOWER", "MINION",    "POSSESSION",
                                            "SITE3",  "SITET5"};
const std::array<const char*, 8> kCultures = {"Elven", "Gandalf", "Gondor", "Shire",
                                              "Moria", "Sauron",  "Orc",    "Uruk"};
const std::array<const char*, 4> kRarities = {"C", "U", "R", "P"};

} // namespace

std::string GenerateCatalogueText(int cards, unsigned seed) {
    std::mt19937 rng(seed);
    // Works on any std::array; the modulo keeps the index inside the table, and each call consumes
    // one draw.
    auto pick = [&rng](auto& table) { return table[rng() % table.size()]; };
    std::string text =
        "ID\tBlock\tSerie\tRarity\tNumber\tUnique\tTitle\tSubtitle\tTitre\tSousTitre\r\n";
    // Reserves 420 bytes per card up front so the appends below rarely reallocate the growing
    // text.
    text.reserve(static_cast<std::size_t>(cards) * 420);
    for (int i = 0; i < cards; ++i) {
        // Four hundred cards per series: i = 401 gives serie 2 and number 2, so an ID such as
        // "2R2" and block 1 + 2/4 = 1.
        const int serie = 1 + i / 400;
        const std::string rarity = pick(kRarities);
        const std::string type = pick(kTypes);
        // The short-circuit decides which draws are made: a MINION consumes no draw here, while a
        // COMPANION still consumes one before being refused.
        const bool shadow = type == "MINION" || (rng() % 2 == 0 && type != "COMPANION");
        // Forty fields per line; those never assigned stay empty and come out as consecutive tabs.
        std::string f[40];
        f[0] = std::to_string(serie) + rarity + std::to_string(i % 400 + 1);
        f[1] = std::to_string(1 + serie / 4);
        f[2] = std::to_string(serie);
        f[3] = rarity;
        f[4] = std::to_string(i % 400 + 1);
        f[5] = rng() % 3 == 0 ? "\x95" : "";
        f[6] = std::string(pick(kWords)) + " " + pick(kWords);
        f[7] = rng() % 2 ? std::string("The ") + pick(kWords) : "";
        f[8] = std::string(pick(kFrench)) + " " + pick(kFrench);
        // A French subtitle is drawn only when an English one was, so the two columns are empty
        // together.
        f[9] = f[7].empty() ? "" : std::string("Le ") + pick(kFrench);
        f[12] = rng() % 50 == 0 ? "X" : "";
        // rfind with position 0 is a prefix test, so both SITE3 and SITET5 count as sites.
        f[17] = type.rfind("SITE", 0) == 0 ? "" : (shadow ? "S" : "FP");
        f[18] = type;
        f[19] = rng() % 2 ? "ELF\\HANDWEAPON" : "";
        // i / 2 makes each pair of consecutive cards share this value.
        f[20] = std::to_string(i / 2);
        f[21] = pick(kCultures);
        f[22] = "Type line";
        f[23] = "Ligne de type";
        f[24] = std::to_string(rng() % 6);
        f[25] = std::to_string(rng() % 12);
        f[26] = std::to_string(1 + rng() % 4);
        // Cards that are not shadow get the fixed text "C6" instead of a number from 1 to 9.
        f[27] = shadow ? std::to_string(1 + rng() % 9) : "C6";
        f[31] = rng() % 2 ? "Damage +1/Fierce" : "";
        f[32] = "SKI\\_REG";
        f[33] = "Skirmish:[BOLD] Exert a companion to make a minion strength -2.[BR]Discard this "
                "condition if the Ring-bearer is exhausted[COMMA] then draw [2] cards.";
        f[34] = rng() % 20 == 0 ? "Erratum[head]Updated text." : "";
        f[35] = "Combat :[BOLD] \xC9puisez un compagnon pour donner -2 en force \xE0 un s\xE9ide.";
        f[37] = "ForceRem\\ExertDirect";
        f[38] = f[6];
        f[39] = std::to_string(10000 + i);
        // Tabs go between fields only, never after the last, matching the header line.
        for (int k = 0; k < 40; ++k) {
            if (k) {
                text += '\t';
            }
            text += f[k];
        }
        text += "\r\n";
    }
    return text;
}

std::string GeneratedCatalogueFile(int cards) {
    // Keyed by card count and kept for the life of the process; nothing here deletes the files.
    static std::map<int, std::string> made;
    if (auto it = made.find(cards); it != made.end()) {
        return it->second;
    }
    // The process ID and card count in the name give each benchmark process and each size its own
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tallowmere-bench-" + std::to_string(::getpid()) + "-" +
                       std::to_string(cards) + ".dat");
    WriteFileAtomically(path.string(),
                        PackCardDatabase(GenerateCatalogueText(cards), "benchmark"));
    made[cards] = path.string();
    return path.string();
}

} // namespace tallowmere::bench
