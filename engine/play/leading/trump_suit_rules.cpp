#include "engine/play/leading/trump_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_play/losing_singleton.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;
using declarer_card::playedAtLeast;

namespace {

// Rule N2: partner's long suit with the seat's king second and partner short: its top card.
bool partnerLongSuitUnderKing(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(partnerCard(t, 1) >= kJack && seatCard(g.curSuit, 1) != kAce && !g.trumpSafetyFlag &&
          g.trumpFitLength == 9 && dealtLengthIn(t) <= 2)) {
        return false;
    }
    // Partner's long suit goes into the decision's pattern pair, which later rules read.
    if (!partnerLongSuitsPattern(d.patternSuitB)) return false;
    const Suit q = d.patternSuitB;
    if (!(inSuitRange(q) && seatCard(q, 2) == kKing &&
          partnerLengthIn(q) <= 1 && !playedAtLeast(q, 5) && !opponentShowedOutOf(q) &&
          !isGameContract() && ourSideHasMasterSequence())) {
        return false;
    }
    card_action::playTop(q, d.decided);
    return true;
}

// Rule N3: declarer's untouched king-jack fourth with two aces, partner's trump ace: low to
// partner's king over the ten doubleton.
bool kingJackFourthTowardsPartner(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    if (!(d.declarer && g.callLevel <= '5' && partnerCard(d.trumps, 1) == kAce)) return false;
    return dealtLengthIn(cur) == 4 && dealtRankIn(cur, 1) == kKing &&
           dealtRankIn(cur, 2) == kJack && !playedAtLeast(cur, 1) && !g.trumpSafetyFlag &&
           aceCount() == 2 && lacksMasterOutsideSuit(cur, false) &&
           pickTenDoubletonUnderPartnerKing() && card_action::lowestOfChosen(d.decided);
}

// Rule N5: the right-hand opponent dealt and showed strength without bidding last: top trump.
bool topTrumpAgainstStrongDealer(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    return seatCard(cur, 1) >= kJack && !holdsMasterInSuit(cur) && g.planMemoB.suit == 0 &&
           !g.trumpSafetyFlag && ourSideHoldsTopCards(true) && g.dealerSeat == rhoOf(d.seat) &&
           !lastOpponentBidByRho() && honourPointsPlayedBy(rhoSeatLetter()) > 9 &&
           card_action::playTop(d.trumps, d.decided);
}

// Rule N6's exception: the right-hand opponent out of trumps with the seat's own trump plan
// open and our top cards.
bool ownTrumpPlanAgainstVoidRho(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    return rhoVoidInTrumps() && g.planMemoB.seat == d.seat && g.planMemoB.suit == d.trumps &&
           !g.planMemoB.flag && ourSideHoldsTopCards(true);
}

// Rules N1 to N6: the top trump, a side suit's top card or its lowest card. Answers true when
// a rule goes on at the closing rules.
bool trumpTopRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit cur = g.curSuit;
    // N1: trumps barely touched, partner's queen or better, the seat short: the top card led.
    if (!playedAtLeast(t, 2) && partnerCard(t, 1) >= kQueen && seatCard(cur, 1) != kAce &&
        g.trumpSafetyFlag && seatLengthIn(t) <= 2 && nextCardIsSafe() &&
        card_action::resumeTop(d.decided)) {
        return false;
    }
    // N2: partner's long suit under the seat's king second.
    if (partnerLongSuitUnderKing(d)) return true;
    // N3: declarer's king-jack fourth towards partner's king.
    if (kingJackFourthTowardsPartner(d)) return false;
    // N4: both hands with top honours and the ten, the queen out, the right-hand opponent
    // bid last: top trump.
    if (partnerCard(t, 1) >= kKing && partnerCard(t, 2) >= kTen && seatCard(cur, 1) >= kKing &&
        seatCard(cur, 2) >= kTen && !isRankAccountedForIn(cur, kQueen) && lastOpponentBidByRho()) {
        card_action::playTop(t, d.decided);
        return true;
    }
    // N5 and N6 need the Advanced level and partner's jack of trumps or better.
    if (!(g.levelAdvanced && partnerCard(t, 1) >= kJack)) return false;
    if (topTrumpAgainstStrongDealer(d)) return false;
    // N6: our master sequence (or the noted plan): the seat's lowest card of the current suit.
    if (seatCard(cur, 1) != kAce && (ourSideHasMasterSequence() || g.playFlagA) &&
        !ownTrumpPlanAgainstVoidRho(d) && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
    }
    return false;
}

