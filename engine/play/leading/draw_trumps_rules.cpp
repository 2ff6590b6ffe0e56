#include "engine/play/leading/draw_trumps_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/late_trick_rules.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// The seat's k-th lowest card of the suit (1 the lowest; 0 past its holding).
Rank seatLowCard(Suit suit, int k) {
    int n = 0;
    while (n < 13 && seatCard(suit, n + 1) != kNoCard) ++n;
    return n - k + 1 >= 1 ? seatCard(suit, n - k + 1) : kNoCard;
}

// Rule H13c: the seat's side suit partner is void in, led low for the ruff; when it does not
// apply, a low trump under partner's jack or better, else nothing.
void lowTowardsPartnersVoid(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit q = g.chosenSuitMemo;
    if (d.tricks >= 5 && !g.playRuleFlagB && !g.trumpSafetyFlag && g.callLevel <= '5' &&
        g.levelAdvanced && inSuitRange(q) && seatHolds(q) && !partnerHolds(q) &&
        g.trumpFitLength > 9 && g.playFlagA && trumpControlTest() && g.planSuit == 0 &&
        !holdsMasterInSuit(q)) {
        g.suitChoiceFlags[1] = 1;
        card_action::lowestOfChosen(q, d.decided);
        return;
    }
    if (partnerCard(d.trumps, 1) >= kJack && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
        return;
    }
    g.curSuit = d.lastTrickSuit;
}

// Rule H13: the trump majority with partner's long suit flagged: the trump lead, or a side
// suit for the ruff first. When it ends without a card the later rules go on.
void trumpMajorityLead(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    if (!(g.levelAdvanced && d.trumpMajority && seatHolds(t) && !d.trumpsAccounted &&
          g.playFlagA)) {
        return;
    }
    g.chosenSuit = t;
    g.curSuit = t;
    // H13a: the first trick on a long fit: the ace beside partner's singleton.
    if (g.callLevel <= '5' && d.tricks == 1 && g.trumpFitLength > 9 &&
        playedRank(t, 1) == kNoCard && !isRankAccountedForIn(t, kAce) && cardAfterCountIsLast() &&
        findFitSuitToContinue() && dealtLengthIn(g.chosenSuit) <= 2 &&
        pickSideSuitSeatIsVoidIn() && partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (seatCard(s, 1) == kAce && !honoursAllWinChosen() && !ourSideHoldsTopCards(true)) {
            g.playRuleFlagB = 0;
            card_action::noteChosenSuit(s);
            commitTop(s, d.decided);
            return;
        }
    }
    // H13b: a slam on a long fit: the last trick's suit low for partner's ruff.
    if (g.trumpFitLength > 9 && d.tricks <= 2 && slamLevel() && inSuitRange(lw) &&
        playedCountOf(lw) < 5 && !opponentShowedOutOf(lw) && seatHolds(lw) &&
        !holdsMasterInSuit(lw) && !partnerHolds(lw)) {
        card_action::lowestOfChosen(lw, d.decided);
        return;
    }
    bool toRuff = g.trumpFitLength < 10;
    if (!toRuff && !g.playRuleFlagB) {
        const int high = countHighTrumpsWithPartner();
        const Suit c = g.curSuit;
        if (((g.callLevel <= '5' && high <= 2 && !ourSideHasMasterSequence()) ||
             (g.callLevel == '6' && seatCard(c, 2) == kQueen && partnerHolds(c) && high <= 3 &&
              !isRankAccountedForIn(c, kKing))) &&
            pickSideSuitSeatIsVoidIn() && g.chosenSuit != t && opponentsHoldHighTrump()) {
            toRuff = true;
        }
    }
    if (toRuff) {
        lowTowardsPartnersVoid(d);
        return;
    }
    // Otherwise the top trump.
    commitTop(t, d.decided);
}

