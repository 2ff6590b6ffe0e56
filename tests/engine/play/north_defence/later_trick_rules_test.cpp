// The later-trick lead rules of the defence in a suit contract, run on their own from small deals.
#include "engine/play/north_defence/main_block_rules.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using LaterTrickRulesTest = DefenceLeadTest;

TEST_F(LaterTrickRulesTest, AnotherLowTrumpAfterTheTrumpLeadWithAStrongBidSuit) {
    // West led a trump against South's four spades and won the second trick with the heart
    // ace from A-K-10-5, a suit bid in the auction: West leads its low trump again to cut
    // dummy's ruffs. With hearts not bid the rule does not lead the trump.
    constexpr std::string_view kDeal =
        "N:K74.963.AKQ5.852 62.QJ82.T874.JT9 AQJT9.74.J3.AKQ6 853.AKT5.962.743";
    for (const bool heartsBid : {true, false}) {
        SCOPED_TRACE(heartsBid);
        ASSERT_TRUE(playFromDeal(kDeal, kSouth,
                                 {{"S3", "S4", "S2", "S9"}, {"H7", "HA", "H3", "H2"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kWest);
        g.levelAdvanced = 1;
        g.auctionSuits[1] = heartsBid ? kHearts : kNoSuit;
        laterTrickLeadRules(terms, decided);
        const bool lowTrump = decided != 0 && g.chosenSuit == kSpades && g.chosenCardIndex == 2;
        EXPECT_EQ(lowTrump, heartsBid);
    }
}

}  // namespace
