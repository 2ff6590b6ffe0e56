// A play position written hand by hand, for tables of the partnership questions: each seat's
// cards in play in deal order (spades.hearts.diamonds.clubs, "-" or "" for a void), the cards
// played of a suit, and the seat the questions are asked for, with the acting hand's and
// dummy's counts taken as before a decision.
//
//   setPlayContract(kSouth, kHearts);         // South declares in hearts; North is dummy
//   holdHand(kSouth, "AK5.QJ2.T98.7654");
//   holdHand(kNorth, "QJ4.AK3.-.AKQJT98");
//   askFor(kSouth);                           // curSeat, the acting seat and the counts
#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/auction_state.h"
#include "tests/support/holdings.h"

// The seat's cards in play, written as a hand in deal order: spades, hearts, diamonds, clubs.
inline void holdHand(Seat seat, std::string_view hand) {
    constexpr Suit kDealOrder[] = {kSpades, kHearts, kDiamonds, kClubs};
    std::size_t start = 0;
    for (Suit suit : kDealOrder) {
        const std::size_t dot = hand.find('.', start);
        std::string_view cards =
            hand.substr(start, dot == std::string_view::npos ? hand.npos : dot - start);
        if (cards == "-") cards = "";
        setHolding(seat, suit, cards);
        start = dot == std::string_view::npos ? hand.size() : dot + 1;
    }
}

// The seat becomes curSeat and the acting seat; the acting hand and dummy are counted, and
// the partnership's combined lengths are the two counts (as at the start of play).
inline void askFor(Seat seat) {
    AGlobal& g = sharedGlobal();
    actAsTestSeat(seat);
    g.curSeat = seat;
    recountActingHand();
    refreshDummySuitCounts();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.ourSuitLengths[suit] = g.actingHeldCounts[suit] + g.dummyHeldCounts[suit];
    }
}
