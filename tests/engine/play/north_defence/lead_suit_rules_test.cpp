// The defence's rules on partner's bid suit, run on their own from small deals: North on lead,
// South (partner) having bid diamonds.
#include "engine/play/north_defence/lead_suit_rules.h"

#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using LeadSuitRulesTest = DefenceLeadTest;

// South bid one diamond, cashed the diamond ace against East's three spades and led a low heart;
// dummy's jack fell and North won the ace from A-K-5, keeping the master king. South's heart
// led the trick, so South's slot in hearts is empty, and an empty slot is the five or lower.
// With reversed signals that encourages the heart: North cashes the king, dummy and North
// holding five hearts between them. With normal signals it discourages, and North does not go
// back to partner's diamonds on that trick.
TEST_F(LeadSuitRulesTest, PartnersEmptySlotInTheSuitWonIsTheFiveOrLower) {
    for (const bool reversed : {true, false}) {
        SCOPED_TRACE(reversed ? "reversed signals" : "normal signals");
        ASSERT_TRUE(playFromDeal(
            "N:732.AK5.Q64.9863 AJT98.QT86.32.JT 65.9432.AKJT5.42 KQ4.J7.987.AKQ75", kEast,
            {{"DA", "D7", "D4", "D2"}, {"H4", "HJ", "HA", "H6"}}, reversed));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        ASSERT_EQ(defence::partnerKept(kHearts, 1), kNoCard);
        g.callLevel = '3';
        g.nsLastBid[kCallLevel] = '1';
        g.nsLastBid[kCallStrain] = 'd';
        g.nsLastBid[kCallLetter] = 'S';
        Suit target = kNoSuit;
        northDefenceLeadSuitRules(target, decided);
        if (reversed) {
            ASSERT_TRUE(decided);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);  // the king
        } else {
            EXPECT_FALSE(decided && g.chosenSuit == kDiamonds)
                << "index " << g.chosenCardIndex;
        }
    }
}

}  // namespace
