// The interface text table as written in the source: UTF-8 pairs, numbered from 1.
// Only AppLanguages.cpp (which converts them to Windows-1252) and its tests read this.
#pragma once

#include <span>
#include <string_view>

namespace tallowmere::detail {

struct InterfaceTextSource {
    int number;
    std::string_view french;
    std::string_view english;
};

// Entries 1..200, 201..399 and the texts added after the first table, in number order.
std::span<const InterfaceTextSource> InterfaceTextsPart1();
std::span<const InterfaceTextSource> InterfaceTextsPart2();
std::span<const InterfaceTextSource> InterfaceTextsPart3();

} // namespace tallowmere::detail