// Rules N7 and N8's shared pattern: declarer's and partner's top trumps and top card of the
// current suit, a long fit, and a noted side suit the seat is void in and partner holds three
// or more of, without its master.
bool voidInNotedSuitOppositeLength(const NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Suit s = g.planSideSuit;
    return d.declarer && partnerCard(d.trumps, 1) >= kKing && seatCard(cur, 1) >= kKing &&
           partnerLacksCardAtCount() && lacksMasterOutsideSuit(cur, false) &&
           g.callLevel <= '5' && !g.trumpSafetyFlag && g.trumpFitLength > 8 && inSuitRange(s) &&
           !seatHolds(s) && partnerLengthIn(s) >= 3 && !partnerHoldsMasterIn(s);
}

// Rule N9's exception: the trumps led and untouched, four dealt to the seat opposite partner's
// five headed by the jack second or better, the queen out and no master outside trumps.
bool trumpsToDrawFromLength(const NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    return g.curSuit == t && !playedAtLeast(t, 1) && dealtLengthIn(t) >= 4 &&
           partnerLengthIn(t) >= 5 && partnerCard(t, 2) >= kJack &&
           !isRankAccountedForIn(t, kQueen) && lacksMasterOutsideSuit(t, false) &&
           g.callLevel <= '5';
}

// Rule N10: the first trick after the lead, the left-hand opponent's jack led into partner's
// top honour of our counted long suit, the seat's singleton: the suit that won the last trick.
bool jackLedIntoPartnersHonour(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    const Suit led = g.ledCardSuit;
    if (!(d.tricks == 1 && lw != t && sidePlannedTrumpSuit() && ourSideHasMasterSequence() &&
          g.trumpFitLength <= 10 && !isRankAccountedFor(kKing) && seatCard(t, 1) == kAce &&
          !playedAtLeast(t, 4) && g.ledCardRank == kJack && g.leaderLetter == lhoSeatLetter() &&
          partnerCard(led, 1) >= kKing && led == g.countedLongestSuit &&
          seatLengthIn(led) == 1 && g.lastTrick[4].rank >= kKing)) {
        return false;
    }
    g.chosenSuitMemo = lw;
    card_action::playTop(lw, d.decided);
    return true;
}

// Rules N7 to N10: a noted side suit for partner's ruffs or a losing singleton, the seat's
// low card of the current suit, and the suit the left-hand opponent's jack was led in. Answers
// true when a rule goes on at the closing rules.
bool sideSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    // N7: early, low in a suit both hands head with the master.
    if (d.tricks < 4 && voidInNotedSuitOppositeLength(d) && pickSuitBothHoldMaster() &&
        card_action::lowestOfChosen(d.decided)) {
        return false;
    }
    // N8: late, with trumps still out, low in a losing singleton partner is void in.
    if (d.tricks > 5 && !playedAtLeast(d.trumps, 4) && voidInNotedSuitOppositeLength(d) &&
        findLosingSingletonPartnerVoid() && card_action::lowestOfChosen(d.decided)) {
        return false;
    }
    // N9: declarer's top honours in both: the seat's low card of the current suit, unless
    // trumps are to be drawn from the length.
    if (d.declarer && partnerCard(d.trumps, 1) >= kKing && seatCard(g.curSuit, 1) >= kKing &&
        !trumpsToDrawFromLength(d) && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
        return false;
    }
    // N10: the suit of the last trick after the left-hand opponent's jack.
    return jackLedIntoPartnersHonour(d);
}

