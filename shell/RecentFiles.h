// The list of the deck files used last and the pop-up menu built from it. The controller opens
// nothing itself: the menu's entries call back into the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tallowmere {

class IniFile;

struct TMRUMenuItem {
    std::string Caption; // UTF-8, "-" for a separator; "&" marks the accelerator that follows
    std::string Hint;    // the full path for a file entry, empty otherwise
};

// The pop-up menu as the controller sees it; a toolkit menu only draws what it is given.
class IMRUMenu {
public:
    virtual ~IMRUMenu() = default;
    virtual void Clear() = 0;
    // `onClick` is empty for a separator.
    virtual void AddItem(const TMRUMenuItem& item, std::function<void()> onClick) = 0;
};

using TMRUCallback = std::function<void(const TMRUMenuItem&)>;

class TMRUController {
public:
    // Remembers the menu (not owned) and the callbacks, then rebuilds the menu.
    void Bind(IMRUMenu* menu, TMRUCallback onDeckSearch, TMRUCallback onOpenFile);

    // Section LastFiles: Count, then File0, File1... Empty paths are skipped on loading and at
    // most MaxCount paths are read.
    void LoadFromIni(const IniFile& ini);
    // Replaces the whole section, so that no path of a longer former list survives.
    void SaveToIni(IniFile& ini) const;

    // Puts `path` first; the same path listed before gives way to it. Paths that differ only in
    // letter case are two files on a system that tells them apart, so both stay listed there.
    void AddFile(const std::string& path);

    // The deck search entry, a separator when there are files, then one entry per file: its
    // name and its folder, shortened in the middle when long.
    // Does nothing while no menu is bound.
    void RebuildMenu();

    const std::vector<std::string>& Files() const { return files_; }
    int MaxCount = 15;

    TMRUCallback OnOpenFile;
    TMRUCallback OnDeckSearch;

private:
    IMRUMenu* menu_ = nullptr;
    std::vector<std::string> files_; // full paths, most recent first
};

} // namespace tallowmere
