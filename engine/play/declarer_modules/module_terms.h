// The terms the declaring side's lead modules share: the card actions their rules end with
// (the top card, the lowest card, the card the chooser picks) and a few counts of the two
// hands of the partnership that the rules ask again and again. The seat is curSeat, partner
// its partner; nothing here moves curSeat.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/support/holding_reads.h"

namespace declarer_modules {

// The values the module reads once on entry.
struct ModuleEntry {
    Seat partner = 0;
    Suit trumps = 0;
    Suit winnerSuit = 0;  // the suit of the card that won the last trick
    std::int32_t tricks = 0;
    bool trumpsAccounted = false;
};

// Exactly n cards of the suit have been played.
inline bool playedExactly(Suit suit, int n) {
    return playedRank(suit, n) != kNoCard && playedRank(suit, n + 1) == kNoCard;
}

// The contract is below slam (five-level or lower).
inline bool belowSlam() {
    return sharedGlobal().callLevel <= '5';
}
// A suit 1..4 other than trumps.
inline bool isSideSuit(Suit suit) {
    return inSuitRange(suit) && suit != sharedGlobal().trumpSuit;
}

// Reads the entry values and sets curSuit to the last trick's suit.
ModuleEntry readModuleEntry();

// The card actions the rules end with: the top card, the lowest card, the card the chooser
// picks (declarer_card's, on the caller's decided flag).
using declarer_card::playByChooser;
using declarer_card::playLowest;
using declarer_card::playTop;
// The contract is a slam.
using declarer_card::slamLevel;
// The seat's card k of the suit (1 its top card): chosenSuit and chosenCardIndex, decided.
// Not decided when the seat holds fewer than k cards of the suit.
bool playCardAt(Suit suit, int k, Flag& decided);

// The cards of the suit the seat and partner hold together plus the cards of it played.
int sideAndPlayed(Suit suit);
// The seat's (partner's with usePartner) one side suit when it holds trumps and cards in
// exactly one side suit; 0 otherwise. Nothing is written.
Suit onlySideSuitOf(bool usePartner);
// Partner holds the master of some side suit. Nothing is written.
bool partnerHoldsAnySideMaster();
// The seat's lowest card of a suit, and partner's; kNoCard for a void.
Rank seatLowestIn(Suit suit);
Rank partnerLowestIn(Suit suit);
// The seat's lowest trump is below partner's top trump.
bool seatLowTrumpUnderPartnerTop();
// The seat holds cards in exactly two suits. Nothing is written.
bool seatHoldsExactlyTwoSuits();
// The seat is dummy (declarer is isCurrentSeatDeclarer).
bool seatIsDummy();
// The seat holds cards in exactly two suits (the pair in first and second, 0 otherwise); and
// those two are trumps and one side suit.
bool seatHoldsTwoSuits(Suit& first, Suit& second);
bool seatHoldsTrumpsAndOneSuit();
// The seat holds cards in exactly n side suits.
bool seatHoldsSideSuits(int n);
// Tests on chosenSuit asked of another suit (chosenSuit is put back): the side's honours all
// win there; the side holds its top cards.
bool honoursAllWinIn(Suit suit);
bool ourSideHoldsTopCardsOf(Suit suit);
// The seat's lowest trump: the trump suit at the slot of the seat's own trump length, so dummy
// on play leads its own lowest trump whatever declarer's counts say; not decided when the seat
// holds no trump.
bool playLowestTrump(Suit trumps, Flag& decided);
// Notes the suit as the side's plan for the seat (playRuleFlagB cleared) and as the
// remembered chosen suit.
void planSuitForSeat(Suit suit);
// Neither the ace nor the king of trumps is accounted for.
bool topTrumpsOut(Suit t);
// The side plans a trump suit and it is safe to draw (trumpSafetyFlag).
bool plannedAndSafe();
// The seat holds a trump; partner holds a trump.
using declarer_card::partnerHoldsTrump;
using declarer_card::seatHoldsTrump;

}  // namespace declarer_modules
