#include "engine/play/leading/trump_plan.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan_closing.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/leading/trump_plan_state.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/trump_planning_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace trump_plan;

namespace {

// Skips the opening rules when a trump-control plan is running with the exit suit to hand.
bool startAtMainRules(const TrumpPlan& t) {
    const AGlobal& g = sharedGlobal();
    return g.establishSuit == t.trumps && pickSuitForExit(false) && g.chosenSuit != t.trumps &&
           voidInBothOtherSuits() && g.chosenSuitMemo == t.trumps && g.suitChoiceFlags[1] != 0 &&
           g.playRuleFlagC != 0 && t.w(1) >= kQueen && t.w(4) != kNoCard && t.fit >= 8 &&
           t.aceKingQueen;
}

// Rules 1 and 2: the Advanced level's exit suit and the trump ace against notrump bidders.
void openingRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    // Rule 1: exit in the suit the exit finder names, unless a trump lead is urgent.
    if (t.advanced() && pickSuitForExit(true)) {
        const Suit exit = g.chosenSuit;
        if (exit == t.trumps) {
            commitSuit(t, t.trumps);
            return;
        }
        const Rank partnerLow = heldRank(t.partner, t.trumps, trumpCountDummyOrOwn());
        const bool trumpUrgent = t.s(1) != kNoCard && t.p(1) != kNoCard && partnerLow < t.s(1) &&
                                 !t.accounted &&
                                 (playedRank(exit, 8) != kNoCard || opponentShowedOutOf(exit)) &&
                                 opponentsWouldSetWith(1, false);
        if (!trumpUrgent) {
            commitSuit(t, exit);
            return;
        }
    }
    // Rule 2: they bid notrump and we hold the trump ace.
    if (t.advanced() && theirLastBid(2) == 't' && (t.s(1) == kAce || t.p(1) == kAce)) {
        if (trumpsAllOut(1)) {
            if (t.p(1) == kAce && chooserTrump()) {
                t.decide();
                return;
            }
            // The top trump needs a trump: with partner's ace and none in the seat's hand the
            // rule does not apply.
            if (t.s(1) != kNoCard) {
                commitSuit(t, t.trumps);
                return;
            }
        } else {
            const Rank x = t.s(2) == kKing ? t.s(3) : t.s(2);
            if (t.s(1) == kAce && x <= kJack && t.p(1) <= kJack && lowestTrump()) t.decide();
        }
    }
}

