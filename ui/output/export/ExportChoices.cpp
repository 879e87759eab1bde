/*
 * Tables behind the export window's radio buttons: each entry pairs an id with the widget's object
 * name and its caption text. ExportChoices and SeparatorChoices return spans over static arrays,
 * so the order here is the window's order. ExportTargetOf gives each file choice its dialog texts,
 * suffix and folder setting, and gives every clipboard choice a target with only Clipboard set.
 */
#include "export/ExportChoices.h"

#include "export/OutputWindowTexts.h"

namespace tallowmere {

namespace {

using Id = TExportChoiceId;

// Apprentice's caption 0 marks the fixed caption; the two plain decklist entries take their texts
// from named constants.
constexpr TExportChoice kExportChoices[] = {
    {Id::FileHTML, "RBHTMLFormat", 278},
    {Id::FileText, "RBTextFormat", 279},
    {Id::ClipText, "RBClipText", 280},
    {Id::Apprentice, "RBApprentice", 0},
    {Id::FileSpoiler, "RBSpoilerFile", 330},
    {Id::ClipSpoiler, "RBSpoilerClip", 331},
    {Id::XMLFile, "RBXMLFile", 372},
    {Id::ClipBBCode, "RBBBCodeClip", 377},
    {Id::FilePlainDecklist, "RBPlainDecklistFile", kTextPlainDecklistFile},
    {Id::ClipPlainDecklist, "RBPlainDecklistClip", kTextPlainDecklistClip},
};

// One radio button per separator setting, in the window's order.
constexpr TSeparatorChoice kSeparatorChoices[] = {
    {TFileSeparator::None, "RBSepNone", 281},     {TFileSeparator::Tabulation, "RBSepTab", 282},
    {TFileSeparator::Space, "RBSepSpace", 283},   {TFileSeparator::Comma, "RBSepComma", 284},
    {TFileSeparator::Custom, "RBSepCustom", 285},
};

} // namespace

std::span<const TExportChoice> ExportChoices() {
    return kExportChoices;
}

std::span<const TSeparatorChoice> SeparatorChoices() {
    return kSeparatorChoices;
}

TExportTarget ExportTargetOf(TExportChoiceId id) {
    using C = TdmConfiguration;
    switch (id) {
    case Id::FileHTML:
        return {false, 207, 208, "htm", &C::HTMLExportDir};
    case Id::FileText:
        return {false, 273, 274, "txt", &C::TextExportDir};
    case Id::Apprentice:
        return {false, 287, 288, "dec", &C::ApprExportDir};
    case Id::FileSpoiler:
        return {false, 332, 333, "txt", &C::SpoilerExportDir};
    case Id::XMLFile:
        return {false, 375, 376, "dck", &C::XMLExportDir};
    case Id::FilePlainDecklist:
        // A text file, so it starts where the delimited text goes.
        return {false, kTextPlainDecklistFilter, kTextPlainDecklistTitle, "txt", &C::TextExportDir};
    case Id::ClipText:
    case Id::ClipSpoiler:
    case Id::ClipBBCode:
    case Id::ClipPlainDecklist:
        break;
    }
    // Apart from Clipboard, the fields keep their defaults: zero texts, an empty suffix and no
    // folder setting, none of which RunDeckExport reads for the clipboard.
    return {true};
}

} // namespace tallowmere
