#include "engine/play/declarer_rules/early_plan_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

bool planPartnerQueenThirdSuit() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit f = g.playMemoF;
    if (!inSuitRange(t) || !inSuitRange(f) || !inSeatRange(g.curSeat)) return false;
    const bool fourTrumpsPlayed = playedRank(t, 4) != kNoCard && playedRank(t, 5) == kNoCard;
    if (countHighTrumpsWithPartner() != 5 || !fourTrumpsPlayed || highestPlayed(t) <= kEight ||
        seatRankIn(t, 2) <= kNine || partnerRankIn(t, 5) == kNoCard) {
        return false;
    }
    if (partnerLengthIn(f) != 3 || partnerRankIn(f, 3) != kQueen || seatRankIn(f, 3) != kNine) {
        return false;
    }
    const Seat partner = partnerOf(g.curSeat);
    g.planSuit = f;
    g.planSeat = partner;
    g.cashPlan[1] = partner;
    g.cashPlan[2] = f;
    g.playRuleFlagB = 0;
    g.playRuleFlagA = 1;
    return true;
}

bool trumpHonoursOutPartnerEight() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t)) return false;
    CurSuitGuard keep;
    g.curSuit = t;
    return g.trumpFitLength >= 9 && !isRankAccountedFor(kAce) && !isRankAccountedFor(kKing) &&
           !isRankAccountedFor(kTen) && partnerRankIn(t, 4) == kEight;
}
