/*
 * Splits command-line arguments into positional arguments, repeatable value options and flags,
 * then answers queries on them. The constructor names the options that take a value and the known
 * flags. Parse must run before any query. It throws UsageError for an unknown option, or for a
 * value option with nothing after it.
 */
#include "ArgParser.h"

#include "ToolContext.h"

namespace tallowmere::tool {

ArgParser::ArgParser(std::set<std::string> valueOptions, std::set<std::string> flags)
    : valueOptions_(std::move(valueOptions)), knownFlags_(std::move(flags)) {}

void ArgParser::Parse(const std::vector<std::string>& args) {
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // After "--", every argument is positional. So is a lone "-" and any argument not starting
        // with '-'.
        if (onlyPositional || a.size() < 2 || a[0] != '-') {
            positional_.push_back(a);
            continue;
        }
        if (a == "--") {
            onlyPositional = true;
            continue;
        }
        if (a == "-h" || a == "--help") {
            help_ = true;
            continue;
        }
        std::string name = a;
        std::optional<std::string> inlineValue;
        // Only a long option splits at '='. "--out=a.txt" gives name "--out" and value "a.txt",
        // while "-o=a" stays whole as its name.
        if (const auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        if (valueOptions_.count(name)) {
            if (inlineValue) {
                values_[name].push_back(*inlineValue);
            } else if (i + 1 < args.size()) {
                values_[name].push_back(args[++i]);
            } else {
                throw UsageError{"option " + name + " needs a value"};
            }
        } else if (knownFlags_.count(name) && !inlineValue) {
            flags_.insert(name);
        } else {
            throw UsageError{"unknown option " + a};
        }
    }
}

// The last value given wins: "--out a --out b" gives "b".
std::optional<std::string> ArgParser::Value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second.back();
}

std::string ArgParser::ValueOr(const std::string& name, const std::string& fallback) const {
    return Value(name).value_or(fallback);
}

std::vector<std::string> ArgParser::Values(const std::string& name) const {
    const auto it = values_.find(name);
    // Gives every value in the order given, or an empty list when the option never appeared.
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

void ArgParser::ExpectPositional(std::size_t count) const {
    if (positional_.size() != count) {
        throw UsageError{"expected " + std::to_string(count) + " argument" +
                         (count == 1 ? "" : "s") + ", got " + std::to_string(positional_.size())};
    }
}

// A missing option gives the fallback without checking it against the choices. A value outside the
// choices throws, listing them as "a|b|c".
std::string ArgParser::Choice(const std::string& name, const std::vector<std::string>& choices,
                              const std::string& fallback) const {
    const auto value = Value(name);
    if (!value) {
        return fallback;
    }
    for (const auto& c : choices) {
        if (c == *value) {
            return c;
        }
    }
    std::string list;
    for (const auto& c : choices) {
        list += (list.empty() ? "" : "|") + c;
    }
    throw UsageError{"option " + name + " takes one of " + list};
}

} // namespace tallowmere::tool
