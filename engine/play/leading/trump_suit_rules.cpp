#include "engine/play/leading/trump_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/lead_bidding_reads.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"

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
    Suit q = kNoSuit;
    if (!(partnerLongSuitsPattern(q) && inSuitRange(q) && seatCard(q, 2) == kKing &&
          partnerLengthIn(q) <= 1 && !playedAtLeast(q, 5) && !opponentShowedOutOf(q) &&
          !leadContractIsGame() && ourSideHasMasterSequence())) {
        return false;
    }
    return card_action::playTop(q, d.decided);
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

// Rules N1 to N6: the top trump, a side suit's top card or its lowest card.
void trumpTopRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit cur = g.curSuit;
    // N1: trumps barely touched, partner's queen or better, the seat short: the top card led.
    if (!playedAtLeast(t, 2) && partnerCard(t, 1) >= kQueen && seatCard(cur, 1) != kAce &&
        g.trumpSafetyFlag && seatLengthIn(t) <= 2 && nextCardIsSafe() &&
        card_action::resumeTop(d.decided)) {
        return;
    }
    // N2: partner's long suit under the seat's king second.
    if (partnerLongSuitUnderKing(d)) return;
    // N3: declarer's king-jack fourth towards partner's king.
    if (kingJackFourthTowardsPartner(d)) return;
    // N4: both hands with top honours and the ten, the queen out, the right-hand opponent
    // bid last: top trump.
    if (partnerCard(t, 1) >= kKing && partnerCard(t, 2) >= kTen && seatCard(cur, 1) >= kKing &&
        seatCard(cur, 2) >= kTen && !isRankAccountedForIn(cur, kQueen) && lastOpponentBidByRho()) {
        card_action::playTop(t, d.decided);
        return;
    }
    // N5 and N6 need the Advanced level and partner's jack of trumps or better.
    if (!(g.levelAdvanced && partnerCard(t, 1) >= kJack)) return;
    if (topTrumpAgainstStrongDealer(d)) return;
    // N6: our master sequence (or the noted plan): the seat's lowest card of the current suit.
    if (seatCard(cur, 1) != kAce && (ourSideHasMasterSequence() || g.playFlagA) &&
        !ownTrumpPlanAgainstVoidRho(d) && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
    }
}

}  // namespace

void runTrumpSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided || !d.trumpGroupGate) return;
    g.chosenSuit = d.trumps;
    trumpTopRules(d);
}
