#include "engine/play/leading/planned_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/void_suit_choice.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"

using namespace tree_terms;

namespace {

// Rule B1: trumps drawn, partner void in the current side suit with a trump left, the top
// honours gone and the seat's jack second: its top card.
bool jackSecondAfterTopHonours(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    return g.levelAdvanced && inSuitRange(u) && u != d.trumps && d.trumpsAccounted &&
           !opponentsWouldSetWith(1, false) && !partnerHolds(u) && partnerHolds(d.trumps) &&
           seatCard(u, 2) == kJack && playedRank(u, 1) >= kKing &&
           card_action::playTop(u, d.decided);
}

// Rule B2: declarer with the plan's suit in hand and no suit chosen yet, holding two suits:
// the one of the pair the seat commands goes to the card chooser.
void chooseCommandedSuitOfPair(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(g.chosenSuitMemo == 0 && inSuitRange(g.planSuit) && seatHolds(g.planSuit) &&
          d.declarer && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
          partnerLacksWinner() && !planSuitPlay())) {
        return;
    }
    const bool masterA = holdsMasterInSuit(d.patternSuitA);
    const bool masterB = holdsMasterInSuit(d.patternSuitB);
    if (masterA == masterB) return;
    g.chosenSuitMemo = masterA ? d.patternSuitA : d.patternSuitB;
    g.suitChoiceFlags[1] = 1;
    resetPlayTargets(1);
    chooseDeclarerSideCard(d.decided);
}

// Rule B3: the plan open in a suit the seat holds, the seat's ten second in the current suit
// over partner's low cards with at most eleven cards seen: the seat's second card.
bool tenSecondUnderThePlan(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    if (!(inSuitRange(g.planSuit) && seatHolds(g.planSuit) &&
          (g.planSeat == d.seat || g.planSeat == d.partner) && inSuitRange(cur))) {
        return false;
    }
    if (!(seatCard(cur, 1) == kTen && seatCard(cur, 2) != kNoCard && partnerCard(cur, 1) <= kNine &&
          g.actingHeldCounts[cur] + playedCountOf(cur) + partnerSuitCount(false) <= 11)) {
        return false;
    }
    g.chosenSuit = cur;
    g.chosenCardIndex = 2;
    d.decided = 1;
    return true;
}

}  // namespace

void runPlannedSuitRules(NorthDecision& d) {
    if (d.decided) return;
    // B1: the jack second after the top honours.
    if (jackSecondAfterTopHonours(d)) return;
    // B2: the commanded suit of the seat's pair.
    chooseCommandedSuitOfPair(d);
    if (d.decided) return;
    // B3: the ten second in the current suit while the plan is open.
    tenSecondUnderThePlan(d);
}
