// Builds catalogue lines and small catalogues for tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tallowmere {
class TCardInfoList;
}

namespace tallowmere::test {

// A valid 40-field card line (a common Free Peoples ally of set 1) with the given fields
// replaced. Values are Windows-1252 bytes.
std::string CardLine(std::initializer_list<std::pair<int, std::string>> fields);

// A catalogue text: a header line, then the given lines, joined by CR LF.
std::string CatalogueText(const std::vector<std::string>& cardLines);

// Writes a CardList.dat holding those card lines.
void WriteCatalogueFile(const std::string& path, const std::vector<std::string>& cardLines);

// A catalogue built from card lines as the loader builds it.
std::unique_ptr<TCardInfoList> MakeCatalogue(const std::vector<std::string>& cardLines);

} // namespace tallowmere::test
