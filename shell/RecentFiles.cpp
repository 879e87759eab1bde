#include "RecentFiles.h"

#include "AppLanguages.h"
#include "Codec.h"
#include "IniFile.h"
#include "IniQuoting.h"
#include "TextUtil.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace tallowmere {
namespace {

constexpr std::string_view kSection = "LastFiles";
constexpr int kTextDeckSearch = 366;
constexpr std::size_t kShownFolderLength = 40;

std::string FileKey(std::size_t index) {
    return "File" + std::to_string(index);
}

// Folders of deep trees would make the menu as wide as the screen: the middle of a long one
// gives way to an ellipsis, keeping its start and the folders nearest the file, which are the
// ones that tell two decks of the same name apart. Counted in characters of the UTF-8 path, so
// that no character is cut in two.
std::string ShortenedInTheMiddle(std::string_view text, std::size_t maxCharacters) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    if (starts.size() <= maxCharacters) {
        return std::string(text);
    }
    const std::size_t head = (maxCharacters - 1) / 2;
    const std::size_t tail = maxCharacters - 1 - head;
    return std::string(text.substr(0, starts[head])) + "\u2026" +
           std::string(text.substr(starts[starts.size() - tail]));
}

// An "&" is doubled so that it shows as itself instead of stealing the entry's accelerator.
std::string MenuText(std::string_view text) {
    std::string caption;
    for (const char c : text) {
        caption += c;
        if (c == '&') {
            caption += '&';
        }
    }
    return caption;
}

// The name, then its folder, shortened; the hint keeps the whole path.
std::string MenuFileCaption(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return MenuText(path);
    }
    const std::string_view folder =
        slash == 0 ? std::string_view("/") : std::string_view(path).substr(0, slash);
    return MenuText(std::string_view(path).substr(slash + 1)) + " (" +
           MenuText(ShortenedInTheMiddle(folder, kShownFolderLength)) + ")";
}

// Two paths name the same file: byte for byte where the file system tells letter cases apart,
// in any letter case where it does not.
bool SamePath(const std::string& a, const std::string& b) {
#if defined(_WIN32) || defined(__APPLE__)
    return SameTextAscii(a, b);
#else
    return a == b;
#endif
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
                                [&](const std::string& f) { return SamePath(f, path); }),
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
        const TMRUMenuItem item{"&" + std::to_string(i) + " - " + MenuFileCaption(files_[i]),
                                files_[i]};
        menu_->AddItem(item, [callback = OnOpenFile, item] {
            if (callback) {
                callback(item);
            }
        });
    }
}

} // namespace tallowmere
