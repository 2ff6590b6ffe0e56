// The short readers the declaring side's rules are written in: the seat's and partner's k-th card
// of a suit, the dealt hand's, what has been played or placed in a suit, the seat's lowest trump,
// the chosen suit, and the contract's level and margin.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/types.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"

namespace declarer_reads {

inline Rank own(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
inline Rank partners(Suit suit, int slot) {
    return partnerRankIn(suit, slot);
}
inline Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}
// The k-th highest card played of a suit.
inline Rank played(Suit suit, int k) {
    return playedRank(suit, k);
}
// The card of that rank has been played in the suit.
inline bool rankPlayed(Suit suit, Rank rank) {
    for (int k = 1; k <= 13 && playedRank(suit, k) != kNoCard; ++k) {
        if (playedRank(suit, k) == rank) return true;
    }
    return false;
}
inline bool nonePlayed(Suit suit) {
    return playedRank(suit, 1) == kNoCard;
}
inline bool playedAtLeast(Suit suit, int k) {
    return playedRank(suit, k) != kNoCard;
}
// A card of the cursor suit, or of the suit named, is placed (played or seen).
inline bool located(Rank rank) {
    return isRankAccountedFor(rank);
}
inline bool located(Suit suit, Rank rank) {
    return isRankAccountedForIn(suit, rank);
}

// The cards of the suit the two hands still hold plus those played.
inline int cardsSeen(Suit suit) {
    return seatLengthIn(suit) + partnerLengthIn(suit) + playedSlotCount(suit);
}
// The seat's lowest trump, at the slot of the seat's own trump count: while dummy is on play
// the acting hand's counts are declarer's, whose slot can lie past dummy's trumps or above its
// lowest one. No card when the seat holds no trump.
inline Rank ownLowestTrump(Suit trumps) {
    return own(trumps, seatLengthIn(trumps));
}
// Two ranks next to each other.
inline bool adjacent(Rank a, Rank b) {
    return a == b + 1 || b == a + 1;
}
// A suit other than trumps.
inline bool sideSuit(Suit suit, Suit trumps) {
    return inSuitRange(suit) && suit != trumps;
}

inline Suit chosen() {
    return sharedGlobal().chosenSuit;
}
// The contract's level: at most the one given, at most five, a small slam, below game.
inline bool levelAtMost(char level) {
    return sharedGlobal().callLevel <= level;
}
inline bool levelAtMostFive() {
    return levelAtMost('5');
}
inline bool smallSlam() {
    return sharedGlobal().callLevel == '6';
}
inline bool belowGame() {
    return !isGameContract();
}
// One more trick for the opponents sets the contract.
inline bool oneMoreSets() {
    return opponentsWouldSetWith(1, false);
}

}  // namespace declarer_reads
