// The defence's rules on partner's bid suit, run on their own from small deals: North on lead,
// South (partner) having bid diamonds.
#include "engine/play/north_defence/lead_suit_rules.h"

#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using LeadSuitRulesTest = DefenceLeadTest;

// South bid one diamond, cashed the diamond ace against East's three spades and led a low heart;
// dummy's jack fell and North won the ace from A-K-5, keeping the master king. South's heart
// led the trick and so is no signal: it neither encourages North to cash the heart king
// (reversed signals) nor discourages partner's diamonds (normal signals). Either way North goes
// back to partner's suit with its lowest diamond.
TEST_F(LeadSuitRulesTest, PartnersLeadIsNoSignalInTheSuitWon) {
    for (const bool reversed : {true, false}) {
        SCOPED_TRACE(reversed ? "reversed signals" : "normal signals");
        ASSERT_TRUE(playFromDeal(
            "N:732.AK5.Q64.9863 AJT98.QT86.32.JT 65.9432.AKJT5.42 KQ4.J7.987.AKQ75", kEast,
            {{"DA", "D7", "D4", "D2"}, {"H4", "HJ", "HA", "H6"}}, reversed));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        g.callLevel = '3';
        g.nsLastBid[kCallLevel] = '1';
        g.nsLastBid[kCallStrain] = 'd';
        g.nsLastBid[kCallLetter] = 'S';
        Suit target = kNoSuit;
        northDefenceLeadSuitRules(target, decided);
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 2);  // the six, from Q-6
    }
}

}  // namespace
