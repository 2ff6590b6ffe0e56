// The declaring side's draw-trumps and cash rules, in whole deals played by the engine.
#include "tests/support/whole_deal.h"

namespace {

using DrawTrumpsRulesTest = WholeDealTest;

// After H19g the trump lead (the top trump) needs a trump in the seat's hand: West, declaring
// four spades from a void, cashes or goes on with the H19h to H19l rules at the second trick.
TEST_F(DrawTrumpsRulesTest, NoTrumpLeadFromASeatWithoutTrumps) {
    expectEveryAnswerPlayable("N:K9653.Q4.JT95.94 QJ42.K952.87.AKQ AT87.J.6432.J872 .AT8763.AKQ.T653",
                              kSpades, '4', kWest);
}

}  // namespace
