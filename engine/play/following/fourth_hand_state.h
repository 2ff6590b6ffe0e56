// What every fourth-hand rule group reads, fixed when the rule set starts, and the exits the
// groups share. Internal to the fourth-hand rule set.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"

struct FourthHand {
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;  // 0 in notrump
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    int tricks = 0;  // completed tricks
    bool defender = false;
    bool declarer = false;  // on the declaring side and not dummy
    bool accounted = false;
    char level = '0';
    Suit longest = kNoSuit;  // the seat's longest suit as dealt, 0 on a tie
    bool planned = false;    // the side planned the suit led
    // The side's marked honour suit and the seat it is marked for (describePlayHand).
    Suit flaggedSuit = kNoSuit;
    char flaggedSeat = '0';
    Suit lastSide = kNoSuit;  // currentSideLastSuit
    int lenWD = 0;            // the suit led with dummy (lengthWithDummy)
    Suit cls = kNoSuit;       // countedLongestSuit

    bool partnerWinning() const { return sharedGlobal().trickWinningCard.seat == partner; }
    bool trumpContract() const { return sharedGlobal().trumpContract && inSuitRange(trumps); }
    // The seat's lowest trump, and whether it is below partner's top trump.
    Rank lowTrump() const { return seatRankIn(trumps, seatLengthIn(trumps)); }
    bool lowTrumpBelowPartner() const { return lowTrump() < partnerRankIn(trumps, 1); }
};

// Exit "lowest of suit X": ends the rule set, decided only when the seat holds a card of X.
inline bool fourthHandLowestOf(PlayContext& ctx, Suit suit) {
    sharedGlobal().curSuit = suit;
    if (selectLowestInSuit() != 0) ctx.decided = 1;
    return true;
}

// Exit "index k of suit X": ends the rule set with the seat's k-th card of X. The exit is
// meant to decide always, but it decides only when the seat holds that card: a slot past the
// seat's last card of X is no card at all, and playing it would name a card the seat does not
// hold. The rule set then ends undecided and the driver completes the card, as it does when a
// rule's lowest card of a suit finds none.
inline bool fourthHandIndexOf(PlayContext& ctx, Suit suit, int index) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = index;
    if (seatRankIn(suit, index) != kNoCard) ctx.decided = 1;
    return true;
}

// Exit "record": the card at the given slot becomes the card winning the trick.
inline bool fourthHandRecord(PlayContext& ctx, Suit suit, int index) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = index;
    ctx.decided = 1;
    recordCardToPlay();
    return true;
}
