#include "engine/play/leading/trump_plan_closing.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace trump_plan;

namespace {

// Rules 42 to 47: slam plays and an early switch. Answers true when the cascade ends.
bool slamAndSwitchRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    const bool n = !t.declarer;
    // Rule 42: dummy's four trumps at a slam's first trick: the top, partner void in a suit.
    if (n && t.advanced() && t.tricks == 1 && t.level() >= '6' &&
        dummyTrumpCount() <= trumpCountDummyOrOwn() && sidePlannedTrumpSuit() && t.s(2) <= kJack &&
        t.s(1) >= kQueen && t.fit == 9 && dummyOriginalLength() == 4 && !acc && t.o(1) == kNoCard &&
        countHighTrumpsWithPartner() == 3 && pickSuitPartnerIsVoidIn() && topTrump()) {
        return t.decide();
    }
    // Rule 43: a small slam: lead the suit partner ruffs.
    if (n && t.level() == '6' && dummyTrumpCount() <= trumpCountDummyOrOwn() &&
        sidePlannedTrumpSuit() && t.s(2) != kNoCard && t.s(1) >= kTen && t.fit >= 9 &&
        dummyOriginalLength() >= 4 && !acc) {
        playPartnerVoidSuit(t.decided);
        return true;
    }
    // Rule 44: a single low trump and a void: cash a side suit first.
    if (t.advanced() && t.tricks <= 4 && singletonLowTrumpWithVoid() &&
        findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) t.decide();
        return true;
    }
    // Rule 45: the seat's long suit partner is void in: start it.
    if (t.advanced() && t.tricks <= 4 && t.fit >= 10 && sidePlannedTrumpSuit() &&
        findLongSuitPartnerVoid()) {
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        if (holdsMasterCard()) {
            commitSuit(t, c);
        } else if (chooseLowestCardOfChosenSuit()) {
            t.decide();
        }
        g.chosenSuitMemo = c;
        return true;
    }
    g.curSuit = t.trumps;
    // Rule 46: the trumps drawn by the top honours with a ruff to come: low.
    if (t.advanced() && !acc && t.fit >= 10 && t.aceKingQueen && shouldPlayTrumpNow() &&
        ourSideHoldsTopTrumps() && t.s(1) > t.p(partnerTrumpCount()) && lowestTrump()) {
        return t.decide();
    }
    g.curSuit = t.trumps;
    // Rule 47: a small slam with both top honours: the top, partner to win a suit later.
    return n && t.level() == '6' && t.o(1) == kNoCard && t.s(1) >= kKing && t.p(1) >= kKing &&
           t.s(2) == kJack && t.aceKingQueen && findSuitPartnerCanWin() && topTrump() && t.decide();
}

// Rules 48 to 53: the seat that is not declarer.
bool dummyRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    // Rule 48: the top touching partner's, a gap below: low.
    if (t.s(1) == t.p(1) + 1 && t.s(2) != kNoCard && (t.s(3) != kNoCard || t.p(3) == kNoCard) &&
        t.s(2) < t.s(1) - 2 && lowestTrump()) {
        return t.decide();
    }
    // Rule 49: touching tops, partner's singleton: low.
    if (!overDummy() && !reachingWinner() && !acc && t.p(2) == kNoCard &&
        topCardsTouchWithPartner() && lowestTrump()) {
        return t.decide();
    }
    // Rule 50: the trump ace without the king: cash a side suit.
    if (t.fit <= 9 && trumpAceWithoutKing() && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        return t.decide();
    }
    // Rule 51: partner's queen third in a long fit: low.
    if (t.fit >= 10 && t.p(3) == kQueen && !overDummy() && !reachingWinner() && !acc &&
        lowestTrump()) {
        return t.decide();
    }
    // Rule 52: a small slam's first trick: ruff the suit partner is void in, the trump finesse
    // left to partner.
    const Suit won = g.lastTrickWinner.suit;
    if (t.level() == '6' && t.fit == 9 && inSuitRange(won) &&
        heldRank(t.partner, won, 1) == kNoCard && heldRank(t.seat, won, 2) != kNoCard &&
        !holdsMasterInSuit(won) && won != t.trumps && g.curSuit == t.trumps && t.tricks == 1 &&
        !overDummy() && !reachingWinner() && !acc &&
        !(ourSideHoldsTopTrumps() && nextCardIsSafe()) && t.o(1) == kNoCard && t.p(1) == kAce &&
        t.s(1) == kQueen && !isRankAccountedFor(kKing) && !isRankAccountedFor(kJack)) {
        g.chosenSuit = won;
        g.chosenCardIndex = heldCountOfChosenSuit();
        g.planSuit = t.trumps;
        g.planSeat = t.partner;
        g.planFlag = 1;
        return t.decide();
    }
    // Rule 53: otherwise the top, unless the top trumps run with partner to follow.
    if (!overDummy() && !reachingWinner() && !acc &&
        !(t.o(1) == kNoCard && ourSideHoldsTopTrumps() && nextCardIsSafe()) && topTrump()) {
        return t.decide();
    }
    return false;
}

