#include "RecentFiles.h"

#include "AppLanguages.h"
#include "Codec.h"
#include "IniFile.h"
#include "IniQuoting.h"
#include "TextUtil.h"

#include <algorithm>

namespace tallowmere {
namespace {

constexpr std::string_view kSection = "LastFiles";
constexpr int kTextDeckSearch = 366;

std::string FileKey(std::size_t index) {
    return "File" + std::to_string(index);
}

// Only the name shows in the menu; the hint keeps the whole path. An "&" of the name is
// doubled so that it shows as itself instead of stealing the entry's accelerator.
std::string MenuFileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string caption;
    for (const char c : name) {
        caption += c;
        if (c == '&') {
            caption += '&';
        }
    }
    return caption;
}

} // namespace

void TMRUController::Bind(IMRUMenu* menu, TMRUCallback onDeckSearch, TMRUCallback onOpenFile) {
    menu_ = menu;
    OnDeckSearch = std::move(onDeckSearch);
    OnOpenFile = std::move(onOpenFile);
    RebuildMenu();
}

void TMRUController::LoadFromIni(const IniFile& ini) {
    files_.clear();
    const int count = std::min(ini.ReadInteger(kSection, "Count", 0), MaxCount);
    for (int i = 0; i < count; ++i) {
        std::string path = ini.ReadString(kSection, FileKey(static_cast<std::size_t>(i)), "");
        if (!path.empty()) {
            files_.push_back(std::move(path));
        }
    }
    RebuildMenu();
}

void TMRUController::SaveToIni(IniFile& ini) const {
    ini.EraseSection(kSection);
    ini.WriteInteger(kSection, "Count", static_cast<int>(files_.size()));
    for (std::size_t i = 0; i < files_.size(); ++i) {
        ini.WriteString(kSection, FileKey(i), QuoteIniValue(files_[i]));
    }
}

void TMRUController::AddFile(const std::string& path) {
    files_.erase(std::remove_if(files_.begin(), files_.end(),
                                [&](const std::string& f) { return SameTextAscii(f, path); }),
                 files_.end());
    files_.insert(files_.begin(), path);
    if (MaxCount >= 0 && files_.size() > static_cast<std::size_t>(MaxCount)) {
        files_.resize(static_cast<std::size_t>(MaxCount));
    }
    RebuildMenu();
}

void TMRUController::RebuildMenu() {
    if (!menu_) {
        return;
    }
    menu_->Clear();
    const TMRUMenuItem search{Cp1252ToUtf8(GUIText(kTextDeckSearch)), ""};
    menu_->AddItem(search, [callback = OnDeckSearch, search] {
        if (callback) {
            callback(search);
        }
    });
    if (files_.empty()) {
        return;
    }
    menu_->AddItem({"-", ""}, {});
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const TMRUMenuItem item{"&" + std::to_string(i) + " - " + MenuFileName(files_[i]),
                                files_[i]};
        menu_->AddItem(item, [callback = OnOpenFile, item] {
            if (callback) {
                callback(item);
            }
        });
    }
}

} // namespace tallowmere
