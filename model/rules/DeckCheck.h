// The deck check: one deck against eight tournament formats in five blocks at once. Every
// problem found is a finding of the check, never an exception; no check changes the deck.
#pragma once

#include "CollectionNeeds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TDeckList;
struct TCustomFormatState;

// One card finding; what the count means depends on the list holding it (the line's quantity
// for a forbidden card, the allowed maximum for excess copies, the number missing from the
// collection for a missing card).
struct TCheckResultItem {
    const TCardInfoItem* Card = nullptr;
    int Count = 0;
};

class TCheckResultList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range on a bad index.
    const TCheckResultItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void Add(std::unique_ptr<TCheckResultItem> item) { items_.push_back(std::move(item)); }
    void Add(const TCardInfoItem* card, int count) {
        Add(std::make_unique<TCheckResultItem>(TCheckResultItem{card, count}));
    }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TCheckResultItem>> items_;
};

// The eight formats, in the order of the grid's rows.
enum class TCheckKind : std::uint8_t {
    Block = 1,
    Draft = 2,
    Open = 3,
    Standard = 4,
    Expanded = 5,
    Highlander = 6,
    CultureShock = 7,
    CustomFormat = 8,
};
inline constexpr int kCheckKindCount = 8;
inline constexpr int kCheckBlockCount = 5;
inline constexpr int kCheckCount = kCheckKindCount * kCheckBlockCount;
// Copy limit of the formats without one.
inline constexpr int kNoCopyLimit = 99999999;

inline constexpr int kResultCorrect = 0;
inline constexpr int kResultWarnings = 1;
inline constexpr int kResultErrors = 2;

class TCustomCheckItem {
public:
    virtual ~TCustomCheckItem() = default;
    TCustomCheckItem(const TCustomCheckItem&) = delete;
    TCustomCheckItem& operator=(const TCustomCheckItem&) = delete;

    // Whether the deck holds no more copies of the card's title than the format allows;
    // `maximum` receives the limit that applied.
    virtual bool CheckCardQuantity(const TCardInfoItem& card, int& maximum) const;
    virtual bool IsCardAllowed(const TCardInfoItem& card) const;
    virtual void CheckDrawDeck();
    virtual void CheckSites();

    // Runs the check from scratch; the deck is only read, and only until the next run.
    void Check(const TDeckList& deck, bool ignoreWarnings, bool sitesInternalOnly,
               bool checkAvailability);
    // 2 with any error, site error or card finding; else 1 with any warning; else 0.
    int ResultLevel() const;

    TCheckKind Kind() const { return kind_; }
    // 1..5 for the grid's columns, 0 for the custom format.
    int BlockIndex() const { return blockIndex_; }
    // 1..5 for a block index of 1..5, -1 for 0.
    int BlockNumber() const { return blockIndex_ == 0 ? -1 : blockIndex_; }
    virtual int MinimumDrawDeck() const { return kind_ == TCheckKind::Draft ? 40 : 60; }
    // The kind's copy limit per title group.
    virtual int MaxCopies() const;

    bool IgnoreWarnings() const { return ignoreWarnings_; }
    bool SitesInternalOnly() const { return sitesInternalOnly_; }
    bool CheckAvailability() const { return checkAvailability_; }

