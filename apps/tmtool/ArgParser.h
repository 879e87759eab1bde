// A small command-line parser: positional arguments, options with a value ("--lang fr" or
// "--lang=fr"), repeatable options and flags. Unknown options are usage errors.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tallowmere::tool {

class ArgParser {
public:
    // `valueOptions` take a value; `flags` do not. Names are given with their dashes.
    ArgParser(std::set<std::string> valueOptions, std::set<std::string> flags);

    // Throws UsageError on an unknown option or a missing value. "-h"/"--help" set Help().
    void Parse(const std::vector<std::string>& args);

    bool Help() const { return help_; }
    const std::vector<std::string>& Positional() const { return positional_; }
    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    std::vector<std::string> Values(const std::string& name) const;

    // Throws UsageError unless there are exactly `count` positional arguments.
    void ExpectPositional(std::size_t count) const;
    // Throws UsageError unless the option's value is one of `choices`.
    std::string Choice(const std::string& name, const std::vector<std::string>& choices,
                       const std::string& fallback) const;

private:
    std::set<std::string> valueOptions_;
    std::set<std::string> knownFlags_;
    bool help_ = false;
    std::vector<std::string> positional_;
    std::set<std::string> flags_;
    std::map<std::string, std::vector<std::string>> values_;
};

} // namespace tallowmere::tool
