// The stages of the play of a planned suit, shared by the files that hold them: the values the
// cascade fixes on entry, the holding readers its rules are written in, and the stages' entry
// points in the order the cascade runs them.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"

namespace planned_suit {

// The values fixed on entry.
struct PlanState {
    Suit trumps = kNoSuit;
    bool trumpsLocated = false;  // every trump accounted for
    bool moreTrumps = false;     // we outnumber their trumps
    Seat partner = kNoSeat;
    bool declarer = false;            // the seat is declarer, not dummy
    int tricks = 0;                   // completed tricks
    Suit lastWinner = kNoSuit;        // the suit that won the last trick
    Suit partnerRuffed = kNoSuit;     // first suit held in which partner has ruffed
    Suit bothOpponentsOut = kNoSuit;  // first suit held that both opponents are out of
    Suit sideLastSuit = kNoSuit;      // the last suit our side played
    CallChars ourBid{};               // our side's last bid: level, strain, bidder letter
};

// Holdings: the seat's, partner's, the played cards' and the dealt hand's k-th card of a suit;
// the chosen suit.
using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::played;

inline Suit current() {
    return sharedGlobal().curSuit;
}
inline bool flagE() {
    return sharedGlobal().playRuleFlagE != 0;
}
inline bool flagB() {
    return sharedGlobal().playRuleFlagB != 0;
}
inline bool safe() {
    return sharedGlobal().trumpSafetyFlag != 0;
}
inline bool advanced() {
    return sharedGlobal().levelAdvanced != 0;
}
inline char level() {
    return sharedGlobal().callLevel;
}
inline int fit() {
    return sharedGlobal().trumpFitLength;
}
inline bool inRange(Rank r, Rank low, Rank high) {
    return r >= low && r <= high;
}

// The tops of the suit split between the hands: the seat's top card one above partner's, or
// two above with partner's next card touching and the card between them played.
bool splitTops(Suit c);
// Trumps held by both hands and played: at least this many accounted for.
int trumpsSeen();
// Partner's lowest trump.
Rank partnersLowestTrump(Suit trumps);

// The trump-plan block's stages after the first three. Each rule is tried while the decided
// flag is clear; a stage that ends without a decision hands over to the next.
// Stage 4: the suit of the last trick, the tops split between the hands, and the branch of the
// rules for our top cards, which ends the stage whatever it does.
void stageFour(const PlanState& st, Flag& decided);
// The rest of the top-cards branch of stage 4, ending in a trump lead that always decides.
void stageFourTopCards(const PlanState& st, Flag& decided);
// Stage 5: split top trumps, a ruff for partner, crossing to partner's trumps.
void stageFive(const PlanState& st, Flag& decided);
// The closing stage, run in every call.
void closingStage(const PlanState& st, Flag& decided);
// The late stage, first and second halves. The second answers false when the call returns at
// once, before the final stage.
void lateStage(const PlanState& st, Flag& decided);
bool lateStageSecond(const PlanState& st, Flag& decided);
// The final stage.
void finalStage(const PlanState& st, Flag& decided);

}  // namespace planned_suit
