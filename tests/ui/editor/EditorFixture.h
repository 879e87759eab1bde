// A program folder for the editor's GUI tests: the sample catalogue and its side files copied
// into a fresh temporary folder with its own Tallowmere.INI, loaded as start-up loads them.
#pragma once

#include "Configuration.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FilterComposition.h"
#include "TestSupport.h"

#include <memory>
#include <string>

namespace tallowmere::test {

class EditorFixture {
public:
    // `ini`: the text of Tallowmere.INI to start with (empty: no file).
    explicit EditorFixture(const std::string& ini = "");

    std::string ProgramDir() const { return dir.Path().string() + "/"; }
    std::string IniPath() const { return ProgramDir() + "Tallowmere.INI"; }
    TCardInfoItem* Card(const std::string& id) const; // fails the test when absent
    const TCardInfoList& Catalogue() const { return *config.CardList; }

    std::string ini_;
    TempDir dir;
    TdmConfiguration config;
    TDeckDocument document;
    TEditorLanguage language;
    TFilterState filters;

private:
    // Loading replaces the configuration's catalogue: the context is bound only after it.
    bool Load();
    bool loaded_;

public:
    TEditorContext context;
};

// Copies the built sample catalogue, Collection.txt and CardImages.txt into `folder`.
void CopySampleData(const std::string& folder);

} // namespace tallowmere::test
