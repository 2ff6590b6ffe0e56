// The defence's rules with the seat's master cards and trumps, run on their own from small deals.
#include "engine/play/north_defence/trump_master_rules.h"

#include "engine/core/seat_order.h"
#include "engine/play/support/play_memory.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using TrumpMasterRulesTest = DefenceLeadTest;

// West plays four clubs after South's weak jump overcall as a passed hand. North led a spade
// and won the heart switch with the ace from A-K-J-x-x-x, the diamond ace beside it. North goes
// on with hearts, its lowest (diamonds are no suit-preference case with clubs trumps), and the
// suit it shows partner is diamonds, where its ace is, not hearts, the suit of the card.
TEST_F(TrumpMasterRulesTest, TheLongSuitLedLowShowsTheAceSuit) {
    ASSERT_TRUE(playFromDeal("N:87.AKJ432.A54.98 K54.QT98.KQ3.J76 T9632.5.98762.32 AQJ.76.JT.AKQT54",
                             kWest, {{"S8", "SK", "S2", "SA"}, {"H6", "HA", "H8", "H5"}}, false,
                             kClubs));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.weakJumpOvercallLetter() = 'S';
    g.seatFlagA[seatIndexNSWE(kSouth)] = 1;
    trumpMasterRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.signalSuit, kDiamonds);
    EXPECT_EQ(seatRecordedSuit(), kDiamonds);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 5);  // the two
}

}  // namespace
