// A position of the play written straight into the record, for tables of cases that set it up
// card by card: the contract, and holdings of one suit, "AK5" the ace, king and five, highest
// first; "" a void.
//
//   setPlayContract(kNorth, kHearts);  // North declares in hearts, South is dummy
//   setHolding(kSouth, kSpades, "KJ4");
//   setPlayed(kSpades, "AQ");
#pragma once

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

// Trumps (kNoSuit for notrump): trumpSuit, and trumpContract on for a suit.
inline void setTrumps(Suit trumps) {
    AGlobal& g = sharedGlobal();
    g.trumpSuit = trumps;
    g.trumpContract = trumps != kNoSuit ? 1 : 0;
}

// The contract: declarer, dummy (declarer's partner, dummyLetter) and trumps.
inline void setPlayContract(Seat declarer, Suit trumps) {
    AGlobal& g = sharedGlobal();
    g.contractDeclarer = declarer;
    g.dummyLetter = seatLetter(partnerOf(declarer));
    setTrumps(trumps);
}

// The slots of a suit holding the ranks written, highest first (letters 2..9, T, J, Q, K, A).
inline Table1<TheDeckRec, 13> suitSlots(Suit suit, std::string_view ranks, Seat seat = kNoSeat) {
    constexpr std::string_view kRanks = "?23456789TJQKA";
    Table1<TheDeckRec, 13> slots{};
    int slot = 1;
    for (char ch : ranks) {
        const std::size_t rank = kRanks.find(ch);
        if (rank == std::string_view::npos || rank == 0 || slot > 13) continue;
        slots[slot].rank = static_cast<Rank>(rank);
        slots[slot].suit = suit;
        slots[slot].seat = seat;
        ++slot;
    }
    return slots;
}

// A seat's cards of a suit in play (handCards).
inline void setHolding(Seat seat, Suit suit, std::string_view ranks) {
    sharedGlobal().handCards[seat][suit] = suitSlots(suit, ranks, seat);
}

// A seat's cards in play written as one hand of PBN deal notation: spades, hearts, diamonds
// and clubs, separated by dots ("K.Q.." the spade king and the heart queen).
inline void setHandPbn(Seat seat, std::string_view hand) {
    // PBN lists spades, hearts, diamonds, clubs; the engine numbers clubs 3, diamonds 4.
    constexpr Suit kPbnOrder[4] = {kSpades, kHearts, kDiamonds, kClubs};
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = hand.find('.', start);
        setHolding(seat, kPbnOrder[part],
                   hand.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

// The cards of a suit already played (suitCardsOut).
inline void setPlayed(Suit suit, std::string_view ranks) {
    sharedGlobal().suitCardsOut[suit] = suitSlots(suit, ranks);
}

// The hand under evaluation's cards of a suit (workHand).
inline void setWorkHolding(Suit suit, std::string_view ranks) {
    sharedGlobal().workHand[suit] = suitSlots(suit, ranks);
}
