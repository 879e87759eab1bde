// The filters that search texts: the title filters of the quick filter edits and the game text
// filter of the advanced filters window.
//
// Title filters compare search keys: upper case with the accents folded ("eowyn" finds
// "Éowyn", "oe" finds "Œ"). The card's key folds its title when the catalogue is loaded but
// keeps its subtitle as printed, so the filters fold the card's key again as they read it:
// an accented word of a subtitle is then found the same way as one of a title.
// The game text search ignores case but not accents.
#pragma once

#include "CardFilters.h"

#include <string>
#include <string_view>

namespace tallowmere {

// Upper case of a Windows-1252 letter as the system's upper-casing gives it: a-z, the accented
// small letters 0xE0..0xFE (but not ÷), š, œ, ž and ÿ. ß and µ have no capital and stay.
char UpperCp1252(char c);
std::string UpperCp1252(std::string_view text);

// The search key of a text, upper-cased wherever the key left a small letter (ø, þ).
std::string FoldedSearchKey(std::string_view text);

// The card's title search key in the language begins with the search key of the text (the
// text is not trimmed: a trailing space is part of it).
class TCardFilterTitleStart : public TCustomCardFilter {
public:
    TCardFilterTitleStart(std::string_view text, bool french);
    bool Accepts(const TCardInfoItem& card) const override;

private:
    std::string key_;
    bool french_;
};

// The search key of the text occurs anywhere in the card's title search key, subtitle
// included.
class TCardFilterTitleMiddle : public TCustomCardFilter {
public:
    TCardFilterTitleMiddle(std::string_view text, bool french);
    bool Accepts(const TCardInfoItem& card) const override;

private:
    std::string key_;
    bool french_;
    mutable std::string scratch_; // reused between cards: one refresh allocates once
};

// The upper-cased text occurs in the upper-cased plain text of the card's game text in the
// language.
class TCardFilterGameText : public TCustomCardFilter {
public:
    TCardFilterGameText(std::string_view text, bool french);
    bool Accepts(const TCardInfoItem& card) const override;

private:
    std::string text_;
    bool french_;
};

} // namespace tallowmere
