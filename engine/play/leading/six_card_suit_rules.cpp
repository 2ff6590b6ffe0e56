#include "engine/play/leading/six_card_suit_rules.h"

#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/suit_pick_loop.h"

using namespace tree_terms;
using declarer_card::playedAtLeast;

namespace {

// The last trick's suit is a side suit of six between the hands, its top honours dealt to us,
// with nine trumps and the top trump honours out.
bool sixCardSuitWon(Suit lw, bool storeOtherSuit) {
    return trumpHonoursOutWithNineFit() && firstSideSuitBothHoldNoMaster(storeOtherSuit) &&
           ourSideDealtTopHonours(lw, false) && lengthWithDummyOf(lw) == 6;
}

// Rule P1: the first trick after the lead won in a six-card suit the seat was dealt short:
// plan it for partner.
void planSixCardSuitForPartner(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit lw = d.lastTrickSuit;
    if (!(g.callLevel <= '5' && d.tricks == 1 && sixCardSuitWon(lw, false) &&
          dealtLengthIn(lw) <= 2)) {
        return;
    }
    g.chosenSuitMemo = lw;
    g.planSuit = lw;
    g.suitChoiceFlags[1] = 1;
    g.planSeat = d.partner;
    g.planFlag = 0;
    chooseDeclarerSideCard(d.decided);
}

// Rule P2: the seat's own plan in the suit led, trumps untouched: continue the suit led,
// noting the other side suit both hold for partner. The suit led is the opening lead's, which
// the seat may since have run out of: its top card needs a card of it.
bool continueSixCardSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit lw = d.lastTrickSuit;
    const Suit led = g.ledCardSuit;
    if (!(!d.decided && g.callLevel <= '5' && !playedAtLeast(d.trumps, 1) && d.tricks <= 3 &&
          g.chosenSuitMemo == led && g.suitChoiceFlags[1] && g.planSuit == g.curSuit &&
          g.planSeat == d.seat && !g.planFlag && sixCardSuitWon(lw, true) &&
          partnerCard(lw, 2) == kNoCard && seatHolds(led))) {
        return false;
    }
    g.planMemoD[1] = g.chosenSuit;
    g.planMemoD[2] = d.partner;
    card_action::commitSuit(led, d.decided);
    return true;
}

}  // namespace

void runSixCardSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;
    // P1: plan the six-card suit for partner (the chooser may leave the card open); P2:
    // continue it from the seat's own plan.
    planSixCardSuitForPartner(d);
    if (continueSixCardSuit(d)) return;
    // L1: an early part score with nine trumps and the top trump honours out: the card
    // chooser plays with trumps as the plan.
    if (!d.decided && d.tricks <= 4 && !isGameContract() && trumpHonoursOutWithNineFit()) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = d.trumps;
        chooseDeclarerSideCard(d.decided);
    }
}
