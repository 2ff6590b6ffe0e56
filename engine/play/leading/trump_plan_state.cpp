/*
 * Thin wrappers that give the trump plan's rules one yes-or-no form over the shared card choosers.
 */
#include "engine/play/leading/trump_plan_state.h"

#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_winners.h"

namespace trump_plan {

bool topTrump() {
    return resumeFromLeader(true);
}

bool lowestTrump() {
    return chooseSuitForSeat(true) != 0;
}

bool chooserTrump() {
    return chooseLowestOrTopInSuit() != 0;
}

// commitPlayDecision is handed only the decided flag, so the suit has to be in chosenSuit before
// the call.
bool commitSuit(TrumpPlan& t, Suit suit) {
    sharedGlobal().chosenSuit = suit;
    commitPlayDecision(t.decided);
    return true;
}

bool bothTops() {
    return bothTopsOverOpponents();
}

bool overDummy() {
    return lowestCardOverDummyTop(true);
}

bool reachingWinner() {
    return lowestCardReachingWinner(true);
}

}  // namespace trump_plan
