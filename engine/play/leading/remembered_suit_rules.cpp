#include "engine/play/leading/remembered_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Rule W2: the suit remembered for the side, from the hand that holds it.
void rememberedSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit r = d.rememberedSuit;
    if (!inSuitRange(r)) return;
    if (partnerHolds(r)) {
        g.curSuit = r;
        if (resumeFromLeader(true)) {
            d.decided = 1;
        } else {
            g.curSuit = d.lastTrickSuit;
        }
        return;
    }
    if (!seatHolds(r)) return;
    g.curSuit = r;
    // The seat's winners in it with the left-hand opponent marked there: cash them, the plan
    // noted for the seat.
    if (holdsMasterCard() && ourSideHonoursAllWin() && lhoSuitMark() &&
        topTrumpBeatsOpponents(true) && heldCountOfCurrentSuit() + playedCountOf(r) <= 11 &&
        resumeFromLeader(true)) {
        d.decided = 1;
        card_action::noteChosenSuit(r);
        card_action::notePlan(r, d.seat, 0);
        return;
    }
    if (d.trumpsAccounted && holdsMasterCard() && sideLengthInSuit(r) + playedCountOf(r) > 11 &&
        resumeFromLeader(true)) {
        d.decided = 1;
        return;
    }
    g.curSuit = r;
    if (partnerHolds(d.trumps) && card_action::playInCurrent(d.decided)) return;
    g.curSuit = d.lastTrickSuit;
}

// Rule W3: trumps led early at a slam, partner's singleton ace beside: the establishment
// suit's top card under partner's king.
bool establishUnderPartnersKing(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    const Suit t = d.trumps;
    if (!(inSuitRange(e) && d.tricks < 5 && g.ledCardSuit == t && slamLevel() &&
          findSuitPartnerSingletonAce())) {
        return false;
    }
    const Suit s = g.chosenSuit;
    if (!(seatCard(s, 2) != kKing && playedCountOf(s) < 8 && !pickSideSingleton() &&
          !pickSideSuitSeatIsVoidIn() && e != t && !ourSideDealtTopHonours(e, false) &&
          partnerCard(e, 2) == kKing && seatCard(e, 3) == kNoCard && g.trumpFitLength == 8 &&
          countHighTrumpsWithPartner() == 4)) {
        return false;
    }
    commitTop(e, d.decided);
    g.chosenSuitMemo = e;
    g.planSuit = e;
    g.playRuleFlagB = 0;
    g.planSeat = d.partner;
    g.planFlag = 1;
    g.suitChoiceFlags[1] = 1;
    return true;
}

// Rule W4: a small slam, partner's short noted suit and partner's long trumps: low in a suit
// to cash, trumps planned for partner.
bool partnersShortSuitAtSlam(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planMemoB.suit;
    if (!(d.tricks < 5 && g.callLevel == '6' && inSuitRange(s) && s != t &&
          partnerCard(s, 2) == kNoCard && dealtRankIn(t, 1) >= kKing &&
          dealtRankIn(t, 2) == kJack && partnerCard(t, 1) >= kKing &&
          partnerCard(t, 5) != kNoCard && g.trumpFitLength == 8 && !g.trumpSafetyFlag &&
          ourSideDealtTopHonours(t, true) && trumpSpotsEquivalentQueenTenOut() &&
          findSuitToCashOrEstablish(false) && card_action::lowestOfChosen(d.decided))) {
        return false;
    }
    g.chosenSuitMemo = t;
    g.planSuit = t;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.planFlag = 1;
    g.suitChoiceFlags[1] = 1;
    g.planSeat = d.partner;
    return true;
}

// Rule W5: a small slam with the seat's short trumps headed by the ace: the ace, a short suit
// of two honours planned.
bool trumpAceUntouched(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.callLevel == '6' && playedRank(t, 1) == kNoCard && g.trumpFitLength > 8 &&
          seatCard(t, 1) == kAce && dealtLengthIn(t) <= 2 && !isRankAccountedForIn(t, kKing) &&
          findSuitPartnerSingletonAce())) {
        return false;
    }
    const Suit s = g.chosenSuit;
    if (!(seatCard(s, 2) != kKing && playedCountOf(s) == 0 && !pickSideSingleton() &&
          !pickSideSuitSeatIsVoidIn() && pickShortSuitWithTwoHonours(5))) {
        return false;
    }
    const Suit q = g.chosenSuit;
    const Suit c = g.countedLongestSuit;
    if (!(playedCountOf(q) == 0 && seatCard(q, 2) == kQueen && partnerCard(q, 1) == kAce &&
          partnerCard(q, 2) == kNoCard && inSuitRange(c) && seatCard(c, 5) != kNoCard &&
          partnerCard(c, 1) != kNoCard && partnerCard(c, 2) == kNoCard &&
          !ourSideDealtTopHonours(c, true))) {
        return false;
    }
    if (pickShortSuitWithTwoHonours(5)) card_action::notePlan(g.chosenSuit, d.seat, 1);
    commitTop(t, d.decided);
    return true;
}

