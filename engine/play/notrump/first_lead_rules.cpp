#include "engine/play/notrump/first_lead_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/notrump/first_lead_development_rules.h"
#include "engine/play/notrump/first_lead_honour_structure_rules.h"
#include "engine/play/notrump/first_lead_last_resort_rules.h"
#include "engine/play/notrump/first_lead_plan_rules.h"
#include "engine/play/notrump/first_lead_remembered_suit_rules.h"
#include "engine/play/notrump/first_lead_running_suit_rules.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// What the rules read once on entry.
struct FirstLeadTerms {
    Suit w = kNoSuit;  // the suit of the card that won the last trick
    std::int32_t tricks = 0;
    bool declarer = false;   // the leader is declarer, not dummy
    Suit longest = kNoSuit;  // the strictly longest suit of the hand under evaluation
};

bool holds(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}
Rank lowestOf(Seat seat, Suit suit) {
    const int length = holdingLength(seat, suit);
    return length == 0 ? kNoCard : heldRank(seat, suit, length);
}

// The pair's cards of W and the played ones.
int accountedIn(Suit suit) {
    return sideLengthInSuit(suit) + playedCountOf(suit);
}

// Stage 1: a long solid suit, partner's only suit, the remembered suit, the eight-card suit.
void entryContinuations(const FirstLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = t.w;
    // 1. A long solid suit with a singleton opposite, the left-hand opponent marked in it: low.
    if (!opponentsWouldSetWith(1, false) && !g.trumpContract && t.tricks <= 3 &&
        workHandRank(w, 7) != kNoCard && holdsMasterCard() && heldRank(s, w, 2) == kKing &&
        heldRank(s, w, 3) == kJack && workHandRank(w, 4) == kNine && holdingLength(p, w) == 1 &&
        heldRank(p, w, 1) != kQueen && playedRank(w, 1) != kQueen && playedRank(w, 4) == kNoCard &&
        findSuitToCashOrEstablish(false) && lhoSuitMark() && card_action::lowestOfChosen(decided))
        return;
    // 2. Trick twelve: the suit that reaches partner's only suit.
    if (t.tricks == 11 && partnersOnlySuit() > 0 && findSuitToCashOrEstablish(false) &&
        holds(s, g.chosenSuit)) {
        g.curSuit = g.chosenSuit;
        if (ourSideWinnersAfterPlay()) {
            if (card_action::lowestOfChosen(decided)) return;
        } else {
            g.curSuit = w;
        }
    }
    if (decided) return;
    // 3. The remembered suit partner holds and the leader is void in: the suit partner reaches.
    const Suit memo = g.chosenSuitMemo;
    const Suit k = g.playMemoK;
    if (inSuitRange(memo) && !holds(s, memo) && holds(p, memo) && inSuitRange(k) && holds(s, k) &&
        holds(p, k)) {
        g.curSuit = k;
        if (card_action::playInCurrent(decided)) return;
        g.curSuit = w;
    }
    // The first trick: an eight-card honour suit other than W, its second card.
    if (t.tricks == 1 && findEightCardHonourSuit() && g.chosenSuit != w) {
        g.chosenCardIndex = 2;
        decided = 1;
    }
}

// Rule 7: continue W while the pair hold all of it. True when the stage ends here.
bool continueLastTrickSuit(const FirstLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = t.w;
    const bool outer = g.callLevel <= '5' && holds(s, w) &&
                       (!holds(p, w) || (heldRank(p, w, 1) < heldRank(s, w, 1) &&
                                         !partnerCanWinElsewhere(false))) &&
                       !partnerCanFollowBelowTopCard() && allCardsOfSuitAccounted();
    if (!outer) return false;
    // 7a. A long suit of the leader's that partner cannot overtake: switch to partner's void.
    if (longestSuitLength() > 5 && t.longest == w && heldRank(p, w, 2) != kNoCard &&
        partnerLacksCardAtCount() && heldRank(s, w, 2) < lowestOf(p, w) &&
        pickSuitPartnerIsVoidIn()) {
        if (holds(s, g.chosenSuit) && !opponentsWouldSetWith(1, false)) {
            commitPlayDecision(decided);
            g.chosenSuitMemo = w;
            const Suit keep = g.curSuit;
            g.curSuit = w;
            markSuitSignalledBySide();
            g.curSuit = keep;
        }
        return true;
    }
    // 7b. The right-hand opponent marked in W with one card out: the picker's card of W.
    if (heldRank(p, w, 2) != kNoCard && rhoSuitMark() && ourSideHoldsTopCards(false) &&
        partnerLacksCardAtCount() && sideLengthInCurrentSuit() + playedCountInSuit(false) == 12 &&
        (partnerCanWinElsewhere(false) || lowestOf(p, w) < heldRank(s, w, 1)) &&
        card_action::playInCurrent(decided))
        return true;
    // 7c. Early, the noted suit partner is void in: the top of the opening-lead suit.
    const Suit led = g.ledCardSuit;
    if (t.tricks <= 5 && g.suitChoiceFlags[1] != 0 && g.chosenSuitMemo == w && !holds(p, w) &&
        rhoSuitMark() && sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12 &&
        inSuitRange(led) && holdingLength(p, led) == 1 && holdingLength(s, led) == 1 &&
        heldRank(p, led, 1) <= kNine && !holdsMasterInSuit(led) && partnerCanWinElsewhere(false) &&
        planSuitFromFlags(0)) {
        const Suit ak = findAceKingSuitBothHold(w);
        if (inSuitRange(ak) && heldRank(p, ak, 1) == kKing && heldRank(p, ak, 2) == kJack &&
            heldRank(p, ak, 3) != kNoCard && !isRankAccountedForIn(ak, kQueen)) {
            card_action::commitSuit(led, decided);
            g.chosenSuitMemo = 0;
            g.suitChoiceFlags[1] = 0;
            return true;
        }
    }
    // 7d. The top card of W.
    card_action::commitSuit(w, decided);
    return true;
}

