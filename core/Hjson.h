// A reader of HJSON, the relaxed JSON the community's card data is written in: quotes and commas
// optional, '#', '//' and '/* */' comments, ''' multi-line strings, a root object without braces.
// Strings keep the file's own bytes (UTF-8); the caller converts them.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowmere {

class HjsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    // The string, the number as written, or "true"/"false".
    std::string text;
    // The elements of an array, the member values of an object (in file order).
    std::vector<HjsonValue> items;
    // The member names of an object, one per item.
    std::vector<std::string> keys;
    // Where the value starts, counted from 1.
    int line = 0;

    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsString() const { return kind == Kind::String; }
    // A scalar: a string, a number or a boolean.
    bool IsScalar() const {
        return kind == Kind::String || kind == Kind::Number || kind == Kind::Bool;
    }
    // The member with that name (the last one when a name repeats), or nullptr.
    const HjsonValue* Find(std::string_view key) const;
};

// Thrown on a syntax error, with the line it was found on.
class HjsonError : public std::exception {
public:
    HjsonError(int line, std::string message) : line_(line), message_(std::move(message)) {}
    int Line() const { return line_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int line_;
    std::string message_;
};

// Reads one HJSON text. Throws HjsonError on a syntax error; nesting deeper than 100 levels is
// one (a file of card data never nests more than a few).
HjsonValue ParseHjson(std::string_view text);

} // namespace tallowmere
