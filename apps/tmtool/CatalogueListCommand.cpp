// tmtool catalogue list: the rows a source list of the deck editor shows for given filter
// settings, as a scriptable catalogue search.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "Codec.h"
#include "Commands.h"
#include "CustomFormat.h"
#include "Errors.h"
#include "FilterComposition.h"
#include "SortOrders.h"
#include "ToolSupport.h"

#include <algorithm>
#include <ostream>

namespace tallowmere::tool {
namespace {

// GUI text used in place of any exception LoadCustomFormat throws.
constexpr int kTextCustomFormatUnreadable = 386;

constexpr const char* kUsage =
    "Usage: tmtool catalogue list IN.dat [OPTIONS]\n"
    "\n"
    "Prints the rows a source list of the deck editor shows, one per line: the card ID,\n"
    "a tab, the title with its uniqueness bullet.\n"
    "\n"
    "  --side fp|shadow|sites|ringbearers|onerings   the list (default fp)\n"
    "  --order NAME     Title (default), Number, TypeTitle, TypeNumber, TypeCultTitle,\n"
    "                   TypeCultNumber, CultTitle, CultNumber, CultTypeTitle, CultTypeNumber\n"
    "  --lang fr|en     card texts: titles, title search, order (default en)\n"
    "  --title TEXT     title filter, anywhere in the title and subtitle ...\n"
    "  --start          ... or at the start of the title only\n"
    "  --number N       card number in every set; with --side sites, the site number 1..9\n"
    "  --culture CODE   a culture button of the side (repeatable: any of them)\n"
    "  --type CODE      a type button of the side: COMPANION (with the ring-bearers), ALLY,\n"
    "                   FOLLOWER, ARTIFACT, POSSESSION, CONDITION, EVENT, MINION (repeatable)\n"
    "  --block N        a block menu item: 0, 1..5, 50..53 (repeatable: any of them);\n"
    "                   with --side sites, the site block button 1..4\n"
    "  --format standard|expanded|standard-xlist|standard-rotation|open-rlist|\n"
    "           expanded-xlist|expanded-rlist|custom          the format menu item\n"
    "  --exclude not-legal|standard-xlist|open-rlist|expanded-xlist|expanded-rlist|\n"
    "            promos|legends|masterworks                   an exclusion (repeatable)\n"
    "  --text TEXT      game text search (case-insensitive, accent-sensitive)\n"
    "  --custom-format PATH   the custom format file that --format custom applies\n"
    "  --ui-lang fr|en  language of the messages (default en)\n"
    "\n"
    "The ring-bearer and One Ring choosers take no filter.\n";

// Maps each --format value to its menu item; the entry order is also the order Lookup lists the
// names in when a value is unknown.
const std::vector<std::pair<std::string, TFormatMenuItem>> kFormats = {
    {"standard", TFormatMenuItem::Standard},
    {"expanded", TFormatMenuItem::Expanded},
    {"standard-xlist", TFormatMenuItem::StandardXList},
    {"standard-rotation", TFormatMenuItem::StandardRotation},
    {"open-rlist", TFormatMenuItem::OpenBlockRList},
    {"expanded-xlist", TFormatMenuItem::ExpandedXList},
    {"expanded-rlist", TFormatMenuItem::ExpandedRList},
    {"custom", TFormatMenuItem::CustomFormat},
};

// The --exclude values; a name such as standard-xlist also appears in kFormats, but each table is
// looked up only for its own option.
const std::vector<std::pair<std::string, TExcludeMenuItem>> kExclusions = {
    {"not-legal", TExcludeMenuItem::NotLegal},
    {"standard-xlist", TExcludeMenuItem::StandardXList},
    {"open-rlist", TExcludeMenuItem::OpenRList},
    {"expanded-xlist", TExcludeMenuItem::ExpandedXList},
    {"expanded-rlist", TExcludeMenuItem::ExpandedRList},
    {"promos", TExcludeMenuItem::Promos},
    {"legends", TExcludeMenuItem::Legends},
    {"masterworks", TExcludeMenuItem::Masterworks},
};

// The buttons of each draw-deck page.
const std::vector<TCulture> kFreePeoplesCultures = {
    TCulture::Dwarven, TCulture::Elven, TCulture::Gandalf, TCulture::Gondor,
    TCulture::Shire,   TCulture::Rohan, TCulture::Gollum};
// TCulture::Gollum is on both sides, so it is accepted with --side fp and with --side shadow.
const std::vector<TCulture> kShadowCultures = {
    TCulture::Isengard, TCulture::Moria,  TCulture::Ringwraith, TCulture::Sauron, TCulture::Dunland,
    TCulture::Raider,   TCulture::Gollum, TCulture::Men,        TCulture::Orc,    TCulture::Uruk};
// Each pair ties a card type parsed from --type to the button it switches on; Companion exists
// only in the free peoples table and Minion only here, the other five types on both sides.
const std::vector<std::pair<TCardType, TTypeButton>> kFreePeoplesTypes = {
    {TCardType::Companion, TTypeButton::Companion},
    {TCardType::Ally, TTypeButton::Ally},
    {TCardType::Follower, TTypeButton::Follower},
    {TCardType::Artifact, TTypeButton::Artifact},
    {TCardType::Possession, TTypeButton::Possession},
    {TCardType::Condition, TTypeButton::Condition},
    {TCardType::Event, TTypeButton::Event}};
const std::vector<std::pair<TCardType, TTypeButton>> kShadowTypes = {
    {TCardType::Minion, TTypeButton::Minion},
    {TCardType::Follower, TTypeButton::Follower},
    {TCardType::Artifact, TTypeButton::Artifact},
    {TCardType::Possession, TTypeButton::Possession},
    {TCardType::Condition, TTypeButton::Condition},
    {TCardType::Event, TTypeButton::Event}};

// Linear search by exact name; the names are gathered while searching so that, on failure, the
// message lists every entry: --format foo gives "option --format takes one of standard, expanded,
// ..." and so on.
template <typename T>
T Lookup(const std::vector<std::pair<std::string, T>>& table, const std::string& option,
         const std::string& value) {
    std::string names;
    for (const auto& [name, item] : table) {
        if (name == value) {
            return item;
        }
        names += (names.empty() ? "" : ", ") + name;
    }
    throw UsageError{"option " + option + " takes one of " + names};
}

// Accepts one to nine ASCII digits and no sign, so the largest value, 999999999, fits an int and
// stoi cannot throw; "007" gives 7, while "-1" and "" are usage errors.
int IntegerOption(const std::string& option, const std::string& value) {
    const bool digits =
        !value.empty() && value.size() <= 9 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        throw UsageError{"option " + option + " takes a number"};
    }
    return std::stoi(value);
}

// An option counts as given when it has a value or is set as a flag; the first given one in list
// order is the one reported.
void RejectOptions(const ArgParser& args, const std::string& side,
                   std::initializer_list<const char*> options) {
    for (const char* option : options) {
        if (args.Value(option) || args.Flag(option)) {
            throw UsageError{std::string("option ") + option + " does not apply to --side " + side};
        }
    }
}

// Fills the quick filter of one draw-deck page and the menus both pages share; options left out
// keep their defaults, and the first invalid value throws UsageError and stops the filling.
void FillDrawDeckState(const ArgParser& args, bool shadow, TDrawDeckFilterState& page,
                       TFilterMenuState& menus) {
    TQuickFilterState& quick = page.Quick;
    if (const auto title = args.Value("--title")) {
        quick.TitleText = Utf8ToCp1252(*title);
        quick.StartOfWord = args.Flag("--start");
    } else if (args.Flag("--start")) {
        // --start only changes how --title matches, so on its own it is a usage error.
        throw UsageError{"option --start needs --title"};
    }
    if (const auto number = args.Value("--number")) {
        // As typed in the number edit, which takes digits only; a number too long for an
        // integer filters nothing there either.
        if (number->empty() || !std::all_of(number->begin(), number->end(),
                                            [](char c) { return c >= '0' && c <= '9'; })) {
            throw UsageError{"option --number takes a number"};
        }
        quick.NumberText = *number;
    }
    // Cultures are checked against the chosen side's own button list, and the error lists that
    // side's codes.
    const auto& cultures = shadow ? kShadowCultures : kFreePeoplesCultures;
    for (const std::string& code : args.Values("--culture")) {
        const TCulture culture = StrToCulture(code);
        if (std::find(cultures.begin(), cultures.end(), culture) == cultures.end()) {
            std::string names;
            for (TCulture c : cultures) {
                names += (names.empty() ? "" : ", ") + CultureCode(c);
            }
            throw UsageError{"option --culture takes one of " + names};
        }
        // Repeated --culture codes all switch on, so the filter matches any of them.
        quick.CultureButtons.Include(culture);
    }
    const auto& types = shadow ? kShadowTypes : kFreePeoplesTypes;
    for (const std::string& code : args.Values("--type")) {
        const TCardType type = StrToCardType(code);
        const auto it = std::find_if(types.begin(), types.end(),
                                     [type](const auto& entry) { return entry.first == type; });
        // Rejected when the code parses to None or names a type with no button on this side.
        if (type == TCardType::None || it == types.end()) {
            std::string names;
            for (const auto& entry : types) {
                names += (names.empty() ? "" : ", ") + CardTypeCode(entry.first);
            }
            throw UsageError{"option --type takes one of " + names};
        }
        quick.TypeButtons.Include(it->second);
    }
    for (const std::string& value : args.Values("--block")) {
        const int block = IntegerOption("--block", value);
        // The block menu item is the index of the matching number in kBlockMaskBlocks, cast to
        // TBlockMenuItem, so that table must keep the enumeration's order.
        const int* found =
            std::find(std::begin(kBlockMaskBlocks), std::end(kBlockMaskBlocks), block);
        if (found == std::end(kBlockMaskBlocks)) {
            throw UsageError{"option --block takes 0, 1 to 5 or 50 to 53"};
        }
        menus.Blocks.Include(static_cast<TBlockMenuItem>(found - std::begin(kBlockMaskBlocks)));
    }
    if (const auto format = args.Value("--format")) {
        menus.Format = Lookup(kFormats, "--format", *format);
    }
    // Exclusions accumulate: each repeated --exclude adds one more.
    for (const std::string& value : args.Values("--exclude")) {
        menus.Exclusions.Include(Lookup(kExclusions, "--exclude", value));
    }
    if (const auto text = args.Value("--text")) {
        // The game text search goes into the page's advanced filter, converted to Windows-1252.
        page.Advanced.GameText = Utf8ToCp1252(*text);
    }
}

// Sites take only --block, --number and --text; the other draw-deck options are rejected first,
// before any value is checked.
void FillSiteState(const ArgParser& args, TSiteFilterState& sites) {
    RejectOptions(args, "sites",
                  {"--title", "--start", "--culture", "--type", "--format", "--exclude"});
    const std::vector<std::string> blocks = args.Values("--block");
    // Unlike the draw-deck pages, only one --block is accepted here.
    if (blocks.size() > 1) {
        throw UsageError{"option --block takes one site block with --side sites"};
    }
    if (!blocks.empty()) {
        // The block is stored as its plain number here, not as a menu item index.
        sites.Block = IntegerOption("--block", blocks[0]);
        if (sites.Block < 1 || sites.Block > 4) {
            throw UsageError{"option --block takes a site block 1 to 4 with --side sites"};
        }
    }
    if (const auto number = args.Value("--number")) {
        // Parsed with IntegerOption, so "10" passes the digit check and fails the 1 to 9 range,
        // while "9a" fails the digit check.
        sites.SiteNumber = IntegerOption("--number", *number);
        if (sites.SiteNumber < 1 || sites.SiteNumber > 9) {
            throw UsageError{"option --number takes a site number 1 to 9 with --side sites"};
        }
    }
    if (const auto text = args.Value("--text")) {
        sites.Advanced.GameText = Utf8ToCp1252(*text);
    }
}

} // namespace

