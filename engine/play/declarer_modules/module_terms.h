// The terms the declaring side's lead modules share: the card actions their rules end with
// (the top card, the lowest card, the card the chooser picks) and a few counts of the two
// hands of the partnership that the rules ask again and again. The seat is curSeat, partner
// its partner; nothing here moves curSeat.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/types.h"

namespace declarer_modules {

// The values the module reads once on entry.
struct ModuleEntry {
    Seat partner = 0;
    Suit trumps = 0;
    Suit winnerSuit = 0;  // the suit of the card that won the last trick
    std::int32_t tricks = 0;
    bool trumpsAccounted = false;
};

// No card of the suit has been played.
inline bool untouched(Suit suit) {
    return playedRank(suit, 1) == kNoCard;
}
// Exactly n cards of the suit have been played.
inline bool playedExactly(Suit suit, int n) {
    return playedRank(suit, n) != kNoCard && playedRank(suit, n + 1) == kNoCard;
}

// Reads the entry values and sets curSuit to the last trick's suit.
ModuleEntry readModuleEntry();

// The seat plays its top card of the suit (chosenSuit := suit). Not decided when it holds no
// card of the suit: a card from a void would not be legal.
bool playTop(Suit suit, Flag& decided);
// The seat plays its lowest card of the suit (chosenSuit and curSuit := suit); not decided
// when it holds none.
bool playLowest(Suit suit, Flag& decided);
// The card chooseLowestOrTopInSuit picks in the suit (curSuit := suit); not decided when the
// seat holds none.
bool playPicked(Suit suit, Flag& decided);

// The cards of the suit the seat and partner hold together plus the cards of it played.
int sideAndPlayed(Suit suit);
// The seat's (partner's with usePartner) one side suit when it holds trumps and cards in
// exactly one side suit; 0 otherwise. Nothing is written.
Suit onlySideSuitOf(bool usePartner);
// Partner holds the master of some side suit. Nothing is written.
bool partnerHoldsAnySideMaster();
// The seat holds a trump; partner holds a trump.
bool seatHoldsTrump();
bool partnerHoldsTrump();

}  // namespace declarer_modules
