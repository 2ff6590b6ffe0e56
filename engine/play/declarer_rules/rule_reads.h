// The short readers the declaring side's rules are written in: the seat's and partner's k-th card
// of a suit, the dealt hand's, and what has been played or placed in a suit.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/types.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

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

}  // namespace declarer_reads