// Rule N11's gate: the side planned the trumps, holds the master sequence and the trump ace
// in the seat, the king of the current suit out, fewer than four trumps played.
bool trumpPlanGate(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    return sidePlannedTrumpSuit() && ourSideHasMasterSequence() && g.trumpFitLength <= 10 &&
           !isRankAccountedFor(kKing) && seatCard(t, 1) == kAce && !playedAtLeast(t, 4);
}

// Rules N11a to N11e: a suit to cash or establish, low under partner's queen doubleton
// opposite the ace, or the trump plan against a left-hand opponent who bid another suit.
SequenceStep trumpPlanRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // N11a: a suit to cash or establish: its lowest card.
    if (findSuitToCashOrEstablish(true) && card_action::lowestOfChosen(d.decided)) {
        return SequenceStep::AfterMainRules;
    }
    // N11b: the ace opposite partner's queen doubleton, partner with a trump: low in it.
    if (findAceSuitOppositeQueenDoubleton() && partnerLengthIn(g.chosenSuit) >= 2 &&
        partnerHolds(t) && card_action::lowestOfChosen(d.decided)) {
        return SequenceStep::AfterMainRules;
    }
    // N11c: a slam, trumps touched, too few top trumps or a weaker fit: the fallback rules.
    const Suit s = g.chosenSuit;
    if (g.callLevel == '6' || g.callLevel == '7' || playedAtLeast(t, 1) ||
        countHighTrumpsWithPartner() < 4 || partnerCard(t, 1) >= kTen || g.trumpFitLength < 9 ||
        holdsMasterInSuit(s) || !ourSideHoldsTopCards(true) || !lacksMasterOutsideSuit(s, false)) {
        return SequenceStep::FallbackPair;
    }
    // N11d: unless the left-hand opponent bid last, in another suit than the one led, and led
    // to this trick: the fallback rules.
    const char strain = theirSavedCallA(2);
    if (!lastOpponentBidByLho() || strain == ' ' || g.leaderLetter != lhoSeatLetter() ||
        strain == strainChar(g.ledCardSuit)) {
        return SequenceStep::FallbackPair;
    }
    // N11e: the trump plan.
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.plannedSuitB = t;
    planTrumpPlay(d.decided);
    return SequenceStep::AfterMainRules;
}

// Rule N13: the seat dealt the king second and the ten fourth of trumps, the right-hand
// opponent out of trumps and a top trump fallen over a low one: the seat's third card of the
// current suit.
bool thirdTrumpAfterTopHonourFell(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.tricks <= 4 && ourSideHasMasterSequence() && rhoVoidInTrumps() &&
          sidePlannedTrumpSuit() && !g.trumpSafetyFlag && dealtRankIn(t, 2) == kKing &&
          dealtRankIn(t, 4) == kTen && seatCard(t, 1) >= kKing && playedRank(t, 1) >= kKing &&
          playedRank(t, 2) <= kNine && !playedAtLeast(t, 5) && partnerLengthIn(t) >= 2 &&
          seatCard(g.curSuit, 3) != kNoCard && card_action::playInCurrent(d.decided))) {
        return false;
    }
    // The card played is the seat's third of the current suit; a seat holding fewer than
    // three there has no such card, and the rule does not apply (tested above).
    g.chosenCardIndex = 3;
    return true;
}

// Rule N16: nine trumps with the ace and king dealt to us, partner short in trumps above the
// seat's lowest, and partner's six-card suit headed by the king second that the seat is void
// in: the seat's card of the current suit.
bool partnersLongSuitBesideTrumps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(ourSideHasMasterSequence() && !g.playFlagA && g.trumpFitLength == 9 &&
          !g.trumpSafetyFlag && ourSideDealtTopHonours(t, true) && !playedAtLeast(g.curSuit, 1) &&
          partnerLengthIn(t) <= 2 && seatLowest(t) < partnerCard(t, 1) &&
          pickSideSuitSeatIsVoidIn())) {
        return false;
    }
    const Suit s = g.chosenSuit;
    return partnerLengthIn(s) >= 6 && partnerCard(s, 2) == kKing &&
           lacksMasterOutsideSuit(s, false) && card_action::playInCurrent(d.decided);
}

