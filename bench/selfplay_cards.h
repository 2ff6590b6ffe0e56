// Small helpers the self-play driver and its checks share: seats, strains and cards as the
// report writes them. Seats around the table come from engine/core/seat_order.h.
#pragma once

#include <string>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace selfplay {

inline char seatChar(int seat) {
    return inSeatRange(seat) ? "?NESW"[seat] : '?';
}

// Strains in bridge order: clubs 1, diamonds 2, hearts 3, spades 4, notrump 5; 0 none.
inline int strainOrder(char strain) {
    switch (strain) {
        case 'c':
            return 1;
        case 'd':
            return 2;
        case 'h':
            return 3;
        case 's':
            return 4;
        case 't':
            return 5;
        default:
            return 0;
    }
}

inline bool isCard(const TheDeckRec& card) {
    return card.rank >= 1 && card.rank <= 13 && inSuitRange(card.suit);
}

// A card as the report writes it: suit letter, then rank ("SA", "HT", "D2"); "--" for none.
inline std::string cardText(const TheDeckRec& card) {
    if (!isCard(card)) return "--";
    return {"SHCD"[card.suit - 1], "23456789TJQKA"[card.rank - 1]};
}

}  // namespace selfplay
