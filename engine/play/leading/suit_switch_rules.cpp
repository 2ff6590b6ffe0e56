#include "engine/play/leading/suit_switch_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/north_play/long_suit_rules.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;

// Rule B17: the ace-king suit of five: low from length under both top honours, else the top;
// the king-second suit of greater length instead after the right-hand opponent's bid; and
// against a strong bidding right-hand opponent at a high level the decision is withdrawn for a
// long planned suit.
bool aceKingSuitOfFive(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpsAccounted && findAceKingFiveCardSuit())) return false;
    const Suit q = g.chosenSuit;
    const int k = seatLengthIn(q);
    const bool lowFromLength =
        seatCard(q, 1) >= kKing && partnerCard(q, 1) >= kKing && seatCard(q, 3) != kNoCard;
    if (!lowFromLength || !card_action::lowestOfChosen(d.decided)) commitTop(q, d.decided);
    const int index = g.chosenCardIndex;
    if (lastOpponentBidByRho() && pickSideSuitSeatIsVoidIn() && g.chosenSuit != d.trumps &&
        chooseSuitToContinue() && dealtRankIn(g.chosenSuit, 2) == kKing &&
        seatCard(g.chosenSuit, 1) >= kKing && seatLengthIn(g.chosenSuit) > k) {
        commitTop(g.chosenSuit, d.decided);
    } else {
        g.chosenSuit = q;
        g.chosenCardIndex = index;
    }
    if (40 - partnershipHcp() <= 12 && lastOpponentBidByRho() && g.callLevel >= '5' &&
        planSuitFromFlags(0) && seatCard(g.curSuit, 3) != kNoCard) {
        d.decided = 0;
        g.playMemoL = g.curSuit;
        g.planMemoD[1] = g.curSuit;
        g.planMemoD[2] = d.seat;
        g.curSuit = d.lastTrickSuit;
        return false;
    }
    return true;
}

// Rule B18: partner's doubleton tenace in the side's planned suit with the card between
// out: the seat's card.
bool partnersTenace(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpsAccounted && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
          findSuitForRuffOrCrossing() && partnerHolds(g.chosenSuit) && !sidePlannedChosenSuit() &&
          sidePlannedCurrentSuit())) {
        return false;
    }
    const Suit c = g.curSuit;
    const Rank p1 = partnerCard(c, 1);
    return partnerCard(c, 2) != kNoCard && partnerCard(c, 3) == kNoCard &&
           p1 == partnerCard(c, 2) + 2 && playedCountOf(c) < 5 &&
           !isRankAccountedForIn(c, p1 - 1) && card_action::playInCurrent(d.decided);
}

// Rule B19: trumps drawn, a suit to ruff or to cross in that the side has not planned: its top
// card. When partner holds it and a trump, the top cards are not all ours, and both hands are
// down to two suits (partner's beside the trumps), the seat's suit that the right-hand
// opponent has shown out of, with the seat's second card high and the suit nearly played, is
// led instead.
bool ruffOrCrossing(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.trumpsAccounted && findSuitForRuffOrCrossing() && !sidePlannedChosenSuit())) {
        return false;
    }
    std::int32_t partnerSuit = 0;
    if (partnerHolds(g.chosenSuit) && !ourSideHoldsTopCards(true) && partnerHolds(t) &&
        partnerLongSuitsPattern(partnerSuit) && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        d.patternSuitA != t && d.patternSuitB != t) {
        chooseSuitAfterRhoMark(d.patternSuitA, d.patternSuitB);
    }
    commitTop(g.chosenSuit, d.decided);
    return true;
}

