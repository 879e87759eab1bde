// The sample catalogue shipped beside the programs (data/cards.tsv), loaded once per test
// program: real titles in both languages, reprints and cards that share a title.
#pragma once

#include "CardInfoList.h"
#include "FileIO.h"
#include "TestSupport.h"
#include "TextUtil.h"

#include <memory>

namespace tallowmere::test {

inline const TCardInfoList& SampleCatalogue() {
    static const auto list = [] {
        auto catalogue = std::make_unique<TCardInfoList>();
        catalogue->LoadCatalogueLines(SplitLines(ReadWholeFile(SamplePath("cards.tsv"))));
        return catalogue;
    }();
    return *list;
}

} // namespace tallowmere::test