// Rules 3 to 19: drawing trumps with the top honours, or low towards partner's.
bool drawingRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    const bool d = t.declarer;
    // Rule 3: ten trumps with the three top honours: keep partner's singleton side suit in mind.
    if (!acc && t.fit == 10 && t.aceKingQueen && t.s(1) >= kQueen && t.p(1) >= kQueen &&
        t.o(3) != kNoCard && findSuitPartnerSingleton() && !ourSideHoldsTopCards(true) &&
        chooserTrump()) {
        return t.decide();
    }
    // Rule 4: a long fit with the ten placed: low, partner to win.
    if (!acc && bothTops() && t.fit >= 10 && t.aceKingQueen && isRankAccountedFor(kJack) &&
        t.s(1) >= kJack && t.s(2) >= 1 && t.s(2) <= kTen && t.w(4) == kNoCard && lowestTrump()) {
        if (t.fit == 10 && t.o(4) == kNoCard) {
            g.planSuit = t.trumps;
            g.planSeat = t.partner;
            g.planFlag = 0;
        }
        return t.decide();
    }
    // Rule 5: ace, king and queen: the ace.
    if (t.s(1) == kAce && t.s(2) == kKing && t.s(3) == kQueen) return commitSuit(t, t.trumps);
    // Rule 6: declarer's king second, partner's queen: low.
    if (d && t.s(2) == kKing && trumpHeldCount() > dummyTrumpCount() && t.p(1) == kQueen && !acc &&
        lowestTrump()) {
        return t.decide();
    }
    // Rule 7: partner's king second over the seat's queen: the queen.
    if (d && t.p(2) == kKing && trumpHeldCount() > dummyTrumpCount() && t.s(1) == kQueen &&
        t.p(3) >= 1 && t.p(3) <= kNine && !acc && topTrump()) {
        return t.decide();
    }
    // Rule 8: touching tops, partner's singleton honour: low.
    if (d && overDummy() && bothTops() && (t.p(1) == t.s(1) - 1 || t.p(1) == t.s(1) + 1) &&
        t.p(2) == kNoCard && lowestTrump() && !acc) {
        return t.decide();
    }
    // Rule 9: ace-jack over the left-hand opponent who won the first trick: the jack.
    const Seat lho = seatNumber(lhoSeatLetter());
    if (d && t.tricks == 3 && !acc && t.fit == 7 && g.planSideSuit == g.lastTrick[1].suit &&
        t.s(3) != kNoCard && overDummy() && bothTops() && t.s(1) == kAce && t.s(2) == kJack &&
        !isRankAccountedFor(kQueen) && t.p(2) != kNoCard && t.p(3) == kNoCard &&
        g.ledCardSuit != t.trumps && g.trickWinners[1] == lho && g.lastTrick[1].suit != t.trumps &&
        g.lastTrick[1].seat == lho && opponentsWouldSetWith(2, false) && topTrump()) {
        g.chosenCardIndex = 2;
        return t.decide();
    }
    // Rule 10: a tenace over partner's top trump: low.
    if (d && t.level() <= '5' && !acc && t.s(3) != kNoCard && overDummy() && bothTops() &&
        t.s(1) == t.p(1) + 1 && t.s(2) == t.s(1) - 3 && !isRankAccountedFor(t.s(1) - 2) &&
        lowestTrump()) {
        return t.decide();
    }
    // Rule 11: touching tops with two honours: low.
    if (d && !acc && overDummy() && bothTops() && touchingTopsOneAndTwoHonours() && lowestTrump()) {
        return t.decide();
    }
    // Rule 12: the top trumps with partner's singleton: low.
    if (!acc && ourSideHoldsTopTrumps() && t.p(2) == kNoCard && t.s(2) != kNoCard &&
        lowestTrump()) {
        return t.decide();
    }
    // Rule 13: one trump out, partner's long suit solid: low.
    const Suit longest = g.countedLongestSuit;
    if (trumpsAllOut(1) && ourSideHoldsTopCards(false) && inSuitRange(longest) &&
        longest != t.trumps && lacksMasterOutsideSuit(longest, false) &&
        heldRank(t.partner, longest, 1) != kNoCard &&
        heldRank(t.partner, longest, 2) == heldRank(t.partner, longest, 1) - 1 && lowestTrump()) {
        return t.decide();
    }
    // Rule 14: partner's ace-king-queen suit, the seat void in it: the top trump.
    if (d && !acc && canRuffInTrumps() && !opponentsWouldSetWith(1, false) &&
        findSideSuitWithAceKingQueen()) {
        const Suit c = g.chosenSuit;
        if (findSideSuitWithMaster(c) == kNoSuit && g.countedLongestSuit == c &&
            heldRank(t.seat, c, 1) == kNoCard && heldRank(t.partner, c, 3) >= kJack && topTrump()) {
            return t.decide();
        }
    }
    // Rule 15: a suit to lead through later: low now.
    if (d && !acc && overDummy() && ourSideHoldsTopCards(false) && bothTops() &&
        findSuitToLeadThrough()) {
        const Suit c = g.chosenSuit;
        if (playedRank(c, 8) == kNoCard && !opponentShowedOutOf(c) &&
            !findSuitToCashOrEstablish(false) && topTrumpBeatsOpponents(true) && lowestTrump()) {
            return t.decide();
        }
    }
    // Rule 16: a small slam whose plan suit is cut: the plan suit.
    const Suit memo = g.chosenSuitMemo;
    if (d && t.level() == '6' && inSuitRange(memo) && memo != t.trumps && !acc &&
        opponentShowedOutOf(memo) && g.suitChoiceFlags[1] != 0 && holdsMasterCard() &&
        g.planSeat == t.seat && rhoVoidInTrumps() && holdsMasterInAnySuit(true) &&
        g.planFlag == 0 && g.planSuit == memo && opponentsWouldSetWith(1, false) &&
        partnersOnlySuit() == t.trumps && onlySideSuitWithTrumps() && g.chosenSuit == memo &&
        lhoSuitMarkInChosen()) {
        return commitSuit(t, memo);
    }
    // Rule 17: trumps planned, as many as the opponents hold: low, the seat keeps the plan.
    if (!acc && g.plannedSuitB == t.trumps && topTrumpBeatsOpponents(false) && bothTops() &&
        partnerLacksCardAtCount() && ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
        t.s(2) != kNoCard &&
        13 - sideLengthInCurrentSuit() - playedCountInSuit(true) == trumpHeldCount() &&
        opponentShowedOutOf(t.trumps) && lowestTrump()) {
        g.planSuit = t.trumps;
        g.planSeat = t.seat;
        return t.decide();
    }
    // Rule 18: the top trump over dummy unless partner's tops run the suit.
    if (d && !acc && overDummy() && bothTops() &&
        !(partnerLacksCardAtCount() && ourSideHoldsTopCards(false) &&
          (t.p(2) == kNoCard || (t.p(3) == kNoCard && ourSideWinnersAfterPlay()))) &&
        topTrump()) {
        return t.decide();
    }
    // Rule 19: a small slam with eleven trumps and a finesse to take: the lowest trump.
    if (d && !acc && t.level() == '6' && t.fit >= 11 && !overDummy() &&
        !pickRuffSuitPartnerHonourBeaten() && topTrumpBeatsOpponents(true) && findFinesseSuit()) {
        g.chosenSuit = t.trumps;
        g.chosenCardIndex = trumpHeldCount();
        return t.decide();
    }
    return false;
}

