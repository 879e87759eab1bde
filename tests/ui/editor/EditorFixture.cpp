/*
 * Builds the program folder that a GUI test runs in. The constructor first runs Load, which copies
 * the sample data, writes the INI and loads the configuration. Only then does it bind the context
 * to the catalogue that loading produced. Any start-up error fails the running test, and Card
 * aborts the run when an id is missing from the catalogue.
 */
#include "EditorFixture.h"

#include "AppLanguages.h"
#include "CardInfoList.h"

#include <QTest>
#include <filesystem>

namespace tallowmere::test {

namespace {

class SilentStartupUi : public IStartupUi {
public:
    // A start-up error fails the current test and carries the message, so a broken sample folder
    // shows up as a test failure rather than a dialog. Quit requests are ignored.
    void ShowError(const std::string& message) override { QFAIL(("start-up error: " + message).c_str()); }
    void RequestQuit() override {}
};

} // namespace

void CopySampleData(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const char* name : {"CardList.dat", "Collection.txt", "CardImages.txt"})
        fs::copy_file(BinPath(name), fs::path(folder) / name, fs::copy_options::overwrite_existing);
}

EditorFixture::EditorFixture(const std::string& ini)
    : ini_(ini), loaded_(Load()), context{config, *config.CardList, document, language, filters} {}

bool EditorFixture::Load() {
    CopySampleData(ProgramDir());
    if (!ini_.empty())
        WriteBytes(IniPath(), ini_);
    SilentStartupUi ui;
    const bool loaded = config.DataModuleCreate(ProgramDir(), TScreenSize{}, ui);
    language.SetCardFrench(config.CardLanguage == kLanguageFrench);
    return loaded;
}

TCardInfoItem* EditorFixture::Card(const std::string& id) const {
    TCardInfoItem* card = config.CardList->FindByID(id);
    if (!card)
        qFatal("the sample catalogue has no card %s", id.c_str());
    return card;
}

} // namespace tallowmere::test
