// The first competitive rules of South's first call (PBN, spades.hearts.diamonds.clubs).
#include <string>

#include "engine/bidding/framework/stage_dispatch.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using FirstCompetitiveRulesTest = AuctionTest;

// Over East's artificial two clubs, with partner passed, six clubs headed by the king and jack
// double for the lead, and the club suit is noted for partner's opening lead.
TEST_F(FirstCompetitiveRulesTest, LeadDirectingDoubleOfTheirArtificialTwoClubs) {
    newBoard(kNorth, "S:32.432.32.KJ9876 - - -");
    call(kNorth, "P");
    markPassedHand();
    call(kEast, "2c");
    // East-West opened at the two level.
    g.nsSideMarkF = 1;
    g.alertLeadDirBid = 1;
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "P 2c Db");
    EXPECT_EQ(g.partnerContractStrain, kClubs);
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    EXPECT_EQ(g.logicErrorFlag, 0);

    // With the king third the suit does not ask for the lead.
    resetSharedGlobalForTests();
    newBoard(kNorth, "S:32.432.32.QJ9876 - - -");
    call(kNorth, "P");
    markPassedHand();
    call(kEast, "2c");
    g.nsSideMarkF = 1;
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_NE(history(), "P 2c Db");
    EXPECT_EQ(g.auctionFlagG, 0);
}

}  // namespace