// Rule N17: the seat's long current suit headed by the king second, touched once, partner
// with three or more; a suit w to cash or establish with the seat's jack doubleton or better:
// the seat's fourth trump.
bool fourthTrumpForLongSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit cur = g.curSuit;
    if (!(playedAtLeast(cur, 1) && !playedAtLeast(cur, 2) && d.lastTrickSuit != t &&
          partnerLengthIn(cur) >= 3 &&
          seatCard(cur, g.actingHeldCounts[t]) < partnerCard(cur, 1) &&
          seatCard(cur, 2) == kKing && dealtLengthIn(cur) >= 6 && g.callLevel <= '5' &&
          g.trumpFitLength > 8 && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) &&
          findSuitToCashOrEstablish(false))) {
        return false;
    }
    const Suit w = g.chosenSuit;
    if (!(w != cur && !playedAtLeast(w, 1) &&
          (sidePlannedChosenSuit() || firstNotedSuit() == w) && g.trumpSafetyFlag &&
          countHighTrumpsWithPartner() == 4 && ourSideDealtTopHonours(w, false) &&
          seatCard(w, 2) >= kJack && seatLengthIn(w) == 2)) {
        return false;
    }
    // The fourth trump needs four trumps in the seat's hand; nothing in the rule's pattern
    // keeps three or fewer out.
    if (seatCard(t, 4) == kNoCard) return false;
    g.chosenSuit = t;
    g.chosenCardIndex = 4;
    d.decided = 1;
    return true;
}