// Rule H18: a slam with partner void in the current suit: the noted side suit, played under
// partner's honour or as an unbroken sequence.
void slamNotedSideSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    if (!(g.levelAdvanced && slamLevel() && d.tricks <= 5 && g.trumpFitLength <= 8 &&
          inSuitRange(g.planSideSuit) && partnerFirstVoidSuit() == g.curSuit &&
          partnerHolds(t))) {
        return;
    }
    g.curSuit = g.planSideSuit;
    const int k = heldCountOfCurrentSuit();
    const int dd = dummyHeldCount(true);
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const Suit c = g.curSuit;
    const bool goOnWithLastSuit = [&] {
        if (!(seatHolds(c) && c != t && partnerFirstVoidSuit() == lw && !d.declarer &&
              lw == g.countedLongestSuit && seatCard(lw, 1) >= kJack &&
              findSideSuitWithMaster(lw) != kNoSuit && partnerHolds(t) &&
              countHighTrumpsWithPartner() == 5)) {
            return false;
        }
        const int played = playedCountOf(c);
        return (played < 8 && !opponentShowedOutOfCurrentSuit() && !holdsMasterCard()) ||
               (played >= 8 && (d.trumpsAccounted || !opponentsWouldSetWith(1, false)));
    }();
    if (goOnWithLastSuit) {
        g.curSuit = lw;
    } else if (seatHolds(c)) {
        const bool underPartnerHonour = (dummyActs && k != 0 && partnerCard(c, k) >= kKing) ||
                                        (!dummyActs && dd != 0 && partnerCard(c, dd) >= kKing);
        if (underPartnerHonour && chooseSuitForSeat(true) != 0) {
            g.chosenSuitMemo = g.curSuit;
            chooseDeclarerSideCard(d.decided);
        } else {
            g.curSuit = lw;
        }
    }
    if (d.decided) return;
    // The seat's holding is one unbroken sequence: its top card.
    const Suit s = g.curSuit;
    const int count = dummyActs ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    if (seatHolds(s) && seatLowCard(s, 1) + count == seatCard(s, 1) + 1 && resumeFromLeader(true)) {
        d.decided = 1;
    }
}

// Partner's trump in the slot of dummy's trump count is the nine or lower, partner holding
// trumps.
bool partnerLowTrumpAtDummyCount(Suit trumps) {
    const int slot = dummyTrumpCount();
    return partnerHolds(trumps) && slot >= 1 && partnerCard(trumps, slot) <= kNine;
}