// Rules 20 to 29: slam timing, honours to unblock, and declarer's low trumps.
bool honourRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    const bool d = t.declarer;
    // Rule 20: the first trick of a slam with nine trumps: the chooser's trump.
    if (d && t.advanced() && t.tricks == 1 && t.level() >= '6' &&
        trumpHeldCount() >= trumpCountDummyOrOwn() && sidePlannedTrumpSuit() && t.p(2) <= kJack &&
        t.p(1) >= kQueen && t.fit == 9 && dummyOriginalLength() == 4 && !acc && t.o(1) == kNoCard &&
        countHighTrumpsWithPartner() == 3 && (pickSideSuitSeatIsVoidIn() || pickSideSingleton()) &&
        chooserTrump()) {
        return t.decide();
    }
    // Rule 21: the queen to unblock.
    if (d && t.advanced() && !overDummy() && !pickRuffSuitPartnerHonourBeaten() &&
        (t.s(2) == kQueen || (t.s(1) == kQueen && t.o(1) == kKing)) && topTrump() && !acc) {
        return t.decide();
    }
    // Rule 22: the queen under partner's ace, the king out.
    if (d && t.o(4) == kNoCard && t.fit >= 9 && !isRankAccountedFor(kKing) &&
        isRankAccountedFor(kJack) && t.p(1) == kAce && t.s(1) == kQueen && topTrump()) {
        g.playMemoI = t.trumps;
        return t.decide();
    }
    // Rule 23: one trump out, their bid on our left and an ace-ten to lead through: the top.
    if (!opponentsWouldSetWith(1, false) && lastOpponentBidByLho() &&
        findAceTenSuitOverPartnerHonour() && bothTops() && trumpsAllOut(1) &&
        topTrumpBeatsOpponents(false) && topTrump()) {
        g.playRuleFlagA = 1;
        return t.decide();
    }
    // Rule 24: the seat's doubleton below partner's top: unblock.
    if (d && !acc && !overDummy() && t.p(1) == t.s(1) + 1 && t.s(3) == kNoCard &&
        t.p(3) != kNoCard && topTrump()) {
        return t.decide();
    }
    // Rule 25: partner's ace, the king or queen out: the seat's top.
    if (!acc && (t.o(3) == kNoCard || lastOpponentBidByLho()) && t.s(3) == kNine &&
        (!isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen)) && t.p(1) == kAce &&
        t.p(2) != kNoCard && topTrump()) {
        return t.decide();
    }
    // Rule 26: the three top honours, the dealt hand's trumps low: the top.
    if (d && !acc && t.aceKingQueen && t.o(2) == kNoCard && t.w(2) <= kNine && t.s(1) != kNoCard &&
        t.p(2) >= kTen && bothTops() && topTrump()) {
        return t.decide();
    }
    // Rule 27: the top of three touching low trumps.
    if (d && !acc && !overDummy() && t.s(4) != kNoCard) {
        const std::int32_t n = heldCountOfCurrentSuit();
        if (n >= 3 && t.s(n) >= kEight && t.s(n - 2) == t.s(n) + 2 && t.s(2) != t.s(1) - 1) {
            g.chosenSuit = t.trumps;
            g.chosenCardIndex = n - 2;
            return t.decide();
        }
    }
    // Rule 28: eight trumps without the top three, the seat's honour below partner's: the top.
    if (d && !acc && t.fit == 8 && !overDummy() && !t.aceKingQueen && t.o(1) <= kTen &&
        t.s(1) >= kJack && t.p(1) >= kJack && t.s(1) < t.p(1) && !lastOpponentBidByLho() &&
        topTrump()) {
        return t.decide();
    }
    // Rule 29: declarer below dummy's top trump: low.
    if (d && !acc && !overDummy() && lowestTrump()) return t.decide();
    return false;
}

