// Saved hands: the six slots in which the user keeps deals to play again.
//
// A saved hand holds the four hands as dealt, the dealer and the vulnerability (and, written
// only, the slot's part scores). Reading a file goes in two steps: the file's values are read
// into a SavedHand (the shell's file codec), then savedHandFault() checks that the deal is
// one a table could have dealt; only a hand without fault is dealt into the record, so a
// damaged or hostile file never leaves the record half-written.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace ui_logic {

inline constexpr int kSavedHandSlots = 6;
inline constexpr int kSavedHandCards = 13;
// Longer names are not ours: a hostile file could hold megabytes of text.
inline constexpr std::size_t kSavedHandNameMaxLength = 1000;

struct SavedHandCard {
    long long rank = 0;  // 1 the two ... 13 the ace
    long long suit = 0;  // 1 spades, 2 hearts, 3 clubs, 4 diamonds
    long long seat = 0;  // the seat the card was dealt to (0 when the deal did not mark it)

    friend bool operator==(const SavedHandCard&, const SavedHandCard&) = default;
};

struct SavedHand {
    std::string name;
    long long dealer = 0;  // 1 North, 2 East, 3 South, 4 West
    bool vulEw = false;
    bool vulNs = false;
    long long focus = 0;  // the slot the file was saved in
    // Written only when that side's current game row stands at 99 or less.
    std::optional<long long> partScoreNs;
    std::optional<long long> partScoreEw;
    std::array<std::array<SavedHandCard, kSavedHandCards>, 4> hands{};  // [seat - 1][card - 1]

    friend bool operator==(const SavedHand&, const SavedHand&) = default;
};

// What is wrong with a saved hand read from a file, in words for the user; nothing when it is
// a whole deal: a dealer 1 to 4, 52 distinct cards with ranks 1 to 13 and suits 1 to 4,
// thirteen to each seat, each marked with its own seat (or unmarked), a slot 1 to 6.
std::optional<std::string> savedHandFault(const SavedHand& hand);

// The slot in focus made safe: a value outside 1 to 6 (a damaged setting) becomes 1.
int clampSavedHandFocus(long long slot);

// Saving the current deal into `slot` (1 to 6): the slot's part scores are set to 0, the
// current game rows' totals brought up to date, the slot becomes the one in focus, and the
// deal, dealer and vulnerability are read out under `name`.
SavedHand savedHandFromRecord(const std::string& name, int slot);

// Loading: deals a hand without fault (see savedHandFault) into the record from `slot`: the
// dealer, vulnerability and hands, the deck rebuilt to deal them again, the hands sorted, and
// the flags of a freshly dealt hand. A hand with a fault changes nothing and answers false.
bool dealSavedHandIntoRecord(const SavedHand& hand, int slot);

// The record's part of starting a loaded hand's auction: the deal is played without scoring,
// the first game's rows carry the slot's part scores, and the hands are valued.
void startSavedHandDeal();

// The typed opening lead of "Force Lead Card...": a rank (2 to 9, 10, J, Q, K, A) then a suit
// letter (C, D, H, S), upper case. Anything else is refused.
bool isForcedLeadText(const std::string& text);

}  // namespace ui_logic