// Rules N12 to N17, when the trump plan's gate fails: the last trumps, partner's winners and
// partner's long suits.
void trumpEndingRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    // N12: one trump each and two out, an opponent out of the current suit: low to a suit
    // partner can win.
    if (ourSideHasMasterSequence() &&
        playedCountOf(t) + seatLengthIn(t) + partnerLengthIn(t) == 11 && seatLengthIn(t) == 1 &&
        partnerLengthIn(t) == 1 && opponentShowedOutOfCurrentSuit() && findSuitPartnerCanWin() &&
        card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // N13: the seat's third card of the current suit after a top trump fell.
    if (thirdTrumpAfterTopHonourFell(d)) return;
    // N14: one trump out, partner's trump above the seat's: low to partner's touching honours
    // in a suit both hands are void in.
    if (ourSideHasMasterSequence() && trumpsAllOut(1) && pickSideSuitSeatIsVoidIn() &&
        !partnerHolds(g.chosenSuit) && partnerHolds(t) &&
        (!seatHolds(t) || seatLowest(t) < partnerCard(t, 1)) &&
        pickPartnerTouchingHonoursOverDoubleton() && card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // N15: trumps untouched, the last trick's suit one partner is void in: low in it for the
    // ruff.
    if (g.callLevel <= '5' && !playedAtLeast(t, 1) && ourSideHasMasterSequence() &&
        pickSuitPartnerIsVoidIn() && g.chosenSuit == lw && lw != t && !playedAtLeast(lw, 9) &&
        g.trumpFitLength > 8 && !holdsMasterInSuit(lw) && !opponentShowedOutOf(lw) &&
        card_action::lowestOfChosen(lw, d.decided)) {
        return;
    }
    // N16: partner's long suit beside the trumps.
    if (partnersLongSuitBesideTrumps(d)) return;
    // N17: the seat's fourth trump for its long suit.
    fourthTrumpForLongSuit(d);
}

// Rule O2: dummy at the first trick after the lead, the opponents silent, our counted long
// suit headed by top honours in both hands and partner's singleton the suit just won: plan the
// long suit for partner.
bool planLongSuitForPartner(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.countedLongestSuit;
    const Suit lw = d.lastTrickSuit;
    if (!(ourSideHasMasterSequence() && d.theirBid[3] == ' ' && d.tricks == 1 &&
          !g.trumpSafetyFlag && g.trumpFitLength == 9 && ourSideDealtTopHonours(t, true) &&
          !d.declarer && inSuitRange(s) && s != t && partnerCard(s, 1) >= kKing &&
          seatCard(s, 1) >= kKing && dealtLengthIn(s) >= 5 && partnerLengthIn(s) >= 2 &&
          !isRankAccountedForIn(s, kQueen) && lacksMasterOutsideSuit(s, false) &&
          partnerHasSingletonSideSuit() && g.chosenSuit == lw && !holdsMasterInSuit(lw) &&
          !ourSideHoldsTopCards(true))) {
        return false;
    }
    g.chosenSuitMemo = s;
    g.planSuit = s;
    g.suitChoiceFlags[1] = 1;
    g.planSeat = d.partner;
    chooseDeclarerSideCard(d.decided);
    return true;
}

// Rule O3's exception: trumps led with the left-hand opponent out of them and the seat's own
// trump plan open, partner with a trump, a suit to cash and a high trump still out.
bool ownTrumpPlanWithHighTrumpOut(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    return g.curSuit == t && lhoVoidInTrumps() && g.planMemoB.seat == d.seat &&
           g.planMemoB.suit == t && !g.planMemoB.flag && seatCard(t, 2) >= kJack &&
           partnerHolds(t) && !ourSideHonoursAllWin() && findSuitToCashOrEstablish(false) &&
           opponentsHoldHighTrump();
}

// Rules O1 to O4: the closing trump rules.
void closingRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return;
    g.chosenSuit = t;
    // O1: the opponents bid to the four level, the left-hand opponent out of trumps: the
    // seat's third card of a seven-card suit missing the queen.
    const char theirLevel = d.theirBid[1];
    if (ourSideHasMasterSequence() && theirLevel >= '4' && theirLevel <= '7' && d.tricks == 2 &&
        !g.trumpSafetyFlag && g.trumpFitLength > 8 && ourSideDealtTopHonours(t, true) &&
        lhoVoidInTrumps() && lacksMasterOutsideSuit(t, false) && pickSideSuitSeatIsVoidIn() &&
        pickSevenCardSuitMissingQueen() && card_action::lowestOfChosen(d.decided)) {
        g.chosenCardIndex = 3;
        return;
    }
    // O2: dummy plans the counted long suit for partner.
    if (planLongSuitForPartner(d)) return;
    // O3: our master sequence (or the noted plan): the top card led.
    if ((ourSideHasMasterSequence() || g.playFlagA) && !ownTrumpPlanWithHighTrumpOut(d) &&
        card_action::resumeTop(d.decided)) {
        return;
    }
    // O4: the seat's ten of trumps opposite partner's queen or better, both second cards low:
    // top trump; otherwise back to the suit of the last trick.
    if (g.levelAdvanced && seatCard(t, 1) == kTen && partnerCard(t, 1) >= kQueen &&
        seatCard(t, 2) <= kTen && partnerCard(t, 2) <= kTen &&
        card_action::playTop(t, d.decided)) {
        return;
    }
    g.curSuit = d.lastTrickSuit;
}

}  // namespace

SequenceStep runTrumpSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided || !d.trumpGroupGate) return SequenceStep::AfterMainRules;
    g.chosenSuit = d.trumps;
    bool toClosing = trumpTopRules(d);
    if (!toClosing && !d.decided) toClosing = sideSuitRules(d);
    if (!toClosing && !d.decided) {
        if (trumpPlanGate(d)) {
            if (trumpPlanRules(d) == SequenceStep::FallbackPair) return SequenceStep::FallbackPair;
        } else {
            trumpEndingRules(d);
        }
    }
    closingRules(d);
    return SequenceStep::AfterMainRules;
}
