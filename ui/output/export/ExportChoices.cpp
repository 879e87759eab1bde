#include "export/ExportChoices.h"

namespace tallowmere {

namespace {

constexpr TExportChoice kExportChoices[] = {
    {TExportFormat::FileHTML, "RBHTMLFormat", 278},
    {TExportFormat::FileText, "RBTextFormat", 279},
    {TExportFormat::ClipText, "RBClipText", 280},
    {TExportFormat::Apprentice, "RBApprentice", 0},
    {TExportFormat::FileSpoiler, "RBSpoilerFile", 330},
    {TExportFormat::ClipSpoiler, "RBSpoilerClip", 331},
    {TExportFormat::XMLFile, "RBXMLFile", 372},
    {TExportFormat::ClipBBCode, "RBBBCodeClip", 377},
};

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

TExportTarget ExportTargetOf(TExportFormat format) {
    using C = TdmConfiguration;
    switch (format) {
    case TExportFormat::FileHTML:
        return {false, 207, 208, "htm", &C::HTMLExportDir};
    case TExportFormat::FileText:
        return {false, 273, 274, "txt", &C::TextExportDir};
    case TExportFormat::Apprentice:
        return {false, 287, 288, "dec", &C::ApprExportDir};
    case TExportFormat::FileSpoiler:
        return {false, 332, 333, "txt", &C::SpoilerExportDir};
    case TExportFormat::XMLFile:
        return {false, 375, 376, "dck", &C::XMLExportDir};
    case TExportFormat::ClipText:
    case TExportFormat::ClipSpoiler:
    case TExportFormat::ClipBBCode:
        break;
    }
    return {true};
}

} // namespace tallowmere