// Rules 30 to 41: reaching the last trick's winner, the plan suits and the long suit.
bool reachingRules(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    const bool acc = t.accounted;
    // Rule 30: partner's bare honour just below the seat's: low.
    if (reachingWinner() && t.s(1) == t.p(1) + 1 && t.p(2) == kNoCard && lowestTrump() && !acc) {
        return t.decide();
    }
    // Rule 31: a gap over partner's bare honour: lead a fresh side suit to cash.
    if (!bothTops() && reachingWinner() && !acc && t.p(2) == kNoCard && t.s(1) == t.p(1) + 2 &&
        t.o(2) == kNoCard && findSuitToCashOrEstablish(false) &&
        highestPlayed(g.chosenSuit) == kNoCard && chooseLowestCardOfChosenSuit()) {
        return t.decide();
    }
    // Rule 32: the same gap with trumps not to be drawn yet: low.
    if (!bothTops() && reachingWinner() && !acc && t.p(2) == kNoCard && t.s(1) == t.p(1) + 2 &&
        (opponentShowedOutOfCurrentSuit() || !holdsMasterCard() || !trumpsAllOut(2) ||
         opponentsWouldSetWith(1, false)) &&
        lowestTrump()) {
        return t.decide();
    }
    // Rule 33: the seat's trump plan with the left-hand opponent void: cash a side suit.
    if (!acc && reachingWinner() && lhoVoidInTrumps() && g.planMemoB.seat == t.seat &&
        g.planMemoB.suit == t.trumps && g.planMemoB.flag == 0 && !ourSideHoldsTopTrumps() &&
        findSuitToCashOrEstablish(false) && heldRank(t.seat, g.chosenSuit, 1) != kNoCard &&
        chooseLowestCardOfChosenSuit()) {
        return t.decide();
    }
    // Rule 34: a trump reaching the last winner: the top.
    if (!acc && reachingWinner() && topTrump()) return t.decide();
    // Rule 35: the ace over partner's bare queen second: low.
    if (t.p(2) == kQueen && t.p(3) == kNoCard && t.s(1) == kAce && !acc && lowestTrump()) {
        return t.decide();
    }
    // Rule 36: over dummy without reaching the winner, partner's bare honour touching: low.
    if (overDummy() && !reachingWinner() && !acc && lowestTrump() && t.p(2) == kNoCard &&
        t.s(1) == t.p(1) + 1) {
        return t.decide();
    }
    // Rule 37: the king of trumps is marked out: the top.
    if (t.advanced() && !acc && trumpTenFellLastTrick() && topTrump()) return t.decide();
    // Rule 38: the master trump after an opponent showed out: a side suit to cash first.
    if (t.advanced() && t.level() <= '5' && t.fit >= 9 && sidePlannedTrumpSuit() && !acc &&
        holdsMasterCard() && opponentShowedOutOfCurrentSuit() && t.o(4) != kNoCard &&
        !isRankAccountedFor(t.s(1) - 1) && findSuitToCashOrEstablish(false) &&
        heldRank(t.seat, g.chosenSuit, 1) != kNoCard && chooseLowestCardOfChosenSuit()) {
        const bool planned = planSuitFromFlags(0);
        if (!planned || playedRank(g.curSuit, 5) != kNoCard || opponentShowedOutOfCurrentSuit()) {
            g.playRuleFlagB = 1;
            return t.decide();
        }
        // The cash-or-lead rule may leave the card open (the leader out of the suit): then
        // the closing rules follow.
        playCashOrLeadRule(t.decided);
        return t.decided != 0;
    }
    // Rule 39: over dummy without the master: the top.
    if (overDummy() && !acc && !holdsMasterCard() && topTrump()) return t.decide();
    // Rule 40: the master trump, one out: draw it and name the evaluated suit.
    if (holdsMasterCard() && trumpsAllOut(1)) {
        const Suit h = handPlayEvaluation(true);
        if (h != kNoSuit && ourSideDealtTopHonours(h, false) && topTrump()) {
            card_action::noteChosenSuit(h);
            return t.decide();
        }
    }
    // Rule 41: the seat's noted trump plan: the plan suit's lowest card.
    if (!acc && planSuitFromFlags(0) && g.planMemoB.seat == t.seat &&
        g.planMemoB.suit == t.trumps && chooseSuitForSeat(true) != 0) {
        return t.decide();
    }
    return false;
}