// Rules 54 to 61: draw with the master trump or play low.
void lastRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    // Rule 54: the master with one trump out: draw it.
    if (!acc && holdsMasterCard() && sideLengthInCurrentSuit() + playedCountInSuit(true) == 12) {
        commitSuit(t, t.trumps);
        return;
    }
    // Rule 55: the queen second with the king out: cash a side suit.
    if (t.s(2) == kQueen && g.plannedSuitB == 0 && t.p(1) != kNoCard &&
        !isRankAccountedFor(kKing) && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        t.decide();
        return;
    }
    // Rule 56: the king second with the queen out, or the master with the trumps nearly drawn.
    const bool kingSecond = !acc && t.fit >= 9 && !isRankAccountedFor(kQueen) && t.s(2) == kKing;
    const bool masterDraws = holdsMasterCard() && ourSideHonoursAllWin() &&
                             (trumpsAllOut(2) || (compareCardWithDummy() && t.o(4) != kNoCard));
    const bool masterSafe = holdsMasterCard() && trumpsAllOut(2) &&
                            !opponentsWouldSetWith(1, false) && !sideHasSuitFlag();
    if (kingSecond || masterDraws || masterSafe) {
        commitSuit(t, t.trumps);
        return;
    }
    // Rule 57: the master against a single honour of partner's: the chooser's trump.
    if (!acc && t.o(2) == kNoCard && holdsMasterCard() && t.p(1) >= kJack && t.p(2) == kNoCard &&
        !ourSideHoldsTopTrumps() && !opponentsWouldSetWith(1, false) && chooserTrump()) {
        t.decide();
        return;
    }
    // Rule 58: the tenth trick with only trumps left: the third trump.
    Suit only = kNoSuit;
    if (!acc && !t.aceKingQueen && g.curSuit == t.trumps && t.tricks == 10 && holdsOnlyOneSuit()) {
        only = g.chosenSuit;
    }
    if (only == t.trumps && rhoVoidInTrumps() && holdsMasterCard() &&
        g.planMemoB.suit == t.trumps && g.planMemoB.flag == 0 && trumpsAllOut(3) &&
        !ourSideHonoursAllWin() && !wouldMakeContractWith(1)) {
        g.chosenSuit = t.trumps;
        g.chosenCardIndex = 3;
        t.decide();
        return;
    }
    // Rule 59: the master with the contract safe: draw.
    if (!acc && holdsMasterCard() && !opponentsWouldSetWith(1, false)) {
        commitSuit(t, t.trumps);
        return;
    }
    // Rule 60: the master when the setting trick threatens.
    const bool threeOut = holdsMasterCard() && t.s(3) != kNoCard && ourSideHonoursAllWin() &&
                          opponentsWouldSetWith(1, false) && trumpsAllOut(3) && !sideHasSuitFlag();
    const bool longFit = holdsMasterCard() && t.fit >= 10 && !t.aceKingQueen &&
                         opponentsWouldSetWith(1, false) && t.o(1) == kNoCard &&
                         !ourSideHoldsTopTrumps();
    if (threeOut || longFit) {
        commitSuit(t, t.trumps);
        return;
    }
    // Rule 61: otherwise a low trump, unless the trumps are in or a trump reaches the winner.
    if (acc || reachingWinner()) return;
    if (lowestTrump()) t.decide();
}

}  // namespace

void trumpPlanClosingRules(TrumpPlan& t) {
    sharedGlobal().curSuit = t.trumps;
    if (slamAndSwitchRules(t) || t.decided) return;
    if (!t.declarer && (dummyRules(t) || t.decided)) return;
    lastRules(t);
}