    const std::vector<std::string>& Warnings() const { return warnings_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& SiteErrors() const { return siteErrors_; }
    const TCheckResultList& ForbiddenCards() const { return forbiddenCards_; }
    const TCheckResultList& ExcessCopies() const { return excessCopies_; }
    const TCheckResultList& MissingCards() const { return missingCards_; }
    int FreePeoplesCount() const { return freePeoplesCount_; }
    int ShadowCount() const { return shadowCount_; }

protected:
    TCustomCheckItem(int blockIndex, TCheckKind kind);

    // The checked deck; only valid during and after a Check.
    const TDeckList& Deck() const { return *deck_; }
    // Copies of the card's title group in the ring-bearer and the draw deck.
    int TitleGroupCopies(const TCardInfoItem& card) const;

    std::vector<std::string> warnings_;
    std::vector<std::string> errors_;
    std::vector<std::string> siteErrors_;
    TCheckResultList forbiddenCards_;
    TCheckResultList excessCopies_;
    TCheckResultList missingCards_;
    // What the deck needs from the collection, the one count the want lists read too.
    TDeckNeeds needs_;
    // A missing card once, however many parts of the deck use it.
    void AddMissing(const TCardInfoItem* card);

private:
    void CheckAdventureCard(const TCardInfoItem* card, int undefinedText, int refusedText);
    void CheckDrawDeckLines();

    const TDeckList* deck_ = nullptr;
    bool ignoreWarnings_ = false;
    bool sitesInternalOnly_ = false;
    bool checkAvailability_ = false;
    TCheckKind kind_;
    int blockIndex_;
    int freePeoplesCount_ = 0;
    int shadowCount_ = 0;
};

class TBlockCheckItem : public TCustomCheckItem {
public:
    explicit TBlockCheckItem(int blockIndex) : TCustomCheckItem(blockIndex, TCheckKind::Block) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class TDraftCheckItem : public TCustomCheckItem {
public:
    explicit TDraftCheckItem(int blockIndex) : TCustomCheckItem(blockIndex, TCheckKind::Draft) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class TOpenCheckItem : public TCustomCheckItem {
public:
    explicit TOpenCheckItem(int blockIndex) : TCustomCheckItem(blockIndex, TCheckKind::Open) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class TStandardCheckItem : public TCustomCheckItem {
public:
    explicit TStandardCheckItem(int blockIndex)
        : TCustomCheckItem(blockIndex, TCheckKind::Standard) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class TExpandedCheckItem : public TCustomCheckItem {
public:
    explicit TExpandedCheckItem(int blockIndex)
        : TCustomCheckItem(blockIndex, TCheckKind::Expanded) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class THighlanderCheckItem : public TCustomCheckItem {
public:
    explicit THighlanderCheckItem(int blockIndex)
        : TCustomCheckItem(blockIndex, TCheckKind::Highlander) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
};

class TCultureShockCheckItem : public TCustomCheckItem {
public:
    explicit TCultureShockCheckItem(int blockIndex)
        : TCustomCheckItem(blockIndex, TCheckKind::CultureShock) {}
    bool IsCardAllowed(const TCardInfoItem& card) const override;
    void CheckDrawDeck() override;
};

// Reads the per-title maximum from the custom format state at every check, so a format
// loaded while the list exists applies at the next run.
class TCustomFormatCheckItem : public TCustomCheckItem {
public:
    TCustomFormatCheckItem(int blockIndex, const TCustomFormatState& format)
        : TCustomCheckItem(blockIndex, TCheckKind::CustomFormat), format_(format) {}
    bool CheckCardQuantity(const TCardInfoItem& card, int& maximum) const override;
    bool IsCardAllowed(const TCardInfoItem& card) const override;
    int MaxCopies() const override;
    int MinimumDrawDeck() const override;
    // The common site rules, then the format's site path.
    void CheckSites() override;

private:
    const TCustomFormatState& format_;
};

// The 40 checks of the grid, column by column: for blocks 1..5, the eight formats in row
// order, the custom format last with block index 0. The custom format state must outlive
// the list.
class TCheckList {
public:
    explicit TCheckList(const TCustomFormatState& customFormat);

    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range on a bad index.
    TCustomCheckItem& Items(int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const TCustomCheckItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    // The check of grid column 1..5 and row 1..8.
    const TCustomCheckItem& Cell(int column, int row) const {
        return Items(CheckIndex(column, row));
    }
    static int CheckIndex(int column, int row) {
        return (column - 1) * kCheckKindCount + (row - 1);
    }

    // Runs every check in list order with the same options.
    void CheckAll(const TDeckList& deck, bool ignoreWarnings, bool sitesInternalOnly,
                  bool checkAvailability);

private:
    std::vector<std::unique_ptr<TCustomCheckItem>> items_;
};

} // namespace tallowmere
