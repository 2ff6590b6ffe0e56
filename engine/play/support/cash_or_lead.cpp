#include "engine/play/support/cash_or_lead.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}

// The closing steps: the plan remembered, the second of two touching top cards played, and
// the decision made.
void closeWithPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    rememberPlanSuit();
    const Suit s = g.curSuit;
    if (S(s, 2) != kNoCard && isEquivalentUp(S(s, 1), S(s, 2))) g.chosenCardIndex = 2;
    decided = 1;
}

}  // namespace

void playCashOrLeadRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool drawn = trumpsAccountedFor();
    const Suit longSuit = chooseLongSuitToEstablish();
    const bool advanced = g.levelAdvanced != 0;

    // Rule 1. One more trick makes it and a side singleton is there to play: lead it.
    if (wouldMakeContractWith(1) && lastSuitWithTwoHonours() && chosenSuitShortnessTest() &&
        pickSideSingleton()) {
        commitPlayDecision(decided);
        return;
    }
    // Rule 2. Trumps drawn: a singleton winner to cross to partner, or to keep for a ruff.
    if (advanced && drawn && findSuitForRuffOrCrossing()) {
        commitPlayDecision(decided);
        return;
    }
    // Rule 3. Trumps drawn: lead low to partner's singleton beside our void.
    if (advanced && drawn && findVoidSuitPartnerSingleton() && S(g.chosenSuit, 1) != kNoCard &&
        (g.chosenSuit != g.trumpSuit || !findSuitToCashOrEstablish(true)) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        return;
    }
    // Rule 4. Cash a master in a suit partner is void in.
    if (advanced && (!drawn || g.chosenSuit != g.trumpSuit) && switchToMasterSuitPartnerVoid() &&
        (!drawn || g.chosenSuit != g.trumpSuit)) {
        commitPlayDecision(decided);
        return;
    }
    // Rule 5. Both hands down to a singleton: start the long suit, low when partner can win.
    if (advanced && inSuitRange(longSuit) && pickSuitBothSingletons() &&
        S(longSuit, 1) != kNoCard) {
        g.chosenSuit = longSuit;
        const std::int32_t n = heldCountOfCurrentSuit();
        if (S(longSuit, n) >= P(longSuit, 1) || !chooseLowestCardOfChosenSuit()) {
            commitPlayDecision(decided);
            return;
        }
        decided = 1;
        return;
    }
    // Rule 6. A planned doubleton honour: lead it from the hand that started the suit.
    if (sidePlannedCurrentSuit() && seatLength() <= 2 && seatRank(1) >= kQueen &&
        resumeFromLeader(true)) {
        closeWithPlan(decided);
        return;
    }
    // Rule 7. Slam unblock of our queen under partner's ace-ten.
    if (g.callLevel >= '6' && lengthWithDummy() >= 7 && !sidePlannedCurrentSuit() &&
        seatRank(1) == kQueen && partnerRank(1) == kAce && partnerRank(2) == kTen &&
        highestPlayed(g.curSuit) <= kNine && chooseLowestOrTopInSuit() != 0) {
        g.playMemoI = g.curSuit;
        closeWithPlan(decided);
        return;
    }
    const Suit s = g.curSuit;
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    // Rule 8. No one-gap tenace of partner's to lead towards.
    if (holdsMasterCard() || !ourSideHoldsTopCards(false) || p1 != p2 + 2 || !nextCardIsSafe() ||
        chooseLowestOrTopInSuit() == 0) {
        // Rule 8.1. After the first trick, our side-suit ace over partner's ten: set up
        // another suit first.
        if (completedTrickCount() == 1 && inSuitRange(s) && isSideSuit(s) && S(s, 1) == kAce &&
            P(s, 1) == kTen && countHighCards(true, false) && findSuitToCashOrEstablish(true) &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return;
        }
        // Rule 8.2. Cross to dummy's winners in another suit with a low card under them.
        if (g.playMemoSuitC > 0 && dummySeat() == partnerOf(g.curSeat) &&
            (drawn || !g.trumpContract) && seatLength() <= 1 && playedCountInSuit(false) < 2 &&
            ourSideHoldsTopCards(false) && isEquivalentUp(seatRank(1), partnerRank(3))) {
            const Suit k = findSuitWithMasterForPlay(s);
            if (inSuitRange(k) && P(k, 1) != kNoCard) {
                const std::int32_t t = dummyHeldCountOfSuit(s);
                if (P(k, t) < S(k, 1) && chooseSuitForSeat(true) != 0) {
                    decided = 1;
                    return;
                }
            }
        }
        // Rule 8.3. Play the suit from the leader. When the leader holds none of it (the
        // suit of a plan that seat has run out of), there is no card to play: the rule ends
        // undecided and the caller's rules go on, the plan forgotten as the closing steps
        // forget a suit the leader is short in.
        if (resumeFromLeader(true)) {
            closeWithPlan(decided);
        } else {
            rememberPlanSuit();
        }
        return;
    }
    // Rule 9. Partner's tenace over a missing honour (m is partner's second card).
    const Rank m = p2;
    const Rank s1 = seatRank(1);
    if (m == s1 + 1 && seatLength() <= 2) {
        // Rule 9.1. Our card just below partner's second: cash it first.
        g.playMemoI = s;
        g.chosenCardIndex = 1;
        closeWithPlan(decided);
        return;
    }
    if (g.callLevel >= '6' && m == kQueen && p1 == kAce && partnerRank(3) != kNoCard &&
        seatRank(2) == kNine && !isRankAccountedFor(kKing) && !isRankAccountedFor(kJack) &&
        !lhoSuitMark()) {
        // Rule 9.2. Slam finesse plan towards partner's ace-queen.
        g.chosenCardIndex = 1;
        g.playMemoI = s;
        g.playRuleFlagA = 1;
        g.suitChoiceFlags[1] = 1;
        g.chosenSuitMemo = s;
        closeWithPlan(decided);
        return;
    }
    if (g.callLevel == '6' && drawn && seatLength() == 2 && ourSideHoldsTopCards(false) &&
        isEquivalentUp(s1, partnerRank(3)) && !lacksMasterOutsideSuit(s, true) &&
        partnerHonoursAllWinChosen() && seatLengthIn(g.chosenSuit) <= 2 && lastOpponentBidByRho()) {
        // Rule 9.3. Six-level endplay through the opponents' suit.
        const Suit theirs = strainIndex(theirHighestSuitBid());
        const Suit plan = g.planSuitCount;
        if (theirs == plan && inSuitRange(theirs) && S(theirs, 1) != kNoCard &&
            P(theirs, 1) != kNoCard && !holdsMasterInSuit(theirs) && !partnerHoldsMasterIn(plan)) {
            commitPlayDecision(decided);
            g.suitChoiceFlags[1] = 1;
            g.chosenSuitMemo = g.chosenSuit;
            g.playMemoL = s;
            g.planSuit = plan;
            g.planSeat = g.curSeat;
            return;
        }
    }
    // Rule 9.4. Lead the top card when our cards are as good as partner's tenace.
    const bool equalToTenace =
        (seatLength() >= 2 && ourSideHoldsTopCards(false) && isEquivalentUp(s1, partnerRank(3))) ||
        (seatLength() >= 2 && partnerLength() >= 3 && ourSideHoldsTopCards(false) &&
         isEquivalentUp(s1, p2)) ||
        isEquivalentUp(p2, s1);
    if (equalToTenace) g.chosenCardIndex = 1;
    g.playMemoI = s;
    closeWithPlan(decided);
}
