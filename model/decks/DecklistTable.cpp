/*
 * Recognises a header row copied from a spreadsheet and reads the rows after it as card lines.
 * DecklistTableOf tries tab, comma and semicolon in that order. It splits the header with
 * RowFields and maps each header cell to a column kind through ColumnOf. The returned
 * TDecklistTable holds the separator and the column indexes, and must be passed to
 * DecklistTableRow for every following row. That function splits the row on the same separator and
 * reads the title, ID and quantity from those indexes.
 */
#include "DecklistTable.h"

#include "TextUtil.h"

#include <array>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// The fields of a row; a field in double quotes may hold the separator, a doubled quote is one.
std::vector<std::string> RowFields(std::string_view line, char separator) {
    // Starts with one empty field, so an empty line gives one empty field and a trailing separator
    // gives a trailing empty field: "2,Gandalf," gives "2", "Gandalf" and "".
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Quotes are special only when the separator is not a tab; in tab-separated rows a quote
        // is copied as text. The quotes that open and close a field are dropped.
        if (c == '"' && separator != '\t') {
            // Inside quotes a doubled quote writes one quote and consumes both, so "a""b" yields
            // a"b.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

enum class Column { None, Quantity, Title, Id };

Column ColumnOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Column>, 19> kNames{{
        {"QTY", Column::Quantity},
        {"QUANTITY", Column::Quantity},
        {"COUNT", Column::Quantity},
        {"COPIES", Column::Quantity},
        {"#", Column::Quantity},
        {"NB", Column::Quantity},
        {"QUANTITE", Column::Quantity},
        {"QTE", Column::Quantity},
        {"NAME", Column::Title},
        {"TITLE", Column::Title},
        {"CARD", Column::Title},
        {"CARD NAME", Column::Title},
        {"CARD TITLE", Column::Title},
        {"TITRE", Column::Title},
        {"NOM", Column::Title},
        {"CARTE", Column::Title},
        {"ID", Column::Id},
        {"CARD ID", Column::Id},
        {"CODE", Column::Id},
    }};
    // Header cells are trimmed and upper-cased before comparing, so " Card Name " matches "CARD
    // NAME"; a cell not in the list gives Column::None.
    const std::string key = UpperAscii(Trim(name));
    for (const auto& [text, column] : kNames) {
        if (key == text) {
            return column;
        }
    }
    return Column::None;
}

} // namespace

std::optional<TDecklistTable> DecklistTableOf(std::string_view line) {
    // The first separator that is present in the line and yields a usable header wins, so a header
    // holding both tabs and commas is split on tabs.
    for (const char separator : {'\t', ',', ';'}) {
        if (line.find(separator) == std::string_view::npos) {
            continue;
        }
        TDecklistTable table;
        table.Separator = separator;
        const std::vector<std::string> fields = RowFields(line, separator);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            int* column = nullptr;
            switch (ColumnOf(fields[i])) {
            case Column::Quantity:
                column = &table.QuantityColumn;
                break;
            case Column::Title:
                column = &table.TitleColumn;
                break;
            case Column::Id:
                column = &table.IdColumn;
                break;
            case Column::None:
                break;
            }
            // When two header cells name the same kind of column, the leftmost one keeps it.
            if (column && *column < 0) {
                *column = static_cast<int>(i);
            }
        }
        // A title column alone is not enough: a quantity or ID column is also needed, otherwise
        // the next separator is tried, and after all three the result is nullopt.
        if (table.TitleColumn >= 0 && (table.QuantityColumn >= 0 || table.IdColumn >= 0)) {
            return table;
        }
    }
    return std::nullopt;
}

TDecklistLineShape DecklistTableRow(const TDecklistTable& table, std::string_view line) {
    TDecklistLineShape shape;
    const std::vector<std::string> fields = RowFields(line, table.Separator);
    // A column of -1, or a row shorter than the header, reads as an empty field rather than going
    // out of range.
    auto field = [&fields](int column) -> std::string_view {
        return column >= 0 && column < static_cast<int>(fields.size())
                   ? Trim(fields[static_cast<std::size_t>(column)])
                   : std::string_view();
    };
    const std::string_view title = field(table.TitleColumn);
    // A row with an empty title returns the default-constructed shape untouched.
    if (title.empty()) {
        return shape;
    }
    shape.Kind = TDecklistLineKind::Card;
    shape.Title = title;
    // An ID is kept only when LooksLikeCardID accepts it; the row still counts as a card by its
    // title either way.
    if (const std::string_view id = field(table.IdColumn); LooksLikeCardID(id)) {
        shape.Id = id;
    }
    if (const std::string_view quantity = field(table.QuantityColumn); !quantity.empty()) {
        // A quantity DecklistQuantityOf cannot read sets QuantityUnclear and leaves Quantity at
        // its default; an empty cell sets neither flag.
        if (const auto value = DecklistQuantityOf(quantity, true)) {
            shape.Quantity = *value;
            shape.QuantityGiven = true;
        } else {
            shape.QuantityUnclear = true;
        }
    }
    return shape;
}

} // namespace tallowmere
