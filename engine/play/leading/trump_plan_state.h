// The trump plan's working values and card actions, shared by its opening and main rules and
// its closing rules.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

// The values the trump plan reads once on entry.
struct TrumpPlan {
    explicit TrumpPlan(Flag& flag) : decided(flag) {}
    Flag& decided;
    Seat seat = 0;
    Seat partner = 0;
    Suit trumps = 0;
    bool declarer = false;
    bool accounted = false;  // every trump is played or held by the side
    std::int32_t tricks = 0;
    std::int32_t fit = 0;  // the declaring side's trump length as dealt
    bool aceKingQueen = false;

    Rank s(int k) const { return heldRank(seat, trumps, k); }
    Rank p(int k) const { return heldRank(partner, trumps, k); }
    Rank o(int k) const { return playedRank(trumps, k); }
    Rank w(int k) const {
        return inSuitRange(trumps) ? sharedGlobal().workHand[trumps][k].rank : 0;
    }
    bool advanced() const { return sharedGlobal().levelAdvanced != 0; }
    char level() const { return sharedGlobal().callLevel; }
    bool decide() const {
        decided = 1;
        return true;
    }
};

namespace trump_plan {

// The card actions: each writes its answer and says whether it found a card; the rule sets the
// decided flag.
bool topTrump();                           // the seat's top card of curSuit
bool lowestTrump();                        // the seat's lowest card of curSuit
bool chooserTrump();                       // the card chooser's card of curSuit
bool commitSuit(TrumpPlan& t, Suit suit);  // the top card of the suit, decided
bool bothTops();
bool overDummy();       // a trump over dummy's top trump
bool reachingWinner();  // a trump reaching the last trick's winning trump

}  // namespace trump_plan
