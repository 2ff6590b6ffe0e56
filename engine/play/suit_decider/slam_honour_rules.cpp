// The suit decider's slam rules on the honours of the current suit and on the trump ace and
// king, tried once the side-suit rules have left the card open.
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// Rule 5: the trump ace with partner, eight trumps and the king of the current suit still out
// with its queen gone. Answers whether the rule applied (the later rules are then skipped).
bool trumpAceWithPartner(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (g.establishSuit != t || s(t, 1) == kNoCard || e.trumpFit != 8 ||
        isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen) || p(t, 1) != kAce ||
        p(t, 2) == kNoCard) {
        return false;
    }
    // Once trumps have been played, only when the plan memo names trumps for one of us.
    const PlanMemo& memo = g.planMemoB;
    if (out(t, 1) != kNoCard &&
        !(memo.suit == t && (memo.seat == e.partner || memo.seat == e.seat))) {
        return false;
    }
    // a. The seat's top trump level with partner's second and the card above it still out:
    // the top card from the hand that led, the seat's second trump when it ranks as well (and
    // the seat holds a second card of the suit played: without one the top card stays).
    if (isEquivalentDown(p(t, 2), s(t, 1), t) && !isRankAccountedFor(p(t, 2) + 1) &&
        ourSideHoldsTopCards(false) && resumeCard(true, decided)) {
        if (isEquivalentDown(p(t, 2), s(t, 2), t) && s(t, 2) < p(t, 3) &&
            s(g.chosenSuit, 2) != kNoCard) {
            g.chosenCardIndex = 2;
        }
    } else if (planSuitFromFlags(0) && ourSideHoldsTopCards(false) && p(t, 2) > kNine &&
               s(t, 2) <= kNine && s(t, 1) == kQueen) {
        // b. The trump queen over small ones beside partner's ace and ten or better: the top.
        commitPlayDecision(decided);
    } else if (planSuitFromFlags(0) && ourSideHoldsTopCards(false) &&
               isEquivalentDown(s(t, 2), p(t, 2), t) && p(t, 2) > kNine && s(t, 1) > kNine &&
               s(g.chosenSuit, 2) != kNoCard) {
        // c. The seat's second trump level with partner's: the second card of the suit at
        // hand. A picker of an earlier rule may have left another suit there; when the seat
        // holds no second card of it, the rule does not apply.
        commitPlayDecision(decided);
        g.chosenCardIndex = 2;
    } else if (e.level == '6' && countHighTrumpsWithPartner() == 4 && pickSuitPartnerIsVoidIn() &&
               findSolidHonourSideSuit() && p(g.chosenSuit, 4) == kJack && planSuitFromFlags(0) &&
               g.curSuit == t && planSuitFromFlags(1)) {
        // d. A small slam with partner's solid side suit: the cashing play.
        chooseCashingPlay(decided);
    } else {
        // e. One side suit left where neither hand holds the master: a short side suit the
        // seat holds the master of.
        bool committed = false;
        if (onlyOneSideSuitLeft(true) && !lacksMasterOutsideSuit(t, false) &&
            !holdsMasterInSuit(g.chosenSuit) && !partnerHonoursAllWinChosen()) {
            const Suit x = findSuitWithMasterForPlay(t);
            if (inSuitRange(x) && !opponentShowedOutOf(x) && lengthWithDummyOf(x) <= 5 &&
                planSuitFromFlags(0) && g.curSuit == t) {
                commitSuit(x, decided);
                committed = true;
            }
        }
        if (!committed) g.chosenSuit = t;
    }
    // Still open: the top trump with partner's second below the jack, else the seat's card.
    if (!decided) {
        if (p(t, 2) < kJack) {
            if (s(t, 1) > kTen) commitPlayDecision(decided);
        } else {
            seatCardInCurrent(decided);
        }
    }
    g.playRuleFlagF = 1;
    return true;
}

}  // namespace

void runSlamHonourRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (decided) return;
    const auto cur = [&g] { return g.curSuit; };

    // 1. A small slam with the ace of the current suit gone and high cards in both hands:
    // the top trump while partner is planned for a side suit.
    if (g.levelAdvanced && e.declarerOnPlay && e.oursLonger && e.level == '6' &&
        out(cur(), 1) == kAce && acting(cur(), 2) > kJack && s(cur(), 1) > kJack &&
        p(cur(), 1) > kJack && e.opponentsHoldTrumps && seatTrumpCount() >= dummyTrumpCount() &&
        g.plannedSuitB == t && inSuitRange(g.planSuit) && g.planSuit != t &&
        g.planSeat == e.partner) {
        commitSuit(t, decided);
        return;
    }
    // 2. Early in a slam, trumps untouched or four gone, with the seat's last side suit to
    // cash and partner's third card there in the longest suit: the top card from the leader.
    if (e.opponentsHoldTrumps && e.tricks < 5 && e.declarerOnPlay && e.level > '5' &&
        ((g.establishSuit == t && out(t, 2) == kNoCard) ||
         (e.oursLonger && out(t, 4) != kNoCard)) &&
        onlyOneSideSuitLeft(false) && findSuitToCash() && chosenSuitPartnerThirdCard(true) &&
        g.countedLongestSuit == g.chosenSuit && resumeCard(true, decided)) {
        return;
    }
    // 3. A slam with the ace gone and the king opposite partner's queen: the seat's card in
    // the suit.
    if (e.declarerOnPlay && g.levelAdvanced && e.oursLonger && e.level >= '6' &&
        out(cur(), 1) == kAce && s(cur(), 1) == kKing && p(cur(), 1) == kQueen &&
        seatTrumpCount() >= dummyTrumpCount() && e.opponentsHoldTrumps &&
        seatCardInCurrent(decided)) {
        return;
    }
    // 4. A slam with the ace gone, partner's king without the queen and the ten fallen, eight
    // trumps or fewer: the top card of the chosen suit. A picker of rule 2 may have left a suit
    // there that the seat is void in; then the rule does not apply.
    if (g.levelAdvanced && e.oursLonger && e.level > '5' && out(cur(), 1) == kAce &&
        p(cur(), 1) == kKing && p(cur(), 2) != kQueen && s(cur(), 1) > kNine &&
        s(cur(), 1) != kQueen && out(cur(), 2) != kQueen && isRankAccountedFor(kTen) &&
        e.trumpFit <= 8 && s(g.chosenSuit, 1) != kNoCard) {
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // 5. The trump ace with partner.
    if (trumpAceWithPartner(e, decided)) return;

    // 6. The first trick, trumps untouched and the seat long in the current suit beside
    // partner's singleton ace suit: plan the trumps for a ruff.
    if (e.opponentsHoldTrumps && e.tricks == 1 && g.establishSuit == t && e.declarerOnPlay &&
        out(t, 2) == kNoCard && s(cur(), 4) > kNine && dummyTrumpCount() < seatTrumpCount() &&
        s(cur(), 5) < p(cur(), 1) && p(cur(), 1) > kNine && p(cur(), 2) != kNoCard &&
        pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (p(c, 4) > kNine && s(c, 1) == kAce) {
            g.chosenSuitMemo = t;
            g.playRuleFlagC = 1;
            planTrumpPlay(decided);
            g.plannedSuitB = t;
        }
    }
}

}  // namespace suit_decider