// Rules 8 to 12: cash the sure tricks when they make the contract.
void cashSureTricks(const FirstLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = t.w;
    if (g.trumpPlanFlags[3] != 0) return;
    // 8. The sure tricks make it: unblock partner's singleton honour, else the top card.
    if (countSureTricks(false, 0) && holds(s, g.chosenSuit)) {
        const Suit c = g.chosenSuit;
        const Rank s1 = heldRank(s, c, 1);
        const Rank p1 = heldRank(p, c, 1);
        if (ourSideHoldsTopCards(true) && (s1 == p1 + 1 || p1 == s1 + 1) &&
            heldRank(p, c, 2) == kNoCard && heldRank(s, c, 2) != kNoCard &&
            !pickSuitByHonourCombination(false) && findSuitWithMasterForPlay(c) > 0 &&
            card_action::lowestOfChosen(c, decided))
            return;
        commitPlayDecision(decided);
        return;
    }
    // 9. Every card of W is ours: run it.
    const int accountedW = accountedIn(w);
    if (holds(s, w) && (accountedW == 13 || (accountedW == 12 && holdsMasterInSuit(w))) &&
        !masterAndPartnerEntry()) {
        // 9a. An exit suit or a bare ace: its top card.
        if (pickSuitForExit(false) || findSuitWithBlankAce(true)) {
            commitPlayDecision(decided);
            return;
        }
        // 9b. The leader's only suit makes the contract.
        if (holdsOnlyOneSuit() && ourSideHoldsTopCards(true) &&
            heldRank(p, g.chosenSuit, 2) < heldRank(s, g.chosenSuit, 1) &&
            sideLengthInSuit(g.chosenSuit) + playedCountInChosenSuit() > 11) {
            const int n = t.declarer ? heldCountOfChosenSuit() : dummyHeldCountOfChosenSuit();
            if (wouldMakeContractWith(n)) {
                commitPlayDecision(decided);
                return;
            }
        }
        // 9c. Partner short in W under the leader's top card: the picker's card of W.
        if (heldRank(p, w, 3) == kNoCard && heldRank(s, w, 3) != kNoCard &&
            ourSideHoldsTopCards(false) && heldRank(p, w, 2) < heldRank(s, w, 1) &&
            card_action::playInCurrent(decided))
            return;
        // 9d. At three notrump the leader's own plan beside North's: low in the plan suit.
        const NorthPlanRecord& nr = g.northPlanRecord;
        const bool ownPlan = t.tricks <= 7 && g.callLevel == '3' && nr.suit != 0 &&
                             inSuitRange(g.planSuit) && g.planSuit != nr.suit && g.planSeat == s &&
                             g.planFlag != 0;
        if (ownPlan) {
            if (card_action::lowestOfChosen(g.planSuit, decided)) return;
        } else if (!partnerCanFollowBelowTopCard()) {
            // 9e. The top card of W; a safe run of it is marked.
            card_action::commitSuit(w, decided);
            if (heldRank(s, w, 2) != kNoCard && ourSideHoldsTopCards(true) && accountedW == 13 &&
                nextCardIsSafe())
                g.playRuleFlagA = 1;
            return;
        }
    }
    // 10. A suit the leader runs alone.
    if (countSureTricks(true, 0) && findSuitSeatRunsAlone()) {
        commitPlayDecision(decided);
        return;
    }
    // 11. A singleton master to cash.
    if (countSureTricks(true, 0) && findSingletonMasterToCash()) {
        commitPlayDecision(decided);
        return;
    }
    // 12. The sure tricks counted from partner's side.
    if (!countSureTricks(true, 0) || !holds(s, g.chosenSuit)) return;
    const Suit c = g.chosenSuit;
    // 12a. The planned suit of W with its top honours dealt.
    if (heldRank(s, w, 2) != kNoCard && heldRank(s, w, 1) >= kJack && sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(w, false)) {
        commitPlayDecision(decided);
        g.playRuleFlagA = 1;
        return;
    }
    // 12b. A suit noted for the leader under partner's ace.
    for (const PlanMemo* memo : {&g.planMemoB, &g.planMemoA}) {
        const Suit u = memo->suit;
        if (memo->seat == s && inSuitRange(u) && heldRank(s, u, 1) >= kJack &&
            u == g.chosenSuitMemo && heldRank(p, u, 1) == kAce) {
            card_action::commitSuit(u, decided);
            g.playRuleFlagA = 1;
            return;
        }
    }
    // 12c. One more trick makes it and the leader holds the master.
    if (wouldMakeContractWith(1) && holdsMasterInSuit(c)) {
        commitPlayDecision(decided);
        return;
    }
    // 12d. No other master, or partner wins elsewhere: low.
    const Suit other = findSuitWithMasterForPlay(c);
    if (other < 1 || partnerCanWinElsewhere(true)) {
        card_action::lowestOfChosen(c, decided);
        return;
    }
    // 12e. The top of the other master suit.
    card_action::commitSuit(other, decided);
}

}  // namespace