// Rule H19: declarer's choice between the cross-ruff, the trump play, partner's ruffs, the
// cash and the trump lead. Answers true when the side-suit and draw-trumps rules end here.
bool declarerCashOrDraw(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!d.declarer) return false;
    if (g.levelAdvanced && g.trumpFitLength > 7 && findSuitToCash() &&
        chosenSuitPartnerThirdCard(true)) {
        g.curSuit = t;
        // H19a: the cross-ruff on a nine-card fit with the trump jack out.
        if (g.trumpFitLength == 9 && !g.trumpSafetyFlag && ourSideDealtTopHonours(t, true) &&
            !isRankAccountedForIn(t, kJack) && findCrossRuffSuits() &&
            card_action::lowestOfChosen(d.decided)) {
            g.playRuleFlagB = 0;
            return true;
        }
        if (!g.trumpSafetyFlag) {
            // H19b: the trump play on an eight-card fit.
            if (g.trumpFitLength == 8 && !opponentsWouldSetWith(1, false) && chooseTrumpPlay()) {
                northLateTrickRules(d.lastTrickSuit, d);
                return true;
            }
        } else {
            // H19c and H19d: low in a suit partner is void in, for a ruff with a low trump.
            if (pickSuitPartnerIsVoidIn()) {
                const Suit s = g.chosenSuit;
                if (playedCountOf(s) < 5 && lengthWithDummyOf(s) <= 5 &&
                    seatCard(s, 2) != kNoCard && !honoursAllWinChosen() &&
                    partnerLowTrumpAtDummyCount(t) && card_action::lowestOfChosen(d.decided)) {
                    return true;
                }
            }
            if (pickSuitPartnerIsVoidIn()) {
                const Suit s = g.chosenSuit;
                if (playedCountOf(s) < 5 && seatCard(s, 2) != kNoCard && !holdsMasterInSuit(s) &&
                    partnerLowTrumpAtDummyCount(t) && card_action::lowestOfChosen(d.decided)) {
                    return true;
                }
            }
        }
    }
    // H19e and H19f: partner's long honour suit beside the seat's short one on an eight-card
    // fit without the top trumps.
    auto partnerLongHonours = [&](Suit f) {
        return inSuitRange(f) && f != t && partnerCard(f, 2) >= kQueen &&
               partnerCard(f, 4) != kNoCard && seatCard(f, 2) == kNoCard &&
               dealtRankIn(g.curSuit, 1) >= kQueen && partnerCard(t, 1) <= kNine &&
               lacksMasterOutsideSuit(f, false);
    };
    const bool eightNoTop = g.trumpFitLength == 8 && !g.trumpSafetyFlag && g.callLevel <= '5' &&
                            seatHolds(t);
    if (eightNoTop && d.tricks == 1 && partnerLongHonours(g.chosenSuit) &&
        partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (playedRank(s, 1) == kNoCard && dealtRankIn(s, 1) <= kQueen &&
            partnerCard(s, 1) <= kQueen && seatCard(s, 4) != kNoCard && findSuitToCash()) {
            commitTop(g.chosenSuit, d.decided);
            return true;
        }
    }
    if (eightNoTop && d.tricks == 2 && playedRank(t, 2) >= kQueen &&
        partnerLongHonours(g.chosenSuit) && pickSuitHighOppositeLow() &&
        card_action::lowestOfChosen(d.decided)) {
        return true;
    }
    // H19g: the opponents' marked suit the side commands: its top card.
    if (!d.trumpsAccounted && sideFlagInChosenSuit() && (holdsMasterCard() || topTricksInSuit(false)) &&
        resumeFromLeader(true)) {
        d.decided = 1;
        return true;
    }
    // The trump lead, or first the cash rules H19h to H19l; no trump lead from a seat without
    // a trump.
    g.chosenSuit = t;
    if (seatHolds(t) &&
        !(playedCountOf(t) >= 4 || (!holdsMasterCard() && !topTricksInSuit(false)) ||
          (ourSideHoldsTopCards(true) && partnerCard(t, 2) == kNoCard))) {
        commitTop(t, d.decided);
        return true;
    }
    // H19h: a small slam, partner's long suit with the ten fifth: the seat's card.
    if (d.tricks < 5 && g.callLevel == '6' && g.trumpFitLength == 8 &&
        !findMasterSuitWithTwoLosers() && findSuitToCash()) {
        const Suit s = g.chosenSuit;
        if (partnerCard(s, 5) == kTen && seatCard(s, 2) == kNoCard && seatCard(s, 1) <= kJack &&
            partnerCard(t, 2) >= kJack && seatCard(t, 2) <= kTen && seatCard(t, 1) >= kJack &&
            card_action::playInCurrent(d.decided)) {
            return true;
        }
    }
    // H19i: the seat's low singleton in partner's cash suit.
    if (!findMasterSuitWithTwoLosers() && findSuitToCash()) {
        const Suit s = g.chosenSuit;
        if (seatCard(s, 1) != kNoCard && seatCard(s, 2) == kNoCard && seatCard(s, 1) <= kJack &&
            card_action::lowestOfChosen(d.decided)) {
            return true;
        }
    }
    // H19j: partner's winners with its single trump over the seat's lowest: the trump.
    if (findSuitToCash() && partnerHonoursAllWinChosen() && seatHolds(t) &&
        seatLowCard(t, 1) < partnerCard(t, 1) && partnerCard(t, 2) == kNoCard &&
        partnerHolds(t)) {
        if (card_action::playInCurrent(t, d.decided)) return true;
    } else if (d.trumpsAccounted && findSuitToCash()) {
        // H19k: the seat's doubleton honour in the side's A-K-Q suit: its top card.
        const Suit s = g.chosenSuit;
        if (seatCard(s, 2) != kNoCard && seatCard(s, 3) == kNoCard && seatCard(s, 2) >= kJack &&
            ourSideDealtTopHonours(s, false) && partnerHonoursAllWinChosen() &&
            sidePlannedChosenSuit() && seatCard(t, 2) != kNoCard &&
            seatLowCard(t, 1) < partnerCard(t, 1) && seatLowCard(t, 2) < partnerCard(t, 2)) {
            commitTop(s, d.decided);
            g.chosenSuitMemo = s;
            return true;
        }
    }
    // H19l: the seat's card in the current suit; the rule state notes it unless the seat's
    // single top trump and partner's beat the opponents.
    if (chooseLowestOrTopInSuit() != 0) {
        d.decided = 1;
        const bool topTrumpsRule = topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) &&
                                   seatHolds(t) && seatCard(t, 2) == kNoCard &&
                                   partnerCard(t, 2) != kNoCard;
        if (!topTrumpsRule) g.playRuleFlagG() = 1;
        return true;
    }
    g.curSuit = d.lastTrickSuit;
    return false;
}

