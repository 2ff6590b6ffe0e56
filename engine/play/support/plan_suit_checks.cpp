#include "engine/play/support/plan_suit_checks.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

namespace {

// The plan memo names the seat, is flagged, and the seat holds its suit.
bool memoForSeat(const PlanMemo& memo) {
    return memo.seat == sharedGlobal().curSeat && memo.flag && seatLengthIn(memo.suit) > 0;
}

}  // namespace

bool establishSuitReadyWithMaster(std::int32_t suitA, std::int32_t suitB) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.establishSuit;
    // 1. One suit is the suit being established, and the seat holds the master of the other.
    if (!inSuitRange(w)) return false;
    if (suitA != w) {
        if (suitB != w || !holdsMasterInSuit(suitA)) return false;
    } else if (!holdsMasterInSuit(suitB)) {
        return false;
    }
    // 2. It is the hand's longest suit, six cards or more.
    CurSuitGuard guard;
    g.curSuit = w;
    if (longestSuit() != w || longestSuitLength() <= 5) return false;
    // 3. Partner short in it, the two top cards touching.
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    if (partnerLength() > 1 || !(s1 == p1 + 1 || p1 == s1 + 1)) return false;
    // 4. The side's top cards, with few cards out or the top three dealt to the side.
    if (!ourSideHoldsTopCards(false)) return false;
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) > 10 ||
        ourSideDealtTopHonours(w, false)) {
        g.chosenSuit = w;
        return true;
    }
    return false;
}

bool chooseSuitFromPlanMemo() {
    AGlobal& g = sharedGlobal();
    if (memoForSeat(g.planMemoB)) {
        g.chosenSuit = g.planMemoB.suit;
    } else if (memoForSeat(g.planMemoA)) {
        g.chosenSuit = g.planMemoA.suit;
    } else {
        return false;
    }
    if (!ourSideHoldsTopCards(true)) return false;
    return !partnerHonoursAllWinChosen();
}

bool cashEstablishSuitMaster() {
    AGlobal& g = sharedGlobal();
    const Suit w = g.establishSuit;
    if (!inSuitRange(w)) return false;
    bool ready = false;
    {
        CurSuitGuard guard;
        g.curSuit = w;
        ready = seatLength() <= 2 && holdsMasterCard() &&
                sideLengthInCurrentSuit() + playedCountInSuit(false) >= 10 && nextCardIsSafe() &&
                countHighCards(true, false) && findSuitToCashOrEstablish(false);
    }
    if (!ready) return false;
    g.chosenSuit = w;
    return true;
}

bool leadPlanSuitIfPlanned() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    g.curSuit = g.leadPlanSuit;
    if (planSuitFromFlags(0)) {
        g.chosenSuit = g.curSuit;
        return true;
    }
    if (partnerAceTenaceTest()) {
        g.chosenSuit = g.leadPlanSuit;
        return true;
    }
    return false;
}

bool partnerLeadPlanSuitIfPlanned() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    g.curSeat = partnerOf(seat);
    const bool answer = leadPlanSuitIfPlanned();
    g.curSeat = seat;
    return answer;
}

bool chosenSuitHoldsTenace() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    // 1. A suit, and the opponents could set us with one more trick.
    if (c < 1 || !inSuitRange(c)) return false;
    if (!opponentsWouldSetWith(1, false)) return false;
    CurSuitGuard guard;
    g.curSuit = c;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank p1 = partnerRank(1);
    const int cards = sideLengthInCurrentSuit() + playedCountInSuit(false);
    // 2. A tenace over partner's low cards with the card between out.
    if (s1 == s2 + 2 && p1 < s2 && partnerRank(2) != kNoCard && !isRankAccountedFor(s1 - 1)) {
        return cards < 12;
    }
    // 3. Without the side's top cards: no.
    if (!ourSideHoldsTopCards(false)) return false;
    // 4. A tenace over partner's equivalent top card: lead through while the right-hand
    // opponent has not shown the suit.
    if (partnerRank(2) != kNoCard && isEquivalentUp(p1, s1) && seatRank(3) != kNoCard &&
        !isRankAccountedFor(s1 - 1) && s1 == s2 + 2) {
        if (cards > 11) return false;
        return !rhoSuitMark();
    }
    // 5. Otherwise no.
    return false;
}