void chooseNotrumpLeadSuitFirst(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    FirstLeadTerms t;
    t.w = g.lastTrickWinner.suit;
    t.tricks = completedTrickCount();
    t.declarer = isCurrentSeatDeclarer();
    t.longest = longestSuit();
    if (!inSuitRange(t.w)) return;

    entryContinuations(t, decided);
    if (decided) return;

    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    // 4. Declarer's Q-10 after the ace and jack of the opening-lead suit went: low.
    if (t.declarer && masterSuitCountEquals(2) && ledSuitQueenTenAfterAceJack() &&
        card_action::lowestOfChosen(decided))
        return;
    // 5. The noted suit, the leader high and partner low: low towards the honour.
    const Suit j = g.playMemoJ;
    if (inSuitRange(j) && heldRank(s, j, 1) >= kQueen && holds(p, j) &&
        heldRank(p, j, 1) <= kJack && findSuitToCashOrEstablish(false) &&
        card_action::lowestOfChosen(decided))
        return;
    // 6. The noted suit, partner high and the leader low: the top card.
    if (inSuitRange(j) && heldRank(p, j, 1) >= kQueen && holds(s, j) &&
        heldRank(s, j, 1) <= kJack && !lastOpponentBidByRho()) {
        card_action::commitSuit(j, decided);
        return;
    }
    // Rule 7 ends stage 2, with a card or without one (7a found no safe switch).
    const bool lastTrickSuitEnded = continueLastTrickSuit(t, decided);
    if (decided) return;
    if (!lastTrickSuitEnded) {
        cashSureTricks(t, decided);
        if (decided) return;
    }
    // Contract-making and planned suits, then entries, suit development and the honour-structure
    // suit unless an earlier rule passed them over.
    const bool passedOn =
        firstLeadPlanRules(t.w, t.tricks, t.declarer, decided) ||
        (!decided && firstLeadDevelopmentRules(t.w, t.tricks, t.declarer, decided));
    if (decided) return;
    const HonourStructureExit exit =
        passedOn ? HonourStructureExit::RunningSuits
                 : firstLeadHonourStructureRules(t.w, t.tricks, t.declarer, decided);
    if (decided || exit == HonourStructureExit::End) return;
    // None of them decided or passed the choice on: the top of the chosen suit as it stands,
    // when the leader holds it.
    if (exit == HonourStructureExit::TopCard) {
        card_action::playTop(g.chosenSuit, decided);
        return;
    }
    // The running suits, exits and plan continuations, then the remembered suit.
    firstLeadRunningSuitRules(t.w, t.tricks, t.declarer, decided);
    if (decided) return;
    firstLeadRememberedSuitRules(t.w, t.tricks, t.declarer, decided);
    if (decided) return;
    // Partner's suit, a suit missing its ace, and the last resorts.
    firstLeadLastResortRules(t.w, t.tricks, t.declarer, decided);
}