// Rule H20: early with partner void in the current suit and the noted side suit: the seat's
// card of it, or at a slam the top trump towards partner's ace.
void partnerVoidInCurrentSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit c = g.curSuit;
    if (!(g.levelAdvanced && inSuitRange(c) && c != t && d.tricks <= 5 &&
          g.trumpFitLength <= 8 && inSuitRange(g.planSideSuit) && partnerFirstVoidSuit() == c &&
          partnerHolds(t))) {
        return;
    }
    const int played = playedCountOf(c);
    const bool safe = played >= 8 || opponentShowedOutOfCurrentSuit() || holdsMasterCard();
    const bool early = played < 8 || (!d.trumpsAccounted && opponentsWouldSetWith(1, false));
    if ((safe && early) || chooseSuitForSeat(true) == 0) return;
    const Suit answerSuit = g.chosenSuit;
    const int answerIndex = g.chosenCardIndex;
    // H20a: a slam with the trump king and jack under partner's ace: the top trump, the
    // suit to cash planned.
    if (slamLevel() && !d.trumpsAccounted && !g.trumpSafetyFlag &&
        !findSideSuitWhenDefenceNearSet() && !g.playRuleFlagE && partnerCard(t, 1) == kAce &&
        seatCard(t, 1) == kKing && seatCard(t, 2) == kJack && playedRank(t, 1) <= kJack &&
        trumpSuitToCash()) {
        card_action::notePlan(g.chosenSuit, d.seat, 1);
        commitTop(t, d.decided);
        return;
    }
    auto decideWithAnswer = [&] {
        g.chosenSuit = answerSuit;
        g.chosenCardIndex = answerIndex;
        g.curSuit = c;
        d.decided = 1;
    };
    if (!planSuitFromFlags(0)) {
        if (d.trumpsAccounted || played < 8) {
            decideWithAnswer();
            return;
        }
        g.curSuit = c;
        if (seatCard(c, 2) != kNoCard || !holdsMasterCard()) {
            const int partnerTrumps = partnerTrumpCount();
            const Suit master = findSuitWithMasterForPlay(c);
            const bool partnerRuffsOut = partnerTrumps >= 6 && partnerCard(t, 3) == kQueen &&
                                         seatHolds(t) && !partnerHolds(c) &&
                                         inSuitRange(master) && partnerHolds(master) &&
                                         wouldMakeContractWith(partnerTrumps + 2);
            if (!partnerRuffsOut) {
                decideWithAnswer();
                return;
            }
        }
    }
    g.curSuit = d.lastTrickSuit;
}

}  // namespace

void runDrawTrumpsRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return;

    // H13: the trump majority with the flag for partner's long suit.
    trumpMajorityLead(d);
    if (d.decided) return;

    // H14 to H18, at a part score or game after the note of partner's king.
    if (g.callLevel <= '5') noteSuitLhoPlayedUnderPartnerKing();
    const bool trumpPlan = seatHolds(t) && currentSideMarkC() && sidePlannedTrumpSuit() &&
                           d.trumpMajority && trumpControlTest() && g.callLevel <= '5' &&
                           d.tricks < 5 && g.lastTrickWinner.suit == t;
    // H14: the trump plan under way: the queen finesse in another suit. "The chosen suit is
    // the planned suit" needs a suit planned: with neither noted there is no plan to replace.
    if (g.playMemoL == t && !g.playRuleFlagB && g.trumpFitLength == 8 &&
        pickSideSuitSeatIsVoidIn() && inSuitRange(g.planSuit) &&
        g.chosenSuitMemo == g.planSuit && trumpPlan &&
        findSuitQueenFinesse() && g.chosenSuit != g.chosenSuitMemo) {
        const Suit s = g.chosenSuit;
        commitTop(s, d.decided);
        g.chosenSuitMemo = s;
        card_action::notePlan(s, d.seat, 0);
        return;
    }
    // H15: the trump plan under way: the top trump or the honour rule.
    if (trumpPlan) {
        partnerMarkedTrumpRule(d.decided);
        if (d.decided) return;
    }
    // H16: dummy with partner's trump plan, one trump out: the master where partner is void.
    const bool partnerTrumpPlan = (g.planMemoB.seat == d.partner && g.planMemoB.suit == t) ||
                                  (g.planMemoA.seat == d.partner && g.planMemoA.suit == t);
    if (g.actingLetter == g.dummyLetter && d.tricks <= 7 && partnerTrumpPlan &&
        g.trumpFitLength == 8 && dealtLengthIn(t) <= 3 && partnerCard(t, 2) != kNoCard &&
        playedRank(t, 2) == kJack && playedCountOf(t) == 7 && trumpsAllOut(2) &&
        findMasterSuitPartnerVoid() && resumeFromLeader(true)) {
        d.decided = 1;
        if (ourSideHonoursAllWin()) {
            card_action::noteChosenSuit(g.curSuit);
            g.planSuit = g.curSuit;
            g.planSeat = d.seat;
        }
        return;
    }
    // H17: a small slam at the first trick after the lead, partner's ace-queen of trumps over
    // the seat's low ones: the seat's lowest trump.
    if (g.levelAdvanced && g.callLevel == '6' && d.tricks == 1 && g.trumpFitLength == 8 &&
        inSuitRange(g.planSideSuit) && partnerFirstVoidSuit() == g.curSuit &&
        partnerCard(t, 2) == kQueen && partnerCard(t, 1) == kAce && seatCard(t, 1) <= kNine &&
        partnerCard(t, 4) == kNoCard && !isRankAccountedForIn(t, kKing) && seatHolds(t)) {
        g.chosenSuit = t;
        g.chosenCardIndex = seatLengthIn(t);
        d.decided = 1;
        return;
    }
    // H18: a slam with the noted side suit.
    slamNotedSideSuit(d);
    if (d.decided) return;
    // H19: declarer's cash or trump lead.
    if (declarerCashOrDraw(d)) return;
    // H20: partner void in the current suit.
    partnerVoidInCurrentSuit(d);
}
