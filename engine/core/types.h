// Basic types of the engine: card records, seats, suits, strains and the 1-based tables
// that every part of the game record is built from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A fixed table indexed from 1, as bridge counts seats, suits, slots and tricks.
// Index 0 exists and is never used as data, so Table1<T, 13> holds slots 1..13.
// The test build checks every index (_GLIBCXX_ASSERTIONS).
template <class T, std::size_t N>
using Table1 = std::array<T, N + 1>;

// One byte used as a flag or option switch: 0 off, 1 on, any nonzero reads as on.
using Flag = std::uint8_t;

// A card: rank 1..13 (the two up to the ace), suit 1..4 (spades, hearts, clubs, diamonds),
// a third value carried with the card and not interpreted, and the seat that played or holds
// it (1..4 North, East, South, West; 0 none). A rank of 0 marks an empty slot.
struct TheDeckRec {
    std::int32_t rank = 0;
    std::int32_t suit = 0;
    std::int32_t third = 0;
    std::int32_t seat = 0;

    friend bool operator==(const TheDeckRec&, const TheDeckRec&) = default;
};

// Seats: play runs clockwise North, East, South, West. The user is South.
using Seat = std::int32_t;
constexpr Seat kNoSeat = 0;
constexpr Seat kNorth = 1;
constexpr Seat kEast = 2;
constexpr Seat kSouth = 3;
constexpr Seat kWest = 4;

// Sides, as the per-side tables number them (handWinnerSide, sideFlagE and the like).
constexpr std::int32_t kNorthSouth = 1;
constexpr std::int32_t kEastWest = 2;

// Suits in the engine's order; 0 is no suit (and notrump in trumpSuit).
using Suit = std::int32_t;
constexpr Suit kNoSuit = 0;
constexpr Suit kSpades = 1;
constexpr Suit kHearts = 2;
constexpr Suit kClubs = 3;
constexpr Suit kDiamonds = 4;

// Ranks: 1 is the two, 9 the ten, 13 the ace; 0 an empty slot.
using Rank = std::int32_t;
constexpr Rank kNoCard = 0;
constexpr Rank kTwo = 1;
constexpr Rank kSeven = 6;
constexpr Rank kEight = 7;
constexpr Rank kNine = 8;
constexpr Rank kTen = 9;
constexpr Rank kJack = 10;
constexpr Rank kQueen = 11;
constexpr Rank kKing = 12;
constexpr Rank kAce = 13;

// Strains are letters; the index of a suit letter equals its Suit number, notrump is 0.
// In character order 'b' < 'c' < 'd' < 'h' < 's' < 't', which is bridge rank order.
constexpr char kNotrumpLetter = 't';
constexpr char kSpadeLetter = 's';
constexpr char kHeartLetter = 'h';
constexpr char kClubLetter = 'c';
constexpr char kDiamondLetter = 'd';
constexpr char kNoStrain = 'b';       // no strain
constexpr char kPassMark = 'p';       // strain of a pass in the call being entered
constexpr char kUnset = ' ';          // an unset character of a call record
constexpr char kNoLevel = '0';        // level of a pass, or before any bid
constexpr char kDoubledMark = 'D';    // third character of a doubled call
constexpr char kRedoubledMark = 'Z';  // third character of a redoubled call

// Positions in the trick: 1 is the card led; 5 once the trick is complete.
using TrickPosition = std::int32_t;

// A call record: three characters, 1-based, so that part numbers index it directly:
// [kCallLevel] the level '1'..'7' ('0' a pass), [kCallStrain] the strain letter
// ('b' none), [kCallLetter] the caller's seat letter ('D' or 'Z' once doubled or
// redoubled in the current call). ' ' is unset; element 0 is not used.
using CallChars = Table1<char, 3>;
constexpr std::size_t kCallLevel = 1;
constexpr std::size_t kCallStrain = 2;
constexpr std::size_t kCallLetter = 3;

// One call of the auction history: a level digit and a strain letter for a bid ("1c" to
// "7t"), "P" for a pass, "Db" for a double, "RD" for a redouble.
using CallString = std::string;

// Common table shapes.
template <class T>
using PerSeat = Table1<T, 4>;  // seats 1..4 (the member says when the order is not N, E, S, W)
template <class T>
using PerSuit = Table1<T, 4>;  // suits 1..4 (the member says when the order is not S, H, C, D)
template <class T>
using SeatSuitTable = Table1<Table1<T, 4>, 4>;  // [seat block 1..4][suit 1..4]

using DealTable = Table1<Table1<TheDeckRec, 13>, 4>;      // [seat 1..4][slot 1..13]
using SuitSlotTable = Table1<Table1<TheDeckRec, 13>, 4>;  // [suit 1..4][slot 1..13]
using HandTable = Table1<SuitSlotTable, 4>;               // [seat 1..4][suit 1..4][slot 1..13]
using SeatSuitCards = Table1<Table1<Table1<TheDeckRec, 3>, 4>, 4>;  // [seat][suit][card 1..3]