// Every option is validated and the filter state filled before the catalogue is loaded, so a usage
// error costs no file read. Then the catalogue is sorted in the chosen order, the side's filters
// are composed and applied to its sub-list, and each remaining card is printed.
int RunCatalogueList(ToolContext& ctx) {
    ArgParser args({"--side", "--order", "--lang", "--title", "--number", "--culture", "--type",
                    "--block", "--format", "--exclude", "--text", "--custom-format", "--ui-lang"},
                   {"--start"});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    const std::string side =
        args.Choice("--side", {"fp", "shadow", "sites", "ringbearers", "onerings"}, "fp");
    const std::string orderName = args.ValueOr("--order", "Title");
    const auto order = FindSourceListOrder(orderName);
    // A false result from FindSourceListOrder means an unknown name, reported with the full list
    // of orders.
    if (!order) {
        throw UsageError{"option --order takes one of Title, Number, TypeTitle, TypeNumber, "
                         "TypeCultTitle, TypeCultNumber, CultTitle, CultNumber, CultTypeTitle, "
                         "CultTypeNumber"};
    }

    TFilterState state;
    // A starting value only; every branch below sets it.
    TCardSubList subList = TCardSubList::FreePeoples;
    if (side == "fp" || side == "shadow") {
        const bool shadow = side == "shadow";
        // Only the page of the chosen side is filled; state.Menus is shared between the two
        // draw-deck pages.
        FillDrawDeckState(args, shadow, shadow ? state.Shadow : state.FreePeoples, state.Menus);
        subList = shadow ? TCardSubList::Shadow : TCardSubList::FreePeoples;
    } else if (side == "sites") {
        FillSiteState(args, state.Sites);
        subList = TCardSubList::Site;
    } else {
        // Ring-bearer and One Ring lists take no filter, so every filter option is refused for
        // them.
        RejectOptions(args, side,
                      {"--title", "--start", "--number", "--culture", "--type", "--block",
                       "--format", "--exclude", "--text"});
        subList = side == "ringbearers" ? TCardSubList::RingBearer : TCardSubList::OneRing;
    }

    const auto catalogue = LoadToolCatalogue(args.Positional()[0]);
    if (const auto customFormat = args.Value("--custom-format")) {
        TCustomFormatState format;
        try {
            LoadCustomFormat(*catalogue, *customFormat, format);
        } catch (const std::exception&) {
            throw TmError(GUIText(kTextCustomFormatUnreadable));
        }
    }
    // The catalogue is sorted in place before the sub-list is filtered.
    SortCatalogue(*catalogue, *order, french);

    // Stays default-constructed for the ring-bearer and One Ring lists, which the usage says take
    // no filter.
    TCardFilterList filters;
    if (subList == TCardSubList::FreePeoples) {
        filters = ComposeFreePeoplesFilter(state, french);
    } else if (subList == TCardSubList::Shadow) {
        filters = ComposeShadowFilter(state, french);
    } else if (subList == TCardSubList::Site) {
        filters = ComposeSiteFilter(state, french);
    }
    for (const TCardInfoItem* card : ApplyFilterList(filters, catalogue->SubList(subList))) {
        // ID and title are joined with a tab in Windows-1252 and the whole row is converted to
        // UTF-8 at once.
        ctx.out << Cp1252ToUtf8(card->ID + '\t' + DisplayTitle(*card, french, true)) << '\n';
    }
    return kExitOk;
}

} // namespace tallowmere::tool