// The exit step: early at Advanced level a singleton beside partner's winner replaces the
// trump; otherwise a chosen card marks the trump decision.
void exitStep(TrumpPlan& t) {
    AGlobal& g = sharedGlobal();
    if (t.advanced() && t.level() <= '5' && t.o(4) != kNoCard && sideHasSuitFlag() && t.fit <= 8 &&
        chooseLongSuitToEstablish() != kNoSuit && t.tricks <= 4 &&
        findSingletonBesidePartnerWinner()) {
        commitSuit(t, g.chosenSuit);
        g.playRuleFlagC = 0;
        return;
    }
    if (t.decided) g.playRuleFlagC = 1;
}

}  // namespace

void planTrumpPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    TrumpPlan t(decided);
    decided = 0;
    t.trumps = g.trumpSuit;
    g.curSuit = t.trumps;
    t.seat = g.curSeat;
    t.partner = partnerSeat();
    t.declarer = isCurrentSeatDeclarer();
    t.accounted = trumpsAccountedFor();
    t.tricks = completedTrickCount();
    t.fit = g.trumpFitLength;
    t.aceKingQueen = g.trumpSafetyFlag != 0;
    if (!inSuitRange(t.trumps) || !inSeatRange(t.seat)) return;

    if (!startAtMainRules(t)) openingRules(t);
    bool ended = decided != 0 || drawingRules(t) || decided != 0 || honourRules(t);
    if (!ended) ended = reachingRules(t) || decided != 0;
    if (!ended) trumpPlanClosingRules(t);
    exitStep(t);
}