// Rules B20 to B23: trumps drawn with the side's honour plan naming a side suit.
// Answers true when the rules go on at the finesse rule without curSuit being reset.
bool honourPlanSwitches(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.trumpsAccounted && g.levelAdvanced && planSuitFromFlags(0) && g.curSuit != t)) {
        return false;
    }
    const Suit cur = g.curSuit;
    const bool notNoted = cur != g.playMemoL || !lastOpponentBidByRho();
    auto q = [&] {
        if (chooseSideSuitForPlay(false)) return false;
        if (!findSuitToGiveRuff() || g.chosenSuit == t) return true;
        const Suit r = g.chosenSuit;
        return !fourHighCardsAccounted(r) || seatCard(r, 1) < kTen ||
               opponentsWouldSetWith(1, false);
    };
    // B20: a small slam, a long suit missing only its ace under partner's honour: low.
    if (g.callLevel == '6' && notNoted && q() && pickSuitPartnerIsVoidIn() &&
        pickSuitMissingAceWithLength()) {
        const Suit r = g.chosenSuit;
        const Suit m = findSuitWithMasterForPlay(r);
        if (playedCountOf(r) == 0 && partnerCard(r, 1) >= kJack && partnerCard(r, 3) == kNoCard &&
            inSuitRange(m) && !partnerHolds(m) && card_action::lowestOfChosen(r, d.decided)) {
            return false;
        }
    }
    // B21: a small slam on ten trumps, the establishment suit with the ten out: low.
    const Suit e = g.establishSuit;
    if (g.trumpFitLength == 10 && cur != g.playMemoL && g.callLevel == '6' &&
        !chooseSideSuitForPlay(false) && !findSuitToGiveRuff() && g.chosenSuit != t &&
        inSuitRange(e) && e != t && seatCard(e, 1) >= kKing && partnerCard(e, 1) >= kKing &&
        seatCard(e, 4) != kNoCard && seatCard(e, 2) == kJack && partnerCard(e, 2) == kNine &&
        partnerCard(e, 3) == kEight && playedCountOf(e) == 0 && !isRankAccountedForIn(e, kTen) &&
        !opponentsWouldSetWith(1, false) && card_action::lowestOfChosen(e, d.decided)) {
        return false;
    }
    // B22: the long-suit rules.
    if ((cur != g.playMemoL || g.callLevel <= '4' || !lastOpponentBidByRho()) && q()) {
        northLongSuitRules(d.decided);
        return true;
    }
    // B23: a small slam with the noted suit commanded: the card chooser.
    const Suit memo = g.chosenSuitMemo;
    if (g.callLevel == '6' && notNoted && chooseSideSuitForPlay(false) &&
        ((inSuitRange(memo) && holdsMasterInSuit(memo)) ||
         (seatHolds(memo) && partnerHoldsMasterIn(memo)))) {
        chooseDeclarerSideCard(d.decided);
        return true;
    }
    return false;
}

}  // namespace

void runSuitSwitchRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return;

    // B15: early, partner's king over the seat's jack: the top card.
    if (g.levelAdvanced && d.trumpsAccounted && d.tricks < 5 && findSuitPartnerKingSeatJack()) {
        commitTop(g.chosenSuit, d.decided);
        return;
    }
    // B16: the seat's singleton ace over partner's long suit with the jack third.
    if (d.trumpsAccounted && d.tricks < 5 && pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (s != t && playedCountOf(s) == 0 && seatCard(s, 1) == kAce &&
            partnerCard(s, 3) == kJack && partnerCard(s, 5) != kNoCard) {
            commitTop(s, d.decided);
            card_action::noteChosenSuit(s);
            return;
        }
    }
    // B17: the ace-king suit of five.
    if (aceKingSuitOfFive(d)) return;
    // B18: partner's tenace.
    if (partnersTenace(d)) return;
    // B19: a suit to ruff or to cross in.
    if (ruffOrCrossing(d)) return;
    // B20 to B23: the honour plan's side suit.
    const bool keepSuit = honourPlanSwitches(d);
    if (d.decided) return;
    if (!keepSuit) g.curSuit = d.lastTrickSuit;

    // B24: the finesse suit with both hands' singletons: the last trick's suit.
    const Suit c = g.curSuit;
    if (c != t && sidePlannedCurrentSuit() && seatHolds(c) && d.trumpsAccounted &&
        g.levelAdvanced && findFinesseSuit() && pickSuitBothSingletons()) {
        g.chosenSuit = d.lastTrickSuit;
        card_action::playTop(d.lastTrickSuit, d.decided);
        g.curSuit = d.lastTrickSuit;
        return;
    }
    g.curSuit = d.lastTrickSuit;
}