// Rule W6's draw-trumps step: early with partner's king second in trumps, the seat's lowest
// trump and the draw noted; otherwise the top card of the current suit.
void drawTrumpsStep(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.tricks <= 2 && partnerHolds(g.chosenSuit) && g.ledCardSuit != t && !g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() <= 3 && partnerCard(t, 2) == kKing && shouldDrawTrumps() &&
        opponentsHoldHighTrump() && seatHolds(t)) {
        g.chosenSuit = t;
        g.chosenCardIndex = seatLengthIn(t);
        d.decided = 1;
        g.drawTrumpsFlag = 1;
        return;
    }
    commitTop(g.curSuit, d.decided);
}

// Rule W6: a slam with partner's singleton ace: cash it, draw or ruff.
bool partnersSingletonAceAtSlam(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(slamLevel() && findSuitPartnerSingletonAce())) return false;
    const Suit s = g.chosenSuit;
    if (seatCard(s, 2) == kKing) return false;
    if (!d.trumpsAccounted &&
        !(playedCountOf(s) < 8 && !pickSideSingleton() && !pickSideSuitSeatIsVoidIn())) {
        return false;
    }
    g.chosenSuit = s;
    g.curSuit = s;
    // Our top tricks in the suit: the seat's card.
    if (topTricksInSuit(false) && card_action::playInCurrent(d.decided)) return true;
    bool trumpStep = false;
    const Suit m = findSuitWithMasterForPlay(g.curSuit);
    if (inSuitRange(m) && playedRank(t, 1) == kNoCard && g.trumpFitLength >= 10 &&
        !g.trumpSafetyFlag && partnerCard(t, 2) == kKing && partnerCard(t, 3) <= kNine &&
        seatHolds(t) && seatLowest(t) <= kNine) {
        trumpStep = true;
    } else if (playedRank(t, 1) == kNoCard && d.tricks <= 2 && g.trumpSafetyFlag &&
               g.trumpFitLength == 9 && dealtRankIn(t, 1) >= kQueen && dealtLengthIn(t) <= 3 &&
               partnerCard(t, 2) >= kQueen && !isRankAccountedForIn(t, kJack) &&
               !isRankAccountedForIn(t, kTen)) {
        trumpStep = true;
    }
    if (!trumpStep) {
        if (d.trumpsAccounted && !pickSuitRuffByPartner() && findSuitToCash() &&
            seatHolds(g.chosenSuit)) {
            const Suit w = g.chosenSuit;
            if (g.callLevel == '6' && playedCountOf(t) < 2 && d.tricks < 5 && g.trumpSafetyFlag &&
                g.chosenSuitMemo != 0 && g.suitChoiceFlags[1] && g.planSeat == d.seat &&
                w != g.planSuit) {
                drawTrumpsStep(d);
                return true;
            }
            const Suit lastWinner = g.lastTrickWinner.suit;
            if (d.tricks <= 2 && g.callLevel == '7' && seatLengthIn(w) == 1 &&
                lastWinner != t && !seatHolds(lastWinner) && playedCountOf(w) == 0 &&
                g.trumpSafetyFlag && g.trumpFitLength > 8 && partnerCard(w, 1) == kAce &&
                seatCard(w, 1) == kQueen && !isRankAccountedForIn(w, kKing) &&
                partnerHasSingletonSideSuit()) {
                const Suit z = g.chosenSuit;
                if (seatCard(z, 2) == kKing && seatCard(z, 3) <= kNine &&
                    partnerCard(z, 1) <= kNine && partnerCard(t, 2) >= kJack) {
                    commitTop(z, d.decided);
                    g.playRuleFlagB = 0;
                    card_action::noteChosenSuit(z);
                    return true;
                }
            }
            if (findSuitToCash()) commitTop(g.chosenSuit, d.decided);
            return true;
        }
        drawTrumpsStep(d);
        return true;
    }
    // The trump: the seat's card in trumps.
    card_action::playInCurrent(t, d.decided);
    return true;
}

}  // namespace

void runRememberedSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;

    // W1: suit memo B, held in both hands: the seat's card in it.
    const Suit memoB = g.playMemoSuitB;
    if (inSuitRange(memoB) && seatHolds(memoB) && partnerHolds(memoB) &&
        card_action::playInCurrent(memoB, d.decided)) {
        return;
    }
    // W2: the side's remembered suit.
    rememberedSuit(d);
    if (d.decided) return;
    // W3 to W6: the slam rules.
    if (establishUnderPartnersKing(d) || partnersShortSuitAtSlam(d) || trumpAceUntouched(d)) {
        return;
    }
    if (partnersSingletonAceAtSlam(d) || d.decided) return;
    // Y1: the seat's long suit with the queen second, partner void: its top card, planned.
    if (g.levelAdvanced && partnerVoidSeatQueenSecondLong() && g.callLevel <= '5') {
        card_action::notePlan(g.chosenSuit, d.seat, g.planFlag);
        commitTop(g.chosenSuit, d.decided);
        return;
    }
    runLateTrickGroup(d);
}
