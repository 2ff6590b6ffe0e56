// Several per-seat tables of the record keep the seats in an order of their own (N, S, E, W
// for the honour points and the shown-out marks; E, S, W, N for the void marks; ...), and a
// few per-suit tables keep spades, hearts, diamonds, clubs. These give the element of a seat
// (1..4 North, East, South, West) or a suit (1..4 spades, hearts, clubs, diamonds) in each
// order, and 0 for a seat or suit outside 1..4, which the callers test before writing. Then
// the side of a seat or a seat letter and the range tests of seats and suits, the one home of
// these small questions; last, the seats around the table from a seat.
#pragma once

#include "engine/core/types.h"

// Order North, South, East, West.
constexpr int seatIndexNSEW(Seat seat) {
    constexpr int kIndex[] = {0, 1, 3, 2, 4};
    return seat >= 1 && seat <= 4 ? kIndex[seat] : 0;
}

// Order North, East, West, South.
constexpr int seatIndexNEWS(Seat seat) {
    constexpr int kIndex[] = {0, 1, 2, 4, 3};
    return seat >= 1 && seat <= 4 ? kIndex[seat] : 0;
}

// Order North, South, West, East.
constexpr int seatIndexNSWE(Seat seat) {
    constexpr int kIndex[] = {0, 1, 4, 2, 3};
    return seat >= 1 && seat <= 4 ? kIndex[seat] : 0;
}

// Order East, South, West, North.
constexpr int seatIndexESWN(Seat seat) {
    constexpr int kIndex[] = {0, 4, 1, 2, 3};
    return seat >= 1 && seat <= 4 ? kIndex[seat] : 0;
}

// Suit order spades, hearts, diamonds, clubs.
constexpr int suitIndexSHDC(Suit suit) {
    constexpr int kIndex[] = {0, 1, 2, 4, 3};
    return suit >= 1 && suit <= 4 ? kIndex[suit] : 0;
}

// The side of a seat as sideValue numbers its elements: [1] East-West, [2] North-South.
constexpr int sideValueIndex(Seat seat) {
    if (seat == kNorth || seat == kSouth) return 2;
    if (seat == kEast || seat == kWest) return 1;
    return 0;
}

constexpr bool isNorthSouth(Seat seat) {
    return seat == kNorth || seat == kSouth;
}
constexpr bool isEastWest(Seat seat) {
    return seat == kEast || seat == kWest;
}
// The same for a seat's letter ('N', 'E', 'S', 'W').
constexpr bool isNorthSouthLetter(char letter) {
    return letter == 'N' || letter == 'S';
}
constexpr bool isEastWestLetter(char letter) {
    return letter == 'E' || letter == 'W';
}
constexpr bool inSeatRange(Seat seat) {
    return seat >= 1 && seat <= 4;
}
constexpr bool inSuitRange(Suit suit) {
    return suit >= 1 && suit <= 4;
}

// The seat `steps` places clockwise after a seat: 1 its left-hand opponent, 2 its partner, 3
// its right-hand opponent. kNoSeat for a seat outside 1..4.
constexpr Seat seatAfter(Seat seat, int steps) {
    return inSeatRange(seat) ? ((seat - 1 + steps) % 4 + 4) % 4 + 1 : kNoSeat;
}
constexpr Seat lhoOf(Seat seat) {
    return seatAfter(seat, 1);
}
constexpr Seat partnerOf(Seat seat) {
    return seatAfter(seat, 2);
}
constexpr Seat rhoOf(Seat seat) {
    return seatAfter(seat, 3);
}
