#include "engine/play/notrump/suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/core/suit_plans.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

bool plannedSuitWithDealtTopHonours(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    return sidePlannedCurrentSuit() && ourSideDealtTopHonours(suit, false);
}

bool seatQueenSecondPartnerNineSecond() {
    return seatRank(2) == kQueen && seatLength() >= 3 && partnerRank(2) == kNine &&
           partnerLength() >= 5 && !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack);
}

bool preferLongerMarkedSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (suit == g.chosenSuit || !g.bestSuitMarks[suitIndexSHDC(suit)]) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top == kNoCard || top == kAce || partnerRankIn(suit, 1) == kAce) continue;
        // Only the first qualifying suit is judged.
        const std::int32_t longer = sideLengthInSuit(suit);
        const std::int32_t current = sideLengthInSuit(g.chosenSuit);
        if (longer <= current) return false;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
