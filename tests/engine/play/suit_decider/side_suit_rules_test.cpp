// The suit decider's side-suit rules in whole deals played by the engine.
#include "tests/support/whole_deal.h"

namespace {

// Declarer's own plan suit given up for its top card (Ae 2b) needs a card of it in the hand:
// once the seat has cashed its last card there, the rules go on with the trump ten's lead.
using SideSuitRuleDealsTest = WholeDealTest;

TEST_F(SideSuitRuleDealsTest, ThePlanSuitsTopCardIsLedOnlyWhileTheSeatHoldsOne) {
    expectEveryAnswerPlayable({
        // Three hearts by East with KQJT75432: East ruffs the third trick, cashes its club
        // ace-king as its plan and then holds only hearts; the plan's "top club" at the sixth
        // trick is no card East holds, and East leads a heart instead.
        {"the plan suit's ace-king cashed", "N:A98.96.AQ63.J963 3.KQJT75432.8.AK QT72.A.KJ72.8742 KJ654.8.T954.QT5",
         kHearts, '3', kEast},
    });
}

}  // namespace
