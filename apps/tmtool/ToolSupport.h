// Pieces several tmtool commands share.
#pragma once

#include "ArgParser.h"
#include "CardInfoList.h"
#include "ToolContext.h"

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tallowmere {
class TDeckList;
}

namespace tallowmere::tool {

// Parses the command's arguments. When help was asked for, prints `usage` and returns false.
bool ParseArguments(ArgParser& args, ToolContext& ctx, const char* usage);

// "--catalogue PATH", defaulting to the CardList.dat the programs beside the tool read (an
// installed copy's user's own first, DataLocation.h).
std::string CataloguePath(const ArgParser& args, const ToolContext& ctx);

// Loads a catalogue the way the programs do at start-up, with the collection and picture index
// found as the programs in the catalogue's folder find theirs (DataLocation.h) when they exist.
// Throws InputError with the interface text for a missing (82) or unreadable (385) catalogue.
std::unique_ptr<TCardInfoList> LoadToolCatalogue(const std::string& path);

// "--ui-lang fr|en" (default English) sets the interface language of messages.
void ApplyUiLanguage(const ArgParser& args);
// "--lang fr|en" (default English): true for French card texts.
bool CardLanguageIsFrench(const ArgParser& args);

// Lines of Windows-1252 text: to `-o FILE` as CR LF Windows-1252 bytes (atomically), otherwise
// to the context's output as UTF-8 with '\n'.
void EmitLines(const ArgParser& args, ToolContext& ctx, const std::vector<std::string>& lines);

// The options every deck sub-command takes (--catalogue, --lang, --ui-lang, --date-format, -o),
// plus `extra` value options.
std::set<std::string> DeckValueOptions(std::initializer_list<std::string> extra = {});
// "--date-format", default "dd/MM/yyyy".
std::string DateFormat(const ArgParser& args);
// Loads a deck file against the catalogue. On failure returns false and sets `message` to
// "Loading error : " (in the interface language) followed by the reason; a file that is not
// there says "File not found : " and its path.
bool LoadToolDeck(const std::string& path, const TCardInfoList& catalogue, TDeckList& deck,
                  std::string& message);
// The exit code of a deck that failed to load, missing or unreadable: 2, as every command
// that cannot read its input exits (1 says the command ran and found something wrong).
int DeckLoadFailureCode(const std::string& path);

// Folder of a path with a trailing '/', "./" for a bare name.
std::string FolderOf(const std::string& path);

} // namespace tallowmere::tool
